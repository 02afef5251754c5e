// The web links on Windows through the program's own launcher: the command
// line starts exactly as the program writes it ("explorer.exe http://..."),
// with no shell in between, and asks for window style 2 (minimised, active).
// A stand-in explorer.exe built beside this test (see explorer_stellvertreter
// .cpp) writes down how it was started instead of opening a browser.
#include "meldungsbeantworter.h"
#include "testfenster.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using dosalix::ui::Form1;
using dosalix::ui::Plattformdienste;

class TestStarterWindows : public QObject {
    Q_OBJECT

    QTemporaryDir verzeichnis;
    QString protokoll;
    std::unique_ptr<Form1> form;

    QStringList gestartet() const { return zeilenAus(protokoll); }

private slots:
    void initTestCase() {
        QVERIFY2(
            QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/explorer.exe")),
            "der Stellvertreter explorer.exe liegt neben dem Test");
        QVERIFY(verzeichnis.isValid());
        protokoll = verzeichnis.filePath(QStringLiteral("gestartet.txt"));
        qputenv("DOSALIX_PROTOKOLL", QDir::toNativeSeparators(protokoll).toUtf8());
    }
    void init() {
        QFile::remove(protokoll);
        QVERIFY(oeffneHauptfenster(form, Plattformdienste::standard(), DeutschesFormat,
                                   Warte::BisSichtbar));
    }
    void cleanup() {
        schliesseHauptfenster(form);
        pruefeAufgeraeumt();
    }

    void clickStartsCommandLineMinimised_data() { weblinkZeilen(QStringLiteral("explorer.exe ")); }
    void clickStartsCommandLineMinimised() {
        QFETCH(QString, fenster);
        QFETCH(QString, element);
        QFETCH(QString, aufruf);
        Meldungsbeantworter boxen; // a failed start would show one

        QWidget* w = klickeWeblink(*form, fenster, element);
        QVERIFY(w);

        // SW_SHOWMINIMIZED is 2.
        QTRY_COMPARE_WITH_TIMEOUT(gestartet(), QStringList{aufruf + QStringLiteral("\t2")}, 20000);
        QVERIFY(w->isVisible());
    }
};

QTEST_MAIN(TestStarterWindows)
#include "tst_starter_windows.moc"
