// The web links through the program's own launcher on a real X display
// (CTest runs this on an X display of its own, scripts/mit-xvfb.sh). A stand-in for the desktop's
// URL opener, put first on PATH, writes down the address it is handed instead of starting a
// browser.
#include "meldungsbeantworter.h"
#include "platform/starter.h"
#include "testfenster.h"

#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using dosalix::ui::Form1;
using dosalix::ui::Plattformdienste;

class TestStarter : public QObject {
    Q_OBJECT

    QTemporaryDir verzeichnis;
    QString protokoll;
    QString ende;
    std::unique_ptr<Form1> form;

    QStringList geoeffnet() const { return zeilenAus(protokoll); }

private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "läuft auf einem X-Display (mit-xvfb.sh, QT_QPA_PLATFORM=xcb)");
        QVERIFY(verzeichnis.isValid());
        protokoll = verzeichnis.filePath(QStringLiteral("geoeffnet.txt"));
        const QString oeffner = verzeichnis.filePath(QStringLiteral("xdg-open"));
        QFile skript(oeffner);
        QVERIFY(skript.open(QIODevice::WriteOnly | QIODevice::Text));
        // DOSALIX_OEFFNER says how it behaves after writing down the address:
        // end well (default), end with an error, or keep running until the
        // test creates the file "ende", as an opener that became the browser.
        ende = verzeichnis.filePath(QStringLiteral("ende"));
        skript.write(QStringLiteral("#!/bin/sh\n"
                                    "printf '%s\\n' \"$*\" >> '%1'\n"
                                    "case \"$DOSALIX_OEFFNER\" in\n"
                                    "  scheitert) exit 4 ;;\n"
                                    "  bleibt) while [ ! -e '%2' ]; do sleep 0.05; done ;;\n"
                                    "esac\n"
                                    "exit 0\n")
                         .arg(protokoll, ende)
                         .toUtf8());
        skript.close();
        QVERIFY(skript.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("PATH", QFile::encodeName(verzeichnis.path()) + ':' + qgetenv("PATH"));
    }
    void init() {
        QFile::remove(protokoll);
        QFile::remove(ende);
        qunsetenv("DOSALIX_OEFFNER");
        QVERIFY(oeffneHauptfenster(form, Plattformdienste::standard(), DeutschesFormat,
                                   Warte::BisSichtbar));
    }
    void cleanup() {
        QFile(ende).open(QIODevice::WriteOnly); // a waiting opener ends
        QTRY_COMPARE(dosalix::ui::DesktopStarter::laufende(), 0);
        QTest::qWait(0); // and the ended ones are deleted
        schliesseHauptfenster(form);
        pruefeAufgeraeumt();
    }

    void clickOpensAddressInBrowser_data() { weblinkZeilen({}); }
    void clickOpensAddressInBrowser() {
        QFETCH(QString, fenster);
        QFETCH(QString, element);
        QFETCH(QString, aufruf);
        Meldungsbeantworter boxen; // a failed launch would show one

        QWidget* w = klickeWeblink(*form, fenster, element);
        QVERIFY(w);

        QTRY_COMPARE_WITH_TIMEOUT(geoeffnet(), QStringList{aufruf}, 20000);
        QVERIFY(w->isVisible());
    }

    // The opener's outcome is watched without blocking: an error exit is a
    // failure, an opener still running after the watch is a success.
    void openerOutcomeIsWatched_data() {
        QTest::addColumn<QByteArray>("art");
        QTest::addColumn<int>("beobachtungMs");
        QTest::addColumn<bool>("gelungen");
        // Long watches where the opener ends: its end decides, however slow
        // the machine. A short one where it keeps running until told.
        QTest::newRow("opener ends well") << QByteArray("gelingt") << 60000 << true;
        QTest::newRow("opener fails") << QByteArray("scheitert") << 60000 << false;
        QTest::newRow("opener keeps running") << QByteArray("bleibt") << 500 << true;
    }
    void openerOutcomeIsWatched() {
        QFETCH(QByteArray, art);
        QFETCH(int, beobachtungMs);
        QFETCH(bool, gelungen);
        qputenv("DOSALIX_OEFFNER", art);
        dosalix::ui::DesktopStarter starter{std::chrono::milliseconds(beobachtungMs)};
        std::optional<bool> ausgang;
        int meldungen = 0;

        starter.starte(HomepageBefehl, 2, [&](bool g) {
            ausgang = g;
            ++meldungen;
        });
        QVERIFY2(!ausgang, "the outcome must not be waited for");

        QTRY_VERIFY_WITH_TIMEOUT(ausgang.has_value(), 30000);
        QCOMPARE(*ausgang, gelungen);
        QCOMPARE(geoeffnet(), QStringList{QStringLiteral("http://www.velmar.example")});
        if (art == "bleibt")
            QVERIFY(!QFile::exists(ende)); // still running when it counted as success
        QFile(ende).open(QIODevice::WriteOnly);
        // Its end is taken in, and it is let go of, before the program ends.
        QTRY_COMPARE(dosalix::ui::DesktopStarter::laufende(), 0);
        QTest::qWait(0);
        QCOMPARE(meldungen, 1);
    }

    // Through the window: an opener that fails is told, naming the address.
    void failingOpenerIsToldWithAddress() {
        qputenv("DOSALIX_OEFFNER", "scheitert");
        Meldungsbeantworter boxen;
        boxen.erwarte(QMessageBox::Ok);

        klickeSichtbar(form.get(), QStringLiteral("Command8"));

        QTRY_COMPARE_WITH_TIMEOUT(boxen.gesehen().size(), 1, 30000);
        QCOMPARE(boxen.gesehen().first().text,
                 QStringLiteral("Die Internetseite konnte nicht geöffnet werden. Bitte öffnen Sie "
                                "die Adresse http://epaper.velmar-medien.example/epaper/velmar/"
                                "produktfuehrer von Hand in Ihrem Browser."));
        QVERIFY(form->isVisible());
    }
};

QTEST_MAIN(TestStarter)
#include "tst_starter.moc"
