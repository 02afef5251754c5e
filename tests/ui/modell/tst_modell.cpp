// A seeded random walk of user actions on the real calculator window, checked
// after every action against a reference model of the window (modell.h).
// The walk is made against the model alone (zufallsweg.h), played on the real
// window by the driver (fenstertreiber.h), and on a mismatch the test prints
// the seed and a shortened list of actions that still fails (kuerzen.h),
// found by replaying shorter lists on fresh windows.
//
//   DOSALIX_SEED=1234 ctest -R tst_modell --output-on-failure
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "testfenster.h"

#ifndef Q_MOC_RUN
#include "aktion.h"
#include "fenstertreiber.h"
#include "kuerzen.h"
#include "modell.h"
#include "zufallsweg.h"
#endif

namespace {

constexpr unsigned StandardSaat = 20130101;
constexpr int AnzahlAktionen = 10000;

struct Befund {
    int aktion = -1; // index of the first action after which model and window differ
    QStringList unterschiede;
    QString zustand;
};

// Runs the actions on a fresh window; the first mismatch, if any.
std::optional<Befund> spiele(const std::vector<Aktion>& liste, Abdeckung* abdeckung = nullptr,
                             bool irrtum = false) {
    Fenstertreiber fenster;
    if (!fenster.bereit())
        return Befund{-1, {QStringLiteral("Fenster wurde nicht aktiv")}, {}};
    Modell modell;
    modell.abdeckung = abdeckung;
    modell.irrtum = irrtum;
    if (auto d = fenster.vergleiche(modell); !d.isEmpty())
        return Befund{-1, d, modell.zustand()};
    for (std::size_t i = 0; i < liste.size(); ++i) {
        modell.meldungen.clear();
        fenster.meldungen().clear();
        if (modell.erlaubt(liste[i])) {
            modell.fuehreAus(liste[i]);
            fenster.fuehreAus(liste[i]);
        }
        if (auto d = fenster.vergleiche(modell); !d.isEmpty())
            return Befund{int(i), d, modell.zustand()};
    }
    return std::nullopt;
}

// The shortest failing list found within 90 seconds.
std::vector<Aktion> kuerzeste(const std::vector<Aktion>& liste, bool irrtum = false) {
    return kuerze(liste, std::chrono::steady_clock::now() + std::chrono::seconds(90),
                  [irrtum](const std::vector<Aktion>& kandidat) -> std::optional<int> {
                      if (const auto befund = spiele(kandidat, nullptr, irrtum))
                          return befund->aktion;
                      return std::nullopt;
                  });
}

unsigned saat() {
    bool ok = false;
    const unsigned s = qEnvironmentVariable("DOSALIX_SEED").toUInt(&ok);
    return ok ? s : StandardSaat;
}

} // namespace

class TestModell : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { pruefeAufgeraeumt(); }

    void randomWalkMatchesModel() {
        const unsigned s = saat();
        const std::vector<Aktion> liste = erzeuge(s, AnzahlAktionen);
        Abdeckung abdeckung;
        QElapsedTimer uhr;
        uhr.start();
        const auto befund = spiele(liste, &abdeckung);
        qInfo("%d Aktionen mit Saat %u in %lld ms", AnzahlAktionen, s, uhr.elapsed());
        if (befund) {
            const std::vector<Aktion> bis(liste.begin(), liste.begin() + befund->aktion + 1);
            const std::vector<Aktion> kurz = kuerzeste(bis);
            const auto kurzBefund = spiele(kurz);
            QFAIL(qPrintable(
                QStringLiteral("Saat %1: nach Aktion %2 (%3, Zustand %4) weicht das Fenster vom "
                               "Modell ab:\n  %5\nKürzeste gefundene Folge (%6 Aktionen):\n%7\n"
                               "dort:\n  %8")
                    .arg(s)
                    .arg(befund->aktion + 1)
                    .arg(befund->aktion >= 0 ? beschreibe(liste[std::size_t(befund->aktion)])
                                             : QStringLiteral("Start"))
                    .arg(befund->zustand, befund->unterschiede.join(QStringLiteral("\n  ")))
                    .arg(kurz.size())
                    .arg(beschreibe(kurz),
                         kurzBefund ? kurzBefund->unterschiede.join(QStringLiteral("\n  "))
                                    : QStringLiteral("(nicht reproduzierbar)"))));
        }
        // The walk went everywhere: every outcome of the window came up.
        QStringList bericht;
        for (const auto& [was, n] : abdeckung.zaehler)
            bericht << QStringLiteral("%1: %2").arg(was).arg(n);
        qInfo("%s", qPrintable(bericht.join(QStringLiteral(", "))));
        for (const char* was :
             {"leer", "keine Zahl", "berechnet in Input", "berechnet in Calculated",
              "berechnet in Evaluated", "Untergrenze", "Obergrenze", "Rechenfehler",
              "Überlauf aus Input", "Überlauf nach einer Berechnung", "Auswertung in Calculated",
              "Auswertung in Evaluated", "Löschen in Evaluated", "Zugriffstaste Command1",
              "Zugriffstaste Command6", "Zugriffstaste Command2"})
            QVERIFY2(abdeckung.zaehler[QString::fromUtf8(was)] > 0, was);
    }

    // The check bites: a model that wrongly believes the wide layout leaves a
    // wide window alone is caught, and the failing walk is cut down to a list
    // from which no single action can be left out.
    void mismatchIsFoundAndShortened() {
        std::vector<Aktion> liste = erzeuge(saat(), AnzahlAktionen);
        const auto befund = spiele(liste, nullptr, true);
        QVERIFY(befund);
        liste.resize(std::size_t(befund->aktion) + 1);
        const auto kurz = kuerzeste(liste, true);
        qInfo("gekürzt von %zu auf %zu Aktionen:\n%s", liste.size(), kurz.size(),
              qPrintable(beschreibe(kurz)));
        QVERIFY(spiele(kurz, nullptr, true));
        for (std::size_t i = 0; i < kurz.size(); ++i) {
            std::vector<Aktion> ohne = kurz;
            ohne.erase(ohne.begin() + std::ptrdiff_t(i));
            QVERIFY2(!spiele(ohne, nullptr, true), qPrintable(beschreibe(kurz[i])));
        }
    }
};

QTEST_MAIN(TestModell)
#include "tst_modell.moc"
