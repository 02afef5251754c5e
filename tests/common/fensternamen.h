#pragma once

// The names of the main window's controls and the German separators, without
// any widget: the window tests use them through testfenster.h, and a model of
// the window that knows no widgets uses them as they are.

#include "main/form1_namen.h"
#include "zahlentext.h"

using dosalix::ui::form1::AnzahlEingaben;
using dosalix::ui::form1::Befehlsknoepfe;
using dosalix::ui::form1::Eingabefelder;
using dosalix::ui::form1::Ergebnisfelder;

// German separators, whatever the machine's regional settings are.
inline const dosalix::Zahlenformat DeutschesFormat{",", "."};
