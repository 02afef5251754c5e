#include "zahlentext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace dosalix {

namespace {

bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

// A separator of the regional settings at the current position. An empty
// separator never matches, so a locale without grouping character simply
// has no grouping.
bool stehtAn(std::string_view text, std::size_t pos, const std::string& trenner) {
    return !trenner.empty() && text.substr(pos).starts_with(trenner);
}

// White space a text may carry at either end, in UTF-8: a pasted spreadsheet
// cell brings its line break, a copied web page its no-break space. Inside a
// number white space is no blank: there it is only allowed as the regional
// grouping character between digits.
constexpr std::string_view Leerraum[] = {
    " ",
    "\t",
    "\n",
    "\v",
    "\f",
    "\r",
    "\xC2\x85",     // next line
    "\xC2\xA0",     // no-break space
    "\xE1\x9A\x80", // ogham space mark
    "\xE2\x80\x80",
    "\xE2\x80\x81",
    "\xE2\x80\x82",
    "\xE2\x80\x83",
    "\xE2\x80\x84",
    "\xE2\x80\x85",
    "\xE2\x80\x86",
    "\xE2\x80\x87",
    "\xE2\x80\x88",
    "\xE2\x80\x89",
    "\xE2\x80\x8A", // en quad to hair space
    "\xE2\x80\xA8",
    "\xE2\x80\xA9", // line and paragraph separator
    "\xE2\x80\xAF", // narrow no-break space
    "\xE2\x81\x9F", // medium mathematical space
    "\xE3\x80\x80", // ideographic space
};

// The text without the white space at its ends.
std::string_view ohneRandLeerraum(std::string_view text) {
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (std::string_view z : Leerraum) {
            if (text.starts_with(z)) {
                text.remove_prefix(z.size());
                weiter = true;
            }
            if (text.ends_with(z)) {
                text.remove_suffix(z.size());
                weiter = true;
            }
        }
    }
    return text;
}

// Reads a text by the number grammar and rewrites it as plain ASCII
// "[-]digits[.digits]", the form std::from_chars takes. Empty when the text
// is no number.
std::optional<std::string> normalisiere(std::string_view text, const Zahlenformat& format) {
    text = ohneRandLeerraum(text);
    std::size_t pos = 0;

    std::string ascii;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        if (text[pos] == '-') {
            ascii += '-';
        }
        ++pos;
    }

    // Whole part: a grouping character counts only between two digits.
    // Kept on purpose: docs/absichtlich.md ("12.5" is 125 with German settings).
    std::string ganz;
    while (pos < text.size()) {
        if (istZiffer(text[pos])) {
            ganz += text[pos++];
        } else if (!ganz.empty() && stehtAn(text, pos, format.gruppe) &&
                   pos + format.gruppe.size() < text.size() &&
                   istZiffer(text[pos + format.gruppe.size()])) {
            pos += format.gruppe.size();
        } else {
            break;
        }
    }

    std::string bruch;
    if (stehtAn(text, pos, format.dezimal)) {
        pos += format.dezimal.size();
        while (pos < text.size() && istZiffer(text[pos])) {
            bruch += text[pos++];
        }
    }

    if (pos != text.size() || (ganz.empty() && bruch.empty())) {
        return std::nullopt;
    }

    ascii += ganz.empty() ? "0" : ganz;
    if (!bruch.empty()) {
        ascii += '.';
        ascii += bruch;
    }
    return ascii;
}

// The seven significant digits of a finite, non-zero magnitude, correctly
// rounded from the single's exact value, and the decimal exponent of the
// first digit after that rounding (0.099999999 gives "1000000", -1).
struct Ziffern {
    std::string ziffern; // exactly seven digits
    int exponent = 0;
};

Ziffern siebenStellen(float betrag) {
    std::array<char, 32> puffer{};
    // 32 characters always suffice for "d.dddddde+dd".
    const char* ende = std::to_chars(puffer.data(), puffer.data() + puffer.size(), betrag,
                                     std::chars_format::scientific, 6)
                           .ptr;
    const std::string_view text(puffer.data(), static_cast<std::size_t>(ende - puffer.data()));

    Ziffern z;
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (istZiffer(c)) {
            z.ziffern += c;
        }
    }
    const std::string_view exp = text.substr(e + 1);
    std::from_chars(exp.data() + (exp.front() == '+' ? 1 : 0), exp.data() + exp.size(), z.exponent);
    return z;
}

void ohneEndnullen(std::string& ziffern) {
    while (!ziffern.empty() && ziffern.back() == '0') {
        ziffern.pop_back();
    }
}

} // namespace

bool IstZahl(std::string_view text, const Zahlenformat& format) {
    return normalisiere(text, format).has_value();
}

std::optional<float> ZahlAusText(std::string_view text, const Zahlenformat& format) {
    const std::optional<std::string> ascii = normalisiere(text, format);
    if (!ascii) {
        return std::nullopt;
    }
    const char* anfang = ascii->data();
    const char* ende = ascii->data() + ascii->size();

    float wert = 0;
    if (std::from_chars(anfang, ende, wert, std::chars_format::fixed).ec == std::errc{}) {
        return wert;
    }

    // Out of range: either beyond the single range, which the calculation
    // cannot use, or so small that it rounds to zero, which is no error.
    const std::string_view ziffern = std::string_view(*ascii).substr(ascii->front() == '-' ? 1 : 0);
    const bool unterEins =
        ziffern.substr(0, ziffern.find('.')).find_first_not_of('0') == std::string_view::npos;
    if (!unterEins) {
        return std::nullopt;
    }
    double doppelt = 0;
    if (std::from_chars(anfang, ende, doppelt, std::chars_format::fixed).ec == std::errc{}) {
        return static_cast<float>(doppelt);
    }
    return ascii->front() == '-' ? -0.0f : 0.0f;
}

std::string TextAusZahl(float zahl, const Zahlenformat& format) {
    if (!std::isfinite(zahl)) {
        return "-";
    }
    if (zahl == 0) {
        return "0"; // negative zero included
    }

    std::string text = zahl < 0 ? "-" : "";
    Ziffern z = siebenStellen(std::fabs(zahl));

    if (z.exponent >= 7) {
        // Ten million and more: one digit, the fraction, and the exponent.
        std::string bruch = z.ziffern.substr(1);
        ohneEndnullen(bruch);
        text += z.ziffern.front();
        if (!bruch.empty()) {
            text += format.dezimal;
            text += bruch;
        }
        text += "E+";
        if (z.exponent < 10) {
            text += '0';
        }
        text += std::to_string(z.exponent);
        return text;
    }

    std::string ganz;
    std::string bruch;
    if (z.exponent >= 0) {
        const auto stellen = static_cast<std::size_t>(z.exponent) + 1;
        ganz = z.ziffern.substr(0, stellen);
        bruch = z.ziffern.substr(stellen);
    } else {
        ganz = "0";
        bruch = std::string(static_cast<std::size_t>(-z.exponent - 1), '0') + z.ziffern;
    }
    ohneEndnullen(bruch);

    text += ganz;
    if (!bruch.empty()) {
        text += format.dezimal;
        text += bruch;
    }
    return text;
}

float Runden(float x, int d) {
    // For the decimals we use (0 to 2), 10^d and the single times 10^d are
    // exact in double, so nearbyint sees the single's exact value scaled:
    // exact halves such as 1.25 are halves and go to the even neighbour,
    // while 2.35, held as 2.3499999..., is below the half and gives 2.3.
    double skala = 1;
    for (int i = 0; i < d; ++i) {
        skala *= 10;
    }
    return static_cast<float>(std::nearbyint(static_cast<double>(x) * skala) / skala);
}

} // namespace dosalix
