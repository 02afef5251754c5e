// A long day with Dosalix: rounds of calculate, evaluation panel, "Info
// Korvex" and "Impressum" opened and closed, reset, driven through the
// buttons' clicks on the main window started as main starts it, with the event
// loop running so that every window is really shown, painted, closed and
// deleted. Reports the process's memory after the warm-up and every hundred
// rounds after it (langertag.h).
//
//   bench_langertag [WARM-UP [ROUNDS]] [--ohne-info]
//
// --ohne-info leaves the two information windows out of the round.
#include "langertag.h"

#include "info/infofenster.h"
#include "main/form1_namen.h"
#include "main/programmstart.h"

#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace {

using dosalix::ui::form1::AnzahlEingaben;

// Two refills within the limits that bring no message; they alternate, so
// that every calculation changes the results.
const std::array<std::array<const char*, AnzahlEingaben>, 2> Eingaben = {
    {{"100", "20", "5", "4"}, {"500", "80", "7", "6"}}};

} // namespace

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    const auto runden = langertag::liesRunden(argc, argv);
    const bool mitInfo = !langertag::hatOption(argc, argv, "--ohne-info");

    const auto fenster =
        dosalix::ui::starteHauptfenster(dosalix::ui::Plattformdienste::standard(), {",", "."});
    dosalix::ui::Form1& form1 = *fenster;
    langertag::warteBis([&] { return form1.windowHandle() && form1.windowHandle()->isExposed(); });

    std::array<QLineEdit*, AnzahlEingaben> felder{};
    for (std::size_t i = 0; i < felder.size(); ++i)
        felder[i] = form1.findChild<QLineEdit*>(dosalix::ui::form1::Eingabefelder[int(i)]);
    const auto knopf = [&](const char* name) {
        return form1.findChild<QPushButton*>(QString::fromLatin1(name));
    };
    QPushButton* berechnen = knopf("Command1");
    QPushButton* loeschen = knopf("Command2");
    QPushButton* impressum = knopf("Command4");
    QPushButton* infoKorvex = knopf("Command5");
    QPushButton* auswertung = knopf("Command6");
    // An information window closes by its "Schließen".
    const auto schliessen = [](QWidget* info) {
        info->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    };

    return langertag::laufe(runden, [&](int runde) {
        for (std::size_t i = 0; i < felder.size(); ++i)
            felder[i]->setText(QString::fromUtf8(Eingaben[runde % 2][i]));
        langertag::mitBild(&form1, [&] { berechnen->click(); });
        langertag::mitBild(&form1, [&] { auswertung->click(); });
        if (mitInfo) {
            langertag::oeffneUndSchliesse([&] { infoKorvex->click(); },
                                          [&] { return form1.form3(); }, schliessen);
            langertag::oeffneUndSchliesse([&] { impressum->click(); },
                                          [&] { return form1.form2(); }, schliessen);
        }
        langertag::mitBild(&form1, [&] { loeschen->click(); });
    });
}
