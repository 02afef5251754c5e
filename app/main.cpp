#include "main/form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    dosalix::ui::Form1 form1;
    form1.Form_Load();
    return anwendung.exec();
}
