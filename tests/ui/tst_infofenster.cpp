// The imprint window and the device information window, opened as the user
// opens them: through their buttons on the main window, started by the
// program's start-up. Built from their layouts, keyboard and mouse as a user
// drives them, the web links through a recording launcher, and real message
// boxes answered by the test.
#include "meldungsbeantworter.h"
#include "steuerelemente.h"
#include "testfenster.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using dosalix::ui::Bild;
using dosalix::ui::Form1;
using dosalix::ui::Rechteck;

namespace {

// The colour expected on the labels flagged green in the layout table.
const QColor Gruen(0, 128, 0);

} // namespace

class TestInfofenster : public QObject {
    Q_OBJECT

    Testdienste dienste;
    std::unique_ptr<Form1> hauptfenster;
    // QPointer, so tests can wait for it to become null once the window is destroyed.
    QPointer<QWidget> fenster;

    // Starts the program's main window and clicks its button for the window
    // ("Impressum", "Info Korvex"); true when the window came up active.
    [[nodiscard]] bool oeffne(const QString& name) {
        if (!oeffneHauptfenster(hauptfenster, dienste.dienste(), DeutschesFormat))
            return false;
        // Any name other than Form2 clicks the device information button.
        const QString knopf = name == QLatin1String("Form2") ? QStringLiteral("Command4")
                                                             : QStringLiteral("Command5");
        QTest::mouseClick(element<QPushButton>(hauptfenster.get(), knopf), Qt::LeftButton);
        fenster = infofenster(*hauptfenster, name);
        // False as well when the button built no window, so callers need only one QVERIFY.
        return fenster && QTest::qWaitForWindowActive(fenster);
    }
    // Looks up a control by object name in the open information window; the type defaults to
    // QWidget for plain comparisons.
    template <class T = QWidget> T* el(const QString& name) const {
        return element<T>(fenster, name);
    }
    void klicke(const QString& name) { klickeSichtbar(fenster, name); }
    // The "form" column that most data tables here start with.
    static void fensterspalte() { QTest::addColumn<QString>("form"); }

private slots:
    void init() {
        dienste = Testdienste{};
        // A window left visible by the previous test would fail here rather than confuse this one.
        QVERIFY(sichtbareFenster().isEmpty());
    }
    void cleanup() {
        schliesseHauptfenster(hauptfenster);
        pruefeAufgeraeumt();
    }

    // ---- Building ------------------------------------------------------

    void windowHasTitleFixedFrameAndIcon_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("titel");
        // Twips divided by 15: 6105 / 15 = 407 and 3330 / 15 = 222; 8940 / 15 = 596 and 5850 / 15
        // = 390.
        QTest::addColumn<QSize>("client"); // 6105 x 3330 and 8940 x 5850 twips
        QTest::newRow("Form2") << "Form2"
                               << "Impressum" << QSize(407, 222);
        QTest::newRow("Form3") << "Form3"
                               << "Info - Mischgerät Korvex" << QSize(596, 390);
    }
    void windowHasTitleFixedFrameAndIcon() {
        QFETCH(QString, form);
        QFETCH(QString, titel);
        QFETCH(QSize, client);

        QVERIFY(oeffne(form));
        QWidget* w = fenster;

        QCOMPARE(w->objectName(), form);
        QCOMPARE(w->windowTitle(), titel);
        QCOMPARE(w->size(), client);
        // With minimum and maximum both equal to the size, the user cannot resize the window.
        QCOMPARE(w->minimumSize(), client);
        QCOMPARE(w->maximumSize(), client);
        QVERIFY(w->isWindow());
        QCOMPARE(w->parentWidget(), nullptr);
        // This attribute makes a close destroy the window, which the tests waiting for a null
        // pointer rely on.
        QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!w->windowIcon().isNull());
        // The icon must offer a 32 x 32 picture.
        QVERIFY(w->windowIcon().availableSizes().contains(QSize(32, 32)));
    }

    void controlsAreBuiltFromLayout_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("art");
        QTest::addColumn<QRect>("geometrie"); // twips / 15
        QTest::addColumn<QString>("text");
        // Each pixel size is the point size times 4/3: 8.25 gives 11, 9.75 gives 13, 48 gives 64.
        QTest::addColumn<int>("pixel"); // 8.25 pt: 11 px, 9.75 pt: 13 px, 48 pt: 64 px
        QTest::addColumn<bool>("fett");
        QTest::addColumn<bool>("unterstrichen");
        QTest::addColumn<bool>("gruen");
        QTest::addColumn<QString>("tooltip");
        const QString logoTipp =
            QStringLiteral("Für mehr Details zu unseren Produkten, bitte auf das Logo klicken.");
        // The defaults describe the most common control: no text, 11 px, not bold, not underlined,
        // not green, no tooltip.
        const auto zeile = [](const char* form, const char* name, const char* art, QRect g,
                              const char* text = "", int pixel = 11, bool fett = false,
                              bool unterstrichen = false, bool gruen = false,
                              const QString& tooltip = {}) {
            // Form and kind are ASCII and read as Latin-1; name and text go through UTF-8 because
            // the texts hold umlauts and ß.
            QTest::addRow("%s %s", form, name)
                << QString::fromLatin1(form) << QString::fromUtf8(name) << QString::fromLatin1(art)
                << g << QString::fromUtf8(text) << pixel << fett << unterstrichen << gruen
                << tooltip;
        };
        zeile("Form2", "Command1", "Knopf", {312, 176, 73, 25}, "Schließen", 11, true);
        zeile("Form2", "Image1", "Bild", {320, 16, 73, 73}, "", 11, false, false, false, logoTipp);
        zeile("Form2", "Label8", "Beschriftung", {32, 184, 49, 17}, "Internet:");
        zeile("Form2", "Label7", "Beschriftung", {80, 184, 169, 17}, "www.velmar.example", 11,
              false, false, true);
        zeile("Form2", "Label6", "Beschriftung", {32, 168, 217, 17},
              "Mail:         info@velmar.example");
        zeile("Form2", "Label5", "Beschriftung", {32, 152, 217, 17},
              "Telefax: 0711 / 555 01 23-99");
        zeile("Form2", "Label4", "Beschriftung", {32, 136, 217, 17}, "Telefon: 0711 / 555 01 23-0");
        zeile("Form2", "Label3", "Beschriftung", {32, 120, 217, 17}, "D-73728 Esslingen");
        zeile("Form2", "Label2", "Beschriftung", {32, 104, 217, 17}, "Industriestraße 12");
        zeile("Form2", "Label1", "Beschriftung", {32, 88, 217, 17},
              "Velmar Kühlschmiertechnik GmbH");
        zeile("Form2", "Image4", "Bild", {8, 32, 294, 50});
        zeile("Form2", "Shape1", "Rechteck", {0, 0, 409, 225});

        zeile("Form3", "Command1", "Knopf", {424, 352, 161, 25}, "Schließen", 11, true);
        zeile("Form3", "Label2(5)", "Beschriftung", {424, 312, 169, 17},
              "- Automatische Abschaltung", 13);
        zeile("Form3", "Image1", "Bild", {440, 16, 139, 121}, "", 11, false, false, false,
              logoTipp);
        zeile("Form3", "Label2(4)", "Beschriftung", {424, 288, 153, 17},
              "- Flexible Schlauchlängen", 13);
        zeile("Form3", "Label2(3)", "Beschriftung", {424, 264, 153, 17}, "- Erkennt leere Gebinde",
              13);
        zeile("Form3", "Label2(2)", "Beschriftung", {424, 216, 145, 17}, "- Vollelektronisch", 13);
        zeile("Form3", "Label2(1)", "Beschriftung", {424, 240, 153, 17}, "- Exaktes Mischergebnis",
              13);
        zeile("Form3", "Label2(0)", "Beschriftung", {424, 160, 161, 65},
              "Mischgerät zum Anmischen von Kühlschmierstoffen:", 13, true);
        zeile("Form3", "Label1", "Beschriftung", {24, 8, 305, 89}, "Korvex 3", 64, true, true, true,
              QStringLiteral("Für mehr Details zum Korvex bitte auf das Bild klicken!"));
        zeile("Form3", "Image3", "Bild", {8, 96, 399, 280}, "", 11, false, false, false,
              QStringLiteral("Das Mischgerät Korvex: Klicken um zur Herstellerseite zu gelangen."));
        // The origin at (-16, -8) and the size 617 x 425 reach to 601 and 417, past the 596 x 390
        // window on every side.
        zeile("Form3", "Shape1", "Rechteck", {-16, -8, 617, 425});
    }
    void controlsAreBuiltFromLayout() {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(QString, art);
        QFETCH(QRect, geometrie);
        QFETCH(QString, text);
        QFETCH(int, pixel);
        QFETCH(bool, fett);
        QFETCH(bool, unterstrichen);
        QFETCH(bool, gruen);
        QFETCH(QString, tooltip);

        QVERIFY(oeffne(form));
        // findChildren searches all descendants, so a count of one also shows that the name is not
        // used twice at any depth.
        const QList<QWidget*> gefunden = fenster->findChildren<QWidget*>(name);
        QCOMPARE(gefunden.size(), 1);
        QWidget* w = gefunden.first();
        QCOMPARE(w->parentWidget(), fenster.data());
        // Each kind from the table must be the matching class; any kind not named here is checked
        // as Rechteck.
        if (art == QLatin1String("Knopf"))
            QVERIFY(qobject_cast<QPushButton*>(w));
        else if (art == QLatin1String("Beschriftung"))
            QVERIFY(qobject_cast<QLabel*>(w));
        else if (art == QLatin1String("Bild"))
            QVERIFY(qobject_cast<Bild*>(w));
        else
            QVERIFY(dynamic_cast<Rechteck*>(w));
        QCOMPARE(w->geometry(), geometrie);
        QCOMPARE(w->toolTip(), tooltip);
        QVERIFY(w->isVisible());

        if (auto* knopf = qobject_cast<QPushButton*>(w))
            QCOMPARE(knopf->text(), text); // no access key
        if (auto* label = qobject_cast<QLabel*>(w)) {
            QCOMPARE(label->text(), text);
            QVERIFY(label->alignment() & Qt::AlignLeft);
            QCOMPARE(label->frameShape(), QFrame::NoFrame);
            QVERIFY(label->wordWrap());
            // Labels that are not green must carry the application's button text colour as their
            // text colour.
            const QColor erwartet =
                gruen ? Gruen : QApplication::palette().color(QPalette::ButtonText);
            QCOMPARE(label->palette().color(QPalette::WindowText), erwartet);
        }
        // Font checks are made only for controls with text; pictures and the rectangle keep the
        // default row values.
        if (!text.isEmpty()) {
            QCOMPARE(w->font().pixelSize(), pixel);
            QCOMPARE(w->font().bold(), fett);
            QCOMPARE(w->font().underline(), unterstrichen);
            // QFontInfo reports the family actually matched, so this fails when the bundled font
            // was not loaded and a fallback was used.
            QCOMPARE(QFontInfo(w->font()).family(), QStringLiteral("Dosalix Tahoma"));
        }
    }

    void controlsLieFromFrontToBackAsDesigned_data() {
        fensterspalte();
        QTest::addColumn<QStringList>("vornNachHinten");
        QTest::newRow("Form2") << "Form2" << QStringList{"Command1", "Image1", "Label8", "Label7",
                                                         "Label6",   "Label5", "Label4", "Label3",
                                                         "Label2",   "Label1", "Image4", "Shape1"};
        QTest::newRow("Form3") << "Form3"
                               << QStringList{"Command1",  "Label2(5)", "Image1",    "Label2(4)",
                                              "Label2(3)", "Label2(2)", "Label2(1)", "Label2(0)",
                                              "Label1",    "Image3",    "Shape1"};
    }
    void controlsLieFromFrontToBackAsDesigned() {
        QFETCH(QString, form);
        QFETCH(QStringList, vornNachHinten);

        QVERIFY(oeffne(form));
        // Child widgets are stacked in the order of children(): the last on top.
        QStringList reihenfolge;
        // Prepending reverses children(), so the first entry is the control on top.
        for (QObject* kind : fenster->children())
            if (kind->isWidgetType())
                reihenfolge.prepend(kind->objectName());
        QCOMPARE(reihenfolge, vornNachHinten);
    }

    void windowLooksWhiteBehindItsControls_data() {
        fensterspalte();
        QTest::addColumn<QPoint>("stelle");
        QTest::addColumn<bool>("rand"); // the white rectangle's border line, else white
        // A transparent corner of the heading picture, and free space.
        QTest::newRow("Form2 heading corner") << "Form2" << QPoint(8 + 292, 32 + 1) << false;
        QTest::newRow("Form2 free space") << "Form2" << QPoint(380, 120) << false;
        // Only the top and left border lines of the rectangle fall inside.
        QTest::newRow("Form2 left edge") << "Form2" << QPoint(0, 120) << true;
        QTest::newRow("Form2 top edge") << "Form2" << QPoint(380, 0) << true;
        QTest::newRow("Form2 right edge") << "Form2" << QPoint(406, 120) << false;
        QTest::newRow("Form2 bottom edge") << "Form2" << QPoint(380, 221) << false;
        // The rectangle reaches beyond all four edges.
        QTest::newRow("Form3 free space") << "Form3" << QPoint(590, 150) << false;
        QTest::newRow("Form3 left edge") << "Form3" << QPoint(0, 5) << false;
        QTest::newRow("Form3 top edge") << "Form3" << QPoint(590, 0) << false;
        QTest::newRow("Form3 right edge") << "Form3" << QPoint(595, 150) << false;
        QTest::newRow("Form3 bottom edge") << "Form3" << QPoint(590, 389) << false;
    }
    void windowLooksWhiteBehindItsControls() {
        QFETCH(QString, form);
        QFETCH(QPoint, stelle);
        QFETCH(bool, rand);

        QVERIFY(oeffne(form));
        // grab renders the window and its children off screen, so the pixels do not depend on
        // other windows overlapping it.
        const QImage bild = fenster->grab().toImage();
        const QColor erwartet =
            rand ? fenster->palette().color(QPalette::WindowText) : QColor(Qt::white);
        QCOMPARE(QColor(bild.pixel(stelle)), erwartet);
    }

    // ---- Keyboard -------------------------------------------------------

    void onlyCloseButtonTakesFocusAndHasItAtOpening_data() {
        windowHasTitleFixedFrameAndIcon_data();
    }
    void onlyCloseButtonTakesFocusAndHasItAtOpening() {
        QFETCH(QString, form);

        QVERIFY(oeffne(form));
        // The close button has the focus as soon as the window opens, with nothing clicked.
        QCOMPARE(QApplication::focusWidget(), el("Command1"));
        for (QWidget* w : fenster->findChildren<QWidget*>())
            if (w->objectName() != QLatin1String("Command1"))
                QVERIFY2(w->focusPolicy() == Qt::NoFocus, qPrintable(w->objectName()));
        // Tab finds nothing else to go to.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), el("Command1"));
    }

    void keyOnFocusedCloseButtonClosesWindow_data() {
        fensterspalte();
        QTest::addColumn<int>("taste");
        for (const char* form : {"Form2", "Form3"}) {
            QTest::addRow("%s Return", form) << form << int(Qt::Key_Return);
            QTest::addRow("%s Enter", form) << form << int(Qt::Key_Enter);
            QTest::addRow("%s Space", form) << form << int(Qt::Key_Space);
        }
    }
    void keyOnFocusedCloseButtonClosesWindow() {
        QFETCH(QString, form);
        QFETCH(int, taste);

        QVERIFY(oeffne(form));
        // The key travels through the data table as int and is turned back into a key code here.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(taste));
        QTRY_VERIFY(fenster.isNull());
    }

    void escapeDoesNotCloseWindow_data() { windowHasTitleFixedFrameAndIcon_data(); }
    void escapeDoesNotCloseWindow() {
        QFETCH(QString, form);

        QVERIFY(oeffne(form));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Gives any close that Escape might have caused a chance to run before the check.
        QApplication::processEvents();
        // The pointer is tested first, since a deleted window would leave it null.
        QVERIFY(fenster && fenster->isVisible());
    }

    // ---- Mouse ----------------------------------------------------------

    void closeButtonAndTitleBarCloseDestroyWindow_data() {
        fensterspalte();
        QTest::addColumn<bool>("titelleiste");
        QTest::newRow("Form2 Schließen") << "Form2" << false;
        QTest::newRow("Form2 title bar") << "Form2" << true;
        QTest::newRow("Form3 Schließen") << "Form3" << false;
        QTest::newRow("Form3 title bar") << "Form3" << true;
    }
    void closeButtonAndTitleBarCloseDestroyWindow() {
        QFETCH(QString, form);
        QFETCH(bool, titelleiste);

        QVERIFY(oeffne(form));
        if (titelleiste)
            fenster->close();
        else
            QTest::mouseClick(el("Command1"), Qt::LeftButton);
        QTRY_VERIFY(fenster.isNull());
        QVERIFY(dienste.starter->aufrufe.isEmpty());
    }

    // Every window carries the one icon, made once: Qt caches the sizes the
    // window system asks of an icon under the icon's picture, and a picture of
    // its own for every window opened would add to that cache all day long.
    void reopenedWindowCarriesTheOneIcon_data() { windowHasTitleFixedFrameAndIcon_data(); }
    void reopenedWindowCarriesTheOneIcon() {
        QFETCH(QString, form);

        QVERIFY(oeffne(form));
        // Equal cache keys show that the information window and the main window carry the same
        // icon data, not copies of it.
        const qint64 symbol = fenster->windowIcon().cacheKey();
        QCOMPARE(hauptfenster->windowIcon().cacheKey(), symbol);
        QTest::mouseClick(el("Command1"), Qt::LeftButton);
        QTRY_VERIFY(fenster.isNull());

        // The window is opened again after the first one was destroyed, and the new window must
        // still carry the same icon.
        QVERIFY(oeffne(form));
        QCOMPARE(fenster->windowIcon().cacheKey(), symbol);
    }

    void clickOpensHomePage_data() {
        fensterspalte();
        QTest::addColumn<QString>("element");
        QTest::newRow("Form2 logo") << "Form2"
                                    << "Image1";
        QTest::newRow("Form2 web address") << "Form2"
                                           << "Label7";
        QTest::newRow("Form3 logo") << "Form3"
                                    << "Image1";
    }
    void clickOpensHomePage() {
        QFETCH(QString, form);
        QFETCH(QString, element);
        Meldungsbeantworter boxen; // none expected

        QVERIFY(oeffne(form));
        klicke(element);

        // One launcher call with the home page command, whichever of the three controls was
        // clicked.
        QCOMPARE(dienste.starter->aufrufe, (QList<Aufruf>{{HomepageBefehl, 2}}));
        QVERIFY(fenster && fenster->isVisible());
    }

    void clickOnOtherControlDoesNothing_data() {
        fensterspalte();
        QTest::addColumn<QString>("element");
        for (const char* name : {"Image4", "Label1", "Label2", "Label3", "Label4", "Label5",
                                 "Label6", "Label8", "Shape1"})
            QTest::addRow("Form2 %s", name) << "Form2" << name;
        for (const char* name :
             {"Image3", "Label1", "Label2(0)", "Label2(2)", "Label2(5)", "Shape1"})
            QTest::addRow("Form3 %s", name) << "Form3" << name;
    }
    void clickOnOtherControlDoesNothing() {
        QFETCH(QString, form);
        QFETCH(QString, element);
        Meldungsbeantworter boxen; // none expected

        QVERIFY(oeffne(form));
        // The rectangle lies behind all controls, so it is clicked at a spot where no other
        // control covers it.
        if (element == QLatin1String("Shape1")) // the white ground beside the controls
            klickeBei(fenster, form == QLatin1String("Form2") ? QPoint(5, 215) : QPoint(590, 5));
        else
            klicke(element);
        // Lets any work posted by the click run before the launcher and the window are checked.
        QApplication::processEvents();

        QVERIFY(dienste.starter->aufrufe.isEmpty());
        QVERIFY(fenster && fenster->isVisible());
    }

    void failedLaunchTellsAddressAndGoesOn_data() { clickOpensHomePage_data(); }
    void failedLaunchTellsAddressAndGoesOn() {
        QFETCH(QString, form);
        QFETCH(QString, element);
        dienste.starter->gelingt = false;
        Meldungsbeantworter boxen;
        // Two Ok answers are queued, one for each of the two clicks in this test.
        boxen.erwarte(QMessageBox::Ok);
        boxen.erwarte(QMessageBox::Ok);

        QVERIFY(oeffne(form));
        klicke(element);

        // Only one box after the first click; the second queued answer is used later.
        QCOMPARE(boxen.gesehen().size(), 1);
        const GeseheneMeldung& m = boxen.gesehen().first();
        QCOMPARE(m.text, QStringLiteral("Die Internetseite konnte nicht geöffnet werden. Bitte "
                                        "öffnen Sie die Adresse http://www.velmar.example von "
                                        "Hand in Ihrem Browser."));
        QCOMPARE(m.titel, QStringLiteral("Dosalix"));
        QCOMPARE(m.icon, QMessageBox::NoIcon);
        // The failure message offers Ok as its only button.
        QCOMPARE(m.knoepfe, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        // The window stays and the next click tries again.
        QVERIFY(fenster && fenster->isVisible());
        klicke(element);
        // The second click calls the launcher again instead of remembering the failure, and shows
        // a second message.
        QCOMPARE(dienste.starter->aufrufe.size(), 2);
        QCOMPARE(boxen.gesehen().size(), 2);
    }
};

// QTEST_MAIN provides the QApplication that the windows, fonts and message boxes need.
QTEST_MAIN(TestInfofenster)
#include "tst_infofenster.moc"
