#pragma once

class QWidget;

namespace dosalix::ui {

// Makes the access keys of a window's buttons (the underlined letter, Alt+B
// for "&Berechnen") click at once, as a mouse click does. Qt animates such a
// click and runs it about 100 ms later; keys typed meanwhile would go to the
// control that had the focus and could be lost to the command that follows.
// Call once the window's buttons exist.
void klickeZugriffstastenSofort(QWidget* fenster);

} // namespace dosalix::ui
