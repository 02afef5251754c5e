/*
 * Builds the random walk by stepping a reference model alone. Each draw weighs the possible
 * actions by the model's focus, whether the focused box is empty, whether every box is filled, the
 * calculated state and the command6 flag. An action is kept only if the model allows it. It is
 * then applied to the model, so the next draw sees the new state. One Mersenne Twister, seeded
 * once in Zufall, feeds every choice, so a seed fixes the whole list.
 */
#include "zufallsweg.h"

#include "modell.h"

#include <algorithm>
#include <functional>
#include <random>

namespace {

class Zufall {
public:
    explicit Zufall(unsigned saat) : rng_(saat) {}

    // Gives a uniform integer from 0 to n-1, so n must be at least 1; bis(20) yields 0..19.
    int bis(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int prozent) { return bis(100) < prozent; }
    template <class T> T eins(const std::vector<T>& v) {
        return v[std::size_t(bis(int(v.size())))];
    }

    // A text for an entry box: mostly numbers of the size that box expects,
    // now and then a number in another form, or no number at all.
    QString wort(int feld) {
        // Cases 0 to 2 take 3 of 20 draws, so about 15 % of words come from the fixed lists of odd
        // or boundary texts; the rest are shaped by the field.
        switch (bis(20)) {
        case 0:
            return eins<QString>(
                {"abc", "1,2,3", "5 %", "12,5 L", "x", ",", "-", "+", "1..0", "ä€"});
        case 1:
            return eins<QString>({" 7", "7 ", "1.000", "-0", "0", ",5", "5,", "+4", "0,0", "-3"});
        case 2:
            return eins<QString>({"999999", ",00001", "100000", "-99999", "12.5"});
        default:
            break;
        }
        // Inclusive range: ganz(10, 2000) draws bis(1991), giving 0..1990, and adds 10.
        auto ganz = [&](int von, int bis_) { return QString::number(von + bis(bis_ - von + 1)); };
        switch (feld) {
        case 0:
            return chance(35) ? ganz(0, 40) : ganz(10, 2000);
        case 1:
            return chance(10) ? QStringLiteral("0") : chance(25) ? ganz(100, 5000) : ganz(1, 300);
        default:
            // Fields past index 1 get a comma decimal about 40 % of the time, such as "12,7",
            // otherwise a whole number up to 20.
            return chance(40) ? ganz(0, 20) + ',' + ganz(0, 9) : ganz(0, 20);
        }
    }

    Aktion aktion(const Modell& m) {
        // A negative index means the focus is not on an entry box; the Wort action then shapes its
        // text as for field 0 through std::max.
        const int feld = m.feldIndex(m.fokus);
        const bool inFeld = feld >= 0;
        const bool leer = inFeld && m.felder[feld].text.isEmpty();
        const bool voll = std::all_of(m.felder.begin(), m.felder.end(),
                                      [](const Feldmodell& f) { return !f.text.isEmpty(); });
        struct Gewicht {
            int gewicht;
            std::function<Aktion()> mache;
        };
        const QString ziffern = QStringLiteral("0123456789");
        const QString sonst = QStringLiteral(",.-+ abeLä€");
        // Weights are relative: each entry's chance is its weight over their sum. With an empty
        // focused box, a whole word (40) is four times as likely as a digit (10).
        const std::vector<Gewicht> auswahl = {
            {inFeld ? 10 : 3,
             [&] {
                 return Aktion{Art::Zeichen, QString(ziffern[bis(10)])};
             }},
            {inFeld ? 4 : 2,
             [&] {
                 return Aktion{Art::Zeichen, QString(sonst[bis(int(sonst.size()))])};
             }},
            {leer     ? 40
             : inFeld ? 8
                      : 1,
             [&] {
                 return Aktion{Art::Wort, wort(std::max(feld, 0))};
             }},
            {inFeld ? 4 : 1, [&] { return Aktion{Art::Ruecktaste}; }},
            {m.berechnet == 1 ? 10 : 2,
             [&] {
                 // A correction picks its box independently of the focus and shapes the word for
                 // that box.
                 const int i = bis(int(Eingabefelder.size()));
                 return Aktion{Art::Korrektur, wort(i), i};
             }},
            {m.berechnet == 1 && !inFeld ? 12 : 6,
             [&] {
                 return Aktion{Art::KlickFeld, {}, bis(int(Eingabefelder.size()))};
             }},
            {inFeld                  ? (leer ? 4 : 16)
             : m.fokus == "Command6" ? 5
                                     : 10,
             [&] {
                 return Aktion{Art::Enter, {}, -1, chance(20)};
             }},
            {5, [&] { return Aktion{Art::Tab}; }},
            {3, [&] { return Aktion{Art::UmschaltTab}; }},
            // Right after a calculation a user rather changes an input than
            // asks for the same result again.
            {!voll                   ? 2
             : m.fokus == "Command6" ? 1
                                     : 8,
             [&] {
                 return Aktion{Art::KlickKnopf, QStringLiteral("Command1")};
             }},
            {2,
             [&] {
                 return Aktion{Art::KlickKnopf, QStringLiteral("Command2")};
             }},
            {m.command6 ? 6 : 1,
             [&] {
                 return Aktion{Art::KlickKnopf, QStringLiteral("Command6")};
             }},
            {1,
             [&] {
                 return Aktion{Art::KlickKnopf,
                               eins<QString>({"Command3", "Command7", "Command8"})};
             }},
            {1,
             [&] {
                 return Aktion{Art::KlickBild, eins<QString>({"Image1", "Image5"})};
             }},
            // Access keys cost the 100 ms of the animated click: used sparingly.
            {2,
             [&] {
                 return Aktion{Art::Zugriffstaste,
                               eins<QString>({"B", "A", "L", "B", "A", "D", "E"})};
             }},
        };
        int summe = 0;
        for (const auto& g : auswahl)
            summe += g.gewicht;
        // Walks the list, subtracting weights until the draw falls inside one. With weights 10, 4,
        // 40 and a draw of 12, the first is passed (12 becomes 2) and the second is chosen, since
        // 2 < 4.
        int wahl = bis(summe);
        for (const auto& g : auswahl) {
            if (wahl < g.gewicht)
                return g.mache();
            wahl -= g.gewicht;
        }
        return auswahl.front().mache();
    }

private:
    std::mt19937 rng_;
};

} // namespace

std::vector<Aktion> erzeuge(unsigned saat, int anzahl) {
    Zufall zufall(saat);
    Modell modell;
    std::vector<Aktion> liste;
    liste.reserve(std::size_t(anzahl));
    while (int(liste.size()) < anzahl) {
        const Aktion a = zufall.aktion(modell);
        // Rejected actions are dropped unapplied, so the loop may run more than anzahl times. Each
        // rejection still advances the generator, and the same seed repeats it identically.
        if (!modell.erlaubt(a))
            continue;
        modell.fuehreAus(a);
        liste.push_back(a);
    }
    return liste;
}
