/*
 * Builds the information window on the Korvex mixing device from a constant table of controls: the
 * heading, a product photograph, the logo, a bold lead-in caption and five feature lines. The
 * constructor hands the title, the client size, the table and the close button's description to
 * Infofenster, then names the photograph for screen readers.
 */
#include "form3.h"

#include "herstellerdaten.h"
#include "steuerelemente.h"

namespace dosalix::ui {

namespace {

// Client size in the table's units. Shape1 starts at -240,-120 and is 9255 by 6375, so it reaches
// 9015 by 6255 and covers the client area on every side.
constexpr double ClientBreite = 8940;
constexpr double ClientHoehe = 5850;

// The feature lines share one size. The lead-in caption Label2(0) differs from them only in the
// second field, and it is 975 high, so its long text has room for several lines.
constexpr Schrift Liste{9.75};
constexpr Schrift ListeFett{9.75, true};
constexpr Schrift Ueberschrift{48, true, true};

// The controls from front to back; the button lies above the drawn elements.
// The feature list is one array of labels whose indices do not follow the
// order on the screen.
constexpr Zeile Layout[] = {
    {"Command1", Art::Knopf, 6360, 5280, 2415, 375, 0, "Schließen", Fett},
    {"Label2(5)", Art::Beschriftung, 6360, 4680, 2535, 255, KeinTab, "- Automatische Abschaltung",
     Liste},
    {"Image1", Art::Bild, 6600, 240, 2085, 1815, KeinTab, ":/bilder/logo-139x121.png", Normal,
     Vorgabefarbe, hersteller::LogoTooltip},
    {"Label2(4)", Art::Beschriftung, 6360, 4320, 2295, 255, KeinTab, "- Flexible Schlauchlängen",
     Liste},
    {"Label2(3)", Art::Beschriftung, 6360, 3960, 2295, 255, KeinTab, "- Erkennt leere Gebinde",
     Liste},
    {"Label2(2)", Art::Beschriftung, 6360, 3240, 2175, 255, KeinTab, "- Vollelektronisch", Liste},
    {"Label2(1)", Art::Beschriftung, 6360, 3600, 2295, 255, KeinTab, "- Exaktes Mischergebnis",
     Liste},
    {"Label2(0)", Art::Beschriftung, 6360, 2400, 2415, 975, KeinTab,
     "Mischgerät zum Anmischen von Kühlschmierstoffen:", ListeFett},
    {"Label1", Art::Beschriftung, 360, 120, 4575, 1335, KeinTab, "Korvex 3", Ueberschrift, Gruen,
     "Für mehr Details zum Korvex bitte auf das Bild klicken!"},
    {"Image3", Art::Bild, 120, 1440, 5985, 4200, KeinTab, ":/bilder/korvex-399x280.png", Normal,
     Vorgabefarbe, "Das Mischgerät Korvex: Klicken um zur Herstellerseite zu gelangen."},
    {"Shape1", Art::Rechteck, -240, -120, 9255, 6375},
};

} // namespace

Form3::Form3(Plattformdienste dienste)
    : Infofenster(std::move(dienste),
                  {"Form3", "Info - Mischgerät Korvex", ClientBreite, ClientHoehe, Layout},
                  QStringLiteral("Schließt die Informationen zum Mischgerät Korvex.")) {
    // Screen readers: the photograph by name.
    findChild<Bild*>(QStringLiteral("Image3"))
        ->setAccessibleName(QStringLiteral("Mischgerät Korvex"));
}

} // namespace dosalix::ui
