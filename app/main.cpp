#include "main/programmstart.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    const auto form1 = dosalix::ui::starteHauptfenster();
    return anwendung.exec();
}
