#pragma once

#include "farbwert.h"

#include <QColor>
#include <QPalette>

namespace dosalix::ui {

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
