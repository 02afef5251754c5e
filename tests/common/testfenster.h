#pragma once

// The window tests' scaffolding: the names of the main window's controls,
// opening it the way main does, clicking a control where the user sees it,
// reading the results, and closing every window of the program again.
//
//   std::unique_ptr<Form1> form;
//   void init() { QVERIFY(oeffneHauptfenster(form, dienste.dienste(), DeutschesFormat)); }
//   void cleanup() { schliesseHauptfenster(form); pruefeAufgeraeumt(); }

#include "aufzeichnendedienste.h"
#include "fensternamen.h"

// moc cannot read the umlaut identifiers of the window's header.
#ifndef Q_MOC_RUN
#include "main/programmstart.h"
#endif

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <memory>

// The program's visible top-level windows, by objectName.
inline QStringList sichtbareFenster() {
    QStringList namen;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            namen << w->objectName();
    std::sort(namen.begin(), namen.end());
    return namen;
}

// Top-level windows that still exist (closed ones are deleted later).
inline int fensterMitNamen(const QString& name) {
    const QWidgetList alle = QApplication::topLevelWidgets();
    return int(std::count_if(alle.cbegin(), alle.cend(),
                             [&](QWidget* w) { return w->objectName() == name; }));
}

// No window of the program is left on the screen.
inline bool keinFensterSichtbar() {
    return sichtbareFenster().isEmpty();
}

// A control of a window by its name; a missing one ends the test at once.
template <class T = QWidget> T* element(const QWidget* fenster, const QString& name) {
    auto* w = fenster->findChild<T*>(name);
    if (!w)
        qFatal("Steuerelement fehlt: %s", qPrintable(name));
    return w;
}

// The name of the control that has the keyboard focus.
inline QString fokusName() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// How far opening waits: until the window is active (takes the keyboard), or
// only until it is on the screen (an X server without a window manager need
// not activate it).
enum class Warte { BisAktiv, BisSichtbar };

// Whether the test runs on the Qt platform DOSALIX_PLATTFORM names, if any
// (tests/windows/wine-fenster.sh asks for Windows' own, so that those runs
// never fall back to offscreen unnoticed); warns when not.
[[nodiscard]] inline bool aufVerlangterPlattform() {
    const QString plattform = qEnvironmentVariable("DOSALIX_PLATTFORM");
    if (plattform.isEmpty() || QGuiApplication::platformName() == plattform)
        return true;
    qWarning("Qt-Plattform \"%s\" statt \"%s\"", qPrintable(QGuiApplication::platformName()),
             qPrintable(plattform));
    return false;
}

// Makes a window the active one, as the user does with a click on it, and
// waits until it is; false when it did not become active in time. A
// program's request for the foreground may be turned down or lost: Windows
// refuses it while another program holds the foreground, and under Wine 10 on
// a busy machine about one request in a hundred was never answered (the
// window stayed inactive for a minute). So the request is made again each
// second, as a user would click again.
[[nodiscard]] inline bool aktiviere(QWidget* fenster, int fristMs = 10000) {
    QDeadlineTimer frist(fristMs);
    do {
        fenster->activateWindow();
        if (QTest::qWaitForWindowActive(fenster, 1000))
            return true;
    } while (!frist.hasExpired());
    return false;
}

// Starts the main window with the given services and separators, as main
// does; false when it did not come up in time, or on another Qt platform than
// the one asked for.
[[nodiscard]] inline bool oeffneHauptfenster(
    std::unique_ptr<dosalix::ui::Form1>& form,
    dosalix::ui::Plattformdienste dienste = dosalix::ui::Plattformdienste::standard(),
    dosalix::Zahlenformat format = dosalix::ui::Form1::systemZahlenformat(),
    Warte warte = Warte::BisAktiv) {
    if (!aufVerlangterPlattform())
        return false;
    form = dosalix::ui::starteHauptfenster(std::move(dienste), std::move(format));
    if (warte == Warte::BisSichtbar)
        return QTest::qWaitForWindowExposed(form.get());
    return aktiviere(form.get());
}

// The open information window of that name ("Form2", "Form3"), or null.
inline QWidget* infofenster(const dosalix::ui::Form1& form, const QString& name) {
    if (name == QLatin1String("Form2"))
        return form.form2();
    if (name == QLatin1String("Form3"))
        return form.form3();
    return nullptr;
}

// Closes the information windows that are open.
inline void schliesseInfofenster(const dosalix::ui::Form1& form) {
    for (const char* name : {"Form2", "Form3"})
        if (QWidget* w = infofenster(form, QLatin1String(name)))
            w->close();
}

// Closes the information windows and destroys the main window.
inline void schliesseHauptfenster(std::unique_ptr<dosalix::ui::Form1>& form) {
    if (form)
        schliesseInfofenster(*form);
    form.reset();
}

// Every window of the program is off the screen and the information windows
// are destroyed (they delete themselves on close, a moment later).
inline void pruefeAufgeraeumt() {
    QTRY_VERIFY(keinFensterSichtbar());
    QTRY_COMPARE(fensterMitNamen("Form2") + fensterMitNamen("Form3"), 0);
}

// A click at a point of a window, delivered by the window system: the window
// hands it to whichever control lies on top there.
inline void klickeBei(QWidget* fenster, QPoint stelle) {
    QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {}, stelle);
}

// A click where the user sees the control: the middle of its rectangle.
inline void klickeSichtbar(QWidget* fenster, const QString& name) {
    QWidget* w = element(fenster, name);
    klickeBei(fenster, w->mapTo(fenster, w->rect().center()));
}

// The lines of a text file a stand-in program wrote, none when it is not there.
inline QStringList zeilenAus(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The program's four web links as test rows: the window that holds the link,
// the control the user clicks and what the launcher is handed, the address
// behind `vorsatz` (nothing where the desktop's opener takes the address,
// "explorer.exe " where the command line is started as it stands).
inline void weblinkZeilen(const QString& vorsatz) {
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("aufruf");
    const QString home = vorsatz + QStringLiteral("http://www.velmar.example");
    QTest::newRow("main window logo") << "Form1"
                                      << "Image1" << home;
    QTest::newRow("Produktführer")
        << "Form1"
        << "Command8"
        << vorsatz +
               QStringLiteral("http://epaper.velmar-medien.example/epaper/velmar/produktfuehrer");
    QTest::newRow("imprint web address") << "Form2"
                                         << "Label7" << home;
    QTest::newRow("device window logo") << "Form3"
                                        << "Image1" << home;
}

// Opens the window that holds a web link (an information window through its
// button on the main window) and clicks the link where the user sees it.
// Returns that window, or null when it did not appear.
inline QWidget* klickeWeblink(dosalix::ui::Form1& form, const QString& fenster,
                              const QString& link) {
    QWidget* w = &form;
    if (fenster != QLatin1String("Form1")) {
        const char* knopf = fenster == QLatin1String("Form2") ? "Command4" : "Command5";
        QTest::mouseClick(element<QPushButton>(w, QLatin1String(knopf)), Qt::LeftButton);
        w = infofenster(form, fenster);
    }
    if (!w || !QTest::qWaitForWindowExposed(w))
        return nullptr;
    klickeSichtbar(w, link);
    return w;
}

// Types the values into the entry boxes, in their order, each replacing what was there.
inline void fuelleEin(const QWidget* form, const QStringList& werte) {
    for (int i = 0; i < Eingabefelder.size(); ++i) {
        auto* feld = element<QLineEdit>(form, Eingabefelder[i]);
        feld->clear();
        feld->setFocus();
        QTest::keyClicks(feld, werte.value(i));
    }
}

// Sets the values into the entry boxes, in their order, without typing: for
// tests about something else than typing, and for platforms without a
// keyboard (headless weston has no seat).
inline void setzeEin(const QWidget* form, const QStringList& werte) {
    for (int i = 0; i < Eingabefelder.size(); ++i)
        element<QLineEdit>(form, Eingabefelder[i])->setText(werte.value(i));
}

// The captions of the result labels, in the order of Ergebnisfelder.
inline QStringList ergebnisse(const QWidget* form) {
    QStringList texte;
    for (const QString& name : Ergebnisfelder)
        texte << element<QLabel>(form, name)->text();
    return texte;
}
