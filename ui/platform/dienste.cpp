#include "dienste.h"

#include "meldungsfenster.h"
#include "starter.h"
#include "drucker.h"

namespace dosalix::ui {

Plattformdienste Plattformdienste::standard() {
    return {std::make_shared<QtMeldungen>(), std::make_shared<DesktopStarter>(),
            std::make_shared<QtDrucker>()};
}

void starteBefehlszeile(QWidget* fenster, Plattformdienste& dienste, const QString& befehlszeile) {
    if (!dienste.starter->starte(befehlszeile, 2))
        dienste.meldungen->hinweis(fenster, QStringLiteral("Die Internetseite konnte nicht geöffnet werden."));
}

} // namespace dosalix::ui
