#include "erscheinungsbild.h"
#include "main/form1.h"
#include "platform/laufmarke.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Lets setup and uninstaller see that Dosalix runs.
    dosalix::ui::setzeLaufmarke();
    QApplication anwendung(argc, argv);
    // Links the window to the launcher entry and its icon on Wayland desktops.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.velmar.Dosalix"));
    dosalix::ui::richteAnwendungEin();
    dosalix::ui::Form1 form1;
    form1.Form_Load();
    return anwendung.exec();
}
