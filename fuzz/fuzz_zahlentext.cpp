// libFuzzer target for the number text functions. Each input is split into
//
//   byte 0      the regional settings (German, English, blank-grouped, ...)
//   byte 1      the decimals for Runden (0 to 2)
//   bytes 2-5   the bit pattern of a single
//   the rest    a text, as a user might type it (or not)
//
// and these properties are checked on every input; a violation aborts with a
// description, which libFuzzer reports as a finding:
//
//   - nothing crashes and nothing is undefined (ASan, UBSan);
//   - a text IstZahl accepts is read by ZahlAusText as the single nearest to
//     its decimal value, or reported out of range exactly when that nearest
//     single would be infinite; never infinity, never NaN;
//   - a text IstZahl rejects gives no number;
//   - white space of any kind added at either end of an accepted text leaves
//     it accepted with the same value;
//   - TextAusZahl of a finite single below ten million is a number text with
//     at most seven significant digits that reads back as the single nearest
//     to the single's seven-digit decimal value; from ten million on it is
//     "d,dddddd" with "E+" and the exponent, with the same value;
//   - Runden lands on its grid: the result is the single nearest to a
//     multiple of 10^-d, at most half a step (plus the single's rounding)
//     from x, and an exact half goes to the even multiple; it is idempotent,
//     symmetric in the sign, and leaves alone singles that are whole numbers
//     anyway.
#include "zahlentext.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

using dosalix::Zahlenformat;

namespace {

const std::array<Zahlenformat, 6> Formate = {{
    {",", "."},               // German
    {".", ","},               // English
    {",", "\xC2\xA0"},        // decimal comma, no-break space between groups
    {",", "\xE2\x80\xAF"},    // decimal comma, narrow no-break space
    {"\xD9\xAB", "\xD9\xAC"}, // Arabic decimal and thousands separators
    {".", ""},                // no grouping character at all
}};

[[noreturn]] void befund(const char* was, std::string_view text, const Zahlenformat& f,
                         float x = 0) {
    std::fprintf(stderr, "VERLETZT: %s\n  Text: \"%.*s\"\n  Format: \"%s\" \"%s\"\n  x: %.9g\n",
                 was, int(text.size()), text.data(), f.dezimal.c_str(), f.gruppe.c_str(),
                 double(x));
    std::abort();
}

void ersetzeAlle(std::string& s, const std::string& alt, const std::string& neu) {
    if (alt.empty())
        return;
    for (std::size_t p = s.find(alt); p != std::string::npos; p = s.find(alt, p + neu.size()))
        s.replace(p, alt.size(), neu);
}

// Every kind of white space a text may carry at its ends (Unicode White_Space
// in UTF-8). An accepted text has it nowhere else but as the grouping
// character, which is removed before.
const std::array<std::string_view, 25> Leerraum = {
    " ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085", "\u00A0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000",
};

// The plain C form of a text IstZahl accepted: grouping removed, the decimal
// separator a point, white space dropped. strtof then gives the nearest
// single, correctly rounded, and overflow as infinity.
std::string alsC(std::string_view text, const Zahlenformat& f) {
    std::string s(text);
    ersetzeAlle(s, f.gruppe, "");
    ersetzeAlle(s, f.dezimal, ".");
    for (std::string_view z : Leerraum)
        ersetzeAlle(s, std::string(z), "");
    return s;
}

float nachStrtof(const std::string& s) {
    errno = 0;
    return std::strtof(s.c_str(), nullptr);
}

bool gleich(float a, float b) {
    return a == b; // 0 and -0 are the same number on a label
}

void pruefeText(std::string_view text, const Zahlenformat& f) {
    const bool zahl = dosalix::IstZahl(text, f);
    const auto wert = dosalix::ZahlAusText(text, f);
    if (!zahl) {
        if (wert)
            befund("ZahlAusText liest einen Text, den IstZahl ablehnt", text, f, *wert);
        return;
    }
    const float erwartet = nachStrtof(alsC(text, f));
    if (!wert) {
        if (std::isfinite(erwartet))
            befund("ZahlAusText meldet einen Wert im Bereich als zu groß", text, f, erwartet);
        return;
    }
    if (!std::isfinite(*wert))
        befund("ZahlAusText liefert Unendlich oder NaN", text, f, *wert);
    if (!gleich(*wert, erwartet))
        befund("ZahlAusText liefert nicht die nächste Single", text, f, *wert);
    // White space added at either end changes nothing: a pasted line reads as
    // the number it shows.
    const std::string eingerahmt = std::string("\t\u00A0") + std::string(text) + "\r\n\u3000";
    const auto gerahmt = dosalix::ZahlAusText(eingerahmt, f);
    if (!dosalix::IstZahl(eingerahmt, f) || !gerahmt || !gleich(*gerahmt, *wert))
        befund("Leerraum am Rand ändert die Zahl", eingerahmt, f, *wert);
}

// The seven significant digits of x as "d.dddddde+XX", and the single nearest
// to that decimal value.
float siebenStellen(float x, std::string& wissenschaftlich) {
    char puffer[64];
    const auto ende =
        std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::scientific, 6);
    wissenschaftlich.assign(puffer, ende.ptr);
    return nachStrtof(wissenschaftlich);
}

int signifikanteStellen(std::string_view ziffern) {
    const std::size_t erste = ziffern.find_first_not_of('0');
    return erste == std::string_view::npos ? 0 : int(ziffern.size() - erste);
}

void pruefeZahl(float x, const Zahlenformat& f) {
    if (!std::isfinite(x))
        return;
    const std::string text = dosalix::TextAusZahl(x, f);
    std::string wissenschaftlich;
    const float erwartet = siebenStellen(x, wissenschaftlich);
    if (text.empty())
        befund("TextAusZahl liefert einen leeren Text", text, f, x);

    if (std::fabs(x) < 1e7f) {
        if (!dosalix::IstZahl(text, f))
            befund("TextAusZahl liefert einen Text, den IstZahl ablehnt", text, f, x);
        const auto wert = dosalix::ZahlAusText(text, f);
        if (!wert || !gleich(*wert, erwartet))
            befund("Text von TextAusZahl liest sich nicht als der siebenstellige Wert", text, f, x);
        // No grouping, no blanks, no "+", no trailing zero in a fraction.
        std::string rest = text.substr(text[0] == '-' ? 1 : 0);
        const std::size_t komma = rest.find(f.dezimal);
        std::string ganz = rest.substr(0, komma);
        std::string bruch = komma == std::string::npos ? "" : rest.substr(komma + f.dezimal.size());
        if (ganz.empty() || ganz.find_first_not_of("0123456789") != std::string::npos ||
            bruch.find_first_not_of("0123456789") != std::string::npos ||
            (komma != std::string::npos && (bruch.empty() || bruch.back() == '0')) ||
            (ganz.size() > 1 && ganz[0] == '0'))
            befund("TextAusZahl hat nicht die Form [-]Ziffern[,Ziffern]", text, f, x);
        if (signifikanteStellen(ganz + bruch) > 7)
            befund("TextAusZahl zeigt mehr als sieben signifikante Stellen", text, f, x);
        return;
    }

    // Ten million and more: "d[,dddddd]E+XX".
    const std::size_t e = text.find("E+");
    if (e == std::string::npos)
        befund("TextAusZahl schreibt ab zehn Millionen keinen Exponenten", text, f, x);
    std::string mantisse = text.substr(0, e);
    const std::string exponent = text.substr(e + 2);
    const bool negativ = !mantisse.empty() && mantisse[0] == '-';
    std::string betrag = mantisse.substr(negativ ? 1 : 0);
    const std::size_t komma = betrag.find(f.dezimal);
    const std::string ziffern =
        komma == std::string::npos
            ? betrag
            : betrag.substr(0, komma) + betrag.substr(komma + f.dezimal.size());
    if (betrag.empty() || betrag[0] < '1' || betrag[0] > '9' ||
        (komma != std::string::npos && komma != 1) || ziffern.size() > 7 ||
        ziffern.find_first_not_of("0123456789") != std::string::npos || exponent.size() < 2 ||
        exponent.find_first_not_of("0123456789") != std::string::npos)
        befund("TextAusZahl hat ab zehn Millionen nicht die Form d,ddddddE+XX", text, f, x);
    ersetzeAlle(mantisse, f.dezimal, ".");
    if (!gleich(nachStrtof(mantisse + "e" + exponent), erwartet))
        befund("Exponententext von TextAusZahl hat nicht den siebenstelligen Wert", text, f, x);
}

void pruefeRunden(float x, int d, const Zahlenformat& f) {
    if (!std::isfinite(x))
        return;
    const float r = dosalix::Runden(x, d);
    const double schritt = std::pow(10.0, -d);
    const double skala = std::pow(10.0, d);
    if (!std::isfinite(r))
        befund("Runden liefert Unendlich oder NaN", "", f, x);
    // On the grid: the single nearest to a multiple k of the step.
    const double k = std::nearbyint(double(r) * skala);
    if (float(k / skala) != r)
        befund("Runden landet nicht auf seinem Raster", "", f, x);
    // At most half a step from x, give or take the single's own rounding and
    // the division back in double.
    const double halbeUlp = std::fabs(double(std::nextafter(r, INFINITY)) - double(r)) / 2;
    const double doppelt = 4 * std::numeric_limits<double>::epsilon() * std::fabs(double(x));
    if (std::fabs(double(r) - double(x)) > schritt / 2 + halbeUlp + doppelt)
        befund("Runden entfernt sich mehr als einen halben Schritt", "", f, x);
    // An exact half (x times 10^d is exact in double) goes to the even neighbour.
    const double skaliert = double(x) * skala;
    if (skaliert - std::floor(skaliert) == 0.5 && std::fmod(k, 2.0) != 0)
        befund("Runden rundet eine genaue Hälfte nicht zur geraden Nachbarin", "", f, x);
    if (dosalix::Runden(r, d) != r)
        befund("Runden ist nicht idempotent", "", f, x);
    if (!gleich(dosalix::Runden(-x, d), -r))
        befund("Runden rundet negative Werte anders als ihre Beträge", "", f, x);
    // From 2^23 on every single is a whole number, and on every grid.
    if (std::fabs(x) >= 8388608.0f && r != x)
        befund("Runden ändert eine ganze Zahl", "", f, x);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    std::array<std::uint8_t, 6> kopf{};
    std::memcpy(kopf.data(), daten, std::min(groesse, kopf.size()));
    const Zahlenformat& f = Formate[kopf[0] % Formate.size()];
    const int d = kopf[1] % 3;
    float x;
    std::memcpy(&x, kopf.data() + 2, sizeof x);
    const std::string_view text =
        groesse > kopf.size() ? std::string_view(reinterpret_cast<const char*>(daten) + kopf.size(),
                                                 groesse - kopf.size())
                              : std::string_view();

    pruefeText(text, f);
    pruefeZahl(x, f);
    pruefeRunden(x, d, f);
    // A number read from the text is shown and rounded like any other.
    if (const auto wert = dosalix::ZahlAusText(text, f)) {
        pruefeZahl(*wert, f);
        pruefeRunden(*wert, d, f);
    }
    return 0;
}
