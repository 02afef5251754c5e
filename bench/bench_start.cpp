// Dosalix's start-up, exactly as main does it, ended after the main window's
// first painted frame.
#include "erstesbild.h"
#include "main/form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const Phasen phasen(argc, argv);
    QApplication anwendung(argc, argv);
    phasen.marke("anwendung");
    dosalix::ui::Form1 form1;
    phasen.marke("fenster_gebaut");
    ErstesBild bild(form1, phasen);
    form1.Form_Load();
    phasen.marke("gezeigt");
    return anwendung.exec();
}
