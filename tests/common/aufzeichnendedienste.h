#pragma once

// What the window tests share: the real message boxes with a launcher and a
// printer that only record what they were asked to do (and can be told to
// fail), the names of the main window's entry boxes and result labels, and
// looks at the program's top-level windows.

#include "platform/dienste.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <memory>

struct Aufruf {
    QString befehlszeile;
    int fensterstil = 0;
    bool operator==(const Aufruf&) const = default;
};

struct AufzeichnenderStarter : dosalix::ui::Befehlsstarter {
    QList<Aufruf> aufrufe;
    bool gelingt = true;
    bool starte(const QString& befehlszeile, int fensterstil) override {
        aufrufe.append({befehlszeile, fensterstil});
        return gelingt;
    }
};

struct AufzeichnenderDrucker : dosalix::ui::Fensterdrucker {
    QList<QPointer<QWidget>> gedruckt;
    std::optional<QString> fehler;
    std::optional<QString> drucke(QWidget& fenster) override {
        gedruckt.append(&fenster);
        return fehler;
    }
};

struct Testdienste {
    std::shared_ptr<AufzeichnenderStarter> starter = std::make_shared<AufzeichnenderStarter>();
    std::shared_ptr<AufzeichnenderDrucker> drucker = std::make_shared<AufzeichnenderDrucker>();
    dosalix::ui::Plattformdienste dienste() const {
        auto d = dosalix::ui::Plattformdienste::standard();
        d.starter = starter;
        d.drucker = drucker;
        return d;
    }
};

// The main window's entry boxes in their order, and its result labels.
inline const QStringList Eingabefelder = {"tfBehälter", "tfNachfüllmenge", "tfSollkonzentration",
                                          "tfIstkonzentration"};
inline const QStringList Ergebnisfelder = {"Konzentration", "Menge", "Wasser", "Konzentrat",
                                           "Dauer"};

inline const QString HomepageBefehl = QStringLiteral("explorer.exe http://www.velmar.example");
inline const QString ProduktfuehrerBefehl =
    QStringLiteral("explorer.exe http://epaper.velmar-medien.example/epaper/velmar/produktfuehrer");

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
