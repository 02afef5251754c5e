#include "infofenster.h"

#include "herstellerdaten.h"
#include "steuerelemente.h"
#include "tastatur.h"

#include <QPushButton>

namespace dosalix::ui {

Infofenster::Infofenster(Plattformdienste dienste, const Fensterlayout& layout,
                         const QString& schliessen)
    : QWidget(nullptr), dienste_(std::move(dienste)) {
    setAttribute(Qt::WA_DeleteOnClose);
    baueFenster(this, layout);

    auto* Command1 = findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* Image1 = findChild<Bild*>(QStringLiteral("Image1"));
    Command1->setAccessibleDescription(schliessen);
    connect(Command1, &QPushButton::clicked, this, &Infofenster::Command1_Click);
    klickeZugriffstastenSofort(this);
    connect(Image1, &Bild::clicked, this, &Infofenster::Image1_Click);
    // Screen readers: the logo by name.
    Image1->setAccessibleName(QString::fromUtf8(hersteller::LogoName));

    // The window opens with the focus on "Schließen", so Enter or the space
    // bar closes it at once.
    Command1->setFocus(Qt::OtherFocusReason);
}

void Infofenster::Command1_Click() {
    close();
}

void Infofenster::Image1_Click() {
    oeffneHomepage();
}

void Infofenster::oeffneHomepage() {
    starteBefehlszeile(this, dienste_, QString::fromStdString(hersteller::BefehlszeileHomepage()));
}

} // namespace dosalix::ui
