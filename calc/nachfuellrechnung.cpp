#include "nachfuellrechnung.h"

#include "zahlentext.h"

#include <cmath>

namespace dosalix {

namespace {

// The constants of the calculation, as singles like the fields.
constexpr float Prozent = 100;      // percent scale
constexpr float Untergrenze = 0.5f; // weakest mixture we recommend, percent
constexpr float Obergrenze = 15;    // the Korvex 3 mixes at most 15 percent
constexpr float Wasserfluss = 16;   // litres a minute through the Korvex 3
constexpr int StellenKonzentration = 1;
constexpr int StellenMenge = 2; // concentrate and water
constexpr int StellenEinstellung = 0;
constexpr int StellenDauer = 1;

// Stores a result computed in double as a single, once, and checks it.
// With single operands the few operations of a formula cannot leave the
// double range, so an infinite double comes from a division by zero and NaN
// from zero divided by zero; a finite double that is infinite as a single
// does not fit the field. The field keeps the failed value either way.
std::optional<Rechenfehler> speichere(double ergebnis, float& feld) {
    feld = static_cast<float>(ergebnis);
    if (std::isnan(ergebnis)) {
        return Rechenfehler::KeinErgebnis;
    }
    if (std::isinf(ergebnis)) {
        return Rechenfehler::DivisionDurchNull;
    }
    if (std::isinf(feld)) {
        return Rechenfehler::Ueberlauf;
    }
    return std::nullopt;
}

// The same, then rounds the field to its decimals; a failure is recorded in
// the outcome with the step it stopped.
bool speichereGerundet(double ergebnis, float& feld, int stellen, Nachfuellung& n,
                       Rechenschritt schritt) {
    if (auto fehler = speichere(ergebnis, feld)) {
        n.fehler = fehler;
        n.fehlerschritt = schritt;
        return false;
    }
    feld = Runden(feld, stellen);
    return true;
}

} // namespace

std::string_view Fehlermeldung(Rechenfehler fehler) {
    switch (fehler) {
    // The refill amount is the only divisor of the calculation, so both
    // failures of a division come from a refill amount of 0.
    case Rechenfehler::DivisionDurchNull:
    case Rechenfehler::KeinErgebnis:
        return "Die Nachfüllmenge darf nicht 0 sein! Bitte korrigieren Sie Ihre Eingabe.";
    case Rechenfehler::Ueberlauf:
        return "Das Ergebnis ist zu groß, um berechnet zu werden! Bitte überprüfen Sie Ihre "
               "Eingaben.";
    case Rechenfehler::EingabeZuGross:
        return "Eine Eingabe ist zu groß, um damit zu rechnen! Bitte überprüfen Sie Ihre "
               "Eingaben.";
    }
    return {};
}

Nachfuellung berechneNachfuellung(const Nachfuelleingaben& eingaben) {
    // Kept on purpose: docs/absichtlich.md (negative inputs are calculated).
    const double V = eingaben.Behältervolumen;
    const double N = eingaben.Nachfüllmenge;
    const double S = eingaben.Sollkonzentration;
    const double I = eingaben.Istkonzentration;
    Nachfuellung n;

    // K = (V*S - (V - N)*I) / N, every term scaled to percent on the way.
    double a = V / Prozent;
    a = a * S;
    double b = V - N;
    b = b / Prozent;
    b = b * I;
    a = a - b;
    const double c = N / Prozent;
    if (!speichereGerundet(a / c, n.Zugabekonzentration, StellenKonzentration, n,
                           Rechenschritt::Konzentration)) {
        return n;
    }
    // The limits are tested on the rounded mixture; a mixture too weak to
    // recommend is raised to the lower limit, one too strong for the device
    // stays as computed.
    if (n.Zugabekonzentration < Untergrenze) {
        n.grenze = Mischgrenze::Untergrenze;
        n.Zugabekonzentration = Untergrenze;
    } else if (n.Zugabekonzentration > Obergrenze) {
        n.grenze = Mischgrenze::Obergrenze;
    }
    const double K = n.Zugabekonzentration;

    double konzentrat = N / Prozent;
    konzentrat = konzentrat * K;
    if (!speichereGerundet(konzentrat, n.Konzentratmenge, StellenMenge, n,
                           Rechenschritt::Konzentrat)) {
        return n;
    }

    double wasser = static_cast<double>(Prozent) - K;
    wasser = wasser * N;
    wasser = wasser / Prozent;
    if (!speichereGerundet(wasser, n.Wassermenge, StellenMenge, n, Rechenschritt::Wasser)) {
        return n;
    }

    // Equal volumes pass: the tank is emptied and filled again.
    if (eingaben.Behältervolumen < eingaben.Nachfüllmenge) {
        n.ueberlaufgefahr = true;
        return n;
    }

    n.Einstellmenge = Runden(eingaben.Nachfüllmenge, StellenEinstellung);
    // From the refill as entered, not from the whole litres set on the device.
    speichereGerundet(N / static_cast<double>(Wasserfluss), n.Anmischdauer, StellenDauer, n,
                      Rechenschritt::Dauer);
    return n;
}

} // namespace dosalix
