// The main window's secondary commands driven like a user would: the exit
// question with every way of answering it, the two information windows and
// their lifetimes, the web links and printing, with a recording launcher and
// printer and the real message boxes answered by the test.
#include "info/form2.h"
#include "info/form3.h"
#include "meldungsbeantworter.h"
#include "testfenster.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

using dosalix::ui::Form1;

namespace {

// Records the order in which the program's windows receive their close event.
class Schliessprotokoll : public QObject {
public:
    // Filled in the order the close events arrive; a window closed twice would appear twice.
    QStringList reihenfolge;
    // Installed on the application object so that it sees the events of every window, including
    // the information windows, which have no parent.
    Schliessprotokoll() { qApp->installEventFilter(this); }
    // Removing the filter in the destructor keeps a logger that ends with its test function from
    // seeing the closes of later tests.
    ~Schliessprotokoll() override { qApp->removeEventFilter(this); }

protected:
    // Only top-level widgets whose object name starts with "Form" are logged, so closes of message
    // boxes and child controls stay out of the list.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Close && objekt->isWidgetType() &&
            static_cast<QWidget*>(objekt)->isWindow() &&
            objekt->objectName().startsWith(QLatin1String("Form")))
            reihenfolge << objekt->objectName();
        // Returning false only watches the event; the window still receives and handles its close.
        return false;
    }
};

} // namespace

class TestHilfsbefehle : public QObject {
    Q_OBJECT

    Testdienste dienste;
    // Built fresh in init and torn down in cleanup, so each test function starts with a new main
    // window and no information windows.
    std::unique_ptr<Form1> form;

    QPushButton* knopf(const char* name) const {
        return element<QPushButton>(form.get(), QLatin1String(name));
    }
    // The text field that init types "120" into; several tests read it back to show that a command
    // left the user's entry untouched.
    QLineEdit* behaelter() const { return element<QLineEdit>(form.get(), "tfBehälter"); }
    void klicke(const QString& name) { klickeSichtbar(form.get(), name); }
    // The global qualifier calls the free helper of the same name rather than this member, which
    // would call itself.
    QWidget* infofenster(const QString& name) const { return ::infofenster(*form, name); }
    // Opens both information windows through their buttons and goes back to
    // the main window.
    void oeffneBeide() {
        QTest::mouseClick(knopf("Command4"), Qt::LeftButton);
        QTest::mouseClick(knopf("Command5"), Qt::LeftButton);
        // Both windows must exist before the exposure waits, since a null pointer there would not
        // be a meaningful wait.
        QVERIFY(form->form2() && form->form3());
        QVERIFY(QTest::qWaitForWindowExposed(form->form2()));
        QVERIFY(QTest::qWaitForWindowExposed(form->form3()));
        // Later clicks and key presses in a test are meant for the main window, so it is made
        // active again after the two information windows took focus.
        aktiviereHauptfenster();
    }
    void aktiviereHauptfenster() { QVERIFY(aktiviere(form.get())); }

private slots:
    void init() {
        // Fresh services for every test, so calls recorded by the launcher or printer in one test
        // never show up in the next.
        dienste = Testdienste{};
        // A QVERIFY failure here returns from init, and QtTest then skips the test function.
        QVERIFY(oeffneHauptfenster(form, dienste.dienste(), DeutschesFormat));
        // Something typed, to see that the commands leave it alone.
        QTest::keyClicks(behaelter(), QStringLiteral("120"));
    }
    void cleanup() {
        schliesseHauptfenster(form);
        pruefeAufgeraeumt();
    }

    // ---- Information windows ------------------------------------------------

    void infoButtonShowsOneWindow_data() {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("titel");
        QTest::newRow("Impressum") << "Command4"
                                   << "Form2"
                                   << "Impressum";
        QTest::newRow("Info Korvex") << "Command5"
                                     << "Form3"
                                     << "Info - Mischgerät Korvex";
    }
    void infoButtonShowsOneWindow() {
        QFETCH(QString, befehl);
        QFETCH(QString, fenster);
        QFETCH(QString, titel);

        QTest::mouseClick(knopf(qPrintable(befehl)), Qt::LeftButton);
        // Held as QPointer so that a destroyed window reads as null instead of dangling.
        QPointer<QWidget> erstes = infofenster(fenster);
        QVERIFY(erstes);
        QVERIFY(QTest::qWaitForWindowActive(erstes));
        QCOMPARE(erstes->windowTitle(), titel);
        // Without a parent the information window is a window of its own and does not close along
        // with the main window.
        QCOMPARE(erstes->parentWidget(), nullptr);
        QVERIFY(!erstes->isModal());
        // At opening, the window's close button holds the keyboard focus.
        QCOMPARE(QApplication::focusWidget(), erstes->findChild<QWidget*>("Command1"));

        // Back in the main window, the same button shows the same window again.
        aktiviereHauptfenster();
        QTest::mouseClick(knopf(qPrintable(befehl)), Qt::LeftButton);
        // The second click must hand back the very same object, not build a new window.
        QCOMPARE(infofenster(fenster), erstes.data());
        // QTRY because activating a window goes through the window system and may arrive after the
        // click returns.
        QTRY_COMPARE(QApplication::activeWindow(), erstes.data());
        // Exactly one widget by that name shows that no second copy was built and left hidden.
        QCOMPARE(fensterMitNamen(fenster), 1);
        QCOMPARE(behaelter()->text(), QStringLiteral("120"));
    }

    void minimisedInfoWindowComesBack_data() { infoButtonShowsOneWindow_data(); }
    void minimisedInfoWindowComesBack() {
        QFETCH(QString, befehl);
        QFETCH(QString, fenster);

        QTest::mouseClick(knopf(qPrintable(befehl)), Qt::LeftButton);
        QPointer<QWidget> info = infofenster(fenster);
        QVERIFY(QTest::qWaitForWindowActive(info));
        // Minimised from code, so the test does not depend on the window having a minimise button.
        info->showMinimized();
        QTRY_VERIFY(info->isMinimized());
        aktiviereHauptfenster();

        QTest::mouseClick(knopf(qPrintable(befehl)), Qt::LeftButton);
        QCOMPARE(infofenster(fenster), info.data());
        // The button has to restore the window as well as raise it, else it would stay on the task
        // bar out of sight.
        QTRY_VERIFY(!info->isMinimized());
        QVERIFY(info->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), info.data());
        QCOMPARE(QApplication::focusWidget(), info->findChild<QWidget*>("Command1"));
        QCOMPARE(fensterMitNamen(fenster), 1);
    }

    void closedInfoWindowIsBuiltAgain_data() { infoButtonShowsOneWindow_data(); }
    void closedInfoWindowIsBuiltAgain() {
        QFETCH(QString, befehl);
        QFETCH(QString, fenster);

        QTest::mouseClick(knopf(qPrintable(befehl)), Qt::LeftButton);
        QPointer<QWidget> altes = infofenster(fenster);
        QVERIFY(QTest::qWaitForWindowActive(altes));
        // Something that would show if the old window came back.
        altes->findChild<QWidget*>("Command1")->move(0, 0);
        QTest::mouseClick(altes->findChild<QWidget*>("Command1"), Qt::LeftButton);
        // The pointer becomes null only once the old window object is actually destroyed, which
        // may happen after the click has returned.
        QTRY_VERIFY(altes.isNull());
        QCOMPARE(infofenster(fenster), nullptr);

        QTest::mouseClick(knopf(qPrintable(befehl)), Qt::LeftButton);
        QWidget* neues = infofenster(fenster);
        QVERIFY(neues);
        QVERIFY(QTest::qWaitForWindowActive(neues));
        // A window built afresh from its layout has the button at its designed place, not at the
        // marked (0, 0).
        QVERIFY(neues->findChild<QWidget*>("Command1")->pos() != QPoint(0, 0));
        QCOMPARE(QApplication::focusWidget(), neues->findChild<QWidget*>("Command1"));
        QCOMPARE(fensterMitNamen(fenster), 1);
    }

    void closingOneWindowLeavesTheOthers_data() {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<bool>("titelleiste"); // else its "Schließen" button
        QTest::addColumn<QStringList>("bleiben");
        // Closing the main window through its title bar leaves both information windows open,
        // since they are not its children.
        QTest::newRow("Form1 title bar") << "Form1" << true << QStringList{"Form2", "Form3"};
        QTest::newRow("Form2 Schließen") << "Form2" << false << QStringList{"Form1", "Form3"};
        QTest::newRow("Form2 title bar") << "Form2" << true << QStringList{"Form1", "Form3"};
        QTest::newRow("Form3 Schließen") << "Form3" << false << QStringList{"Form1", "Form2"};
        QTest::newRow("Form3 title bar") << "Form3" << true << QStringList{"Form1", "Form2"};
    }
    void closingOneWindowLeavesTheOthers() {
        QFETCH(QString, fenster);
        QFETCH(bool, titelleiste);
        QFETCH(QStringList, bleiben);
        Meldungsbeantworter boxen; // closing asks nothing
        oeffneBeide();
        QCOMPARE(sichtbareFenster(), (QStringList{"Form1", "Form2", "Form3"}));

        // Form1 is the main window itself; the other two are looked up among the open information
        // windows.
        QWidget* w = fenster == QLatin1String("Form1") ? form.get() : infofenster(fenster);
        if (titelleiste)
            w->close();
        else
            QTest::mouseClick(w->findChild<QWidget*>("Command1"), Qt::LeftButton);

        QTRY_COMPARE(sichtbareFenster(), bleiben);
        QCOMPARE(behaelter()->text(), QStringLiteral("120"));
        // The stored exit answer stays 0, so closing a window does not go through the exit
        // question.
        QCOMPARE(form->rechenwerte().Beendenantwort, 0.0f);
    }

    // ---- Web links ----------------------------------------------------------

    void clickStartsCommandLine_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QList<Aufruf>>("aufrufe");
        // A click on the logo or on the product guide button records exactly one launcher call;
        // the device photo records none.
        QTest::newRow("logo: home page") << "Image1" << QList<Aufruf>{{HomepageBefehl, 2}};
        QTest::newRow("Produktführer") << "Command8" << QList<Aufruf>{{ProduktfuehrerBefehl, 2}};
        QTest::newRow("device photo: nothing") << "Image5" << QList<Aufruf>{};
    }
    void clickStartsCommandLine() {
        QFETCH(QString, element);
        QFETCH(QList<Aufruf>, aufrufe);
        Meldungsbeantworter boxen; // none expected

        klicke(element);

        // Compared as whole lists, so any extra or repeated call also fails the test.
        QCOMPARE(dienste.starter->aufrufe, aufrufe);
        QCOMPARE(sichtbareFenster(), QStringList{"Form1"});
        QCOMPARE(behaelter()->text(), QStringLiteral("120"));
    }

    void failedLaunchTellsAddressAndGoesOn_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("adresse");
        QTest::newRow("logo") << "Image1"
                              << "http://www.velmar.example";
        QTest::newRow("Produktführer")
            << "Command8"
            << "http://epaper.velmar-medien.example/epaper/velmar/produktfuehrer";
    }
    void failedLaunchTellsAddressAndGoesOn() {
        QFETCH(QString, element);
        QFETCH(QString, adresse);
        // Makes the recording launcher report failure, which is the path that shows the message
        // box.
        dienste.starter->gelingt = false;
        Meldungsbeantworter boxen;
        // The single Ok answer is the one the failure message needs; the address the user is told
        // comes from the row's data.
        boxen.erwarte(QMessageBox::Ok);

        klicke(element);

        QCOMPARE(boxen.gesehen().size(), 1);
        QCOMPARE(boxen.gesehen().first().text,
                 QStringLiteral("Die Internetseite konnte nicht geöffnet werden. Bitte öffnen Sie "
                                "die Adresse %1 von Hand in Ihrem Browser.")
                     .arg(adresse));
        QCOMPARE(boxen.gesehen().first().titel, QStringLiteral("Dosalix"));
        QCOMPARE(boxen.gesehen().first().icon, QMessageBox::NoIcon);
        QVERIFY(form->isVisible());
        QCOMPARE(behaelter()->text(), QStringLiteral("120"));
    }

    // ---- Printing -----------------------------------------------------------

    void printPrintsMainWindowOrTellsWhyNot_data() {
        QTest::addColumn<QString>("fehler"); // empty: printed
        QTest::newRow("printed") << QString();
        QTest::newRow("refused") << QStringLiteral("Der Drucker hat den Druckauftrag abgelehnt.");
    }
    void printPrintsMainWindowOrTellsWhyNot() {
        QFETCH(QString, fehler);
        // An empty error leaves the recording printer succeeding; otherwise its error text is the
        // one the user must see.
        if (!fehler.isEmpty())
            dienste.drucker->fehler = fehler;
        Meldungsbeantworter boxen;
        if (!fehler.isEmpty())
            boxen.erwarte(QMessageBox::Ok);
        // The size is taken beforehand to show that printing leaves the window at its own size
        // afterwards.
        const QSize vorher = form->size();

        QTest::mouseClick(knopf("Command7"), Qt::LeftButton);

        // The printer is called once whether it fails or not, and it is handed the main window
        // itself.
        QCOMPARE(dienste.drucker->gedruckt.size(), 1);
        QCOMPARE(dienste.drucker->gedruckt.first().data(), static_cast<QWidget*>(form.get()));
        // A box appears only when the printer reported an error, and then its text is that error
        // word for word.
        QCOMPARE(boxen.gesehen().size(), fehler.isEmpty() ? 0 : 1);
        if (!fehler.isEmpty()) {
            QCOMPARE(boxen.gesehen().first().text, fehler);
            QCOMPARE(boxen.gesehen().first().titel, QStringLiteral("Dosalix"));
        }
        QCOMPARE(form->size(), vorher);
        QCOMPARE(behaelter()->text(), QStringLiteral("120"));
        QCOMPARE(sichtbareFenster(), QStringList{"Form1"});
    }

    // ---- Exit ---------------------------------------------------------------

    void exitAsksAndActsOnAnswer_data() {
        QTest::addColumn<QString>("weg"); // how the user meets the box
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("infoOffen");
        // Three ways of meeting the box times two answers times with or without information
        // windows gives twelve rows.
        for (const char* weg : {"click", "Escape first", "close button first"}) {
            for (bool infoOffen : {true, false}) {
                const char* offen = infoOffen ? "with info windows" : "alone";
                QTest::addRow("%s, Ja, %s", weg, offen)
                    << QString::fromLatin1(weg) << int(QMessageBox::Yes) << infoOffen;
                QTest::addRow("%s, Nein, %s", weg, offen)
                    << QString::fromLatin1(weg) << int(QMessageBox::No) << infoOffen;
            }
        }
    }
    void exitAsksAndActsOnAnswer() {
        QFETCH(QString, weg);
        QFETCH(int, antwort);
        QFETCH(bool, infoOffen);
        // The answer travels through the data table as int and is turned back into a button value
        // here.
        const auto knopfAntwort = QMessageBox::StandardButton(antwort);
        if (infoOffen)
            oeffneBeide();
        const QStringList vorher = sichtbareFenster();
        // Set up after the information windows are open and before the click, so it records only
        // the closes the exit command causes.
        Schliessprotokoll protokoll;
        Meldungsbeantworter boxen;
        if (weg == QLatin1String("Escape first"))
            boxen.erwarteTaste(Qt::Key_Escape, knopfAntwort);
        else if (weg == QLatin1String("close button first"))
            boxen.erwarteSchliessen(knopfAntwort);
        else
            boxen.erwarte(knopfAntwort);

        QTest::mouseClick(knopf("Command3"), Qt::LeftButton);

        // Exactly one question, whichever way the user met it.
        QCOMPARE(boxen.gesehen().size(), 1);
        const GeseheneMeldung& box = boxen.gesehen().first();
        QCOMPARE(box.text, QStringLiteral("Wirklich beenden ?"));
        QCOMPARE(box.titel, QStringLiteral("Beenden ?"));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.knoepfe,
                 (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No}));
        QCOMPARE(box.standardknopf, QMessageBox::Yes);
        // After Escape or a press on the box's close button, the question stayed open and was then
        // answered; a direct click has nothing to check here.
        if (weg != QLatin1String("click"))
            QCOMPARE(boxen.bliebOffen(), QList<bool>{true});

        if (knopfAntwort == QMessageBox::Yes) {
            // After Yes the stored exit answer is 6.0, after No it is 7.0.
            QCOMPARE(form->rechenwerte().Beendenantwort, 6.0f);
            QTRY_VERIFY(sichtbareFenster().isEmpty());
            // With information windows open they close first, device window before imprint, and
            // the main window last.
            const QStringList reihenfolge =
                infoOffen ? QStringList{"Form3", "Form2", "Form1"} : QStringList{"Form1"};
            QCOMPARE(protokoll.reihenfolge, reihenfolge);
            // Closing a window that was not open does not create it.
            QTRY_COMPARE(fensterMitNamen("Form2") + fensterMitNamen("Form3"), 0);
        } else {
            QCOMPARE(form->rechenwerte().Beendenantwort, 7.0f);
            // After No every window that was visible before is still visible, and none received a
            // close event.
            QCOMPARE(sichtbareFenster(), vorher);
            QVERIFY(protokoll.reihenfolge.isEmpty());
            QCOMPARE(behaelter()->text(), QStringLiteral("120"));
        }
    }

    void exitYesEndsProgram() {
        // The event loop of the program ends through the exit command itself,
        // not because its last window closed.
        QApplication::setQuitOnLastWindowClosed(false);
        // The scope guard puts the setting back even when a QCOMPARE below returns early from the
        // test.
        const auto zurueck = qScopeGuard([] { QApplication::setQuitOnLastWindowClosed(true); });
        Meldungsbeantworter boxen;
        boxen.erwarte(QMessageBox::Yes);
        oeffneBeide();
        // A zero timer makes the click happen inside the event loop that exec runs, so the exit
        // command has a loop to end.
        QTimer::singleShot(0, form.get(),
                           [this] { QTest::mouseClick(knopf("Command3"), Qt::LeftButton); });
        // Should the command not end the program, this ends the loop with 1.
        QTimer wachhund;
        wachhund.setSingleShot(true);
        // If the exit command never ends the loop, the watchdog ends it after 30000 ms with code
        // 1, and the comparison below fails instead of the test hanging.
        connect(&wachhund, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        wachhund.start(30000);

        // A return value of 0 means the loop ended through the exit command, not through the
        // watchdog.
        QCOMPARE(QApplication::exec(), 0);

        QCOMPARE(form->rechenwerte().Beendenantwort, 6.0f);
        QTRY_VERIFY(sichtbareFenster().isEmpty());
    }
};

// QTEST_MAIN creates the QApplication that the windows, the message boxes and the exec call above
// all need.
QTEST_MAIN(TestHilfsbefehle)
#include "tst_hilfsbefehle.moc"
