#pragma once

// Shortening a failing list of actions by delta debugging.

#include "aktion.h"

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

using Zeitpunkt = std::chrono::steady_clock::time_point;

// Runs a list; the index of the first action after which it fails (-1 when it
// fails before any action), nothing when it passes.
using Probelauf = std::function<std::optional<int>(const std::vector<Aktion>&)>;

// Drops ever smaller chunks while the rest still fails, cuts everything after
// the failing action, and stops at the deadline with the shortest list found
// so far.
std::vector<Aktion> kuerze(std::vector<Aktion> liste, Zeitpunkt frist, const Probelauf& lauf);
