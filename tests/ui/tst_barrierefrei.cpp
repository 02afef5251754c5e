// What a screen reader learns about the controls that take input: every
// entry box and button is found in its window's accessibility tree with a
// name (the button's caption, or for an entry box the label above it) and
// a description (its tooltip).
#include "testfenster.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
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
    void init() { QVERIFY(oeffneHauptfenster(form, dienste.dienste())); }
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
        const auto zeile = [](const char* fenster, const char* element, const char* beschriftung,
                              QAccessible::Role rolle, bool hatTooltip = true) {
            QTest::addRow("%s %s", fenster, element)
                << QString::fromLatin1(fenster) << QString::fromUtf8(element)
                << QString::fromUtf8(beschriftung) << int(rolle) << hatTooltip;
        };
        const auto feld = QAccessible::EditableText;
        zeile("Form1", "tfBehälter", "Label4(0)", feld);
        zeile("Form1", "tfNachfüllmenge", "Label3", feld);
        zeile("Form1", "tfSollkonzentration", "Label5(1)", feld);
        zeile("Form1", "tfIstkonzentration", "Label5(0)", feld);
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
            QCOMPARE(beschreibung, element->toolTip());
    }
};

QTEST_MAIN(TestBarrierefrei)
#include "tst_barrierefrei.moc"
