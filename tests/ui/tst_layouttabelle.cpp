// The window builder on small tables of its own: the rows give the drawing
// order (front to back) and the tab-index column the order in which Tab
// visits the controls, whatever order the rows stand in.
#include "layouttabelle.h"
#include "testfenster.h"

#include <QTest>

using dosalix::ui::Art;
using dosalix::ui::baueFenster;
using dosalix::ui::Fensterlayout;
using dosalix::ui::KeinTab;
using dosalix::ui::Zeile;

class TestLayouttabelle : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> fenster;

    // Builds and shows a window from the rows; the focus on the first control
    // in tab order.
    bool zeige(std::span<const Zeile> zeilen) {
        fenster = std::make_unique<QWidget>();
        baueFenster(fenster.get(), Fensterlayout{"Probe", "Probe", 3000, 3000, zeilen});
        fenster->show();
        fenster->activateWindow();
        return QTest::qWaitForWindowActive(fenster.get());
    }
    // The names of the controls Tab visits, starting at the focused one.
    static QStringList tabfolge(int schritte) {
        QStringList namen{fokusName()};
        for (int i = 0; i < schritte; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            namen << fokusName();
        }
        return namen;
    }

private slots:
    void cleanup() {
        fenster.reset();
        pruefeAufgeraeumt();
    }

    void tabOrderFollowsTabIndexColumn_data() {
        QTest::addColumn<QList<int>>("tabindizes"); // of the rows "a", "b", "c"
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("rows in tab order")
            << QList<int>{1, 2, 3} << QStringList{"a", "b", "c", "a"};
        QTest::newRow("rows against it") << QList<int>{3, 2, 1} << QStringList{"c", "b", "a", "c"};
        QTest::newRow("mixed, with gaps") << QList<int>{7, 0, 4} << QStringList{"b", "c", "a", "b"};
    }
    void tabOrderFollowsTabIndexColumn() {
        QFETCH(QList<int>, tabindizes);
        QFETCH(QStringList, erwartet);
        // A label between them carries no tab index and is passed over.
        const Zeile zeilen[] = {
            {"a", Art::Eingabefeld, 0, 0, 900, 285, tabindizes[0]},
            {"label", Art::Beschriftung, 0, 400, 900, 285, KeinTab, "Text"},
            {"b", Art::Knopf, 0, 800, 900, 375, tabindizes[1], "&Knopf"},
            {"c", Art::Eingabefeld, 0, 1200, 900, 285, tabindizes[2]},
        };
        QVERIFY(zeige(zeilen));
        element(fenster.get(), erwartet.first())->setFocus();

        QCOMPARE(tabfolge(3), erwartet);
        QCOMPARE(element(fenster.get(), "label")->focusPolicy(), Qt::NoFocus);
    }

    void earlierRowsLieInFront() {
        // Three controls on the same spot, and one beside them.
        const Zeile zeilen[] = {
            {"vorn", Art::Knopf, 0, 0, 1500, 1500, 0, "Vorn"},
            {"mitte", Art::Beschriftung, 0, 0, 1500, 1500, KeinTab, "Mitte"},
            {"hinten", Art::Rechteck, 0, 0, 3000, 3000},
        };
        QVERIFY(zeige(zeilen));

        QCOMPARE(fenster->childAt(50, 50)->objectName(), QStringLiteral("vorn"));
        element(fenster.get(), "vorn")->hide();
        QCOMPARE(fenster->childAt(50, 50)->objectName(), QStringLiteral("mitte"));
        QCOMPARE(fenster->childAt(150, 150)->objectName(), QStringLiteral("hinten"));
    }
};

QTEST_MAIN(TestLayouttabelle)
#include "tst_layouttabelle.moc"
