// The calculator window driven like a user would: keys, clicks, focus, and
// the real modal message boxes answered from the test.
#include "meldungsbeantworter.h"
#include "produkt.h"
#include "testfenster.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <functional>

using dosalix::Rechenwerte;
using dosalix::ui::Form1;

namespace {

// Title expected on every message box; the validation and fault tests compare each seen box's
// title with it.
const QString Titel = QStringLiteral("Dosalix");

} // namespace

// Each test slot gets a freshly opened main window from init() and has it closed and checked by
// cleanup(), so no state carries over from one test to the next. Message boxes are real and modal,
// so a test that expects one sets up a Meldungsbeantworter before the click that raises it.
class TestForm1 : public QObject {
    Q_OBJECT

    Testdienste dienste;
    // Owned here. init() fills it, cleanup() empties it, and the keypad test replaces it in
    // between with a window built for another number format.
    std::unique_ptr<Form1> form;

    // Looks a control up by object name through the element helper. T defaults to QWidget when
    // only geometry, focus or enabled state is needed.
    template <class T = QWidget> T* el(const QString& name) const {
        return element<T>(form.get(), name);
    }
    // i indexes Eingabefelder in entry order: 0 is the tank volume, 1 the refill, 2 the target
    // concentration and 3 the measured concentration, as the validation rows show.
    QLineEdit* feld(int i) const { return el<QLineEdit>(Eingabefelder[i]); }
    // Takes a plain char literal converted as Latin-1, which is enough for the ASCII button names
    // "Command1" to "Command8". A name with an umlaut would need the QString overload of el.
    QPushButton* knopf(const char* name) const { return el<QPushButton>(QLatin1String(name)); }
    QString text(const QString& name) const { return el<QLabel>(name)->text(); }
    // Object name of the widget that has keyboard focus. Most tests compare it with a control name
    // to check where Enter, Tab or a message box left the user.
    QString fokus() const { return fokusName(); }
    // Focuses the box first so the keys arrive as they would for a user. keyClicks appends to what
    // is already there, so faultLeavesNoEarlierResult clears the box before retyping it.
    void tippe(int i, const QString& text) {
        feld(i)->setFocus();
        QTest::keyClicks(feld(i), text);
    }
    // Goes through the boxes' length limit like typing does. Values longer than six characters are
    // cut unless the limit is raised first, as berechneMitMeldungen does.
    void fuelle(const QStringList& werte) { fuelleEin(form.get(), werte); }
    // Click "&Berechnen" expecting no message box.
    void berechne() { QTest::mouseClick(knopf("Command1"), Qt::LeftButton); }
    // Visible means Image1's rectangle overlaps the client area. At 10800 twips (720 px) it lies
    // beyond even the 520-px wide window, so this returns false there.
    bool image1Sichtbar() const { return el("Image1")->geometry().intersects(form->rect()); }
    // WindowText is the role a QLabel draws its caption in, so this is the colour the user sees.
    QColor farbe(const QString& name) const {
        return el<QLabel>(name)->palette().color(QPalette::WindowText);
    }
    // The three labels of the mixture as the user sees them: "9 normal",
    // "0,5 rot".
    QStringList mischungSichtbar() const {
        // Each entry is the caption plus " rot", " normal" or the colour's hex name. An empty red
        // caption therefore reads " rot", as in the reset rows.
        QStringList sichtbar;
        // "Normal" is Menge's ButtonText colour. Menge is not one of the three labels the limits
        // paint, so it serves as the reference; warningReturnsFocusAndPaintsRed compares against
        // the same colour.
        const QColor normal = el<QLabel>("Menge")->palette().color(QPalette::ButtonText);
        for (const char* n : {"Konzentration", "Konzentrat", "Wasser"}) {
            const QColor f = farbe(QLatin1String(n));
            // A colour that is neither red nor normal shows as its hex name, so a failing
            // comparison shows what the colour actually was.
            sichtbar << text(QLatin1String(n)) + (f == QColor(Qt::red) ? " rot"
                                                  : f == normal        ? " normal"
                                                                       : " " + f.name());
        }
        return sichtbar;
    }
    // Types the values, each box taking any length, and clicks "&Berechnen",
    // answering each message with OK; returns the messages' texts.
    QStringList berechneMitMeldungen(const QStringList& werte, int meldungen,
                                     std::function<void()> waehrendDerErsten = {}) {
        // Raising the limit to 100 lets long entries such as "3" followed by 38 zeros (39
        // characters) reach the window uncut.
        for (int i = 0; i < Eingabefelder.size(); ++i)
            feld(i)->setMaxLength(100);
        fuelle(werte);
        // Created before the click so the boxes opened by berechne() are answered. Each erwarte()
        // queues one expected box, answered with Ok.
        Meldungsbeantworter boxen;
        for (int i = 0; i < meldungen; ++i)
            boxen.erwarte(QMessageBox::Ok, i == 0 ? waehrendDerErsten : std::function<void()>());
        berechne();
        QStringList texte;
        // Texts are returned in the order the boxes appeared. The fault rows rely on this order
        // when a limit message comes before an overflow message.
        for (const auto& m : boxen.gesehen())
            texte << m.text;
        return texte;
    }
    // The state right after startup and after "&Löschen": narrow width, every entry and result
    // empty, nothing calculated, Command6 disabled and focus in the tank box.
    void pruefeEingabezustand() {
        // 4695 twips at 15 twips per pixel gives the 313 pixels checked on the next line.
        QCOMPARE(form->clientBreiteTwips(), 4695.0);
        QCOMPARE(form->width(), 313);
        for (int i = 0; i < Eingabefelder.size(); ++i)
            QVERIFY(feld(i)->text().isEmpty());
        for (const auto& e : Ergebnisfelder)
            QVERIFY2(text(e).isEmpty(), qPrintable(e));
        // Berechnet is 0 until a calculation succeeds and 1 afterwards (see
        // validationAcceptsNumbersByTheGrammar). Command6 is enabled only while it is 1.
        QCOMPARE(form->rechenwerte().Berechnet, 0.0f);
        QVERIFY(!knopf("Command6")->isEnabled());
        QCOMPARE(fokus(), QStringLiteral("tfBehälter"));
    }

private slots:
    // DeutschesFormat makes the decimal comma the separator, which is why expected results read
    // "18,2" and not "18.2".
    void init() { QVERIFY(oeffneHauptfenster(form, dienste.dienste(), DeutschesFormat)); }
    void cleanup() {
        schliesseHauptfenster(form);
        pruefeAufgeraeumt();
    }

    // Checks the window as opened: title, name, size, scale and logo position, then the empty
    // input state.
    void startupShowsNarrowEmptyWindow() {
        QCOMPARE(form->windowTitle(), QString::fromUtf8(dosalix::produkt::Titel));
        QCOMPARE(form->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form->size(), QSize(313, 579)); // 4695 x 8685 twips
        // Scale 1.0 here, while firstNarrowLayoutOnDesignWidth shows that a window fresh from its
        // constructor gets 4650/4695 on its first narrow layout.
        QCOMPARE(form->skaleneinheit(), 1.0);
        QCOMPARE(form->image1LinksTwips(), 3369.0);
        // 3369 twips divided by 15 is 224.6, which places Image1 at pixel 225.
        QCOMPARE(el("Image1")->x(), 225);
        // The separator line and the evaluation caption start at or beyond the right edge, so the
        // narrow window hides the whole evaluation column.
        QVERIFY(el("Line2")->x() >= form->width());
        QVERIFY(el("Label14(1)")->x() >= form->width());
        const Rechenwerte& w = form->rechenwerte();
        QCOMPARE(w.Eingabefehler, 0.0f);
        QCOMPARE(w.Beendenantwort, 0.0f);
        pruefeEingabezustand();
    }

    // Lists 49 names, one row per control.
    void everyControlExistsOnce_data() {
        QTest::addColumn<QString>("name");
        // Row names take the raw UTF-8 bytes, while the looked-up name is decoded with fromUtf8 so
        // the umlauts in the entry box names match.
        for (const char* n : {"tfBehälter",
                              "tfNachfüllmenge",
                              "tfSollkonzentration",
                              "tfIstkonzentration",
                              "Command1",
                              "Command2",
                              "Command3",
                              "Command4",
                              "Command5",
                              "Command6",
                              "Command7",
                              "Command8",
                              "Label1",
                              "Label7",
                              "Label4(0)",
                              "Label9",
                              "Label3",
                              "Label10(0)",
                              "Label5(1)",
                              "Label12(1)",
                              "Label5(0)",
                              "Label13(0)",
                              "Label14(0)",
                              "Label6(0)",
                              "Konzentration",
                              "Label11(0)",
                              "Label6(3)",
                              "Menge",
                              "Label11(1)",
                              "Label2",
                              "Label14(1)",
                              "Label4(1)",
                              "Label4(5)",
                              "Wasser",
                              "Label4(3)",
                              "Label4(2)",
                              "Label4(6)",
                              "Konzentrat",
                              "Label4(4)",
                              "Label4(7)",
                              "Label4(8)",
                              "Dauer",
                              "Label4(9)",
                              "Label4(10)",
                              "Image1",
                              "Image5",
                              "Line1(0)",
                              "Line2",
                              "Shape1"})
            QTest::newRow(n) << QString::fromUtf8(n);
    }
    void everyControlExistsOnce() {
        QFETCH(QString, name);
        // findChildren searches recursively, so a second control with the same name anywhere under
        // the form fails the row.
        QCOMPARE(form->findChildren<QWidget*>(name).size(), 1);
        // 49 direct children, the same count as the names listed. Adding or removing a control on
        // the form fails every row, even when the listed names are all still found.
        QCOMPARE(form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 49);
    }

    // Pixel rectangles are the twips of the design divided by 15.
    void controlsStandWhereDesigned_data() {
        // Each expected rectangle times 15 gives the design's twips.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rechteck");
        QTest::newRow("tfBehälter") << "tfBehälter" << QRect(16, 112, 257, 19);
        QTest::newRow("tfIstkonzentration") << "tfIstkonzentration" << QRect(16, 232, 257, 19);
        // Command1's 16, 400, 281, 25 pixels are 240, 6000, 4215, 375 twips.
        QTest::newRow("Command1") << "Command1" << QRect(16, 400, 281, 25);
        QTest::newRow("Command6") << "Command6" << QRect(104, 368, 193, 25);
        QTest::newRow("Command3") << "Command3" << QRect(16, 528, 281, 25);
        QTest::newRow("Command8") << "Command8" << QRect(104, 496, 105, 25);
        QTest::newRow("Command4") << "Command4" << QRect(216, 496, 81, 25);
        QTest::newRow("Label1") << "Label1" << QRect(16, 16, 225, 41);
        QTest::newRow("Konzentration") << "Konzentration" << QRect(160, 312, 113, 17);
        QTest::newRow("Label2") << "Label2" << QRect(216, 560, 81, 17);
        // Dauer starts at pixel 424, past the narrow width of 313 and inside the wide width of 520
        // (424 + 65 = 489), so it shows only after the evaluation.
        QTest::newRow("Dauer") << "Dauer" << QRect(424, 208, 65, 17);
        QTest::newRow("Label4(10)") << "Label4(10)" << QRect(328, 232, 185, 41);
        QTest::newRow("Image5") << "Image5" << QRect(16, 312, 80, 63);
        QTest::newRow("Line1(0)") << "Line1(0)" << QRect(16, 272, 281, 1);
        QTest::newRow("Line2") << "Line2" << QRect(320, 112, 1, 449);
        // Shape1 at 545 x 593 is larger than either window size, so it fills the background in
        // both layouts.
        QTest::newRow("Shape1") << "Shape1" << QRect(0, 0, 545, 593);
    }
    void controlsStandWhereDesigned() {
        QFETCH(QString, name);
        QFETCH(QRect, rechteck);
        // Exact comparison: any change in rounding between twips and pixels fails here.
        QCOMPARE(el(name)->geometry(), rechteck);
    }

    // A null text means "don't compare the caption". A null tooltip means "only require a
    // non-empty one". Entry boxes and images are neither QLabel nor QPushButton, so their text
    // column is not compared.
    void textsFontsAndTooltips_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixel");
        QTest::addColumn<bool>("fett");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("Label1") << "Label1"
                                << "Dosalix" << 24 << true << "";
        QTest::newRow("Label7") << "Label7"
                                << "für den Korvex 3" << 24 << true << "";
        QTest::newRow("Label4(0)") << "Label4(0)"
                                   << "Gesamtmenge Kühlschierstoffbehälter" << 11 << false << "";
        QTest::newRow("Label14(0)") << "Label14(0)"
                                    << "Einstellungsdaten für den Korvex 3" << 11 << true << "";
        QTest::newRow("Label4(8)") << "Label4(8)"
                                   << "Anmischdauer*:" << 11 << false << "";
        QTest::newRow("Label4(10)")
            << "Label4(10)"
            << "*Geplante Anmischdauer mit dem Korvex 3 bei einem durchschnittlichen "
               "Wasserfluss von ca. 1000l/h. "
            << 11 << false << "";
        QTest::newRow("Command6")
            << "Command6"
            << "&Auswertung der Berechung" << 11 << true
            << "Hier klicken um die Auswertung des Rechenvorgang zu erhalten.";
        QTest::newRow("Command7") << "Command7"
                                  << "&Drucken" << 11 << true
                                  << "Hier Klicken um die Übersicht zu drucken.";
        QTest::newRow("Command8") << "Command8"
                                  << "Produktführer" << 11 << true
                                  << "Hier klicken um den Produktführer aus dem Internet zu laden.";
        QTest::newRow("tfBehälter")
            << "tfBehälter"
            << "" << 11 << false
            << "Hier bitte das Fassungsvermögen Ihres Kühlschmierstoffbehälters eingeben.";
        QTest::newRow("Image5")
            << "Image5"
            << "" << 11 << false
            << "Das Mischgerät Korvex: Klicken um zur Herstellerseite zu gelangen.";
        // 9 pixels and not bold. Caption unchecked; the tooltip only has to exist.
        QTest::newRow("Label2") << "Label2" << QString() << 9 << false << QString();
    }
    void textsFontsAndTooltips() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, pixel);
        QFETCH(bool, fett);
        QFETCH(QString, tooltip);
        QWidget* w = el(name);
        // Labels are compared only for a non-null text. The if-initializer keeps the cast local to
        // this check.
        if (auto* l = qobject_cast<QLabel*>(w); l && !text.isNull())
            QCOMPARE(l->text(), text);
        // Buttons always compare their caption, including the "&" that marks the access key.
        if (auto* b = qobject_cast<QPushButton*>(w))
            QCOMPARE(b->text(), text);
        // pixelSize() is -1 for a font sized in points, so this also requires pixel-sized fonts.
        QCOMPARE(w->font().pixelSize(), pixel);
        QCOMPARE(w->font().bold(), fett);
        // QString() and "" differ here: "" demands that there is no tooltip, while QString()
        // demands a non-empty one.
        if (!tooltip.isNull())
            QCOMPARE(w->toolTip(), tooltip);
        else
            QVERIFY(!w->toolTip().isEmpty()); // the copyright notice in full
    }

    void drawingOrderKeepsShapeBehindAndHeaderOverLogo() {
        // For sibling widgets, the order in children() is the stacking order: a later child paints
        // over an earlier one.
        const auto kinder = form->children();
        // indexOf gives -1 for a widget that is not a direct child. That fails the position-0
        // check and makes the ">" checks against it meaningless.
        auto platz = [&](const char* name) { return kinder.indexOf(el(QString::fromUtf8(name))); };
        QCOMPARE(platz("Shape1"), 0); // behind everything
        QVERIFY(platz("Label1") > platz("Image1"));
        QVERIFY(platz("Label7") > platz("Image1"));
        QVERIFY(platz("Dauer") > platz("Label4(10)"));
        // Entry boxes and buttons must lie above Dauer, the last of the caption labels checked, so
        // no label covers them.
        for (const char* oben : {"tfBehälter", "Command1", "Command8"})
            QVERIFY(platz(oben) > platz("Dauer"));
    }

    // Types 7 characters and expects 6, the boxes' maximum length. Both entries and results align
    // to the right.
    void entryBoxesTakeSixCharactersRightAligned() {
        tippe(0, "1234567");
        QCOMPARE(feld(0)->text(), QStringLiteral("123456"));
        QVERIFY(feld(0)->alignment() & Qt::AlignRight);
        QVERIFY(el<QLabel>("Konzentration")->alignment() & Qt::AlignRight);
    }

    // Twelve Tab presses from the tank box record 13 focus stops, enough for one full round plus
    // the wrap back to the start.
    void tabOrderSkipsDisabledCommand6() {
        auto runde = [&] {
            QStringList reihenfolge;
            feld(0)->setFocus();
            for (int i = 0; i < 12; ++i) {
                reihenfolge << fokus();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            reihenfolge << fokus();
            return reihenfolge;
        };
        // Eleven stops with Command6 disabled. The 12th Tab wraps to the tank box and the last
        // recorded stop is the refill box.
        const QStringList ohne = {"tfBehälter",         "tfNachfüllmenge", "tfSollkonzentration",
                                  "tfIstkonzentration", "Command1",        "Command2",
                                  "Command7",           "Command3",        "Command5",
                                  "Command4",           "Command8",        "tfBehälter",
                                  "tfNachfüllmenge"};
        QCOMPARE(runde(), ohne);
        fuelle({"100", "20", "5", "4"});
        berechne();
        QList<QString> mit = ohne;
        // Once enabled, Command6 becomes a stop right after Command1. One more stop means 12 Tabs
        // end exactly at the tank box, so the final entry is dropped to keep 13.
        mit.insert(5, QStringLiteral("Command6"));
        mit.removeLast();
        QCOMPARE(runde(), mit);
        // Shift+Tab goes back and wraps around.
        feld(0)->setFocus();
        // Backtab from the first stop wraps to the last one, Command8.
        QTest::keyClick(feld(0), Qt::Key_Backtab);
        QCOMPARE(fokus(), QStringLiteral("Command8"));
    }

    // Enter in each empty box only hands focus on. No box and no result appear, although every box
    // is still empty.
    void enterMovesAlongTheChainWithoutValidating() {
        Meldungsbeantworter boxen; // none expected
        // Each box hands on to the next, the last to "&Berechnen".
        const QStringList kette = Eingabefelder.mid(1) << QStringLiteral("Command1");
        for (int i = 0; i < Eingabefelder.size(); ++i) {
            QTest::keyClick(feld(i), Qt::Key_Return);
            QCOMPARE(fokus(), kette[i]);
        }
        // Qt::Key_Enter is the keypad key, distinct from Key_Return; both must move on.
        QTest::keyClick(feld(1), Qt::Key_Enter); // the keypad's Enter too
        QCOMPARE(fokus(), QStringLiteral("tfSollkonzentration"));
        QVERIFY(text("Konzentration").isEmpty());
        QVERIFY(boxen.gesehen().isEmpty());
    }

    // A full round by keyboard only: four entries with Enter, Enter on Berechnen, Enter on
    // Auswertung and Enter on Löschen.
    void keyboardOnlyCycleReturnsToInput() {
        Meldungsbeantworter boxen;
        const QStringList werte = {"500", "100", "6", "4"};
        for (int i = 0; i < Eingabefelder.size(); ++i) {
            QCOMPARE(fokus(), Eingabefelder[i]);
            QTest::keyClicks(QApplication::focusWidget(), werte[i]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(fokus(), QStringLiteral("Command1"));
        QVERIFY(text("Konzentration").isEmpty());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // Berechnen
        QCOMPARE(fokus(), QStringLiteral("Command6"));
        // Konzentrat and Wasser add up to the refill amount: 14 + 86 = 100.
        QCOMPARE(text("Konzentration"), QStringLiteral("14"));
        QCOMPARE(text("Menge"), QStringLiteral("100"));
        QCOMPARE(text("Wasser"), QStringLiteral("86"));
        QCOMPARE(text("Konzentrat"), QStringLiteral("14"));
        QCOMPARE(text("Dauer"), QStringLiteral("6,2"));
        QCOMPARE(form->width(), 313);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // Auswertung
        QCOMPARE(fokus(), QStringLiteral("Command2"));
        // The evaluation widens the window to 520 pixels, that is 7800 twips; the height stays
        // 579.
        QCOMPARE(form->size(), QSize(520, 579));
        QVERIFY(image1Sichtbar());
        // 6500.77 twips divided by 15 is about 433.4, which gives pixel 433.
        QCOMPARE(el("Image1")->x(), 433); // about 6500.8 twips

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // Löschen
        // Löschen after the evaluation brings back the narrow window and the logo's starting place
        // of 3369 twips.
        pruefeEingabezustand();
        QCOMPARE(form->image1LinksTwips(), 3369.0);
        QVERIFY(boxen.gesehen().isEmpty());
    }

    // Two wide layouts in a row and two narrow ones: each call starts from where the last left
    // Image1. The second wide call ends at 10800 and pushes it out of view; the second narrow call
    // comes back to 3369 with scale 1.0.
    void layoutsMoveImage1ByTheWidthBefore() {
        form->wendeBreitesLayoutAn();
        QVERIFY(qAbs(form->image1LinksTwips() - 6500.77) < 0.01);
        form->wendeBreitesLayoutAn();
        QCOMPARE(form->image1LinksTwips(), 10800.0);
        QVERIFY(!image1Sichtbar());
        form->wendeSchmalesLayoutAn();
        QVERIFY(qAbs(form->image1LinksTwips() - 5597.06) < 0.01);
        QVERIFY(!image1Sichtbar());
        QCOMPARE(form->clientBreiteTwips(), 4695.0);
        form->wendeSchmalesLayoutAn();
        QCOMPARE(form->image1LinksTwips(), 3369.0);
        QCOMPARE(form->skaleneinheit(), 1.0);
    }

    void firstNarrowLayoutOnDesignWidth() {
        // Built directly, without oeffneHauptfenster, so it keeps the width it has straight from
        // the constructor.
        Form1 neu(dienste.dienste(), DeutschesFormat);
        QCOMPARE(neu.width(), 310); // 4650 twips as created
        neu.wendeSchmalesLayoutAn();
        // 3369 × 4650 / 4695 = 3336.71. Image1's position is scaled by the same ratio as the scale
        // unit on the next line.
        QVERIFY(qAbs(neu.image1LinksTwips() - 3336.71) < 0.01);
        QVERIFY(qAbs(neu.skaleneinheit() - 4650.0 / 4695.0) < 1e-12);
    }

    void validationReportsFirstProblem_data() {
        // Rows check that only the first problem in entry order is reported. "geleert" says
        // whether the box with the problem is emptied after the message.
        QTest::addColumn<QStringList>("eingaben");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<int>("feld");
        QTest::addColumn<bool>("geleert");
        QTest::newRow("all empty")
            << QStringList{"", "", "", ""}
            << "Bitte noch das Volumen Ihres Kühlschmierstoffbehälters eingeben!" << 0 << false;
        QTest::newRow("tank letters")
            << QStringList{"abc", "", "", ""}
            << "Bitte beim Volumen Ihres Kühlschmierstoffbehälters nur Zahlen eingeben!" << 0
            << true;
        QTest::newRow("refill empty")
            << QStringList{"100", "", "5", "4"}
            << "Bitte noch Ihre benötigte Nachfüllmenge eingeben!" << 1 << false;
        QTest::newRow("refill unit")
            << QStringList{"100", "12,5 L", "5", "4"}
            << "Bitte bei Ihre benötigte Nachfüllmenge nur Zahlen eingeben!" << 1 << true;
        // Box 2 is empty and box 3 holds a letter. The earlier box wins and box 3 keeps its "x".
        QTest::newRow("target empty before measured letters")
            << QStringList{"100", "20", "", "x"}
            << "Bitte noch Ihre benötigte Sollkonzentration eingeben!" << 2 << false;
        QTest::newRow("target percent sign")
            << QStringList{"100", "20", "5 %", "4"}
            << "Bitte bei Ihre benötigte Sollkonzentration nur Zahlen eingeben!" << 2 << true;
        QTest::newRow("measured empty")
            << QStringList{"100", "20", "5", ""}
            << "Bitte noch Ihre gemessene Istkonzentration eingeben." << 3 << false;
        // Blanks alone count as no number and are cleared, whereas " 100 " passes in the grammar
        // test below.
        QTest::newRow("measured blanks")
            << QStringList{"100", "20", "5", "   "}
            << "Bitte bei Ihre gemessene Istkonzentration nur Zahlen eingeben!" << 3 << true;
    }
    void validationReportsFirstProblem() {
        QFETCH(QStringList, eingaben);
        QFETCH(QString, meldung);
        QFETCH(int, feld);
        QFETCH(bool, geleert);
        fuelle(eingaben);
        Meldungsbeantworter boxen;
        QString textWaehrend;
        // this->feld is needed because the fetched int named feld hides the member function. The
        // hook reads the box while the message is still open.
        boxen.erwarte(QMessageBox::Ok, [&] { textWaehrend = this->feld(feld)->text(); });
        berechne();
        QCOMPARE(boxen.gesehen().size(), 1);
        const GeseheneMeldung& m = boxen.gesehen().at(0);
        QCOMPARE(m.text, meldung);
        QCOMPARE(m.titel, Titel);
        QCOMPARE(m.icon, QMessageBox::NoIcon);
        QCOMPARE(m.knoepfe, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        QCOMPARE(textWaehrend, eingaben[feld]); // the wrong text stays while the box is open
        // A non-numeric entry is emptied after the message; an empty one simply stays empty.
        QCOMPARE(this->feld(feld)->text().isEmpty(), geleert || eingaben[feld].isEmpty());
        // QTRY because focus returns to the box only after the modal box has closed and its events
        // have been processed.
        QTRY_COMPARE(fokus(), Eingabefelder[feld]);
        QCOMPARE(form->rechenwerte().Eingabefehler, 1.0f);
        QCOMPARE(form->rechenwerte().Berechnet, 0.0f);
        QVERIFY(!knopf("Command6")->isEnabled());
        QVERIFY(text("Konzentration").isEmpty());
        // Boxes after the reported one keep their text untouched.
        for (int i = feld + 1; i < Eingabefelder.size(); ++i)
            QCOMPARE(this->feld(i)->text(), eingaben[i]); // later boxes untouched
    }

    void validationAcceptsNumbersByTheGrammar_data() {
        // Only the tank entry varies; the other three are valid.
        QTest::addColumn<QString>("behaelter");
        QTest::addColumn<bool>("zahl");
        QTest::newRow("decimal comma") << "100,0" << true;
        // With the German format the point is a grouping mark, so "12.5" is accepted and reads as
        // 125.
        QTest::newRow("grouping point, reads 125") << "12.5" << true;
        QTest::newRow("blanks around") << " 100 " << true;
        QTest::newRow("exponent") << ",5e3" << false;
        QTest::newRow("trailing sign") << "100-" << false;
    }
    void validationAcceptsNumbersByTheGrammar() {
        QFETCH(QString, behaelter);
        QFETCH(bool, zahl);
        fuelle({behaelter, "20", "5", "4"});
        Meldungsbeantworter boxen;
        if (!zahl)
            boxen.erwarte(QMessageBox::Ok);
        berechne();
        // Eingabefehler is 1 after a rejected entry and 0 after an accepted one.
        QCOMPARE(form->rechenwerte().Eingabefehler, zahl ? 0.0f : 1.0f);
        QCOMPARE(form->rechenwerte().Berechnet, zahl ? 1.0f : 0.0f);
    }

    // A valid calculation first, then a letter in the target box.
    void failedValidationKeepsEarlierResults() {
        fuelle({"100", "20", "5", "4"});
        berechne();
        QCOMPARE(text("Konzentration"), QStringLiteral("9"));
        feld(2)->setText(QStringLiteral("x"));
        Meldungsbeantworter boxen;
        boxen.erwarte(QMessageBox::Ok);
        berechne();
        QCOMPARE(boxen.gesehen().size(), 1);
        // The rejected attempt leaves the earlier calculation in force: Berechnet stays 1,
        // Command6 stays enabled, and the evaluation still shows Wasser 18,2 from before.
        QCOMPARE(form->rechenwerte().Berechnet, 1.0f);
        QCOMPARE(form->rechenwerte().Eingabefehler, 1.0f);
        QVERIFY(knopf("Command6")->isEnabled());
        QCOMPARE(text("Konzentration"), QStringLiteral("9"));
        QTest::mouseClick(knopf("Command6"), Qt::LeftButton);
        QCOMPARE(form->width(), 520);
        QCOMPARE(text("Wasser"), QStringLiteral("18,2"));
    }

    void warningReturnsFocusAndPaintsRed() {
        // Target 4 below measured 5 brings the lower-limit message.
        fuelle({"100", "20", "4", "5"});
        Meldungsbeantworter boxen;
        QString konzentrationWaehrend;
        boxen.erwarte(QMessageBox::Ok,
                      [&] { konzentrationWaehrend = text(QStringLiteral("Konzentration")); });
        berechne();
        QCOMPARE(boxen.gesehen().size(), 1);
        QVERIFY(boxen.gesehen().at(0).text.startsWith("Die gewünschte Konzentration kann unter"));
        // Captured while the box is open: the result label still shows its caption from before,
        // which is empty in a fresh window.
        QVERIFY(konzentrationWaehrend.isEmpty()); // still the previous caption
        // The mixture is shown as 0,5 and Wasser 19,9, all in red, with focus on Command6.
        QCOMPARE(text("Konzentration"), QStringLiteral("0,5"));
        QCOMPARE(text("Wasser"), QStringLiteral("19,9"));
        QTRY_COMPARE(fokus(), QStringLiteral("Command6"));
        for (const char* n : {"Konzentration", "Konzentrat", "Wasser"})
            QCOMPARE(farbe(n), QColor(Qt::red));
        // Red survives the reset; a calculation within the limits restores it.
        QTest::mouseClick(knopf("Command2"), Qt::LeftButton);
        QCOMPARE(farbe("Konzentration"), QColor(Qt::red));
        fuelle({"100", "20", "5", "4"});
        berechne();
        // The normal colour comes back only through a calculation within the limits, compared
        // against Menge's ButtonText colour.
        QCOMPARE(farbe("Wasser"), el<QLabel>("Menge")->palette().color(QPalette::ButtonText));
    }

    // The limit messages against the captions and colours: the lower limit's
    // message stands over the previous results, the upper limit's over them
    // turned red; the new mixture shows after either.
    void limitMessagesStandOverThePreviousResults_data() {
        // Every row is preceded by the calculation 100/20/5/4, so "the previous results" are 9,
        // 1,8 and 18,2.
        QTest::addColumn<QString>("S");
        QTest::addColumn<QString>("I");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QStringList>("sichtbarBeiMeldung");
        QTest::addColumn<QStringList>("danach");

        // Target 5, measured 2,5 gives 15 with Konzentrat 3 and Wasser 17, which add up to the
        // refill of 20.
        QTest::newRow("within limits: no message")
            << "5"
            << "2,5" << QString() << QStringList()
            << QStringList{"15 normal", "3 normal", "17 normal"};
        QTest::newRow("lower limit: message over the old results, then 0,5 in red")
            << "4"
            << "5" << QString::fromUtf8(dosalix::MeldungUntergrenze.data())
            << QStringList{"9 normal", "1,8 normal", "18,2 normal"}
            << QStringList{"0,5 rot", "0,1 rot", "19,9 rot"};
        // Upper limit: red is applied before the message while the old captions still stand, and
        // the new ones (15,2 / 3,04 / 16,96) are written after it.
        QTest::newRow("upper limit: red before the message, caption after it")
            << "5"
            << "2,45" << QString::fromUtf8(dosalix::MeldungObergrenze.data())
            << QStringList{"9 rot", "1,8 rot", "18,2 rot"}
            << QStringList{"15,2 rot", "3,04 rot", "16,96 rot"};
    }
    void limitMessagesStandOverThePreviousResults() {
        QFETCH(QString, S);
        QFETCH(QString, I);
        QFETCH(QString, meldung);
        QFETCH(QStringList, sichtbarBeiMeldung);
        QFETCH(QStringList, danach);

        fuelle({"100", "20", "5", "4"});
        berechne();
        QStringList sichtbar;
        const QStringList meldungen = berechneMitMeldungen(
            {"100", "20", S, I}, meldung.isEmpty() ? 0 : 1, [&] { sichtbar = mischungSichtbar(); });
        QCOMPARE(meldungen, meldung.isEmpty() ? QStringList() : QStringList{meldung});
        QCOMPARE(sichtbar, sichtbarBeiMeldung);
        QCOMPARE(mischungSichtbar(), danach);
    }

    // Only the mixture's limits set the colours: red survives "&Löschen" and
    // stays until a calculation within the limits.
    void colourSurvivesResetUntilNextBranch_data() {
        // Each row starts from a red, reset window and checks which colour the next calculation
        // leaves.
        QTest::addColumn<QString>("S");
        QTest::addColumn<QString>("I");
        QTest::addColumn<QString>("farbe");

        QTest::newRow("next calculation within limits") << "5"
                                                        << "4"
                                                        << "normal";
        QTest::newRow("next calculation below lower limit") << "4"
                                                            << "5"
                                                            << "rot";
        QTest::newRow("next calculation above upper limit") << "8"
                                                            << "5"
                                                            << "rot";
    }
    void colourSurvivesResetUntilNextBranch() {
        QFETCH(QString, S);
        QFETCH(QString, I);
        QFETCH(QString, farbe);

        // 4/5 triggers the lower limit and exactly one message, which paints the mixture red.
        QCOMPARE(berechneMitMeldungen({"100", "20", "4", "5"}, 1).size(), 1);
        QTest::mouseClick(knopf("Command2"), Qt::LeftButton);
        // After Löschen the captions are empty but still red, so each reads " rot".
        QCOMPARE(mischungSichtbar(), QStringList({" rot", " rot", " rot"}));

        // A red outcome here always comes with one limit message, so the message count follows
        // from the expected colour.
        berechneMitMeldungen({"100", "20", S, I}, farbe == QLatin1String("rot") ? 1 : 0);
        for (const QString& label : mischungSichtbar())
            QVERIFY2(label.endsWith(" " + farbe), qPrintable(label));
    }

    // A failed computation ends the calculation at its step: the record holds
    // the inputs as read and the failed value as it failed, nothing after it
    // is computed, and a limit message of an earlier step comes first.
    void rechenfehlerStopsAtTheFailingStep_data() {
        // "eingelesen" holds the four inputs as stored after the attempt. "fehlgeschlagen" names
        // the step whose value must be non-finite; empty means no step ran.
        QTest::addColumn<QStringList>("eingaben");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QList<float>>("eingelesen");
        QTest::addColumn<QString>("fehlgeschlagen");

        // Builds the expected text from the same table the window uses, so the test does not
        // depend on the exact wording.
        const auto fehler = [](dosalix::Rechenfehler f) {
            return QString::fromUtf8(dosalix::Fehlermeldung(f).data());
        };
        const QString dreimal10hoch38 = "3" + QString(38, '0');
        const QString viermal10hoch38 = "4" + QString(38, '0');
        using dosalix::Rechenfehler;
        QTest::newRow("refill 0 divides by zero")
            << QStringList{"100", "0", "5", "4"}
            << QStringList{fehler(Rechenfehler::DivisionDurchNull)} << QList<float>{100, 0, 5, 4}
            << "Zugabekonzentration";
        QTest::newRow("refill 0 with equal concentrations has no result")
            << QStringList{"100", "0", "5", "5"} << QStringList{fehler(Rechenfehler::KeinErgebnis)}
            << QList<float>{100, 0, 5, 5} << "Zugabekonzentration";
        // 4e38 exceeds the single range (about 3.4e38), so reading stops at the target. Target and
        // measured keep 5 and 4 from the previous 100/20/5/4 calculation, while 500 and 80 are
        // already stored.
        QTest::newRow("entry beyond single range stops reading")
            << QStringList{"500", "80", viermal10hoch38, "6"}
            << QStringList{fehler(Rechenfehler::EingabeZuGross)} << QList<float>{500, 80, 5, 4}
            << "";
        QTest::newRow("mixture beyond single range")
            << QStringList{dreimal10hoch38, "1", dreimal10hoch38, "0"}
            << QStringList{fehler(Rechenfehler::Ueberlauf)} << QList<float>{3e38f, 1, 3e38f, 0}
            << "Zugabekonzentration";
        // The first step passes with an upper-limit message; the next one overflows. Both messages
        // are expected in that order.
        QTest::newRow("concentrate beyond single range")
            << QStringList{dreimal10hoch38, "1000000", "1000", "0"}
            << QStringList{QString::fromUtf8(dosalix::MeldungObergrenze.data()),
                           fehler(Rechenfehler::Ueberlauf)}
            << QList<float>{3e38f, 1e6f, 1000, 0} << "Konzentratmenge";
    }
    void rechenfehlerStopsAtTheFailingStep() {
        QFETCH(QStringList, eingaben);
        QFETCH(QStringList, meldungen);
        QFETCH(QList<float>, eingelesen);
        QFETCH(QString, fehlgeschlagen);

        fuelle({"100", "20", "5", "4"});
        berechne();
        // A copy taken before the failing attempt, since w below refers to the live record.
        const Rechenwerte davor = form->rechenwerte();

        QCOMPARE(berechneMitMeldungen(eingaben, int(meldungen.size())), meldungen);

        const Rechenwerte& w = form->rechenwerte();
        QCOMPARE(QList<float>(
                     {w.Behältervolumen, w.Nachfüllmenge, w.Sollkonzentration, w.Istkonzentration}),
                 eingelesen);
        // In every row the steps after the failure keep the previous calculation's values.
        QCOMPARE(w.Einstellmenge, davor.Einstellmenge);
        QCOMPARE(w.Anmischdauer, davor.Anmischdauer);
        if (fehlgeschlagen == "Zugabekonzentration") {
            QVERIFY(!std::isfinite(w.Zugabekonzentration));
            QCOMPARE(w.Konzentratmenge, davor.Konzentratmenge);
        } else if (fehlgeschlagen == "Konzentratmenge") {
            QVERIFY(!std::isfinite(w.Konzentratmenge));
            QCOMPARE(w.Wassermenge, davor.Wassermenge);
        } else {
            QCOMPARE(w.Zugabekonzentration, davor.Zugabekonzentration);
        }
    }

    // Starts from the evaluated, wide window, then enters a refill of 20 for a tank of 10.
    void overflowFromEvaluatedEndsInInput() {
        fuelle({"100", "20", "5", "4"});
        berechne();
        QTest::mouseClick(knopf("Command6"), Qt::LeftButton);
        QCOMPARE(form->width(), 520);
        fuelle({"10", "20", "5", "4"});
        Meldungsbeantworter boxen;
        bool logoDraussen = false;
        QStringList sichtbarBeiMeldung;
        // Captured while the warning is open: the logo's position, then five results and four
        // entries, nine strings in all.
        boxen.erwarte(QMessageBox::Ok, [&] {
            logoDraussen = !image1Sichtbar();
            sichtbarBeiMeldung = ergebnisse(form.get());
            for (int i = 0; i < Eingabefelder.size(); ++i)
                sichtbarBeiMeldung << feld(i)->text();
        });
        berechne();
        QCOMPARE(boxen.gesehen().size(), 1);
        QVERIFY(boxen.gesehen().at(0).text.startsWith(QStringLiteral("Überlaufgefahr!")));
        QVERIFY(logoDraussen);
        // Cleared before the warning: no result and no input of it is visible.
        QCOMPARE(sichtbarBeiMeldung, QStringList(9, QString()));
        QTRY_COMPARE(fokus(), QStringLiteral("tfBehälter"));
        pruefeEingabezustand();
        QCOMPARE(form->image1LinksTwips(), 3369.0);
        // 20 is the previous calculation's value. The warning clears the display, not the stored
        // record.
        QCOMPARE(form->rechenwerte().Einstellmenge, 20.0f); // from the calculation before
    }

    // Calculating while evaluated keeps the window wide. Command6 again moves the logo out of
    // view, and a reset restores the input state with the logo back.
    void calculateInEvaluatedKeepsWideAndCommand6AgainMovesLogoOut() {
        fuelle({"100", "20", "5", "4"});
        berechne();
        QTest::mouseClick(knopf("Command6"), Qt::LeftButton);
        fuelle({"500", "80", "7", "6"});
        berechne();
        QCOMPARE(form->width(), 520);
        // Konzentration is 12,25 here. With the German format the comma is the decimal separator,
        // so Wasser reads "70,24".
        QCOMPARE(text("Wasser"), QStringLiteral("70,24"));
        QCOMPARE(fokus(), QStringLiteral("Command6"));
        QTest::keyClick(knopf("Command6"), Qt::Key_Return);
        QCOMPARE(fokus(), QStringLiteral("Command2"));
        QCOMPARE(form->width(), 520);
        QVERIFY(!image1Sichtbar());
        QTest::keyClick(knopf("Command2"), Qt::Key_Space);
        pruefeEingabezustand();
        QVERIFY(image1Sichtbar());
    }

    // A reset with nothing entered changes nothing but moves focus from box 2 back to the tank
    // box.
    void resetInInputOnlyMovesFocus() {
        feld(2)->setFocus();
        QTest::mouseClick(knopf("Command2"), Qt::LeftButton);
        pruefeEingabezustand();
    }

    void command6GuardMessageWithoutCalculation() {
        Meldungsbeantworter boxen;
        boxen.erwarte(QMessageBox::Ok);
        // Called directly, because the button is disabled until a calculation has succeeded.
        form->Command6_Click(); // the window's own controls never reach this
        QCOMPARE(boxen.gesehen().size(), 1);
        QCOMPARE(boxen.gesehen().at(0).text,
                 QStringLiteral("Es wurde noch keine Berechnung getätigt!"));
        QCOMPARE(form->width(), 313);
    }

    // A calculation that fails leaves no result of an earlier one beside its
    // inputs: nothing to read, evaluate or print; the focus waits in the box
    // to correct.
    void faultLeavesNoEarlierResult() {
        // Starts from a successful, evaluated calculation so there are earlier results to lose.
        fuelle({"100", "20", "5", "4"});
        berechne();
        QTest::mouseClick(knopf("Command6"), Qt::LeftButton);
        QCOMPARE(form->width(), 520);
        QCOMPARE(text("Wasser"), QStringLiteral("18,2"));

        // Cleared first because tippe() appends, so the box holds just "0".
        feld(1)->clear();
        tippe(1, "0");
        Meldungsbeantworter boxen;
        QStringList sichtbarBeiMeldung;
        boxen.erwarte(QMessageBox::Ok, [&] { sichtbarBeiMeldung = ergebnisse(form.get()); });
        berechne();
        QCOMPARE(boxen.gesehen().size(), 1);
        QCOMPARE(boxen.gesehen().at(0).text,
                 QString::fromUtf8(
                     dosalix::Fehlermeldung(dosalix::Rechenfehler::DivisionDurchNull).data()));
        QCOMPARE(boxen.gesehen().at(0).titel, Titel);
        // Already gone while the message is open.
        QCOMPARE(sichtbarBeiMeldung, QStringList(5, QString()));
        QCOMPARE(ergebnisse(form.get()), QStringList(5, QString()));
        QCOMPARE(form->rechenwerte().Berechnet, 0.0f);
        QVERIFY(!knopf("Command6")->isEnabled());
        QCOMPARE(form->width(), 313);
        QCOMPARE(form->image1LinksTwips(), 3369.0);
        QTRY_VERIFY(form->isActiveWindow());
        QCOMPARE(fokus(), QStringLiteral("tfNachfüllmenge"));
        // The inputs stay for the user to correct.
        QCOMPARE(feld(0)->text(), QStringLiteral("100"));
        QCOMPARE(feld(1)->text(), QStringLiteral("0"));
        // Alt+A finds nothing to evaluate.
        QTest::keyClick(form.get(), Qt::Key_A, Qt::AltModifier);
        QCOMPARE(form->width(), 313);

        // Corrected, the window calculates again.
        QTest::keyClick(feld(1), Qt::Key_Backspace);
        QTest::keyClicks(feld(1), "20");
        berechne();
        QCOMPARE(text("Konzentration"), QStringLiteral("9"));
        QVERIFY(knopf("Command6")->isEnabled());
    }

    // The keypad's decimal key is the decimal separator, whatever character
    // the layout gives it; the main keyboard's point stays what it is.
    void keypadDecimalKeyTypesDecimalSeparator_data() {
        // Format separators, key code, text the key sends, whether it is the keypad, and the
        // resulting box text.
        QTest::addColumn<QString>("dezimal");
        QTest::addColumn<QString>("gruppe");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("zeichen");
        QTest::addColumn<bool>("ziffernblock");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("German, keypad sends a point")
            << ","
            << "." << int(Qt::Key_Period) << "." << true << "12,5";
        QTest::newRow("German, keypad sends a comma")
            << ","
            << "." << int(Qt::Key_Comma) << "," << true << "12,5";
        // With the English format the keypad's comma becomes the point, because the point is the
        // decimal separator there.
        QTest::newRow("English, keypad sends a comma")
            << "."
            << "," << int(Qt::Key_Comma) << "," << true << "12.5";
        // Without the keypad flag the point is typed as it is, so "12.5" holds the German grouping
        // mark.
        QTest::newRow("German, main keyboard point groups")
            << ","
            << "." << int(Qt::Key_Period) << "." << false << "12.5";
    }
    void keypadDecimalKeyTypesDecimalSeparator() {
        QFETCH(QString, dezimal);
        QFETCH(QString, gruppe);
        QFETCH(int, taste);
        QFETCH(QString, zeichen);
        QFETCH(bool, ziffernblock);
        QFETCH(QString, erwartet);
        // Reopened with the row's own format, replacing the German window from init().
        schliesseHauptfenster(form);
        QVERIFY(
            oeffneHauptfenster(form, dienste.dienste(),
                               dosalix::Zahlenformat{dezimal.toStdString(), gruppe.toStdString()}));
        // KeypadModifier is what marks a key event as coming from the keypad.
        const Qt::KeyboardModifiers mod = ziffernblock ? Qt::KeypadModifier : Qt::NoModifier;
        for (int i = 0; i < Eingabefelder.size(); ++i) {
            feld(i)->setFocus();
            QTest::keyClicks(feld(i), "12", mod);
            // The key's text is given explicitly, as a layout would deliver it; only the keypad
            // flag decides whether it becomes the decimal separator.
            QTest::sendKeyEvent(QTest::Click, feld(i), Qt::Key(taste), zeichen, mod);
            QTest::keyClicks(feld(i), "5", mod);
            QCOMPARE(feld(i)->text(), erwartet);
        }
    }

    // Every access key clicks its button at once, as a mouse click does:
    // when the key has been delivered, the command has run and no animated
    // click is left to land later.
    void accessKeyClicksAtOnce_data() {
        // Letter pressed with Alt, the button it must click, and the answer given to the one
        // expected box.
        QTest::addColumn<char>("buchstabe");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<int>("antwort"); // the message box's answer, NoButton: none
        // Alt+B with the tank box cleared brings the "please enter" message, answered with Ok.
        QTest::newRow("Alt+B") << 'b' << "Command1" << int(QMessageBox::Ok);
        QTest::newRow("Alt+A") << 'a' << "Command6" << int(QMessageBox::NoButton);
        QTest::newRow("Alt+L") << 'l' << "Command2" << int(QMessageBox::NoButton);
        QTest::newRow("Alt+D") << 'd' << "Command7" << int(QMessageBox::NoButton);
        // Alt+E raises a box that is answered with No.
        QTest::newRow("Alt+E") << 'e' << "Command3" << int(QMessageBox::No);
        QTest::newRow("Alt+K") << 'k' << "Command5" << int(QMessageBox::NoButton);
        QTest::newRow("Alt+I") << 'i' << "Command4" << int(QMessageBox::NoButton);
    }
    void accessKeyClicksAtOnce() {
        QFETCH(char, buchstabe);
        QFETCH(QString, knopf);
        QFETCH(int, antwort);
        fuelle({"100", "20", "5", "4"});
        // Every button except Berechnen needs a finished calculation, for example so that Command6
        // is enabled.
        if (knopf != QLatin1String("Command1"))
            berechne();
        else
            feld(0)->clear(); // so that Berechnen has something to say
        feld(3)->setFocus();
        int klicks = 0;
        // Counts clicks on just this button. The lambda holds klicks by reference and only runs
        // during this slot.
        connect(el<QPushButton>(knopf), &QPushButton::clicked, this, [&] { ++klicks; });
        Meldungsbeantworter boxen;
        if (antwort != QMessageBox::NoButton)
            boxen.erwarte(QMessageBox::StandardButton(antwort));

        QTest::keyClick(QApplication::focusWidget(), buchstabe, Qt::AltModifier);

        QCOMPARE(klicks, 1);
        // No button may still be held down, that is, no animated click is waiting to fire later.
        for (QPushButton* k : form->findChildren<QPushButton*>())
            QVERIFY2(!k->isDown(), qPrintable(k->objectName()));
        QCOMPARE(boxen.gesehen().size(), antwort == QMessageBox::NoButton ? 0 : 1);
        // Closes an info window if the command opened one, so cleanup finds only the main window.
        schliesseInfofenster(*form);
    }

    // Alt+L and "12" typed at once: the reset has run before the digits
    // arrive, so they land in the emptied first box and stay there.
    void keysTypedRightAfterAccessKeyAreKept() {
        // Filled so the reset has something to clear; box 4 has focus when Alt+L arrives.
        fuelle({"100", "20", "5", "4"});
        QTest::keyClick(feld(3), 'l', Qt::AltModifier);
        QTest::keyClicks(QApplication::focusWidget(), "12");
        QCOMPARE(fokus(), QStringLiteral("tfBehälter"));
        QCOMPARE(feld(0)->text(), QStringLiteral("12"));
        QCOMPARE(feld(3)->text(), QString());
        // Lets any queued events run; the digits must still be in the first box afterwards.
        QCoreApplication::processEvents();
        QCOMPARE(feld(0)->text(), QStringLiteral("12"));
    }

    void accessKeysClickEnabledButtons() {
        Meldungsbeantworter boxen;
        boxen.erwarte(QMessageBox::Ok);
        // Sent to the window with every box empty, so Berechnen reports the missing tank volume.
        QTest::keyClick(form.get(), Qt::Key_B, Qt::AltModifier); // Berechnen, all empty
        QTRY_COMPARE(boxen.gesehen().size(), 1);
        QCOMPARE(
            boxen.gesehen().at(0).text,
            QStringLiteral("Bitte noch das Volumen Ihres Kühlschmierstoffbehälters eingeben!"));
        QTRY_VERIFY(form->isActiveWindow());
        // Command6 is still disabled: the key opens no evaluation.
        QTest::keyClick(form.get(), Qt::Key_A, Qt::AltModifier); // disabled: nothing
        // Even inside an entry box, Alt+A must not type an "a".
        QTest::keyClick(feld(0), Qt::Key_A, Qt::AltModifier);    // and types no letter
        QCOMPARE(form->width(), 313);
        QVERIFY(feld(0)->text().isEmpty());
        fuelle({"100", "20", "5", "4"});
        berechne();
        QTest::keyClick(form.get(), Qt::Key_A, Qt::AltModifier);
        // QTRY because the width changes only once the click has been processed.
        QTRY_COMPARE(form->width(), 520);
        QTest::keyClick(form.get(), Qt::Key_L, Qt::AltModifier);
        QTRY_COMPARE(form->width(), 313);
        QTest::keyClick(form.get(), Qt::Key_K, Qt::AltModifier);
        // Alt+K opens the window form3() returns; it is closed at once so cleanup finds only the
        // main window.
        QTRY_VERIFY(form->form3() != nullptr);
        form->form3()->close();
        // Command8's caption "Produktführer" has no "&", so it has no access key.
        QCOMPARE(knopf("Command8")->shortcut(), QKeySequence());
    }

    // Screen readers get the caption of the tank box's label and the button text without its "&".
    void accessibleNamesForScreenReaders() {
        QCOMPARE(feld(0)->accessibleName(), QStringLiteral("Gesamtmenge Kühlschierstoffbehälter"));
        QCOMPARE(knopf("Command1")->accessibleName(), QStringLiteral("Berechnen"));
    }
};

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
