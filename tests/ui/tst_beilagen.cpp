// The program with neither its face nor Qt's German texts beside it (this
// test is built into a folder of its own, without them, whose qt.conf points
// Qt's translations at a folder that does not exist): it starts, tells the
// user in German which files are missing, where it looked and what it does
// instead, in a real message box after the main window is up, and goes on
// with a fallback face and Qt's English texts.
#include "erscheinungsbild.h"
#include "meldungsbeantworter.h"
#include "testfenster.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontInfo>
#include <QLineEdit>
#include <QTest>

using dosalix::ui::Form1;

class TestBeilagen : public QObject {
    Q_OBJECT

    Testdienste dienste;
    std::unique_ptr<Form1> form;

private slots:
    void cleanup() {
        schliesseHauptfenster(form);
        pruefeAufgeraeumt();
    }

    void missingFilesAreToldAndTheProgramGoesOn() {
        const QString hier = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
        QVERIFY2(dosalix::ui::schriftdatei().isEmpty(), "die Schriftdatei liegt neben dem Test");

        Meldungsbeantworter boxen;
        boxen.erwarte(QMessageBox::Ok, [&] {
            // The box comes once the main window is on the screen.
            QVERIFY(form && form->isVisible());
        });
        QVERIFY(oeffneHauptfenster(form, dienste.dienste(), DeutschesFormat));
        QTRY_COMPARE(boxen.gesehen().size(), 1);
        QCOMPARE(boxen.offen(), 0);
        const GeseheneMeldung& m = boxen.gesehen().first();
        QCOMPARE(m.titel, QStringLiteral("Dosalix"));
        QCOMPARE(m.knoepfe, QList{QMessageBox::Ok});
        for (const QString& teil :
             {QStringLiteral("„dosalix-tahoma.ttf“ fehlt"), QStringLiteral("„qtbase_de.qm“ fehlen"),
              QStringLiteral("Ersatzschrift „DejaVu Sans“"), QStringLiteral("auf Englisch"), hier})
            QVERIFY2(m.text.contains(teil), qPrintable(m.text));

        // It goes on with what it has: the fallback face, Qt's own English
        // texts, and a window that calculates.
        QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
        QVERIFY(form->isActiveWindow());
        auto* eingabe = element<QLineEdit>(form.get(), Eingabefelder.first());
        QTest::keyClicks(eingabe, QStringLiteral("1000"));
        QCOMPARE(eingabe->text(), QStringLiteral("1000"));

        // A second start of the window in the same program tells it no more.
        schliesseHauptfenster(form);
        QVERIFY(oeffneHauptfenster(form, dienste.dienste(), DeutschesFormat));
        // A box would be shown from the event loop's next round, and answered
        // (as unexpected) before that round ends.
        QCoreApplication::processEvents();
        QCOMPARE(boxen.gesehen().size(), 1);
    }
};

QTEST_MAIN(TestBeilagen)
#include "tst_beilagen.moc"
