#pragma once

// The windows' keyboard beyond Qt's own: access keys that click at once, and
// the keys of the main window's entry boxes.

#include <QString>

#include <span>

class QLineEdit;
class QWidget;

namespace dosalix::ui {

// Makes the access keys of a window's buttons (the underlined letter, Alt+B
// for "&Berechnen") click at once, as a mouse click does. Qt animates such a
// click and runs it about 100 ms later; keys typed meanwhile would go to the
// control that had the focus and could be lost to the command that follows.
// Call once the window's buttons exist.
void klickeZugriffstastenSofort(QWidget* fenster);

// The keys of entry boxes for numbers: Alt with a letter never types the
// letter, and the keypad's decimal key types the decimal separator.
void richteZahlentastenEin(QWidget* fenster, std::span<QLineEdit* const> felder,
                           const QString& dezimal);

} // namespace dosalix::ui
