// The web links through the program's own launcher on a real X display
// (CTest runs this under xvfb-run). A stand-in for the desktop's URL opener,
// put first on PATH, writes down the address it is handed instead of starting
// a browser.
#include "meldungsbeantworter.h"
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
    std::unique_ptr<Form1> form;

    QStringList geoeffnet() const {
        QFile datei(protokoll);
        if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "läuft auf einem X-Display (xvfb-run, QT_QPA_PLATFORM=xcb)");
        QVERIFY(verzeichnis.isValid());
        protokoll = verzeichnis.filePath(QStringLiteral("geoeffnet.txt"));
        const QString oeffner = verzeichnis.filePath(QStringLiteral("xdg-open"));
        QFile skript(oeffner);
        QVERIFY(skript.open(QIODevice::WriteOnly | QIODevice::Text));
        skript.write(
            QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '%1'\n").arg(protokoll).toUtf8());
        skript.close();
        QVERIFY(skript.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("PATH", QFile::encodeName(verzeichnis.path()) + ':' + qgetenv("PATH"));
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

    void clickOpensAddressInBrowser_data() {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("adresse");
        const QString home = QStringLiteral("http://www.velmar.example");
        QTest::newRow("main window logo") << "Form1"
                                          << "Image1" << home;
        QTest::newRow("Produktführer")
            << "Form1"
            << "Command8"
            << "http://epaper.velmar-medien.example/epaper/velmar/produktfuehrer";
        QTest::newRow("imprint web address") << "Form2"
                                             << "Label7" << home;
        QTest::newRow("device window logo") << "Form3"
                                            << "Image1" << home;
    }
    void clickOpensAddressInBrowser() {
        QFETCH(QString, fenster);
        QFETCH(QString, element);
        QFETCH(QString, adresse);
        Meldungsbeantworter boxen; // a failed launch would show one

        QWidget* w = form.get();
        if (fenster != QLatin1String("Form1")) {
            const char* knopf = fenster == QLatin1String("Form2") ? "Command4" : "Command5";
            QTest::mouseClick(::element<QPushButton>(form.get(), knopf), Qt::LeftButton);
            w = infofenster(*form, fenster);
        }
        QVERIFY(w && QTest::qWaitForWindowExposed(w));
        klickeSichtbar(w, element);

        QTRY_COMPARE_WITH_TIMEOUT(geoeffnet(), QStringList{adresse}, 20000);
        QVERIFY(w->isVisible());
    }
};

QTEST_MAIN(TestStarter)
#include "tst_starter.moc"
