#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>

namespace dosalix::ui {

// A colour value as the window designs give it: with the top bit set,
// 0x80000000 + n names system colour n, which follows the palette; otherwise
// 0x00BBGGRR.
using Farbwert = std::uint32_t;

inline constexpr Farbwert Warnrot = 255;                   // pure red
inline constexpr Farbwert Gruen = 0x008000;                // red 0, green 128, blue 0
inline constexpr Farbwert Fenstertext = 0x80000008;        // system colour for window text
inline constexpr Farbwert Schaltflaechentext = 0x80000012; // system colour for button text

// The colour of a colour value: system colours (top bit set) from the
// application's palette, fixed colours from their 0x00BBGGRR parts.
inline QColor farbeAus(Farbwert wert, const QPalette& palette) {
    if (wert & 0x80000000u) {
        switch (wert & 0xFFu) {
        case 5:
            return palette.color(QPalette::Base); // window background
        case 8:
            return palette.color(QPalette::Text); // window text
        case 15:
            return palette.color(QPalette::Button); // button face
        case 0x12:
            return palette.color(QPalette::ButtonText); // button text
        default:
            return palette.color(QPalette::WindowText);
        }
    }
    return QColor(int(wert & 0xFF), int((wert >> 8) & 0xFF), int((wert >> 16) & 0xFF));
}

} // namespace dosalix::ui
