// One click of "&Berechnen" on valid input that brings no message:
// validation, the six refill procedures and the label updates. Compared with
// setting the five result captions alone, the least any calculation must do.
//
// Two inputs alternate so that every click changes every caption (a label
// given its own text again does nothing). Inputs are typed in between, outside
// the timed part. Prints medians in microseconds and their ratio.
#include "main/form1_namen.h"
#include "main/programmstart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

constexpr int Aufwaermen = 200;
constexpr int Runden = 5000;

using dosalix::ui::form1::AnzahlEingaben;

// Two refills within the limits, and the captions they give.
const std::array<std::array<const char*, AnzahlEingaben>, 2> Eingaben = {
    {{"100", "20", "5", "4"}, {"500", "80", "7", "6"}}};
const std::array<std::array<const char*, 5>, 2> Beschriftungen = {
    {{"9", "20", "18,2", "1,8", "1,2"}, {"12,2", "80", "70,24", "9,76", "5"}}};

double median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    const auto fenster =
        dosalix::ui::starteHauptfenster(dosalix::ui::Plattformdienste::standard(), {",", "."});
    dosalix::ui::Form1& form1 = *fenster;
    QCoreApplication::processEvents();

    std::array<QLineEdit*, AnzahlEingaben> felder{};
    for (std::size_t i = 0; i < felder.size(); ++i)
        felder[i] = form1.findChild<QLineEdit*>(dosalix::ui::form1::Eingabefelder[int(i)]);
    std::array<QLabel*, 5> ergebnisse{};
    for (std::size_t i = 0; i < ergebnisse.size(); ++i)
        ergebnisse[i] = form1.findChild<QLabel*>(dosalix::ui::form1::Ergebnisfelder[int(i)]);
    auto* berechnen = form1.findChild<QPushButton*>(QStringLiteral("Command1"));

    QElapsedTimer uhr;
    uhr.start();
    auto miss = [&](auto&& vorbereiten, auto&& messen) {
        std::vector<double> zeiten;
        zeiten.reserve(Runden);
        for (int i = 0; i < Aufwaermen + Runden; ++i) {
            vorbereiten(i % 2);
            const qint64 anfang = uhr.nsecsElapsed();
            messen(i % 2);
            const qint64 ende = uhr.nsecsElapsed();
            if (i >= Aufwaermen)
                zeiten.push_back(double(ende - anfang) / 1000.0);
        }
        return median(zeiten);
    };

    const double klick = miss(
        [&](int n) {
            for (std::size_t i = 0; i < felder.size(); ++i)
                felder[i]->setText(QString::fromUtf8(Eingaben[n][i]));
        },
        [&](int) { berechnen->click(); });
    const bool richtig = ergebnisse[0]->text() ==
                         QString::fromUtf8(Beschriftungen[(Aufwaermen + Runden - 1) % 2][0]);

    const double beschriften =
        miss([](int) {},
             [&](int n) {
                 for (std::size_t i = 0; i < ergebnisse.size(); ++i)
                     ergebnisse[i]->setText(QString::fromUtf8(Beschriftungen[n][i]));
             });

    std::printf(
        "berechnen_us=%.2f\nbeschriftungen_us=%.2f\nverhaeltnis=%.2f\nergebnis_richtig=%d\n", klick,
        beschriften, klick / beschriften, richtig ? 1 : 0);
    return richtig ? 0 : 1;
}
