// Dosalix's start-up, exactly as main does it, ended after the main window's
// first painted frame.
#include "erstesbild.h"
#include "main/programmstart.h"
#include "platform/laufmarke.h"

#include <QApplication>

#include <optional>

int main(int argc, char* argv[]) {
    // Phasen is made first so that its clock starts before the run mark and the QApplication, and
    // every mark counts from the start of main.
    const Phasen phasen(argc, argv);
    dosalix::ui::setzeLaufmarke();
    QApplication anwendung(argc, argv);
    phasen.marke("anwendung");
    // Left empty here, because ErstesBild needs the main window, which first exists inside the
    // gebaut callback.
    std::optional<ErstesBild> bild;
    const auto form1 = dosalix::ui::starteHauptfenster(
        dosalix::ui::Plattformdienste::standard(), dosalix::ui::Form1::systemZahlenformat(),
        {.eingerichtet = [&] { phasen.marke("eingerichtet"); },
         .gebaut =
             [&](dosalix::ui::Form1& fenster) {
                 phasen.marke("fenster_gebaut");
                 // Watches the window from the moment it is built, so its first paint ends the
                 // program.
                 bild.emplace(fenster, phasen);
             }});
    phasen.marke("gezeigt");
    return anwendung.exec();
}
