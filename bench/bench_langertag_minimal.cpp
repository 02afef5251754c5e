// The Qt control of the long-day benchmark: a main window with a button, and a
// small top-level window with a label, a picture and a button, opened and
// closed twice a round as Dosalix opens and closes its information windows
// (without owner, deleted on close, shown, raised and activated), with the
// same waits and the same report (langertag.h). Built alike against the same
// Qt, with none of Dosalix's code.
//
//   bench_langertag_minimal [WARM-UP [ROUNDS]] [--palette] [--symbol]
//
// --palette gives each small window a palette of
// its own, as Dosalix gives its windows their designed colours: Qt then
// resolves a new palette for every widget in it, and the style's cached
// drawings, keyed by palette, are drawn anew for every window. --symbol gives
// each small window a window icon of its own, made from a picture, as Dosalix
// does.
#include "langertag.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPixmap logo() {
    QImage bild(73, 73, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setBrush(Qt::darkGreen);
    maler.drawEllipse(bild.rect().adjusted(1, 1, -1, -1));
    maler.end();
    return QPixmap::fromImage(bild);
}

QWidget* neuesFenster(bool palette, bool symbol) {
    auto* fenster = new QWidget;
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    if (palette) {
        QPalette eigene = fenster->palette();
        eigene.setColor(QPalette::WindowText, Qt::black);
        fenster->setPalette(eigene);
    }
    fenster->setWindowTitle(QStringLiteral("Impressum"));
    if (symbol)
        fenster->setWindowIcon(logo().scaled(32, 32));
    auto* spalte = new QVBoxLayout(fenster);
    // A picture made per window, as a window that loads its pictures does.
    auto* bild = new QLabel(fenster);
    bild->setPixmap(logo());
    spalte->addWidget(bild);
    spalte->addWidget(new QLabel(QStringLiteral("Musterstraße 1, D-12345 Musterstadt"), fenster));
    auto* schliessen = new QPushButton(QStringLiteral("Schließen"), fenster);
    schliessen->setObjectName(QStringLiteral("Command1"));
    QObject::connect(schliessen, &QPushButton::clicked, fenster, &QWidget::close);
    spalte->addWidget(schliessen);
    return fenster;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    const auto runden = langertag::liesRunden(argc, argv);
    const bool palette = langertag::hatOption(argc, argv, "--palette");
    const bool symbol = langertag::hatOption(argc, argv, "--symbol");

    QWidget haupt;
    auto* knopf = new QPushButton(QStringLiteral("Impressum"), &haupt);
    QPointer<QWidget> klein;
    QObject::connect(knopf, &QPushButton::clicked, &haupt, [&] {
        if (!klein)
            klein = neuesFenster(palette, symbol);
        klein->show();
        klein->raise();
        klein->activateWindow();
    });
    haupt.resize(320, 240);
    haupt.show();
    langertag::warteBis([&] { return haupt.windowHandle() && haupt.windowHandle()->isExposed(); });

    const auto schliessen = [](QWidget* fenster) {
        fenster->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    };
    return langertag::laufe(runden, [&](int) {
        for (int i = 0; i < 2; ++i)
            langertag::oeffneUndSchliesse([&] { knopf->click(); }, [&] { return klein.data(); },
                                          schliessen);
    });
}
