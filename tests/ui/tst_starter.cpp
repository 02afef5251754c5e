// The web links through the program's own launcher on a real X display
// (CTest runs this under xvfb-run). A stand-in for the desktop's URL opener,
// put first on PATH, writes down the address it is handed instead of starting
// a browser.
#include "main/form1.h"
#include "meldungsbeantworter.h"

#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using dosalix::Zahlenformat;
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
    // A click where the user sees the control, delivered by its window.
    static void klicke(QWidget* fenster, const QString& name) {
        QWidget* w = fenster->findChild<QWidget*>(name);
        QVERIFY2(w, qPrintable(name));
        QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {},
                          w->mapTo(fenster, w->rect().center()));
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
        form = std::make_unique<Form1>(Plattformdienste::standard(), Zahlenformat{",", "."});
        form->Form_Load();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() {
        if (form->form2())
            form->form2()->close();
        if (form->form3())
            form->form3()->close();
        form.reset();
        QTRY_VERIFY(std::ranges::none_of(QApplication::topLevelWidgets(),
                                         [](QWidget* w) { return w->isVisible(); }));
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
        if (fenster == QLatin1String("Form2")) {
            QTest::mouseClick(form->findChild<QPushButton*>("Command4"), Qt::LeftButton);
            w = form->form2();
        } else if (fenster == QLatin1String("Form3")) {
            QTest::mouseClick(form->findChild<QPushButton*>("Command5"), Qt::LeftButton);
            w = form->form3();
        }
        QVERIFY(w && QTest::qWaitForWindowExposed(w));
        klicke(w, element);

        QTRY_COMPARE_WITH_TIMEOUT(geoeffnet(), QStringList{adresse}, 20000);
        QVERIFY(w->isVisible());
    }
};

QTEST_MAIN(TestStarter)
#include "tst_starter.moc"
