#pragma once

// The random walk: actions chosen by what has the focus, numbers shaped so
// that every branch of the calculation comes up.

#include "aktion.h"

#include <vector>

// Generates a walk of `anzahl` actions from the seed against the model alone
// (the model decides what has the focus, which shapes the next action). The
// same seed gives the same walk.
std::vector<Aktion> erzeuge(unsigned saat, int anzahl);
