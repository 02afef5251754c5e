#pragma once

// The names of the main window's controls that the programs around it (the
// tests, the benchmarks, the documentation pictures) reach by name, as the
// layout table names them.

#include "form1_eingaben.h"

#include <QStringList>

namespace dosalix::ui::form1 {

// The entry boxes in their order, the result labels and the buttons.
inline const QStringList Eingabefelder = [] {
    QStringList namen;
    for (const Eingabe& eingabe : Eingaben)
        namen << QString::fromUtf8(eingabe.feld);
    return namen;
}();
inline const QStringList Ergebnisfelder = {"Konzentration", "Menge", "Wasser", "Konzentrat",
                                           "Dauer"};
inline const QStringList Befehlsknoepfe = {"Command1", "Command2", "Command3", "Command4",
                                           "Command5", "Command6", "Command7", "Command8"};

} // namespace dosalix::ui::form1
