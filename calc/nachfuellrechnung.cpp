#include "nachfuellrechnung.h"

#include <cmath>
#include <utility>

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

// The same, and then rounds the field to its decimals.
std::optional<Rechenfehler> speichereGerundet(double ergebnis, float& feld, int stellen) {
    if (auto fehler = speichere(ergebnis, feld)) {
        return fehler;
    }
    feld = Runden(feld, stellen);
    return std::nullopt;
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

std::optional<Rechenfehler> Nachfuellrechnung::leseEingaben() {
    // The window has validated every text before it calculates, so a text
    // can only fail here by a value beyond the single range.
    const std::pair<Eingabefeld, float Rechenwerte::*> eingaben[] = {
        {Eingabefeld::Behälter, &Rechenwerte::Behältervolumen},
        {Eingabefeld::Nachfüllmenge, &Rechenwerte::Nachfüllmenge},
        {Eingabefeld::Sollkonzentration, &Rechenwerte::Sollkonzentration},
        {Eingabefeld::Istkonzentration, &Rechenwerte::Istkonzentration},
    };
    for (const auto& [feld, wert] : eingaben) {
        const std::optional<float> zahl = ZahlAusText(fenster_.eingabeText(feld), format_);
        if (!zahl) {
            return Rechenfehler::EingabeZuGross;
        }
        werte_.*wert = *zahl;
    }
    return std::nullopt;
}

std::optional<Rechenfehler> Nachfuellrechnung::zeige(Ergebnisfeld ergebnisfeld, double ergebnis,
                                                     float& feld, int stellen) {
    if (auto fehler = speichereGerundet(ergebnis, feld, stellen)) {
        return fehler;
    }
    fenster_.setzeErgebnis(ergebnisfeld, TextAusZahl(feld, format_));
    return std::nullopt;
}

std::optional<Rechenfehler> Nachfuellrechnung::przRechnungKonzentration() {
    if (auto fehler = leseEingaben()) {
        return fehler;
    }
    const double V = werte_.Behältervolumen;
    const double N = werte_.Nachfüllmenge;
    const double S = werte_.Sollkonzentration;
    const double I = werte_.Istkonzentration;

    // K = (V*S - (V - N)*I) / N, every term scaled to percent on the way.
    double a = V / Prozent;
    a = a * S;
    double b = V - N;
    b = b / Prozent;
    b = b * I;
    a = a - b;
    const double c = N / Prozent;
    if (auto fehler = speichereGerundet(a / c, werte_.Zugabekonzentration, StellenKonzentration)) {
        return fehler;
    }
    float& K = werte_.Zugabekonzentration;

    const auto faerbe = [this](Farbwert farbe) {
        fenster_.setzeFarbe(Ergebnisfeld::Konzentration, farbe);
        fenster_.setzeFarbe(Ergebnisfeld::Konzentrat, farbe);
        fenster_.setzeFarbe(Ergebnisfeld::Wasser, farbe);
    };

    if (K < Untergrenze) {
        // Too weak to recommend: the user is told first, then the mixture
        // is raised to the lower limit and shown in red.
        fenster_.meldung(MeldungUntergrenze);
        K = Untergrenze;
        fenster_.setzeErgebnis(Ergebnisfeld::Konzentration, TextAusZahl(Untergrenze, format_));
        faerbe(Warnrot);
    } else if (K > Obergrenze) {
        // Too strong for the device: the labels turn red before the message,
        // and the value is shown as computed.
        faerbe(Warnrot);
        fenster_.meldung(MeldungObergrenze);
        fenster_.setzeErgebnis(Ergebnisfeld::Konzentration, TextAusZahl(K, format_));
    } else {
        fenster_.setzeErgebnis(Ergebnisfeld::Konzentration, TextAusZahl(K, format_));
        faerbe(Schaltflaechentext);
    }
    return std::nullopt;
}

std::optional<Rechenfehler> Nachfuellrechnung::przRechnungKonzentrat() {
    if (auto fehler = leseEingaben()) {
        return fehler;
    }
    double menge = werte_.Nachfüllmenge / static_cast<double>(Prozent);
    menge = menge * werte_.Zugabekonzentration;
    // The colour stays as the concentration's branch set it.
    return zeige(Ergebnisfeld::Konzentrat, menge, werte_.Konzentratmenge, StellenMenge);
}

std::optional<Rechenfehler> Nachfuellrechnung::przRechnungWasser() {
    if (auto fehler = leseEingaben()) {
        return fehler;
    }
    double menge = static_cast<double>(Prozent) - werte_.Zugabekonzentration;
    menge = menge * werte_.Nachfüllmenge;
    menge = menge / Prozent;
    return zeige(Ergebnisfeld::Wasser, menge, werte_.Wassermenge, StellenMenge);
}

void Nachfuellrechnung::przPrüfroutine() {
    // A tank smaller than the refill would overflow: the window is cleared
    // before and after the warning, so no result of it stays visible.
    if (werte_.Behältervolumen < werte_.Nachfüllmenge) {
        fenster_.przLöschen();
        fenster_.meldung(MeldungUeberlauf);
        fenster_.przLöschen();
    }
}

void Nachfuellrechnung::przÜbernahme() {
    if (werte_.Berechnet != 1) {
        return;
    }
    werte_.Einstellmenge = Runden(werte_.Nachfüllmenge, StellenEinstellung);
    fenster_.setzeErgebnis(Ergebnisfeld::Menge, TextAusZahl(werte_.Einstellmenge, format_));
}

std::optional<Rechenfehler> Nachfuellrechnung::przDauer() {
    if (werte_.Berechnet != 1) {
        return std::nullopt;
    }
    // From the refill as entered, not from the whole litres set on the device.
    return zeige(Ergebnisfeld::Dauer, werte_.Nachfüllmenge / static_cast<double>(Wasserfluss),
                 werte_.Anmischdauer, StellenDauer);
}

std::optional<Rechenfehler> Nachfuellrechnung::rechne() {
    if (auto fehler = przRechnungKonzentration()) {
        return fehler;
    }
    if (auto fehler = przRechnungKonzentrat()) {
        return fehler;
    }
    if (auto fehler = przRechnungWasser()) {
        return fehler;
    }
    przPrüfroutine();
    przÜbernahme();
    return przDauer();
}

} // namespace dosalix
