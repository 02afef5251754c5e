// The main window follows the user's regional settings: the decimal and
// grouping characters of QLocale::system() when reading the entry boxes, the
// decimal separator when showing the results. CTest runs this program once per locale (LC_ALL in
// its environment); the rows of that locale apply.
#include "meldungsbeantworter.h"
#include "testfenster.h"

#include <QLocale>
#include <QPushButton>
#include <QTest>

using dosalix::ui::Form1;
using dosalix::ui::Plattformdienste;

namespace {

struct Fall {
    const char* locale; // QLocale::name() of the regional settings
    const char* name;
    QStringList eingaben;   // V, N, S, I as typed
    QStringList ergebnisse; // Konzentration, Menge, Wasser, Konzentrat, Dauer as shown
};

// (100 * 5 - 87.5 * 4) / 12.5 = 12 %; 1.5 L concentrate, 11 L water;
// setting 12.5 -> 12 L (half to even); 12.5 L / 16 L/min = 0.78 -> 0.8 min.
// (200 * 4.8 - 180 * 4) / 20 = 12 %; 2.4 L concentrate, 17.6 L water;
// 20 L / 16 L/min = 1.25 -> 1.2 min (half to even).
// A tank of a thousand litres written with the grouping character:
// (1000 * 5 - 900 * 4) / 100 = 14 %; 100 / 16 = 6.25 -> 6.2 min.
const Fall Faelle[] = {
    {"de_DE",
     "Nachfüllmenge mit Komma",
     {"100", "12,5", "5", "4"},
     {"12", "12", "11", "1,5", "0,8"}},
    {"de_DE",
     "Sollkonzentration mit Komma",
     {"200", "20", "4,8", "4"},
     {"12", "20", "17,6", "2,4", "1,2"}},
    {"de_DE",
     "Behälter mit Tausenderpunkt",
     {"1.000", "100", "5", "4"},
     {"14", "100", "86", "14", "6,2"}},
    {"en_US", "refill with a point", {"100", "12.5", "5", "4"}, {"12", "12", "11", "1.5", "0.8"}},
    {"en_US",
     "target concentration with a point",
     {"200", "20", "4.8", "4"},
     {"12", "20", "17.6", "2.4", "1.2"}},
    {"en_US",
     "tank with a thousands comma",
     {"1,000", "100", "5", "4"},
     {"14", "100", "86", "14", "6.2"}},
};

// The locale CTest asked for, e.g. "de_DE" from LC_ALL=de_DE.UTF-8.
QString angefordert() {
    return QString::fromLocal8Bit(qgetenv("LC_ALL")).section(QLatin1Char('.'), 0, 0);
}

} // namespace

class TestLocale : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;

private slots:
    void initTestCase() {
        // Without the locale on the machine Qt falls back to "C" silently.
        QVERIFY2(!angefordert().isEmpty(), "LC_ALL is not set");
        QVERIFY2(QLocale::system().name() == angefordert(),
                 qPrintable(QStringLiteral("locale %1 is not installed (scripts/deps.sh makes it)")
                                .arg(angefordert())));
    }

    void cleanup() {
        schliesseHauptfenster(form);
        pruefeAufgeraeumt();
    }

    void typedNumbersAndResultsUseTheLocalesSeparators_data() {
        QTest::addColumn<QStringList>("eingaben");
        QTest::addColumn<QStringList>("gezeigt");
        for (const Fall& f : Faelle)
            if (angefordert() == QLatin1String(f.locale))
                QTest::newRow(f.name) << f.eingaben << f.ergebnisse;
    }
    void typedNumbersAndResultsUseTheLocalesSeparators() {
        QFETCH(QStringList, eingaben);
        QFETCH(QStringList, gezeigt);

        Meldungsbeantworter boxen; // none expected
        // The regional settings' separators, as in main.
        QVERIFY(oeffneHauptfenster(form, Plattformdienste::standard()));

        fuelleEin(form.get(), eingaben);
        QTest::mouseClick(element<QPushButton>(form.get(), "Command1"), Qt::LeftButton);

        QCOMPARE(ergebnisse(form.get()), gezeigt);
        QVERIFY(boxen.gesehen().isEmpty());
    }
};

QTEST_MAIN(TestLocale)
#include "tst_locale.moc"
