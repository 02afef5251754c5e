#include "layouttabelle.h"

#include "erscheinungsbild.h"
#include "farben.h"
#include "steuerelemente.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>
#include <vector>

namespace dosalix::ui {

static QFont schriftAus(const Schrift& schrift) {
    QFont font(schriftfamilie());
    // Point sizes are meant at 96 dots per inch, like the twips of the layout,
    // so they become pixel sizes: 8.25 pt is 11 px, 18 pt is 24 px.
    font.setPixelSize(qRound(schrift.punkt * 96.0 / 72.0));
    font.setBold(schrift.fett);
    font.setUnderline(schrift.unterstrichen);
    return font;
}

void setzeGeometrie(QWidget* element, double links, double oben, double breite, double hoehe) {
    element->setGeometry(pixel(links), pixel(oben), pixel(breite), pixel(hoehe));
}

namespace {

// The one window icon of every window, made once and never freed (it lives
// as long as the program). Qt keeps the sizes the window system asks of an
// icon in its pixmap cache under the identity of the icon's picture: a new
// picture for every window opened would add a new entry each time, and an
// information window opened and closed all day would fill the cache.
const QIcon& fenstersymbol() {
    static const QIcon* const symbol =
        new QIcon(QPixmap::fromImage(liesBild(QStringLiteral(":/bilder/icon.png"))));
    return *symbol;
}

QWidget* baueSteuerelement(QWidget* fenster, const Zeile& z) {
    QWidget* element = nullptr;
    const QString text = QString::fromUtf8(z.text);
    switch (z.art) {
    case Art::Eingabefeld: {
        auto* feld = new QLineEdit(fenster);
        feld->setMaxLength(6);
        feld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        element = feld;
        break;
    }
    case Art::Knopf: {
        auto* knopf = new QPushButton(text, fenster);
        // Enter clicks a button while it has the focus; outside a dialog Qt
        // does that only for auto-default buttons. No button is the default.
        knopf->setAutoDefault(true);
        knopf->setDefault(false);
        element = knopf;
        break;
    }
    case Art::Beschriftung:
    case Art::Ergebnis: {
        auto* label = new QLabel(text, fenster);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment((z.art == Art::Ergebnis ? Qt::AlignRight : Qt::AlignLeft) |
                            Qt::AlignTop);
        label->setAttribute(Qt::WA_TranslucentBackground);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, farbeAus(z.farbe, palette));
        label->setPalette(palette);
        if (z.schrift.fett)
            fettInJederGroesse(label);
        element = label;
        break;
    }
    case Art::Bild:
    case Art::BildOriginal:
        element = new Bild(text,
                           z.art == Art::Bild ? Bild::Darstellung::Gestreckt
                                              : Bild::Darstellung::Originalgroesse,
                           fenster);
        break;
    case Art::Linie:
        element = new Linie(fenster);
        break;
    case Art::Rechteck:
        element = new Rechteck(fenster);
        break;
    }
    element->setObjectName(QString::fromUtf8(z.name));
    element->setFont(schriftAus(z.schrift));
    if (*z.tooltip)
        element->setToolTip(QString::fromUtf8(z.tooltip));
    if (z.art == Art::Linie) {
        // A line from (x1, y1) to (x2, y2), horizontal or vertical, one pixel wide.
        const int x1 = pixel(z.links), y1 = pixel(z.oben), x2 = pixel(z.breite),
                  y2 = pixel(z.hoehe);
        element->setGeometry(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1,
                             std::abs(y2 - y1) + 1);
    } else {
        setzeGeometrie(element, z.links, z.oben, z.breite, z.hoehe);
    }
    element->setFocusPolicy(z.tabindex == KeinTab ? Qt::NoFocus : Qt::StrongFocus);
    if (z.art == Art::Beschriftung)
        beschriftungNichtAbschneiden(static_cast<QLabel*>(element));
    if (z.art == Art::Eingabefeld || z.art == Art::Knopf) {
        element->setAccessibleDescription(QString::fromUtf8(z.tooltip));
        if (z.art == Art::Knopf)
            element->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    }
    return element;
}

} // namespace

void baueFenster(QWidget* fenster, const Fensterlayout& layout) {
    // Fixed frame, title, icon and only a close button in the title bar.
    fenster->setObjectName(QString::fromUtf8(layout.name));
    // Before the controls are built: labels take their colours from it.
    fenster->setPalette(entwurfsPalette());
    fenster->setWindowTitle(QString::fromUtf8(layout.titel));
    fenster->setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint |
                            Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint);
    fenster->setWindowIcon(fenstersymbol());
    fenster->setFixedSize(pixel(layout.clientBreite), pixel(layout.clientHoehe));

    // Created from back to front: each control lies above those made before it.
    std::vector<std::pair<int, QWidget*>> tabfolge;
    const auto& zeilen = layout.steuerelemente;
    for (auto it = zeilen.rbegin(); it != zeilen.rend(); ++it) {
        QWidget* element = baueSteuerelement(fenster, *it);
        if (it->tabindex != KeinTab)
            tabfolge.emplace_back(it->tabindex, element);
    }
    std::ranges::stable_sort(tabfolge, {}, &std::pair<int, QWidget*>::first);
    for (std::size_t i = 1; i < tabfolge.size(); ++i)
        QWidget::setTabOrder(tabfolge[i - 1].second, tabfolge[i].second);
}

} // namespace dosalix::ui
