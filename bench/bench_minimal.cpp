// The least a Qt Widgets program can show: one window with one label, ended
// after its first painted frame. The yardstick for Dosalix's start-up.
#include "erstesbild.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    QWidget fenster;
    QLabel beschriftung(QStringLiteral("Dosalix"), &fenster);
    ErstesBild bild(fenster);
    fenster.show();
    return anwendung.exec();
}
