#pragma once

#include "erscheinungsbild.h"
#include "farben.h"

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

// The fore colour of a row that names none: the system colour for button
// text, which the window designs give every label.
inline constexpr Farbwert Vorgabefarbe = Schaltflaechentext;

// The tab index of a control that takes no focus.
inline constexpr int KeinTab = -1;

// One control of a window's layout, as the layout tables give it. Positions and
// sizes in twips.
struct Zeile {
    const char* name;
    Art art;
    int links, oben, breite, hoehe;
    int tabindex = KeinTab; // place in the tab order; only controls with one take the focus
    const char* text = "";  // caption, or the picture's resource path
    Schrift schrift = Normal;
    Farbwert farbe = Vorgabefarbe; // text colour; only labels have one
    const char* tooltip = "";
};

// A window as its layout table gives it: name, title, client size in twips at
// creation, and the controls from front to back.
struct Fensterlayout {
    const char* name;
    const char* titel;
    double clientBreite, clientHoehe;
    std::span<const Zeile> steuerelemente;
};

// Sets the window up (fixed frame, title, icon, client size) and builds its
// controls: each one lies above the rows after it, and the Tab key visits the
// controls that have a tab index in the order of their indices.
void baueFenster(QWidget* fenster, const Fensterlayout& layout);

// Moves and sizes a control to a twips rectangle.
void setzeGeometrie(QWidget* element, double links, double oben, double breite, double hoehe);

} // namespace dosalix::ui
