// The refill calculation's values: the mixture and its limits, concentrate,
// water, device setting and mixing time, the overflow danger, and where a
// failed computation stops the calculation. Inputs are typed as the user
// types them and results written as the window shows them (German
// separators), so the rows read like the window.

#include <QTest>

// moc cannot read the umlauts of the calculation's names and needs only the
// test class, so it skips everything else.
#ifndef Q_MOC_RUN
#include "nachfuellrechnung.h"
#include "zahlentext.h"

#include <cmath>

using namespace dosalix;

Q_DECLARE_METATYPE(dosalix::Rechenfehler)
Q_DECLARE_METATYPE(dosalix::Rechenschritt)

namespace {

const Zahlenformat Deutsch{",", "."};

QString text(float zahl, const Zahlenformat& format = Deutsch) {
    return QString::fromStdString(TextAusZahl(zahl, format));
}

QString grenzname(Mischgrenze grenze) {
    switch (grenze) {
    case Mischgrenze::Untergrenze:
        return "Untergrenze";
    case Mischgrenze::Obergrenze:
        return "Obergrenze";
    case Mischgrenze::Keine:
        break;
    }
    return {};
}

// The four inputs read as the window reads them; they must fit a single.
Nachfuelleingaben eingaben(const QString& V, const QString& N, const QString& S, const QString& I,
                           const Zahlenformat& format = Deutsch) {
    const auto zahl = [&](const QString& t) {
        const std::optional<float> z = ZahlAusText(t.toStdString(), format);
        if (!z)
            qFatal("keine Zahl im Bereich: %s", qPrintable(t));
        return *z;
    };
    return {zahl(V), zahl(N), zahl(S), zahl(I)};
}

// The outcome of a calculation as the user would read it: empty when it
// succeeded, else the message of its failure.
QString ausgang(const Nachfuellung& n) {
    return n.fehler ? QString::fromUtf8(Fehlermeldung(*n.fehler)) : QString();
}

// Mixture, concentrate and water as the window shows them.
QStringList mischung(const Nachfuellung& n) {
    return {text(n.Zugabekonzentration), text(n.Konzentratmenge), text(n.Wassermenge)};
}

// 3e38 and 4e38 written out, as a user could type them.
const QString Dreimal10hoch38 = "3" + QString(38, '0');
const QString Viermal10hoch38 = "4" + QString(38, '0');

} // namespace
#endif

class TestNachfuellrechnung : public QObject {
    Q_OBJECT

private slots:
    void refillTable_data();
    void refillTable();
    void tankSmallerThanRefillEndsAfterTheMixture_data();
    void tankSmallerThanRefillEndsAfterTheMixture();
    void rechenfehlerStopsCalculation_data();
    void rechenfehlerStopsCalculation();
    void entryBeyondSingleRangeIsNoNumberToCalculateWith();
    void englishSeparatorsReadAndShow();
};

void TestNachfuellrechnung::refillTable_data() {
    QTest::addColumn<QString>("V");
    QTest::addColumn<QString>("N");
    QTest::addColumn<QString>("S");
    QTest::addColumn<QString>("I");
    QTest::addColumn<QString>("konzentration");
    QTest::addColumn<QString>("konzentrat");
    QTest::addColumn<QString>("wasser");
    QTest::addColumn<QString>("grenze");
    QTest::addColumn<QString>("menge");
    QTest::addColumn<QString>("dauer");

    // clang-format off
    //      V         N         S      I          Konz.     Konzentrat    Wasser     Grenze           Menge    Dauer
    QTest::newRow("worked example")
        << "100"  << "20"   << "5" << "4"     << "9"    << "1,8"      << "18,2"  << ""            << "20"  << "1,2";
    QTest::newRow("mixture rounds half to even")
        << "500"  << "80"   << "7" << "6"     << "12,2" << "9,76"     << "70,24" << ""            << "80"  << "5";
    QTest::newRow("lower limit")
        << "100"  << "20"   << "4" << "5"     << "0,5"  << "0,1"      << "19,9"  << "Untergrenze" << "20"  << "1,2";
    QTest::newRow("0.46 rounds up to the limit")
        << "100"  << "20"   << "1" << "1,135" << "0,5"  << "0,1"      << "19,9"  << ""            << "20"  << "1,2";
    QTest::newRow("0.44 rounds below the limit")
        << "100"  << "20"   << "1" << "1,14"  << "0,5"  << "0,1"      << "19,9"  << "Untergrenze" << "20"  << "1,2";
    QTest::newRow("upper limit itself")
        << "100"  << "20"   << "5" << "2,5"   << "15"   << "3"        << "17"    << ""            << "20"  << "1,2";
    QTest::newRow("just above upper limit")
        << "100"  << "20"   << "5" << "2,45"  << "15,2" << "3,04"     << "16,96" << "Obergrenze"  << "20"  << "1,2";
    QTest::newRow("far above upper limit")
        << "1000" << "50"   << "8" << "5"     << "65"   << "32,5"     << "17,5"  << "Obergrenze"  << "50"  << "3,1";
    QTest::newRow("mixture above 100 gives negative water")
        << "1000" << "10"   << "5" << "0"     << "500"  << "50"       << "-40"   << "Obergrenze"  << "10"  << "0,6";
    QTest::newRow("tank equal to refill")
        << "20"   << "20"   << "5" << "4"     << "5"    << "1"        << "19"    << ""            << "20"  << "1,2";
    QTest::newRow("target equals measured")
        << "100"  << "20"   << "5" << "5"     << "5"    << "1"        << "19"    << ""            << "20"  << "1,2";
    QTest::newRow("refill 12.5 sets 12")
        << "100"  << "12,5" << "5" << "4"     << "12"   << "1,5"      << "11"    << ""            << "12"  << "0,8";
    QTest::newRow("refill 13.5 sets 14")
        << "100"  << "13,5" << "5" << "4"     << "11,4" << "1,54"     << "11,96" << ""            << "14"  << "0,8";
    // Contracted into a fused multiply-add the mixture would come out as 117,2 %.
    QTest::newRow("no fused multiply-add")
        << "718,4"<< "32"   << "10"<< "5"     << "117,3"<< "37,54"    << "-5,54" << "Obergrenze"  << "32"  << "2";
    QTest::newRow("negative refill")
        << "100"  << "-20"  << "5" << "4"     << "0,5"  << "-0,1"     << "-19,9" << "Untergrenze" << "-20" << "-1,2";
    // clang-format on
}

void TestNachfuellrechnung::refillTable() {
    QFETCH(QString, V);
    QFETCH(QString, N);
    QFETCH(QString, S);
    QFETCH(QString, I);
    QFETCH(QString, konzentration);
    QFETCH(QString, konzentrat);
    QFETCH(QString, wasser);
    QFETCH(QString, grenze);
    QFETCH(QString, menge);
    QFETCH(QString, dauer);

    const Nachfuellung n = berechneNachfuellung(eingaben(V, N, S, I));

    QCOMPARE(ausgang(n), QString());
    QCOMPARE(mischung(n) << text(n.Einstellmenge) << text(n.Anmischdauer),
             QStringList({konzentration, konzentrat, wasser, menge, dauer}));
    QCOMPARE(grenzname(n.grenze), grenze);
    QVERIFY(!n.ueberlaufgefahr);
}

void TestNachfuellrechnung::tankSmallerThanRefillEndsAfterTheMixture_data() {
    QTest::addColumn<QString>("V");
    QTest::addColumn<QStringList>("mischung");

    QTest::newRow("tank smaller than refill") << "10" << QStringList{"4,5", "0,9", "19,1"};
    QTest::newRow("empty tank") << "0" << QStringList{"4", "0,8", "19,2"};
}

void TestNachfuellrechnung::tankSmallerThanRefillEndsAfterTheMixture() {
    QFETCH(QString, V);
    QFETCH(QStringList, mischung);

    const Nachfuellung n = berechneNachfuellung(eingaben(V, "20", "5", "4"));

    // The mixture is computed and within the limits; the tank would
    // overflow, so there is no device setting and no mixing time.
    QCOMPARE(ausgang(n), QString());
    QVERIFY(n.ueberlaufgefahr);
    QCOMPARE(::mischung(n), mischung);
    QCOMPARE(n.grenze, Mischgrenze::Keine);
    QCOMPARE(n.Einstellmenge, 0.0f);
    QCOMPARE(n.Anmischdauer, 0.0f);
}

void TestNachfuellrechnung::rechenfehlerStopsCalculation_data() {
    QTest::addColumn<QString>("V");
    QTest::addColumn<QString>("N");
    QTest::addColumn<QString>("S");
    QTest::addColumn<QString>("I");
    QTest::addColumn<Rechenfehler>("fehler");
    QTest::addColumn<Rechenschritt>("schritt");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("grenze");

    const QString nullNachfuellung =
        "Die Nachfüllmenge darf nicht 0 sein! Bitte korrigieren Sie Ihre Eingabe.";
    const QString zuGross =
        "Das Ergebnis ist zu groß, um berechnet zu werden! Bitte überprüfen Sie Ihre Eingaben.";

    QTest::newRow("refill 0 divides by zero")
        << "100"
        << "0"
        << "5"
        << "4" << Rechenfehler::DivisionDurchNull << Rechenschritt::Konzentration
        << nullNachfuellung << "";
    QTest::newRow("refill 0 with equal concentrations has no result")
        << "100"
        << "0"
        << "5"
        << "5" << Rechenfehler::KeinErgebnis << Rechenschritt::Konzentration << nullNachfuellung
        << "";
    QTest::newRow("mixture beyond single range")
        << Dreimal10hoch38 << "1" << Dreimal10hoch38 << "0" << Rechenfehler::Ueberlauf
        << Rechenschritt::Konzentration << zuGross << "";
    // The mixture, 3E+35 %, is above the upper limit; the concentrate in it
    // does not fit a single.
    QTest::newRow("concentrate beyond single range")
        << Dreimal10hoch38 << "1000000"
        << "1000"
        << "0" << Rechenfehler::Ueberlauf << Rechenschritt::Konzentrat << zuGross << "Obergrenze";
}

void TestNachfuellrechnung::rechenfehlerStopsCalculation() {
    QFETCH(QString, V);
    QFETCH(QString, N);
    QFETCH(QString, S);
    QFETCH(QString, I);
    QFETCH(Rechenfehler, fehler);
    QFETCH(Rechenschritt, schritt);
    QFETCH(QString, meldung);
    QFETCH(QString, grenze);

    const Nachfuellung n = berechneNachfuellung(eingaben(V, N, S, I));

    QVERIFY(n.fehler.has_value());
    QCOMPARE(*n.fehler, fehler);
    QCOMPARE(n.fehlerschritt, schritt);
    QCOMPARE(n.fehlerIn(schritt), n.fehler);
    QCOMPARE(ausgang(n), meldung);
    QVERIFY(!n.ueberlaufgefahr);
    // The failed value stays as it failed, infinite or NaN; nothing after it
    // is computed.
    if (schritt == Rechenschritt::Konzentration) {
        QVERIFY(!std::isfinite(n.Zugabekonzentration));
        QCOMPARE(n.Konzentratmenge, 0.0f);
    } else {
        QCOMPARE(text(n.Zugabekonzentration), QStringLiteral("3E+35"));
        QCOMPARE(grenzname(n.grenze), grenze);
        QVERIFY(!std::isfinite(n.Konzentratmenge));
    }
    QCOMPARE(n.Wassermenge, 0.0f);
    QCOMPARE(n.Einstellmenge, 0.0f);
    QCOMPARE(n.Anmischdauer, 0.0f);
}

// An entry whose value does not fit a single is never calculated with; the
// window tells the user with this message.
void TestNachfuellrechnung::entryBeyondSingleRangeIsNoNumberToCalculateWith() {
    QVERIFY(IstZahl(Viermal10hoch38.toStdString(), Deutsch));
    QVERIFY(!ZahlAusText(Viermal10hoch38.toStdString(), Deutsch));
    QCOMPARE(QString::fromUtf8(Fehlermeldung(Rechenfehler::EingabeZuGross)),
             "Eine Eingabe ist zu groß, um damit zu rechnen! Bitte überprüfen Sie Ihre Eingaben.");
}

// With English settings the same refill reads "12.5" and shows points.
void TestNachfuellrechnung::englishSeparatorsReadAndShow() {
    const Zahlenformat englisch{".", ","};
    const Nachfuellung n = berechneNachfuellung(eingaben("100", "12.5", "5", "4", englisch));
    QCOMPARE(ausgang(n), QString());
    QCOMPARE(text(n.Zugabekonzentration, englisch), "12");
    QCOMPARE(text(n.Konzentratmenge, englisch), "1.5");
    QCOMPARE(text(n.Anmischdauer, englisch), "0.8");
}

QTEST_APPLESS_MAIN(TestNachfuellrechnung)
#include "tst_nachfuellrechnung.moc"
