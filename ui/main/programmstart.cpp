#include "main/programmstart.h"

#include "erscheinungsbild.h"
#include "produkt.h"

#include <QAccessibleWidget>
#include <QApplication>

namespace dosalix::ui {

namespace {

// The program's windows are QWidgets that Qt's accessibility knows only by
// that class: screen readers would meet them as a filler among the desktop's
// windows, without the window's title. Qt asks the factories class by class
// up the hierarchy, so this answers for a top-level plain widget only and
// leaves every Qt dialog and menu to Qt.
QAccessibleInterface* fensterZugang(const QString& klasse, QObject* objekt) {
    if (klasse != QLatin1String("QWidget") || !objekt->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(objekt);
    if (widget->isWindow() && !widget->parentWidget())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void richteAnwendungEin() {
    static bool eingerichtet = false;
    if (eingerichtet)
        return;
    eingerichtet = true;
    QGuiApplication::setDesktopFileName(QString::fromLatin1(produkt::DesktopId));
    QAccessible::installFactory(fensterZugang);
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
