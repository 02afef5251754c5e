// Every way a command of the main window can fail ends in a clear German
// message box, and the window goes on working: a valid calculation succeeds
// right afterwards.
//
// The test runs with CUPS_SERVER pointing at a socket that does not exist
// (see CMakeLists.txt), so the real printer service finds no printer and no
// row can print on paper by mistake. Under Wine the same variable hides the
// machine's printers from Windows' spooler.
#include "meldungsbeantworter.h"
#include "testfenster.h"

#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using dosalix::ui::Form1;
using dosalix::ui::Plattformdienste;

namespace {

enum class Drucker { Echt, Verweigert };

// German, in whole sentences, and no English error text from a library.
bool istDeutsch(const QString& text) {
    static const QRegularExpression deutsch(
        QStringLiteral("\\b(Bitte|bitte|nicht|Sie|Ihre|ist|kein|der|die|das|den)\\b"));
    static const QRegularExpression englisch(
        QStringLiteral("\\b(the|error|failed|cannot|not found|printer|unable|invalid)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return text.contains(deutsch) && !text.contains(englisch) &&
           (text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('!')));
}

} // namespace

class TestFehlerpfade : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;
    // A desktop without a browser: nothing can be started.
    std::shared_ptr<AufzeichnenderStarter> starter;

    template <class T = QWidget> T* el(const QString& name) const {
        return element<T>(form.get(), name);
    }
    QLineEdit* feld(int i) const { return el<QLineEdit>(Eingabefelder[i]); }
    QString fokus() const { return fokusName(); }

    // Types the values as a user does: Enter moves on, the last Enter
    // reaches "&Berechnen". A value longer than an entry box takes can only
    // come from elsewhere; the box is widened for it.
    void tippeEin(const QStringList& werte) {
        for (int i = 0; i < Eingabefelder.size(); ++i) {
            if (werte[i].size() > feld(i)->maxLength())
                feld(i)->setMaxLength(int(werte[i].size()));
            QCOMPARE(fokus(), Eingabefelder[i]);
            QTest::keyClicks(feld(i), werte[i]);
            QCOMPARE(feld(i)->text(), werte[i]);
            QTest::keyClick(feld(i), Qt::Key_Return);
        }
        QCOMPARE(fokus(), QStringLiteral("Command1"));
    }

private slots:
    void init() {
        starter = std::make_shared<AufzeichnenderStarter>();
        starter->gelingt = false;
    }
    void cleanup() {
        schliesseHauptfenster(form);
        pruefeAufgeraeumt();
    }

    void everyFaultEndsInGermanMessageAndTheWindowGoesOn_data() {
        QTest::addColumn<QStringList>("eingaben"); // empty: nothing typed
        QTest::addColumn<QString>("ausloeser");    // the control the user clicks
        QTest::addColumn<int>("drucker");
        QTest::addColumn<QString>("kern"); // what the message is about
        QTest::addColumn<QString>("fokusDanach");

        const QString kalk = QStringLiteral("Command1");
        // Six characters cannot leave the single range; these rows widen the
        // box to show that the window guards the calculation anyway.
        const QString zuGross = QStringLiteral("1") + QString(39, QLatin1Char('0'));    // 1e39
        const QString fastGrenze = QStringLiteral("3") + QString(38, QLatin1Char('0')); // 3e38

        const QStringList gueltig = {"100", "20", "5", "4"};
        const int echt = int(Drucker::Echt);
        QTest::newRow("refill 0") << QStringList{"100", "0", "5", "4"} << kalk << echt
                                  << "Nachfüllmenge darf nicht 0 sein"
                                  << "tfNachfüllmenge";
        QTest::newRow("refill 0, equal concentrations") << QStringList{"100", "0", "5", "5"} << kalk
                                                        << echt << "Nachfüllmenge darf nicht 0 sein"
                                                        << "tfNachfüllmenge";
        QTest::newRow("refill -0") << QStringList{"100", "-0", "5", "4"} << kalk << echt
                                   << "Nachfüllmenge darf nicht 0 sein"
                                   << "tfNachfüllmenge";
        QTest::newRow("input beyond single range")
            << QStringList{zuGross, "20", "5", "4"} << kalk << echt << "Eingabe ist zu groß"
            << "tfBehälter";
        QTest::newRow("result beyond single range")
            << QStringList{fastGrenze, "1", "100", "0"} << kalk << echt << "Ergebnis ist zu groß"
            << "tfBehälter";
#ifdef Q_OS_WIN
        // Windows always has its spooler; what it can lack is a printer.
        QTest::newRow("no printer") << gueltig << "Command7" << echt << "kein Standarddrucker"
                                    << "Command7";
#else
        QTest::newRow("no print server") << gueltig << "Command7" << echt << "Druckdienst ist nicht"
                                         << "Command7";
#endif
        QTest::newRow("printer refuses the job")
            << gueltig << "Command7" << int(Drucker::Verweigert) << "Druckauftrag abgelehnt"
            << "Command7";
        QTest::newRow("no browser for the product guide")
            << QStringList{} << "Command8" << echt << "Internetseite konnte nicht geöffnet"
            << "Command8";
        QTest::newRow("no browser for the home page")
            << QStringList{} << "Image1" << echt << "Internetseite konnte nicht geöffnet"
            << "tfBehälter";
    }
    void everyFaultEndsInGermanMessageAndTheWindowGoesOn() {
        QFETCH(QStringList, eingaben);
        QFETCH(QString, ausloeser);
        QFETCH(int, drucker);
        QFETCH(QString, kern);
        QFETCH(QString, fokusDanach);

        QVERIFY2(QPrinterInfo::defaultPrinter().isNull(),
                 "Ein Drucker ist erreichbar; dieser Test läuft mit CUPS_SERVER auf ein nicht "
                 "vorhandenes Ziel (CTest setzt es)");
        auto dienste = Plattformdienste::standard(); // real message boxes and printer
        dienste.starter = starter;
        if (Drucker(drucker) == Drucker::Verweigert) {
            // A printer that takes the job and then refuses it, as a stopped
            // or full queue does; the message is the printer service's own.
            auto drucker = std::make_shared<AufzeichnenderDrucker>();
            drucker->fehler = QStringLiteral("Der Drucker \u201EPDF\u201C hat den Druckauftrag "
                                             "abgelehnt. Bitte prüfen Sie den Drucker und "
                                             "versuchen Sie es erneut.");
            dienste.drucker = drucker;
        }
        QVERIFY(oeffneHauptfenster(form, dienste, DeutschesFormat));

        if (!eingaben.isEmpty())
            tippeEin(eingaben);
        const QStringList ergebnisseVorher = ergebnisse(form.get());

        {
            Meldungsbeantworter boxen;
            boxen.erwarte(QMessageBox::Ok);
            QTest::mouseClick(el(ausloeser), Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(boxen.gesehen().size(), 1, 30000);
            const GeseheneMeldung& m = boxen.gesehen().first();
            QVERIFY2(istDeutsch(m.text), qPrintable(m.text));
            QVERIFY2(m.text.contains(kern), qPrintable(m.text));
            QCOMPARE(m.titel, QStringLiteral("Dosalix"));
            QCOMPARE(m.icon, QMessageBox::NoIcon);
            QCOMPARE(m.knoepfe, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        }

        // The program goes on where it was: no result of a failed step shows,
        // the focus is back in the window.
        QVERIFY(form->isVisible());
        QTRY_VERIFY(form->isActiveWindow());
        QCOMPARE(fokus(), fokusDanach);
        QCOMPARE(ergebnisse(form.get()), ergebnisseVorher);
        if (ausloeser == QLatin1String("Command1")) {
            // Validation had passed, but nothing of the failed calculation
            // can be evaluated.
            QCOMPARE(form->rechenwerte().Berechnet, 0.0f);
            QVERIFY(!el("Command6")->isEnabled());
        }
        if (ausloeser == QLatin1String("Command8") || ausloeser == QLatin1String("Image1"))
            QCOMPARE(starter->aufrufe.size(), 1);

        // And a valid calculation succeeds, without any message.
        Meldungsbeantworter keine;
        QTest::mouseClick(el("Command2"), Qt::LeftButton);
        for (int i = 0; i < Eingabefelder.size(); ++i)
            feld(i)->setMaxLength(6);
        tippeEin({"100", "20", "5", "4"});
        QTest::keyClick(el("Command1"), Qt::Key_Return);
        QCOMPARE(keine.gesehen().size(), 0);
        QCOMPARE(el<QLabel>("Konzentration")->text(), QStringLiteral("9"));
        QCOMPARE(el<QLabel>("Wasser")->text(), QStringLiteral("18,2"));
        QCOMPARE(el<QLabel>("Dauer")->text(), QStringLiteral("1,2"));
        QCOMPARE(fokus(), QStringLiteral("Command6"));
    }
};

QTEST_MAIN(TestFehlerpfade)
#include "tst_fehlerpfade.moc"
