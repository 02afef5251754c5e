// The layout of the calculator window: one row per control, positions and
// sizes in twips, copied from the window's design.
#pragma once

#include "herstellerdaten.h"
#include "layouttabelle.h"

namespace dosalix::ui::form1 {

inline constexpr Schrift Gross{18, true};
inline constexpr Schrift Klein{6.75};

inline constexpr double ClientHoehe = 8685;
inline constexpr double ClientBreiteBeimErstellen = 4650;
inline constexpr double Rahmen = 45; // the thin fixed frame on each side
inline constexpr const char* Titel = "Dosalix  V 2013/1";

// The entry boxes, in tab order.
inline constexpr Zeile Eingabefelder[] = {
    {"tfBehälter", Art::Eingabefeld, 240, 1680, 3855, 285, 1, "", Normal, Knopftext,
     "Hier bitte das Fassungsvermögen Ihres Kühlschmierstoffbehälters eingeben."},
    {"tfNachfüllmenge", Art::Eingabefeld, 240, 2280, 3855, 285, 2, "", Normal, Knopftext,
     "Hier bitte Ihre benötigte Nachfüllmenge eingeben."},
    {"tfSollkonzentration", Art::Eingabefeld, 240, 2880, 3855, 285, 3, "", Normal, Knopftext,
     "Hier bitte Ihre benötigte Konzentration eingeben."},
    {"tfIstkonzentration", Art::Eingabefeld, 240, 3480, 3855, 285, 4, "", Normal, Knopftext,
     "Hier bitte Ihre aktuell gemessene Konzentration eingeben."},
};

// The buttons, in tab order.
inline constexpr Zeile Knoepfe[] = {
    {"Command1", Art::Knopf, 240, 6000, 4215, 375, 5, "&Berechnen", Fett, Knopftext,
     "Hier klicken um den Rechenvorgang zu starten."},
    {"Command6", Art::Knopf, 1560, 5520, 2895, 375, 6, "&Auswertung der Berechung", Fett, Knopftext,
     "Hier klicken um die Auswertung des Rechenvorgang zu erhalten."},
    {"Command2", Art::Knopf, 240, 6480, 4215, 375, 7, "&Löschen", Fett, Knopftext,
     "Hier klicken um die alten Eingaben zu löschen."},
    {"Command7", Art::Knopf, 240, 6960, 4215, 375, 8, "&Drucken", Fett, Knopftext,
     "Hier Klicken um die Übersicht zu drucken."},
    {"Command3", Art::Knopf, 240, 7920, 4215, 375, 9, "&Ende", Fett, Knopftext,
     "Hier klicken um das Programm zu beenden."},
    {"Command5", Art::Knopf, 240, 7440, 1215, 375, 10, "Info &Korvex", Fett, Knopftext,
     "Hier klicken für mehr Infos zum Mischgerät Korvex."},
    {"Command4", Art::Knopf, 3240, 7440, 1215, 375, 11, "&Impressum", Fett, Knopftext,
     "Hier Klicken um zum Impressum zu gelangen."},
    {"Command8", Art::Knopf, 1560, 7440, 1575, 375, 12, "Produktführer", Fett, Knopftext,
     "Hier klicken um den Produktführer aus dem Internet zu laden."},
};

// The labels; the tab index is kept although labels never take the focus.
inline constexpr Zeile Beschriftungen[] = {
    // Header
    {"Label1", Art::Beschriftung, 240, 240, 3375, 615, 0, "Dosalix", Gross},
    {"Label7", Art::Beschriftung, 240, 720, 3375, 495, 18, "für den Korvex 3", Gross},
    // Input rows
    {"Label4(0)", Art::Beschriftung, 240, 1440, 2775, 255, 15,
     "Gesamtmenge Kühlschierstoffbehälter"},
    {"Label9", Art::Beschriftung, 4200, 1680, 255, 255, 19, "L"},
    {"Label3", Art::Beschriftung, 240, 2040, 2775, 255, 14, "Benötigte Nachfüllmenge"},
    {"Label10(0)", Art::Beschriftung, 4200, 2280, 255, 255, 20, "L"},
    {"Label5(1)", Art::Beschriftung, 240, 2640, 2775, 255, 22, "Sollkonzentration", Normal,
     Fenstertext},
    {"Label12(1)", Art::Beschriftung, 4200, 2880, 255, 255, 24, "%"},
    {"Label5(0)", Art::Beschriftung, 240, 3240, 2775, 255, 23, "Gemessene Istkonzentration", Normal,
     Fenstertext},
    {"Label13(0)", Art::Beschriftung, 4200, 3480, 255, 255, 25, "%"},
    // Settings block
    {"Label14(0)", Art::Beschriftung, 240, 4200, 3255, 255, 28,
     "Einstellungsdaten für den Korvex 3", Fett},
    {"Label6(0)", Art::Beschriftung, 1560, 4680, 735, 255, 16, "Mischung"},
    {"Konzentration", Art::Ergebnis, 2400, 4680, 1695, 255, 17, ""},
    {"Label11(0)", Art::Beschriftung, 4200, 4680, 255, 255, 21, "%"},
    {"Label6(3)", Art::Beschriftung, 1560, 5040, 615, 255, 27, "Menge"},
    {"Menge", Art::Ergebnis, 2400, 5040, 1695, 255, 31, ""},
    {"Label11(1)", Art::Beschriftung, 4200, 5040, 255, 255, 26, "L"},
    // Foot of the input panel
    {"Label2", Art::Beschriftung, 3240, 8400, 1215, 255, 13, hersteller::CopyrightKurz, Klein,
     Knopftext, hersteller::CopyrightLang},
    // Evaluation panel
    {"Label14(1)", Art::Beschriftung, 4920, 1440, 3255, 255, 33, "Auswertungsdaten:", Fett},
    {"Label4(1)", Art::Beschriftung, 4920, 1680, 855, 255, 32, "Benötigte"},
    {"Label4(5)", Art::Beschriftung, 4920, 1920, 1335, 255, 37, "Wassermenge:"},
    {"Wasser", Art::Ergebnis, 6360, 1920, 975, 255, 30, ""},
    {"Label4(3)", Art::Beschriftung, 7440, 1920, 135, 255, 35, "L"},
    {"Label4(2)", Art::Beschriftung, 4920, 2280, 855, 255, 34, "Benötigte"},
    {"Label4(6)", Art::Beschriftung, 4920, 2520, 1335, 255, 38, "Konzentratmenge:"},
    {"Konzentrat", Art::Ergebnis, 6360, 2520, 975, 255, 29, ""},
    {"Label4(4)", Art::Beschriftung, 7440, 2520, 135, 255, 36, "L"},
    {"Label4(7)", Art::Beschriftung, 4920, 2880, 1335, 255, 39, "Durchschnittliche"},
    {"Label4(8)", Art::Beschriftung, 4920, 3120, 1335, 255, 40, "Anmischdauer*:"},
    {"Dauer", Art::Ergebnis, 6360, 3120, 975, 255, 43, ""},
    {"Label4(9)", Art::Beschriftung, 7440, 3120, 255, 255, 41, "min"},
    {"Label4(10)", Art::Beschriftung, 4920, 3480, 2775, 615, 42,
     "*Geplante Anmischdauer mit dem Korvex 3 bei einem durchschnittlichen Wasserfluss von "
     "ca. 1000l/h. "},
};

// The pictures, the lines (from x1, y1 to x2, y2) and the white background.
inline constexpr Zeile Zeichnungen[] = {
    {"Image1", Art::Bild, 3360, 120, 1125, 1125, -1, ":/bilder/logo.jpg", Normal, Knopftext,
     "Für mehr Details zu unseren Produkten, bitte auf das Logo klicken."},
    {"Image5", Art::Bild, 240, 4680, 1200, 945, -1, ":/bilder/korvex.jpg", Normal, Knopftext,
     "Das Mischgerät Korvex: Klicken um zur Herstellerseite zu gelangen."},
    {"Line1(0)", Art::Linie, 240, 4080, 4440, 4080},
    {"Line2", Art::Linie, 4800, 8400, 4800, 1680},
    {"Shape1", Art::Rechteck, 0, 0, 8175, 8895},
};

// The drawn elements from front to back; buttons and entry boxes lie above them all.
inline constexpr const char* Zeichenreihenfolge[] = {
    "Dauer",         "Label4(10)", "Label4(9)",  "Label4(8)",  "Label4(7)",  "Label4(6)",
    "Label4(5)",     "Label4(4)",  "Label4(3)",  "Label4(2)",  "Label14(1)", "Label4(1)",
    "Line2",         "Menge",      "Wasser",     "Konzentrat", "Image5",     "Label14(0)",
    "Label6(3)",     "Label11(1)", "Line1(0)",   "Label13(0)", "Label12(1)", "Label5(0)",
    "Label5(1)",     "Label2",     "Label11(0)", "Label10(0)", "Label9",     "Label7",
    "Konzentration", "Label6(0)",  "Label4(0)",  "Label3",     "Label1",     "Image1",
    "Shape1",
};

} // namespace dosalix::ui::form1
