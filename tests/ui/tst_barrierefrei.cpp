// What a screen reader learns about the controls that take input: every
// entry box and button is found in its window's accessibility tree with a
// name (the button's caption, or for an entry box the label above it) and
// a description (its tooltip).
#include "meldungsbeantworter.h"
#include "testfenster.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using dosalix::ui::Form1;

namespace {

// The text a sighted user reads for a control, without the access-key marker.
QString sichtbarerText(QWidget* w) {
    if (auto* knopf = qobject_cast<QPushButton*>(w))
        return knopf->text().remove(QLatin1Char('&'));
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    return {};
}

} // namespace

class TestBarrierefrei : public QObject {
    Q_OBJECT

    Testdienste dienste;
    std::unique_ptr<Form1> form;

    QWidget* oeffne(const QString& name) {
        if (name == QLatin1String("Form2"))
            form->Command4_Click();
        else if (name == QLatin1String("Form3"))
            form->Command5_Click();
        else
            return form.get();
        return infofenster(*form, name);
    }

private slots:
    void init() { QVERIFY(oeffneHauptfenster(form, dienste.dienste(), DeutschesFormat)); }
    void cleanup() {
        schliesseHauptfenster(form);
        pruefeAufgeraeumt();
    }

    void everyInputControlHasNameAndDescription_data() {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("steuerelement");
        QTest::addColumn<QString>("beschriftung"); // whose visible text names it
        QTest::addColumn<int>("rolle");
        QTest::addColumn<bool>("hatTooltip");
        QTest::addColumn<QString>("einheit"); // an entry box's unit, said in its description
        const auto zeile = [](const char* fenster, const char* element, const char* beschriftung,
                              QAccessible::Role rolle, bool hatTooltip = true,
                              const char* einheit = "") {
            QTest::addRow("%s %s", fenster, element)
                << QString::fromLatin1(fenster) << QString::fromUtf8(element)
                << QString::fromUtf8(beschriftung) << int(rolle) << hatTooltip
                << QString::fromUtf8(einheit);
        };
        const auto feld = QAccessible::EditableText;
        zeile("Form1", "tfBehälter", "Label4(0)", feld, true, "Liter");
        zeile("Form1", "tfNachfüllmenge", "Label3", feld, true, "Liter");
        zeile("Form1", "tfSollkonzentration", "Label5(1)", feld, true, "Prozent");
        zeile("Form1", "tfIstkonzentration", "Label5(0)", feld, true, "Prozent");
        for (const QString& knopf : Befehlsknoepfe)
            zeile("Form1", qPrintable(knopf), qPrintable(knopf), QAccessible::Button);
        // The closing buttons of the information windows have no tooltip but
        // a description of their own.
        zeile("Form2", "Command1", "Command1", QAccessible::Button, false);
        zeile("Form3", "Command1", "Command1", QAccessible::Button, false);
    }
    void everyInputControlHasNameAndDescription() {
        QFETCH(QString, fenster);
        QFETCH(QString, steuerelement);
        QFETCH(QString, beschriftung);
        QFETCH(int, rolle);
        QFETCH(bool, hatTooltip);
        QFETCH(QString, einheit);

        QWidget* w = oeffne(fenster);
        QVERIFY(w);
        auto* element = w->findChild<QWidget*>(steuerelement);
        auto* quelle = w->findChild<QWidget*>(beschriftung);
        QVERIFY(element && quelle);

        QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(element);
        QVERIFY(schnittstelle && schnittstelle->isValid());
        QCOMPARE(int(schnittstelle->role()), rolle);
        // A screen reader walking the window meets the control.
        QAccessibleInterface* fensterschnittstelle = QAccessible::queryAccessibleInterface(w);
        QVERIFY(fensterschnittstelle->indexOfChild(schnittstelle) >= 0);
        QCOMPARE(schnittstelle->parent()->object(), w);

        const QString name = schnittstelle->text(QAccessible::Name);
        QVERIFY(!name.isEmpty());
        QCOMPARE(name, sichtbarerText(quelle));
        const QString beschreibung = schnittstelle->text(QAccessible::Description);
        QVERIFY(!beschreibung.isEmpty());
        if (hatTooltip)
            QVERIFY(beschreibung.startsWith(element->toolTip()));
        // An entry box's unit stands beside it; its description names it.
        QCOMPARE(rolle == QAccessible::EditableText, !einheit.isEmpty());
        if (!einheit.isEmpty())
            QVERIFY2(beschreibung.endsWith(QStringLiteral(" Einheit: ") + einheit + '.'),
                     qPrintable(beschreibung));
    }

    // A screen reader reads each result with its caption and unit, and
    // hears the new name after every change: calculating, a warning in red,
    // "&Löschen", the overflow reset, a new calculation.
    void resultsAreReadWithCaptionAndUnit() {
        Meldungsbeantworter boxen;
        QStringList namen;
        QList<QAccessible::Role> rollen;
        const auto lies = [&] {
            QStringList gelesen;
            for (const QString& e : Ergebnisfelder) {
                QAccessibleInterface* i =
                    QAccessible::queryAccessibleInterface(element(form.get(), e));
                gelesen << i->text(QAccessible::Name);
            }
            return gelesen;
        };
        const auto rechne = [&](const QStringList& werte) {
            setzeEin(form.get(), werte);
            QTest::mouseClick(element(form.get(), QStringLiteral("Command1")), Qt::LeftButton);
        };
        const QStringList leer = {"Mischung", "Menge", "Benötigte Wassermenge",
                                  "Benötigte Konzentratmenge", "Durchschnittliche Anmischdauer"};
        QCOMPARE(lies(), leer);
        rechne({"100", "20", "5", "4"});
        QCOMPARE(lies(), (QStringList{"Mischung 9 %", "Menge 20 L", "Benötigte Wassermenge 18,2 L",
                                      "Benötigte Konzentratmenge 1,8 L",
                                      "Durchschnittliche Anmischdauer 1,2 min"}));
        // Above the device's 15 %: the warning, then the values in red.
        boxen.erwarte(QMessageBox::Ok);
        rechne({"100", "10", "5", "0"});
        QTRY_COMPARE(boxen.offen(), 0);
        QCOMPARE(lies().at(0), QStringLiteral("Mischung 50 %"));
        QTest::mouseClick(element(form.get(), QStringLiteral("Command2")), Qt::LeftButton);
        QCOMPARE(lies(), leer);
        rechne({"100", "20", "5", "4"});
        // A tank smaller than the refill: the overflow warning clears everything.
        boxen.erwarte(QMessageBox::Ok);
        rechne({"10", "20", "5", "4"});
        QTRY_COMPARE(boxen.offen(), 0);
        QCOMPARE(lies(), leer);
    }

    // Pictures that open a web page are links a screen reader can follow;
    // the others are graphics. Each has a name.
    void picturesThatLinkSaySo_data() {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("bild");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("verweis");
        QTest::newRow("Form1 Logo") << "Form1"
                                    << "Image1"
                                    << "Velmar-Logo" << true;
        QTest::newRow("Form1 Korvex") << "Form1"
                                      << "Image5"
                                      << "Mischgerät Korvex" << false;
        QTest::newRow("Form2 Logo") << "Form2"
                                    << "Image1"
                                    << "Velmar-Logo" << true;
        QTest::newRow("Form2 Überschrift") << "Form2"
                                           << "Image4"
                                           << "Impressum" << false;
        QTest::newRow("Form3 Logo") << "Form3"
                                    << "Image1"
                                    << "Velmar-Logo" << true;
        QTest::newRow("Form3 Foto") << "Form3"
                                    << "Image3"
                                    << "Mischgerät Korvex" << false;
    }
    void picturesThatLinkSaySo() {
        QFETCH(QString, fenster);
        QFETCH(QString, bild);
        QFETCH(QString, name);
        QFETCH(bool, verweis);
        QWidget* w = oeffne(fenster);
        QVERIFY(w);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(element(w, bild));
        QVERIFY(i && i->isValid());
        QCOMPARE(i->text(QAccessible::Name), name);
        QCOMPARE(i->role(), verweis ? QAccessible::Link : QAccessible::Graphic);
        QAccessibleActionInterface* aktionen = i->actionInterface();
        QVERIFY(aktionen);
        QCOMPARE(aktionen->actionNames().contains(QAccessibleActionInterface::pressAction()),
                 verweis);
        if (verweis) {
            // Following the link opens the maker's home page, as a click does.
            const auto vorher = dienste.starter->aufrufe.size();
            aktionen->doAction(QAccessibleActionInterface::pressAction());
            QCOMPARE(dienste.starter->aufrufe.size(), vorher + 1);
            QCOMPARE(dienste.starter->aufrufe.last().befehlszeile, HomepageBefehl);
        }
    }
};

QTEST_MAIN(TestBarrierefrei)
#include "tst_barrierefrei.moc"
