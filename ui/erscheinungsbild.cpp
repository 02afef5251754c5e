#include "erscheinungsbild.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QTranslator>

#include <algorithm>

namespace dosalix::ui {

namespace {

const auto Ersatzschrift = QStringLiteral("DejaVu Sans");

// Where the program's own files are looked for, first to last.
QStringList programmordner() {
    const QString hier = QCoreApplication::applicationDirPath();
#ifdef Q_OS_WIN
    return {hier};
#else
    return {hier, QDir::cleanPath(hier + QStringLiteral("/../share/dosalix"))};
#endif
}

QStringList uebersetzungsordner() {
    return programmordner() << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QString finde(const QString& name, const QStringList& ordner) {
    for (const QString& o : ordner)
        if (const QString pfad = o + u'/' + name; QFileInfo(pfad).isFile())
            return pfad;
    return {};
}

QString aufgezaehlt(const QStringList& ordner) {
    QStringList nativ;
    for (const QString& o : ordner)
        nativ << QDir::toNativeSeparators(o);
    return nativ.join(QStringLiteral(", "));
}

// Draws a bold caption as thickened outlines, laid out as QLabel lays out
// plain text: word wrap, the label's alignment, clipped at its rectangle.
class FettZeichner : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::Paint)
            return false;
        auto* label = static_cast<QLabel*>(objekt);
        const QFont schrift = label->font();
        // Below this size the font engine emboldens the glyphs itself.
        constexpr qreal GroessteGecachteGlyphe = 64;
        const qreal pixel = QFontInfo(schrift).pixelSize() * label->devicePixelRatioF();
        if (!schrift.bold() || pixel < GroessteGecachteGlyphe || label->text().isEmpty())
            return false;
        zeichne(label);
        return true;
    }

private:
    static void zeichne(QLabel* label) {
        const QRect flaeche = label->contentsRect();
        QTextLayout satz(label->text(), label->font(), label);
        QTextOption option(label->alignment() & Qt::AlignHorizontal_Mask);
        option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        satz.setTextOption(option);
        satz.beginLayout();
        qreal hoehe = 0;
        for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
            zeile.setLineWidth(flaeche.width());
            zeile.setPosition(QPointF(0, hoehe));
            hoehe += zeile.height();
        }
        satz.endLayout();
        qreal oben = flaeche.top();
        if (label->alignment() & Qt::AlignBottom)
            oben = flaeche.bottom() + 1 - hoehe;
        else if (label->alignment() & Qt::AlignVCenter)
            oben = flaeche.top() + (flaeche.height() - hoehe) / 2;
        const QPointF ursprung(flaeche.left(), oben);

        QPainterPath umrisse;
        for (const QGlyphRun& lauf : satz.glyphRuns()) {
            const QRawFont roh = lauf.rawFont();
            const auto glyphen = lauf.glyphIndexes();
            const auto stellen = lauf.positions();
            for (qsizetype i = 0; i < glyphen.size(); ++i)
                umrisse.addPath(roh.pathForGlyph(glyphen[i]).translated(ursprung + stellen[i]));
        }
        const QFontMetricsF masse(label->font());
        const QColor farbe = label->palette().color(label->foregroundRole());
        QPainter maler(label);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.fillPath(umrisse, farbe);
        // The engine's emboldening widens each stroke by a 24th of the em.
        maler.strokePath(umrisse, QPen(farbe, QFontInfo(label->font()).pixelSize() / 24.0,
                                       Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (label->font().underline()) {
            const qreal dicke = std::max<qreal>(1, masse.lineWidth() * 1.5);
            for (int i = 0; i < satz.lineCount(); ++i) {
                const QTextLine zeile = satz.lineAt(i);
                const qreal y = oben + zeile.y() + zeile.ascent() + masse.underlinePos();
                maler.fillRect(QRectF(flaeche.left() + zeile.naturalTextRect().left(), y,
                                      zeile.naturalTextWidth(), dicke),
                               farbe);
            }
        }
    }
};

} // namespace

bool ladeQtUebersetzung() {
    auto* uebersetzung = new QTranslator(qApp);
    const QString datei = finde(QString::fromLatin1(Uebersetzungsdatei), uebersetzungsordner());
    if (!datei.isEmpty() && uebersetzung->load(datei))
        return QCoreApplication::installTranslator(uebersetzung);
    delete uebersetzung;
    return false;
}

QString schriftdatei() {
    return finde(QString::fromLatin1(Schriftdatei), programmordner());
}

QString meldungFehlendeDateien(bool schriftFehlt, bool uebersetzungFehlt) {
    QStringList absaetze;
    if (schriftFehlt)
        absaetze << QStringLiteral("Die Schriftdatei „%1“ fehlt (gesucht in: %2). Die "
                                   "Fenster werden in der Ersatzschrift „%3“ gezeigt; "
                                   "Beschriftungen können anders umbrechen oder abgeschnitten "
                                   "sein.")
                        .arg(QString::fromLatin1(Schriftdatei), aufgezaehlt(programmordner()),
                             Ersatzschrift);
    if (uebersetzungFehlt)
        absaetze << QStringLiteral("Die deutschen Qt-Texte „%1“ fehlen (gesucht in: %2). "
                                   "Schaltflächen und Kontextmenüs erscheinen auf "
                                   "Englisch.")
                        .arg(QString::fromLatin1(Uebersetzungsdatei),
                             aufgezaehlt(uebersetzungsordner()));
    if (absaetze.isEmpty())
        return {};
    absaetze << QStringLiteral("Dosalix arbeitet mit dem weiter, was da ist. Eine neue "
                               "Installation stellt die fehlenden Dateien wieder her.");
    return absaetze.join(QStringLiteral("\n\n"));
}

QString schriftfamilie() {
    // Only the regular face: Debian's bold Tahoma carries the regular outlines
    // on wider advances, while the bold Qt derives from the regular face reads
    // as bold. The program's face has a family name of its own, so that no
    // Tahoma of the system (Microsoft's, Wine's with that bold face) is ever
    // taken for a style the program's face lacks: bold is always derived
    // from it.
    static const QString familie = [] {
        const QString datei = schriftdatei();
        const int tahoma = datei.isEmpty() ? -1 : QFontDatabase::addApplicationFont(datei);
        const QStringList familien = QFontDatabase::applicationFontFamilies(tahoma);
        return familien.isEmpty() ? Ersatzschrift : familien.first();
    }();
    return familie;
}

QFont anwendungsschrift() {
    // 8.25 points at 96 dots per inch, as in the windows.
    QFont schrift(schriftfamilie());
    schrift.setPixelSize(11);
    // The captions are laid out on the face's own advances. Full hinting, which
    // Windows' GDI and FreeType without fontconfig use by default, widens them
    // by up to a pixel per letter and would wrap the longer captions.
    schrift.setHintingPreference(QFont::PreferVerticalHinting);
    return schrift;
}

QPalette entwurfsPalette() {
    const QColor schwarz(0, 0, 0), weiss(255, 255, 255), flaeche(240, 240, 240),
        grautext(109, 109, 109);
    QPalette palette(flaeche, flaeche); // button face and window ground; shades derived
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool aus = gruppe == QPalette::Disabled;
        palette.setColor(gruppe, QPalette::Window, flaeche);
        palette.setColor(gruppe, QPalette::WindowText, aus ? grautext : schwarz);
        palette.setColor(gruppe, QPalette::Base, aus ? flaeche : weiss);
        palette.setColor(gruppe, QPalette::AlternateBase, QColor(233, 231, 227));
        palette.setColor(gruppe, QPalette::Text, aus ? grautext : schwarz);
        palette.setColor(gruppe, QPalette::PlaceholderText, grautext);
        palette.setColor(gruppe, QPalette::Button, flaeche);
        palette.setColor(gruppe, QPalette::ButtonText, aus ? grautext : schwarz);
        palette.setColor(gruppe, QPalette::BrightText, weiss);
        palette.setColor(gruppe, QPalette::Highlight,
                         gruppe == QPalette::Active ? QColor(0, 120, 215) : QColor(204, 204, 204));
        palette.setColor(gruppe, QPalette::HighlightedText,
                         gruppe == QPalette::Active ? weiss : schwarz);
        palette.setColor(gruppe, QPalette::Link, QColor(0, 0, 255));
        palette.setColor(gruppe, QPalette::LinkVisited, QColor(128, 0, 128));
        palette.setColor(gruppe, QPalette::ToolTipBase, QColor(255, 255, 225));
        palette.setColor(gruppe, QPalette::ToolTipText, schwarz);
        palette.setColor(gruppe, QPalette::Light, weiss);
        palette.setColor(gruppe, QPalette::Midlight, QColor(227, 227, 227));
        palette.setColor(gruppe, QPalette::Mid, QColor(160, 160, 160));
        palette.setColor(gruppe, QPalette::Dark, QColor(160, 160, 160));
        palette.setColor(gruppe, QPalette::Shadow, QColor(105, 105, 105));
    }
    return palette;
}

void beschriftungNichtAbschneiden(QLabel* label) {
    const QFontMetrics masse(label->font());
    if (label->height() >= 2 * masse.lineSpacing())
        return; // wraps: the caption's height is the layout's matter
    const int noetig = masse.horizontalAdvance(label->text()) + label->contentsMargins().left() +
                       label->contentsMargins().right();
    if (noetig > label->width())
        label->resize(noetig, label->height());
}

void akzenteNichtAbschneiden(QLabel* label) {
    // The built-in face asks for its typographic line (USE_TYPO_METRICS): an
    // ascent of 1566 of 2048 units, lower than its capitals' accents reach
    // (1875 for "Ü"). DirectWrite, which draws the windows on Windows, and
    // FreeType on Linux take the line from it; at 11 pixels the ascent is 8
    // and 9 pixels, and the dots of "Ü" are 10 above the baseline. A label
    // draws its first line from the top of its text down: the dots need room
    // above it. Text that can be selected is drawn by a text document, which
    // cuts off everything above its first line whatever the room; plain text
    // is drawn into the label as it is (and a Windows message box's text
    // cannot be selected either).
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    const QFontMetrics masse(label->font());
    const int darueber = -masse.tightBoundingRect(label->text()).top() - masse.ascent();
    const QMargins raender = label->contentsMargins();
    label->setContentsMargins(raender.left(), std::max(0, darueber), raender.right(),
                              raender.bottom());
}

void fettInJederGroesse(QLabel* label) {
    label->installEventFilter(new FettZeichner(label));
}

} // namespace dosalix::ui
