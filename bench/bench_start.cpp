// Dosalix's start-up, exactly as main does it, ended after the main window's
// first painted frame.
#include "erstesbild.h"
#include "main/form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    dosalix::ui::Form1 form1;
    ErstesBild bild(form1);
    form1.Form_Load();
    return anwendung.exec();
}
