// The entry boxes of the calculator window, one row each, in their order: the
// order of the Enter chain, of validation and of reading. Every part of the
// program that walks the inputs walks this table: the window's reset, Enter
// chain, validation, reading, focus after a failure and screen-reader names,
// and the tests, benchmarks and tools that type values into the window.
#pragma once

// moc cannot read the umlaut identifiers below and needs nothing from them.
#ifndef Q_MOC_RUN

#include "nachfuellrechnung.h"
#include "rechenwerte.h"

#include <cstddef>

namespace dosalix::ui::form1 {

struct Eingabe {
    const char* feld;                        // the control, as the layout table names it
    float Rechenwerte::*wert;                // its field in the record
    float Nachfuelleingaben::*rechengroesse; // where the calculation takes it from
    const char* beschriftung;                // the label above it: its caption and the name
                                             // a screen reader gives it
    const char* einheit;                     // its unit, as a screen reader says it
    const char* leer;                        // the message when it is empty
    const char* keineZahl;                   // the message when it holds no number
    const char* beispiel;                    // the value the documentation pictures type in
};

// Kept on purpose: docs/absichtlich.md (the wording of the messages).
inline constexpr Eingabe Eingaben[] = {
    {"tfBehälter", &Rechenwerte::Behältervolumen, &Nachfuelleingaben::Behältervolumen, "Label4(0)",
     "Liter", "Bitte noch das Volumen Ihres Kühlschmierstoffbehälters eingeben!",
     "Bitte beim Volumen Ihres Kühlschmierstoffbehälters nur Zahlen eingeben!", "500"},
    {"tfNachfüllmenge", &Rechenwerte::Nachfüllmenge, &Nachfuelleingaben::Nachfüllmenge, "Label3",
     "Liter", "Bitte noch Ihre benötigte Nachfüllmenge eingeben!",
     "Bitte bei Ihre benötigte Nachfüllmenge nur Zahlen eingeben!", "100"},
    {"tfSollkonzentration", &Rechenwerte::Sollkonzentration, &Nachfuelleingaben::Sollkonzentration,
     "Label5(1)", "Prozent", "Bitte noch Ihre benötigte Sollkonzentration eingeben!",
     "Bitte bei Ihre benötigte Sollkonzentration nur Zahlen eingeben!", "6"},
    {"tfIstkonzentration", &Rechenwerte::Istkonzentration, &Nachfuelleingaben::Istkonzentration,
     "Label5(0)", "Prozent", "Bitte noch Ihre gemessene Istkonzentration eingeben.",
     "Bitte bei Ihre gemessene Istkonzentration nur Zahlen eingeben!", "4"},
};

inline constexpr std::size_t AnzahlEingaben = std::size(Eingaben);

// The row of the box that holds a field of the record.
constexpr std::size_t eingabeFuer(float Rechenwerte::*wert) {
    for (std::size_t i = 0; i < AnzahlEingaben; ++i)
        if (Eingaben[i].wert == wert)
            return i;
    throw "no entry box holds this field";
}

} // namespace dosalix::ui::form1

#endif // Q_MOC_RUN
