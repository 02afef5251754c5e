// The least a Qt Widgets program can show: one window with one label, ended
// after its first painted frame. The yardstick for Dosalix's start-up.
//
// Built a second time as bench_minimal_druck with the printing library that
// Dosalix links (Qt's print support) linked in and never used, to show what
// loading it alone costs.
#include "erstesbild.h"

#include <QApplication>
#include <QLabel>

#ifdef MIT_DRUCKUNTERSTUETZUNG
#include <QPrinterInfo>
#endif

int main(int argc, char* argv[]) {
    const Phasen phasen(argc, argv);
    QApplication anwendung(argc, argv);
    phasen.marke("anwendung");
#ifdef MIT_DRUCKUNTERSTUETZUNG
    // Never true; keeps the libraries needed ones for the linker.
    if (argc > 99)
        QPrinterInfo::defaultPrinter();
#endif
    QWidget fenster;
    QLabel beschriftung(QStringLiteral("Dosalix"), &fenster);
    phasen.marke("fenster_gebaut");
    ErstesBild bild(fenster, phasen);
    fenster.show();
    phasen.marke("gezeigt");
    return anwendung.exec();
}
