#pragma once

// moc cannot read the umlaut identifiers below and needs nothing from them.
#ifndef Q_MOC_RUN

#include <optional>
#include <string_view>

namespace dosalix {

// The failure of a computation: it stops the calculation at the failing step;
// the failed value is kept in its field but never rounded, shown or used.
enum class Rechenfehler {
    DivisionDurchNull, // a non-zero number divided by zero
    KeinErgebnis,      // no defined result, such as zero divided by zero
    Ueberlauf,         // the result does not fit a single
    EingabeZuGross,    // an entry's value does not fit a single
};

// The German message that tells the user what went wrong.
[[nodiscard]] std::string_view Fehlermeldung(Rechenfehler fehler);

// The messages of the calculation's warnings, exactly as the user sees them.
inline constexpr std::string_view MeldungUntergrenze =
    "Die gewünschte Konzentration kann unter Berücksichtigung einer zu empfehlenden "
    "Zugabekonzentration nicht erreicht werden! Wir empfehlen eine Senkung der "
    "Konzentration über mehrere Anmischvorgänge mit 1%!";
inline constexpr std::string_view MeldungObergrenze =
    "Die gewünschte Konzentration kann mit dem Korvex 3 nicht angemischt werden, mit dem "
    "Korvex ist eine maximale Konzentration von 15% möglich!";
inline constexpr std::string_view MeldungUeberlauf =
    "Überlaufgefahr! Das Behältervolumen ist für Ihre gewünschte Nachfüllmenge zu gering! "
    "Bitte korrigieren Sie Ihre Eingabe";

// The four numbers a refill is computed from, as the user entered them.
struct Nachfuelleingaben {
    float Behältervolumen = 0;   // tank capacity, litres
    float Nachfüllmenge = 0;     // refill amount, litres
    float Sollkonzentration = 0; // target concentration, percent
    float Istkonzentration = 0;  // measured concentration, percent
};

// Where the mixture lies against the limits: below the weakest mixture we
// recommend (it is raised to it), above the strongest the device mixes (it
// stays as computed), or within both.
enum class Mischgrenze { Keine, Untergrenze, Obergrenze };

// The computations in their order; a Rechenfehler stops the calculation at one.
enum class Rechenschritt { Konzentration, Konzentrat, Wasser, Dauer };

// What a refill calculation found. Every value is stored as a single once and
// rounded to its decimals. A value whose computation failed is kept as it
// failed (infinite or not a number); the values after it are not computed.
struct Nachfuellung {
    float Zugabekonzentration = 0; // mixture, percent, one decimal; 0.5 below the lower limit
    float Konzentratmenge = 0;     // concentrate, litres, two decimals
    float Wassermenge = 0;         // water, litres, two decimals
    float Einstellmenge = 0;       // the refill in whole litres: the device setting
    float Anmischdauer = 0;        // mixing time, minutes, one decimal
    Mischgrenze grenze = Mischgrenze::Keine;
    // The tank is smaller than the refill and would overflow: the calculation
    // ends after the mixture, with no device setting and no mixing time.
    bool ueberlaufgefahr = false;
    // The failure that stopped the calculation, and the step it stopped at.
    std::optional<Rechenfehler> fehler;
    Rechenschritt fehlerschritt = Rechenschritt::Konzentration;

    // The failure of that step, if the calculation stopped there.
    [[nodiscard]] std::optional<Rechenfehler> fehlerIn(Rechenschritt schritt) const {
        return fehler && fehlerschritt == schritt ? fehler : std::nullopt;
    }
};

// Computes a refill: the mixture's concentration, checked against the limits,
// the concentrate and water in it, and, when the tank takes the refill, the
// device setting and the mixing time.
[[nodiscard]] Nachfuellung berechneNachfuellung(const Nachfuelleingaben& eingaben);

} // namespace dosalix

#endif // Q_MOC_RUN
