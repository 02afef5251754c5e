#pragma once

// moc cannot read the umlaut identifiers below and needs nothing from them.
#ifndef Q_MOC_RUN

namespace dosalix {

// The calculation record of the main window. Every field is a single, the
// flags and the exit answer included, and every field starts at 0.
// Kept on purpose: docs/absichtlich.md
struct Rechenwerte {
    float Behältervolumen = 0;     // tank capacity, litres
    float Nachfüllmenge = 0;       // refill amount, litres
    float Sollkonzentration = 0;   // target concentration, percent
    float Istkonzentration = 0;    // measured concentration, percent
    float Zugabekonzentration = 0; // concentration of the refill mixture, percent, one decimal
    float Konzentratmenge = 0;     // concentrate in the refill, litres, two decimals
    float Wassermenge = 0;         // water in the refill, litres, two decimals
    float Einstellmenge = 0;       // refill in whole litres: the setting of the mixing device
    float Beendenantwort = 0;      // answer of the exit question: 6 yes, 7 no
    float Berechnet = 0;           // flag: 1 once the inputs passed validation
    float Anmischdauer = 0;        // mixing time, minutes, one decimal
    float Eingabefehler = 0;       // flag: 1 when the last validation found a bad input
};

} // namespace dosalix

#endif // Q_MOC_RUN
