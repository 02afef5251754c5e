#include "dienste.h"

#include "drucker.h"
#include "herstellerdaten.h"
#include "meldungsfenster.h"
#include "starter.h"

#include <QPointer>

namespace dosalix::ui {

Plattformdienste Plattformdienste::standard() {
    return {std::make_shared<QtMeldungen>(), std::make_shared<DesktopStarter>(),
            std::make_shared<QtDrucker>()};
}

void starteBefehlszeile(QWidget* fenster, Plattformdienste& dienste, const QString& befehlszeile) {
    // The outcome may come after the window has closed; the message then
    // stands on its own.
    dienste.starter->starte(
        befehlszeile, hersteller::FensterstilMinimiert,
        [fenster = QPointer<QWidget>(fenster), meldungen = dienste.meldungen,
         befehlszeile](bool gelungen) {
            if (gelungen)
                return;
            // The address is what follows the program name; the user can type it.
            const qsizetype blank = befehlszeile.indexOf(QLatin1Char(' '));
            const QString adresse = blank < 0 ? befehlszeile : befehlszeile.mid(blank + 1);
            meldungen->hinweis(fenster,
                               QStringLiteral("Die Internetseite konnte nicht geöffnet werden. "
                                              "Bitte öffnen Sie die Adresse %1 von Hand in Ihrem "
                                              "Browser.")
                                   .arg(adresse));
        });
}

} // namespace dosalix::ui
