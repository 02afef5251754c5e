#pragma once

#include <cstdint>

namespace dosalix {

// A colour value: with the top bit set, 0x80000000 + n names system colour n;
// otherwise 0x00BBGGRR.
using Farbwert = std::uint32_t;

inline constexpr Farbwert Warnrot = 255;                   // pure red
inline constexpr Farbwert Gruen = 0x008000;                // red 0, green 128, blue 0
inline constexpr Farbwert Fenstertext = 0x80000008;        // system colour for window text
inline constexpr Farbwert Schaltflaechentext = 0x80000012; // system colour for button text

} // namespace dosalix
