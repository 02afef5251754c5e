// Saves a screenshot of one X window as PNG: fensterfoto OUT.png WINDOW-ID.
// Used by the run script to show the window when there is no display.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication anwendung(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: fensterfoto AUSGABE.png FENSTER-ID\n");
        return 2;
    }
    bool ok = false;
    const WId fenster = QString::fromLatin1(argv[2]).toULongLong(&ok, 0);
    if (!ok)
        return 2;
    const QPixmap bild = QGuiApplication::primaryScreen()->grabWindow(fenster);
    return !bild.isNull() && bild.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
