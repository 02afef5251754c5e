#include "main/programmstart.h"

#include "erscheinungsbild.h"
#include "produkt.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <utility>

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

// What is missing of the files beside the program, told once after the first
// start of the main window.
QString fehlendeDateien;

// With DOSALIX_MELDE_GEMALT set in its environment, the program prints the line
// "gemalt" on standard output once the main window's first frame is painted
// and handed to the window system, and nothing else. Scripts that start it
// with no one looking at the screen (scripts/starte-virtuell.sh, for run.sh
// and the package test) wait for that line. The first paint event starts the
// frame; a zero timer fires once the frame, its child widgets and the flush to
// the window system are done.
class GemaltMelder : public QObject {
public:
    explicit GemaltMelder(QWidget& fenster) : QObject(&fenster) {
        fenster.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint && objekt == parent()) {
            objekt->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                std::fputs("gemalt\n", stdout);
                std::fflush(stdout);
                deleteLater();
            });
        }
        return QObject::eventFilter(objekt, ereignis);
    }
};

} // namespace

void richteAnwendungEin() {
    static bool eingerichtet = false;
    if (eingerichtet)
        return;
    eingerichtet = true;
    QGuiApplication::setDesktopFileName(QString::fromLatin1(produkt::DesktopId));
    QAccessible::installFactory(fensterZugang);
    const bool deutsch = ladeQtUebersetzung();
    QApplication::setFont(anwendungsschrift());
    fehlendeDateien = meldungFehlendeDateien(schriftdatei().isEmpty(), !deutsch);
}

std::unique_ptr<Form1> starteHauptfenster(Plattformdienste dienste, Zahlenformat format,
                                          const Startschritte& schritte) {
    richteAnwendungEin();
    if (schritte.eingerichtet)
        schritte.eingerichtet();
    const auto meldungen = dienste.meldungen;
    auto form1 = std::make_unique<Form1>(std::move(dienste), std::move(format));
    if (qEnvironmentVariableIsSet("DOSALIX_MELDE_GEMALT"))
        new GemaltMelder(*form1);
    if (schritte.gebaut)
        schritte.gebaut(*form1);
    form1->Form_Load();
    // Told once the window is up; the program goes on with what it has.
    if (!fehlendeDateien.isEmpty())
        QTimer::singleShot(
            0, form1.get(),
            [meldungen, fenster = form1.get(), text = std::exchange(fehlendeDateien, {})] {
                meldungen->hinweis(fenster, text);
            });
    return form1;
}

} // namespace dosalix::ui
