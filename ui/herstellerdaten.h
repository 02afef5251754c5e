#pragma once

#include "produkt.h"

// The maker's data shown in the imprint and used by the web links. The values
// are fictional; the host names lie under the reserved ".example" domain. What
// the packages carry as well (name, copyright, home page) comes from
// CMakeLists.txt through produkt.h.
namespace dosalix::hersteller {

inline constexpr const char* Firma = produkt::Hersteller;
inline constexpr const char* Strasse = "Industriestraße 12";
inline constexpr const char* Postleitzahl = "73728";
inline constexpr const char* Ort = "Esslingen";
inline constexpr const char* Telefon = "0711 / 555 01 23-0";
inline constexpr const char* Telefax = "0711 / 555 01 23-99";
inline constexpr const char* Mail = "info@velmar.example";
inline constexpr const char* Webhost = produkt::Webhost;
inline constexpr const char* Produktfuehrerhost = "epaper.velmar-medien.example";
inline constexpr const char* Produktfuehrerpfad = "/epaper/velmar/produktfuehrer";
inline constexpr const char* CopyrightKurz = produkt::CopyrightKurz;
inline constexpr const char* CopyrightLang = produkt::CopyrightLang;

// The round logo opens the home page: its tooltip, and its name for screen
// readers.
inline constexpr const char* LogoTooltip =
    "Für mehr Details zu unseren Produkten, bitte auf das Logo klicken.";
inline constexpr const char* LogoName = "Velmar-Logo";

// Window style of the started browser: minimized and active.
inline constexpr int FensterstilMinimiert = 2;

} // namespace dosalix::hersteller

#include <string>

namespace dosalix::hersteller {

// The start of a command line that opens a web address: the program that opens
// it and one blank. The program's starter (platform/starter.cpp) takes only
// command lines that start so.
inline constexpr const char* Oeffner = "explorer.exe ";

// The command line that opens the maker's home page: the opener, the address
// without path and without closing slash.
inline std::string BefehlszeileHomepage() {
    return std::string(Oeffner) + "http://" + Webhost;
}

// The command line that opens the online product guide.
inline std::string BefehlszeileProduktfuehrer() {
    return std::string(Oeffner) + "http://" + Produktfuehrerhost + Produktfuehrerpfad;
}

} // namespace dosalix::hersteller
