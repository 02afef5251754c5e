#include "main/programmstart.h"

#include "erscheinungsbild.h"

#include <QApplication>

namespace dosalix::ui {

void richteAnwendungEin() {
    static bool eingerichtet = false;
    if (eingerichtet)
        return;
    eingerichtet = true;
    QGuiApplication::setDesktopFileName(QStringLiteral("example.velmar.Dosalix"));
    ladeQtUebersetzung();
    QApplication::setFont(anwendungsschrift());
}

std::unique_ptr<Form1> starteHauptfenster(Plattformdienste dienste, Zahlenformat format,
                                          const Startschritte& schritte) {
    richteAnwendungEin();
    if (schritte.eingerichtet)
        schritte.eingerichtet();
    auto form1 = std::make_unique<Form1>(std::move(dienste), std::move(format));
    if (schritte.gebaut)
        schritte.gebaut(*form1);
    form1->Form_Load();
    return form1;
}

} // namespace dosalix::ui
