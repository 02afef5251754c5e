#pragma once

// Platform services for the window tests: the real message boxes with a
// launcher and a printer that only record what they were asked to do (and can
// be told to fail), and the command lines the web links must start.

#include "platform/dienste.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

struct Aufruf {
    QString befehlszeile;
    int fensterstil = 0;
    bool operator==(const Aufruf&) const = default;
};

struct AufzeichnenderStarter : dosalix::ui::Befehlsstarter {
    QList<Aufruf> aufrufe;
    bool gelingt = true;
    void starte(const QString& befehlszeile, int fensterstil, Ausgang ausgang) override {
        aufrufe.append({befehlszeile, fensterstil});
        ausgang(gelingt);
    }
};

struct AufzeichnenderDrucker : dosalix::ui::Fensterdrucker {
    QList<QPointer<QWidget>> gedruckt;
    std::optional<QString> fehler;
    void drucke(QWidget& fenster, Fertig fertig) override {
        gedruckt.append(&fenster);
        fertig(fehler);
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

inline const QString HomepageBefehl = QStringLiteral("explorer.exe http://www.velmar.example");
inline const QString ProduktfuehrerBefehl =
    QStringLiteral("explorer.exe http://epaper.velmar-medien.example/epaper/velmar/produktfuehrer");
