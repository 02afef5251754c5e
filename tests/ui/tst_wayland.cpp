// The program as a native Wayland client of a headless weston (weston.sh
// starts the compositor): the windows come up with their designed client
// sizes, the information windows open from their buttons, and "&Ende" ends
// the program. Wayland lets no client place or activate its windows, so
// nothing here waits for activation or looks at positions.
#include "main/programmstart.h"
#include "meldungsbeantworter.h"
#include "testfenster.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>

using dosalix::ui::Form1;

class TestWayland : public QObject {
    Q_OBJECT

    Testdienste dienste;
    std::unique_ptr<Form1> form;

    QPushButton* knopf(const char* name) const {
        return element<QPushButton>(form.get(), QLatin1String(name));
    }
    // The client area as the compositor has it: the window's surface, without
    // the decoration Qt draws around it.
    static QSize flaeche(QWidget* fenster) { return fenster->windowHandle()->size(); }

private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("wayland"),
                 "läuft als Wayland-Client (weston.sh, QT_QPA_PLATFORM=wayland)");
        dosalix::ui::richteAnwendungEin();
    }
    void init() {
        QVERIFY(oeffneHauptfenster(form, dienste.dienste(), DeutschesFormat, Warte::BisSichtbar));
    }
    void cleanup() {
        schliesseHauptfenster(form);
        pruefeAufgeraeumt();
    }

    void outputScaleReachesTheWindows() {
        const double skala = qEnvironmentVariableIntValue("DOSALIX_WESTON_SKALA") > 1
                                 ? qEnvironmentVariableIntValue("DOSALIX_WESTON_SKALA")
                                 : 1.0;
        QCOMPARE(form->devicePixelRatioF(), skala);
        QCOMPARE(form->grab().size(), form->size() * skala);
    }

    void mainWindowHasDesignedClientSize() {
        QCOMPARE(flaeche(form.get()), QSize(313, 579)); // 4695 x 8685 twips
        // Headless weston has no keyboard: Qt's Wayland input method would
        // crash on key events without a seat, so the values are set directly.
        const QStringList werte = {"100", "20", "5", "4"};
        setzeEin(form.get(), werte);
        QTest::mouseClick(knopf("Command1"), Qt::LeftButton); // Berechnen
        QCOMPARE(ergebnisse(form.get()), (QStringList{"9", "20", "18,2", "1,8", "1,2"}));
        QTest::mouseClick(knopf("Command6"), Qt::LeftButton); // Auswertung
        QTRY_COMPARE(flaeche(form.get()), QSize(520, 579));   // 7800 twips wide
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTest::mouseClick(knopf("Command2"), Qt::LeftButton); // Löschen
        QTRY_COMPARE(flaeche(form.get()), QSize(313, 579));
    }

    void infoWindowsOpenFromTheirButtons_data() {
        QTest::addColumn<QString>("knopfname");
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QSize>("client"); // 6105 x 3330 and 8940 x 5850 twips
        QTest::newRow("Impressum") << "Command4"
                                   << "Form2"
                                   << "Impressum" << QSize(407, 222);
        QTest::newRow("Info Korvex") << "Command5"
                                     << "Form3"
                                     << "Info - Mischgerät Korvex" << QSize(596, 390);
    }
    void infoWindowsOpenFromTheirButtons() {
        QFETCH(QString, knopfname);
        QFETCH(QString, fenster);
        QFETCH(QString, titel);
        QFETCH(QSize, client);
        // A click where the user sees the button, through the window.
        klickeSichtbar(form.get(), knopfname);
        QWidget* w = infofenster(*form, fenster);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->windowTitle(), titel);
        QCOMPARE(flaeche(w), client);
        // A second click shows the same window, not another one.
        klickeSichtbar(form.get(), knopfname);
        QCOMPARE(infofenster(*form, fenster), w);
        QCOMPARE(fensterMitNamen(fenster), 1);
        QCOMPARE(sichtbareFenster(), (QStringList{"Form1", fenster}));
    }

    void exitYesEndsTheProgram() {
        // The event loop ends through the exit command itself, not because its
        // last window closed.
        QApplication::setQuitOnLastWindowClosed(false);
        const auto zurueck = qScopeGuard([] { QApplication::setQuitOnLastWindowClosed(true); });
        klickeSichtbar(form.get(), QStringLiteral("Command4"));
        klickeSichtbar(form.get(), QStringLiteral("Command5"));
        QVERIFY(QTest::qWaitForWindowExposed(infofenster(*form, QStringLiteral("Form2"))));
        QVERIFY(QTest::qWaitForWindowExposed(infofenster(*form, QStringLiteral("Form3"))));

        Meldungsbeantworter boxen;
        boxen.erwarte(QMessageBox::Yes);
        QTimer::singleShot(0, form.get(),
                           [this] { klickeSichtbar(form.get(), QStringLiteral("Command3")); });
        // Should the command not end the program, this ends the loop with 1.
        QTimer wachhund;
        wachhund.setSingleShot(true);
        connect(&wachhund, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        wachhund.start(30000);

        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(boxen.gesehen().size(), 1);
        QCOMPARE(boxen.gesehen().first().text, QStringLiteral("Wirklich beenden ?"));
        QTRY_VERIFY(sichtbareFenster().isEmpty());
    }
};

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
