#pragma once

#include "nachfuellrechnung.h"

#include <QString>

#include <span>

class QWidget;

namespace dosalix::ui {

// 15 twips make one pixel at 96 dots per inch; Qt's high-DPI scaling does the rest.
inline constexpr double TwipsJePixel = 15.0;
inline int pixel(double twips) {
    return qRound(twips / TwipsJePixel);
}

enum class Art {
    Eingabefeld,  // single-line entry box, right-aligned, six characters at most
    Knopf,        // push button, bold caption, "&" marks the access key
    Beschriftung, // transparent label, wraps at word boundaries, clipped at its height
    Ergebnis,     // result label: a label with right-justified text
    Bild,         // picture stretched to the control
    BildOriginal, // picture at its own pixel size
    Linie,        // links/oben/breite/hoehe hold x1, y1, x2, y2
    Rechteck,     // white filled rectangle with a border
};

struct Schrift {
    double punkt = 8.25;
    bool fett = false;
    bool unterstrichen = false;
};

inline constexpr Schrift Normal{8.25};
inline constexpr Schrift Fett{8.25, true};

inline constexpr Farbwert Knopftext = Schaltflaechentext;

// One control of a window's layout, as the layout tables give it. Positions and
// sizes in twips.
struct Zeile {
    const char* name;
    Art art;
    int links, oben, breite, hoehe;
    int tabindex = -1;     // -1: takes no focus and has no tab index
    const char* text = ""; // caption, or the picture's resource path
    Schrift schrift = Normal;
    Farbwert farbe = Knopftext; // text colour of labels
    const char* tooltip = "";
};

// Creates the control of a row as a child of the window, with its objectName,
// place, font, colour and tooltip. Later rows lie above earlier ones.
QWidget* baueSteuerelement(QWidget* fenster, const Zeile& zeile);

// Moves and sizes a control to a twips rectangle.
void setzeGeometrie(QWidget* element, double links, double oben, double breite, double hoehe);

// Loads Tahoma once (Debian's fonts-wine ships it outside fontconfig's path);
// returns the family to use, a sans-serif face when Tahoma is missing.
QString schriftfamilie();

// Fixed frame, a title, the window icon and only a close button in the title bar.
void richteFensterEin(QWidget* fenster, const QString& name, const QString& titel,
                      double clientBreite, double clientHoehe);

} // namespace dosalix::ui
