#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dosalix {

// The separators of the user's regional settings, as UTF-8 text. Every
// conversion between text and number takes them explicitly; there is no
// global locale state.
struct Zahlenformat {
    std::string dezimal = ",";
    std::string gruppe = ".";
};

// True when the text is a number: blanks, at most one sign, whole digits with
// single grouping characters between digits, optionally the decimal separator
// and fraction digits, blanks; at least one digit. Blanks are every kind of
// white space (space, tab, line breaks, no-break spaces), at either end only. No exponents,
// currency signs, trailing signs or parentheses.
[[nodiscard]] bool IstZahl(std::string_view text, const Zahlenformat& format);

// The single nearest to the decimal value of a text that IstZahl accepts.
// Empty when the value lies beyond the single range (or the text is no number).
[[nodiscard]] std::optional<float> ZahlAusText(std::string_view text, const Zahlenformat& format);

// The text of a result label: at most seven significant digits, no trailing
// zeros, no grouping, "0" before the separator below 1, "-" for negatives,
// "0" for negative zero. Magnitudes from ten million on are written with an
// exponent, for example "1,234568E+07". NaN and infinity never reach a label;
// they give "-".
[[nodiscard]] std::string TextAusZahl(float zahl, const Zahlenformat& format);

// x rounded to d decimals (d from 0 to 2); exact halves go to the even neighbour.
// The float's exact value decides: 2.35 is held as 2.3499999... and gives 2.3.
[[nodiscard]] float Runden(float x, int d);

} // namespace dosalix
