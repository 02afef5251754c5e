#include "main/programmstart.h"
#include "platform/laufmarke.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Lets setup and uninstaller see that Dosalix runs.
    dosalix::ui::setzeLaufmarke();
    QApplication anwendung(argc, argv);
    const auto form1 = dosalix::ui::starteHauptfenster();
    return anwendung.exec();
}
