#pragma once

// moc cannot read the umlaut identifiers below and needs nothing from them.
#ifndef Q_MOC_RUN

#include "farbwert.h"
#include "rechenwerte.h"
#include "zahlentext.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace dosalix {

enum class Eingabefeld { Behälter, Nachfüllmenge, Sollkonzentration, Istkonzentration };
enum class Ergebnisfeld { Konzentration, Menge, Wasser, Konzentrat, Dauer };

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

// What the calculation needs of its window.
class Rechenfenster {
public:
    virtual ~Rechenfenster() = default;
    [[nodiscard]] virtual std::string eingabeText(Eingabefeld feld) const = 0;
    virtual void setzeErgebnis(Ergebnisfeld feld, const std::string& text) = 0;
    virtual void setzeFarbe(Ergebnisfeld feld, Farbwert farbe) = 0;
    // A modal message with an OK button; returns when the user has closed it.
    virtual void meldung(std::string_view text) = 0;
    // The window's reset: empties entry boxes and result labels, zeroes the
    // record (flags included), narrows the window, focus to the first box.
    virtual void przLöschen() = 0;
};

// The messages of the calculation, exactly as the user sees them.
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

// The six refill procedures of the main window, working on its record and
// reaching the window only through Rechenfenster.
class Nachfuellrechnung {
public:
    // The separators are copied: a calculation may outlive the format it was given.
    Nachfuellrechnung(Rechenwerte& werte, Rechenfenster& fenster, Zahlenformat format)
        : werte_(werte), fenster_(fenster), format_(std::move(format)) {}

    [[nodiscard]] std::optional<Rechenfehler> przRechnungKonzentration();
    [[nodiscard]] std::optional<Rechenfehler> przRechnungKonzentrat();
    [[nodiscard]] std::optional<Rechenfehler> przRechnungWasser();
    void przPrüfroutine();
    void przÜbernahme();
    [[nodiscard]] std::optional<Rechenfehler> przDauer();

    // All six in their order; stops at the first failure and reports it.
    [[nodiscard]] std::optional<Rechenfehler> rechne();

private:
    [[nodiscard]] std::optional<Rechenfehler> leseEingaben();
    // Stores a result in its field once, checks it, rounds it to its
    // decimals and shows it in its result label.
    [[nodiscard]] std::optional<Rechenfehler> zeige(Ergebnisfeld ergebnisfeld, double ergebnis,
                                                    float& feld, int stellen);

    Rechenwerte& werte_;
    Rechenfenster& fenster_;
    Zahlenformat format_;
};

} // namespace dosalix

#endif // Q_MOC_RUN
