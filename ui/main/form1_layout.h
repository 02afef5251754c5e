// The layout of the calculator window: one row per control, positions and
// sizes in twips, copied from the window's design.
#pragma once

#include "herstellerdaten.h"
#include "layouttabelle.h"
#include "produkt.h"

namespace dosalix::ui::form1 {

inline constexpr Schrift Gross{18, true};
inline constexpr Schrift Klein{6.75};

inline constexpr double ClientHoehe = 8685;
inline constexpr double ClientBreiteBeimErstellen = 4650;
inline constexpr double Rahmen = 45; // the thin fixed frame on each side
inline constexpr const char* Titel = produkt::Titel;

// Every control from front to back.
inline constexpr Zeile Steuerelemente[] = {
    // The entry boxes and buttons lie above every drawn element. They do not
    // overlap one another; listed against their tab order, they are created in
    // it, so screen readers meet them in that order too.
    {"Command8", Art::Knopf, 1560, 7440, 1575, 375, 12, "Produktführer", Fett, Vorgabefarbe,
     "Hier klicken um den Produktführer aus dem Internet zu laden."},
    {"Command4", Art::Knopf, 3240, 7440, 1215, 375, 11, "&Impressum", Fett, Vorgabefarbe,
     "Hier Klicken um zum Impressum zu gelangen."},
    {"Command5", Art::Knopf, 240, 7440, 1215, 375, 10, "Info &Korvex", Fett, Vorgabefarbe,
     "Hier klicken für mehr Infos zum Mischgerät Korvex."},
    {"Command3", Art::Knopf, 240, 7920, 4215, 375, 9, "&Ende", Fett, Vorgabefarbe,
     "Hier klicken um das Programm zu beenden."},
    {"Command7", Art::Knopf, 240, 6960, 4215, 375, 8, "&Drucken", Fett, Vorgabefarbe,
     "Hier Klicken um die Übersicht zu drucken."},
    {"Command2", Art::Knopf, 240, 6480, 4215, 375, 7, "&Löschen", Fett, Vorgabefarbe,
     "Hier klicken um die alten Eingaben zu löschen."},
    // Kept on purpose: docs/absichtlich.md (the spelling of the captions).
    {"Command6", Art::Knopf, 1560, 5520, 2895, 375, 6, "&Auswertung der Berechung", Fett,
     Vorgabefarbe, "Hier klicken um die Auswertung des Rechenvorgang zu erhalten."},
    {"Command1", Art::Knopf, 240, 6000, 4215, 375, 5, "&Berechnen", Fett, Vorgabefarbe,
     "Hier klicken um den Rechenvorgang zu starten."},
    {"tfIstkonzentration", Art::Eingabefeld, 240, 3480, 3855, 285, 4, "", Normal, Vorgabefarbe,
     "Hier bitte Ihre aktuell gemessene Konzentration eingeben."},
    {"tfSollkonzentration", Art::Eingabefeld, 240, 2880, 3855, 285, 3, "", Normal, Vorgabefarbe,
     "Hier bitte Ihre benötigte Konzentration eingeben."},
    {"tfNachfüllmenge", Art::Eingabefeld, 240, 2280, 3855, 285, 2, "", Normal, Vorgabefarbe,
     "Hier bitte Ihre benötigte Nachfüllmenge eingeben."},
    {"tfBehälter", Art::Eingabefeld, 240, 1680, 3855, 285, 1, "", Normal, Vorgabefarbe,
     "Hier bitte das Fassungsvermögen Ihres Kühlschmierstoffbehälters eingeben."},
    // The drawn elements from front to back.
    {"Dauer", Art::Ergebnis, 6360, 3120, 975, 255, KeinTab, ""},
    {"Label4(10)", Art::Beschriftung, 4920, 3480, 2775, 615, KeinTab,
     "*Geplante Anmischdauer mit dem Korvex 3 bei einem durchschnittlichen Wasserfluss von "
     "ca. 1000l/h. "},
    {"Label4(9)", Art::Beschriftung, 7440, 3120, 255, 255, KeinTab, "min"},
    {"Label4(8)", Art::Beschriftung, 4920, 3120, 1335, 255, KeinTab, "Anmischdauer*:"},
    {"Label4(7)", Art::Beschriftung, 4920, 2880, 1335, 255, KeinTab, "Durchschnittliche"},
    {"Label4(6)", Art::Beschriftung, 4920, 2520, 1335, 255, KeinTab, "Konzentratmenge:"},
    {"Label4(5)", Art::Beschriftung, 4920, 1920, 1335, 255, KeinTab, "Wassermenge:"},
    {"Label4(4)", Art::Beschriftung, 7440, 2520, 135, 255, KeinTab, "L"},
    {"Label4(3)", Art::Beschriftung, 7440, 1920, 135, 255, KeinTab, "L"},
    {"Label4(2)", Art::Beschriftung, 4920, 2280, 855, 255, KeinTab, "Benötigte"},
    {"Label14(1)", Art::Beschriftung, 4920, 1440, 3255, 255, KeinTab, "Auswertungsdaten:", Fett},
    {"Label4(1)", Art::Beschriftung, 4920, 1680, 855, 255, KeinTab, "Benötigte"},
    {"Line2", Art::Linie, 4800, 8400, 4800, 1680},
    {"Menge", Art::Ergebnis, 2400, 5040, 1695, 255, KeinTab, ""},
    {"Wasser", Art::Ergebnis, 6360, 1920, 975, 255, KeinTab, ""},
    {"Konzentrat", Art::Ergebnis, 6360, 2520, 975, 255, KeinTab, ""},
    // Kept on purpose: docs/absichtlich.md (the tooltip invites a click that does nothing).
    {"Image5", Art::Bild, 240, 4680, 1200, 945, KeinTab, ":/bilder/korvex-80x63.ppm", Normal,
     Vorgabefarbe, "Das Mischgerät Korvex: Klicken um zur Herstellerseite zu gelangen."},
    {"Label14(0)", Art::Beschriftung, 240, 4200, 3255, 255, KeinTab,
     "Einstellungsdaten für den Korvex 3", Fett},
    {"Label6(3)", Art::Beschriftung, 1560, 5040, 615, 255, KeinTab, "Menge"},
    {"Label11(1)", Art::Beschriftung, 4200, 5040, 255, 255, KeinTab, "L"},
    {"Line1(0)", Art::Linie, 240, 4080, 4440, 4080},
    {"Label13(0)", Art::Beschriftung, 4200, 3480, 255, 255, KeinTab, "%"},
    {"Label12(1)", Art::Beschriftung, 4200, 2880, 255, 255, KeinTab, "%"},
    {"Label5(0)", Art::Beschriftung, 240, 3240, 2775, 255, KeinTab, "Gemessene Istkonzentration",
     Normal, Fenstertext},
    {"Label5(1)", Art::Beschriftung, 240, 2640, 2775, 255, KeinTab, "Sollkonzentration", Normal,
     Fenstertext},
    {"Label2", Art::Beschriftung, 3240, 8400, 1215, 255, KeinTab, hersteller::CopyrightKurz, Klein,
     Vorgabefarbe, hersteller::CopyrightLang},
    {"Label11(0)", Art::Beschriftung, 4200, 4680, 255, 255, KeinTab, "%"},
    {"Label10(0)", Art::Beschriftung, 4200, 2280, 255, 255, KeinTab, "L"},
    {"Label9", Art::Beschriftung, 4200, 1680, 255, 255, KeinTab, "L"},
    {"Label7", Art::Beschriftung, 240, 720, 3375, 495, KeinTab, "für den Korvex 3", Gross},
    {"Konzentration", Art::Ergebnis, 2400, 4680, 1695, 255, KeinTab, ""},
    {"Label6(0)", Art::Beschriftung, 1560, 4680, 735, 255, KeinTab, "Mischung"},
    // Kept on purpose: docs/absichtlich.md
    {"Label4(0)", Art::Beschriftung, 240, 1440, 2775, 255, KeinTab,
     "Gesamtmenge Kühlschierstoffbehälter"},
    {"Label3", Art::Beschriftung, 240, 2040, 2775, 255, KeinTab, "Benötigte Nachfüllmenge"},
    {"Label1", Art::Beschriftung, 240, 240, 3375, 615, KeinTab, produkt::Name, Gross},
    {"Image1", Art::Bild, 3360, 120, 1125, 1125, KeinTab, ":/bilder/logo-75x75.ppm", Normal,
     Vorgabefarbe, hersteller::LogoTooltip},
    {"Shape1", Art::Rechteck, 0, 0, 8175, 8895},
};

inline constexpr Fensterlayout Layout{"Form1", Titel, ClientBreiteBeimErstellen, ClientHoehe,
                                      Steuerelemente};

} // namespace dosalix::ui::form1
