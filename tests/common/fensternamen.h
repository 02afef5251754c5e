#pragma once

// The names of the main window's controls and the German separators, without
// any widget: the window tests use them through testfenster.h, and a model of
// the window that knows no widgets uses them as they are.

#include "zahlentext.h"

#include <QStringList>

// The main window's entry boxes in their order, its result labels and its
// buttons.
inline const QStringList Eingabefelder = {"tfBehälter", "tfNachfüllmenge", "tfSollkonzentration",
                                          "tfIstkonzentration"};
inline const QStringList Ergebnisfelder = {"Konzentration", "Menge", "Wasser", "Konzentrat",
                                           "Dauer"};
inline const QStringList Befehlsknoepfe = {"Command1", "Command2", "Command3", "Command4",
                                           "Command5", "Command6", "Command7", "Command8"};

// German separators, whatever the machine's regional settings are.
inline const dosalix::Zahlenformat DeutschesFormat{",", "."};
