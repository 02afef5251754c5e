/*
 * Builds the imprint window from a table of controls, listed front to back, which it hands to
 * Infofenster together with the client size and the close button's description. The constructor
 * then finds controls by the names the table gives them. The web address label gets a click
 * handler that opens the maker's home page, and both that label and the heading picture get texts
 * for screen readers.
 */
#include "form2.h"

#include "herstellerdaten.h"
#include "steuerelemente.h"

#include <QLabel>

#include <array>
#include <string>

namespace dosalix::ui {

namespace {

constexpr double ClientBreite = 6105;
constexpr double ClientHoehe = 3330;

// The address lines, put together from the maker's data once.
struct Adresse {
    std::string postleitzahlOrt =
        std::string("D-") + hersteller::Postleitzahl + " " + hersteller::Ort;
    std::string telefon = std::string("Telefon:") + " " + hersteller::Telefon;
    std::string telefax = std::string("Telefax:") + " " + hersteller::Telefax;
    std::string mail = std::string("Mail:") + "         " + hersteller::Mail;
};

// The controls from front to back; the button lies above the drawn elements.
std::array<Zeile, 12> impressumLayout() {
    // Static so that the c_str() pointers the returned table keeps into these strings stay valid
    // after the function returns; the strings are put together on the first call only.
    static const Adresse adresse;
    return {{
        {"Command1", Art::Knopf, 4680, 2640, 1095, 375, 0, "Schließen", Fett},
        {"Image1", Art::Bild, 4800, 240, 1095, 1095, KeinTab, ":/bilder/logo-73x73.png", Normal,
         Vorgabefarbe, hersteller::LogoTooltip},
        {"Label8", Art::Beschriftung, 480, 2760, 735, 255, KeinTab, "Internet:"},
        {"Label7", Art::Beschriftung, 1200, 2760, 2535, 255, KeinTab, hersteller::Webhost, Normal,
         Gruen},
        {"Label6", Art::Beschriftung, 480, 2520, 3255, 255, KeinTab, adresse.mail.c_str()},
        {"Label5", Art::Beschriftung, 480, 2280, 3255, 255, KeinTab, adresse.telefax.c_str()},
        {"Label4", Art::Beschriftung, 480, 2040, 3255, 255, KeinTab, adresse.telefon.c_str()},
        {"Label3", Art::Beschriftung, 480, 1800, 3255, 255, KeinTab,
         adresse.postleitzahlOrt.c_str()},
        {"Label2", Art::Beschriftung, 480, 1560, 3255, 255, KeinTab, hersteller::Strasse},
        {"Label1", Art::Beschriftung, 480, 1320, 3255, 255, KeinTab, hersteller::Firma},
        {"Image4", Art::BildOriginal, 120, 480, 4410, 750, KeinTab, ":/bilder/impressum.png"},
        {"Shape1", Art::Rechteck, 0, 0, 6135, 3375},
    }};
}

} // namespace

Form2::Form2(Plattformdienste dienste)
    : Infofenster(std::move(dienste),
                  {"Form2", "Impressum", ClientBreite, ClientHoehe, impressumLayout()},
                  QStringLiteral("Schließt das Impressum.")) {
    // The name must match an entry of impressumLayout; that entry shows hersteller::Webhost in
    // green.
    auto* Label7 = findChild<QLabel*>(QStringLiteral("Label7"));
    new Klick(Label7, [this] { Label7_Click(); });
    // Screen readers: the heading picture by name, the address as what it does.
    findChild<Bild*>(QStringLiteral("Image4"))->setAccessibleName(QStringLiteral("Impressum"));
    Label7->setAccessibleDescription(QStringLiteral("Link: öffnet die Internetseite."));
}

// Opens the maker's home page through the base window's oeffneHomepage.
void Form2::Label7_Click() {
    oeffneHomepage();
}

} // namespace dosalix::ui
