// The refill calculation as its window sees it: what each label shows, in
// which colour, which message appears and what is visible while it is open,
// and where a failed computation stops the calculation.

#include <QTest>

// moc cannot read the umlauts of the calculation's names and needs only the
// test class, so it skips everything else.
#ifndef Q_MOC_RUN
#include "nachfuellrechnung.h"

#include <array>
#include <cmath>

using namespace dosalix;

Q_DECLARE_METATYPE(dosalix::Rechenfehler)

namespace {

const Zahlenformat Deutsch{",", "."};

QString name(Ergebnisfeld feld) {
    switch (feld) {
    case Ergebnisfeld::Konzentration:
        return "Konzentration";
    case Ergebnisfeld::Menge:
        return "Menge";
    case Ergebnisfeld::Wasser:
        return "Wasser";
    case Ergebnisfeld::Konzentrat:
        return "Konzentrat";
    case Ergebnisfeld::Dauer:
        return "Dauer";
    }
    return "?";
}

QString farbname(Farbwert farbe) {
    if (farbe == Warnrot) {
        return "rot";
    }
    if (farbe == Schaltflaechentext) {
        return "normal";
    }
    return QString::number(farbe, 16);
}

QString meldungsname(std::string_view text) {
    if (text == MeldungUntergrenze) {
        return "Untergrenze";
    }
    if (text == MeldungObergrenze) {
        return "Obergrenze";
    }
    if (text == MeldungUeberlauf) {
        return "Überlauf";
    }
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The main window as the calculation sees it. Records every call in order;
// a message also records the three coloured labels as the user sees them
// while it is open ("Konzentration: 9 normal").
class Fenster : public Rechenfenster {
public:
    explicit Fenster(Rechenwerte& werte) : werte_(werte) { farben.fill(Schaltflaechentext); }

    std::array<QString, 4> eingaben;   // by Eingabefeld
    std::array<QString, 5> ergebnisse; // by Ergebnisfeld
    std::array<Farbwert, 5> farben{};  // by Ergebnisfeld
    QStringList protokoll;
    QStringList meldungen;
    QList<QStringList> sichtbarBeiMeldung;

    QString ergebnis(Ergebnisfeld feld) const { return ergebnisse[static_cast<int>(feld)]; }
    Farbwert farbe(Ergebnisfeld feld) const { return farben[static_cast<int>(feld)]; }

    std::string eingabeText(Eingabefeld feld) const override {
        return eingaben[static_cast<int>(feld)].toStdString();
    }
    void setzeErgebnis(Ergebnisfeld feld, const std::string& text) override {
        ergebnisse[static_cast<int>(feld)] = QString::fromStdString(text);
        protokoll << name(feld) + ": " + QString::fromStdString(text);
    }
    void setzeFarbe(Ergebnisfeld feld, Farbwert farbe) override {
        farben[static_cast<int>(feld)] = farbe;
        protokoll << name(feld) + " " + farbname(farbe);
    }
    void meldung(std::string_view text) override {
        meldungen << meldungsname(text);
        protokoll << "Meldung " + meldungsname(text);
        QStringList sichtbar;
        for (Ergebnisfeld feld :
             {Ergebnisfeld::Konzentration, Ergebnisfeld::Konzentrat, Ergebnisfeld::Wasser}) {
            sichtbar << name(feld) + ": " + ergebnis(feld) + " " + farbname(farbe(feld));
        }
        sichtbarBeiMeldung << sichtbar;
    }
    // The window's reset: empty boxes and labels, the record's inputs,
    // results and flags at 0. Colours and Einstellmenge stay.
    void przLöschen() override {
        protokoll << "Löschen";
        eingaben.fill({});
        ergebnisse.fill({});
        for (float* feld :
             {&werte_.Behältervolumen, &werte_.Nachfüllmenge, &werte_.Sollkonzentration,
              &werte_.Istkonzentration, &werte_.Zugabekonzentration, &werte_.Konzentratmenge,
              &werte_.Wassermenge, &werte_.Anmischdauer, &werte_.Berechnet,
              &werte_.Eingabefehler}) {
            *feld = 0;
        }
    }

private:
    Rechenwerte& werte_;
};

// The outcome of a calculation as the user would read it: empty when it
// succeeded, else the message of its failure.
QString ausgang(std::optional<Rechenfehler> fehler) {
    return fehler ? QString::fromUtf8(Fehlermeldung(*fehler)) : QString();
}

// A main window with its record and its calculation.
struct Rechner {
    Rechenwerte werte;
    Fenster fenster{werte};
    Nachfuellrechnung rechnung{werte, fenster, Deutsch};

    void gibEin(const QString& V, const QString& N, const QString& S, const QString& I) {
        fenster.eingaben = {V, N, S, I};
        werte.Eingabefehler = 0; // as a successful validation leaves them
        werte.Berechnet = 1;
    }
    std::optional<Rechenfehler> berechne(const QString& V, const QString& N, const QString& S,
                                         const QString& I) {
        gibEin(V, N, S, I);
        return rechnung.rechne();
    }
    QStringList sichtbareErgebnisse() const {
        return {fenster.ergebnis(Ergebnisfeld::Konzentration),
                fenster.ergebnis(Ergebnisfeld::Konzentrat), fenster.ergebnis(Ergebnisfeld::Wasser),
                fenster.ergebnis(Ergebnisfeld::Menge), fenster.ergebnis(Ergebnisfeld::Dauer)};
    }
    QStringList farbenDerMischung() const {
        return {farbname(fenster.farbe(Ergebnisfeld::Konzentration)),
                farbname(fenster.farbe(Ergebnisfeld::Konzentrat)),
                farbname(fenster.farbe(Ergebnisfeld::Wasser))};
    }
};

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
    void branchOrderAroundLimitMessage_data();
    void branchOrderAroundLimitMessage();
    void tankSmallerThanRefillClearsAroundWarning_data();
    void tankSmallerThanRefillClearsAroundWarning();
    void colourSurvivesResetUntilNextBranch_data();
    void colourSurvivesResetUntilNextBranch();
    void rechenfehlerStopsCalculation_data();
    void rechenfehlerStopsCalculation();
    void calculationKeepsItsOwnSeparators();
};

void TestNachfuellrechnung::refillTable_data() {
    QTest::addColumn<QString>("V");
    QTest::addColumn<QString>("N");
    QTest::addColumn<QString>("S");
    QTest::addColumn<QString>("I");
    QTest::addColumn<QString>("konzentration");
    QTest::addColumn<QString>("konzentrat");
    QTest::addColumn<QString>("wasser");
    QTest::addColumn<QString>("farbe");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("menge");
    QTest::addColumn<QString>("dauer");

    // clang-format off
    //      V         N         S      I          Konz.     Konzentrat    Wasser     Farbe       Meldung          Menge    Dauer
    QTest::newRow("worked example")
        << "100"  << "20"   << "5" << "4"     << "9"    << "1,8"      << "18,2"  << "normal" << ""            << "20"  << "1,2";
    QTest::newRow("mixture rounds half to even")
        << "500"  << "80"   << "7" << "6"     << "12,2" << "9,76"     << "70,24" << "normal" << ""            << "80"  << "5";
    QTest::newRow("lower limit")
        << "100"  << "20"   << "4" << "5"     << "0,5"  << "0,1"      << "19,9"  << "rot"    << "Untergrenze" << "20"  << "1,2";
    QTest::newRow("0.46 rounds up to the limit")
        << "100"  << "20"   << "1" << "1,135" << "0,5"  << "0,1"      << "19,9"  << "normal" << ""            << "20"  << "1,2";
    QTest::newRow("0.44 rounds below the limit")
        << "100"  << "20"   << "1" << "1,14"  << "0,5"  << "0,1"      << "19,9"  << "rot"    << "Untergrenze" << "20"  << "1,2";
    QTest::newRow("upper limit itself")
        << "100"  << "20"   << "5" << "2,5"   << "15"   << "3"        << "17"    << "normal" << ""            << "20"  << "1,2";
    QTest::newRow("just above upper limit")
        << "100"  << "20"   << "5" << "2,45"  << "15,2" << "3,04"     << "16,96" << "rot"    << "Obergrenze"  << "20"  << "1,2";
    QTest::newRow("far above upper limit")
        << "1000" << "50"   << "8" << "5"     << "65"   << "32,5"     << "17,5"  << "rot"    << "Obergrenze"  << "50"  << "3,1";
    QTest::newRow("mixture above 100 gives negative water")
        << "1000" << "10"   << "5" << "0"     << "500"  << "50"       << "-40"   << "rot"    << "Obergrenze"  << "10"  << "0,6";
    QTest::newRow("tank equal to refill")
        << "20"   << "20"   << "5" << "4"     << "5"    << "1"        << "19"    << "normal" << ""            << "20"  << "1,2";
    QTest::newRow("target equals measured")
        << "100"  << "20"   << "5" << "5"     << "5"    << "1"        << "19"    << "normal" << ""            << "20"  << "1,2";
    QTest::newRow("refill 12.5 sets 12")
        << "100"  << "12,5" << "5" << "4"     << "12"   << "1,5"      << "11"    << "normal" << ""            << "12"  << "0,8";
    QTest::newRow("refill 13.5 sets 14")
        << "100"  << "13,5" << "5" << "4"     << "11,4" << "1,54"     << "11,96" << "normal" << ""            << "14"  << "0,8";
    // Contracted into a fused multiply-add the mixture would come out as 117,2 %.
    QTest::newRow("no fused multiply-add")
        << "718,4"<< "32"   << "10"<< "5"     << "117,3"<< "37,54"    << "-5,54" << "rot"    << "Obergrenze"  << "32"  << "2";
    QTest::newRow("negative refill")
        << "100"  << "-20"  << "5" << "4"     << "0,5"  << "-0,1"     << "-19,9" << "rot"    << "Untergrenze" << "-20" << "-1,2";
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
    QFETCH(QString, farbe);
    QFETCH(QString, meldung);
    QFETCH(QString, menge);
    QFETCH(QString, dauer);

    Rechner rechner;
    QCOMPARE(ausgang(rechner.berechne(V, N, S, I)), QString());

    QCOMPARE(rechner.sichtbareErgebnisse(),
             QStringList({konzentration, konzentrat, wasser, menge, dauer}));
    QCOMPARE(rechner.farbenDerMischung(), QStringList({farbe, farbe, farbe}));
    QCOMPARE(rechner.fenster.meldungen, meldung.isEmpty() ? QStringList() : QStringList{meldung});
}

void TestNachfuellrechnung::branchOrderAroundLimitMessage_data() {
    QTest::addColumn<QString>("S");
    QTest::addColumn<QString>("I");
    QTest::addColumn<QStringList>("protokoll");
    QTest::addColumn<QStringList>("sichtbarBeiMeldung");

    // Each row follows a calculation that showed 9, 1,8 and 18,2 in the
    // normal colour.
    QTest::newRow("within limits: caption, then colours")
        << "5"
        << "2,5"
        << QStringList{"Konzentration: 15", "Konzentration normal", "Konzentrat normal",
                       "Wasser normal"}
        << QStringList();
    QTest::newRow("lower limit: message over the old results, then 0,5 in red")
        << "4"
        << "5"
        << QStringList{"Meldung Untergrenze", "Konzentration: 0,5", "Konzentration rot",
                       "Konzentrat rot", "Wasser rot"}
        << QStringList{"Konzentration: 9 normal", "Konzentrat: 1,8 normal", "Wasser: 18,2 normal"};
    QTest::newRow("upper limit: red before the message, caption after it")
        << "5"
        << "2,45"
        << QStringList{"Konzentration rot", "Konzentrat rot", "Wasser rot", "Meldung Obergrenze",
                       "Konzentration: 15,2"}
        << QStringList{"Konzentration: 9 rot", "Konzentrat: 1,8 rot", "Wasser: 18,2 rot"};
}

void TestNachfuellrechnung::branchOrderAroundLimitMessage() {
    QFETCH(QString, S);
    QFETCH(QString, I);
    QFETCH(QStringList, protokoll);
    QFETCH(QStringList, sichtbarBeiMeldung);

    Rechner rechner;
    QCOMPARE(ausgang(rechner.berechne("100", "20", "5", "4")), QString());
    rechner.fenster.protokoll.clear();

    rechner.gibEin("100", "20", S, I);
    QCOMPARE(ausgang(rechner.rechnung.przRechnungKonzentration()), QString());

    QCOMPARE(rechner.fenster.protokoll, protokoll);
    const QList<QStringList> erwartet = sichtbarBeiMeldung.isEmpty()
                                            ? QList<QStringList>()
                                            : QList<QStringList>{sichtbarBeiMeldung};
    QCOMPARE(rechner.fenster.sichtbarBeiMeldung, erwartet);
}

void TestNachfuellrechnung::tankSmallerThanRefillClearsAroundWarning_data() {
    QTest::addColumn<QString>("V");
    QTest::addColumn<QStringList>("protokoll");

    const QStringList warnung{"Löschen", "Meldung Überlauf", "Löschen"};
    QTest::newRow("tank smaller than refill")
        << "10"
        << QStringList{"Konzentration: 4,5", "Konzentration normal", "Konzentrat normal",
                       "Wasser normal",      "Konzentrat: 0,9",      "Wasser: 19,1"} +
               warnung;
    QTest::newRow("empty tank") << "0"
                                << QStringList{"Konzentration: 4",  "Konzentration normal",
                                               "Konzentrat normal", "Wasser normal",
                                               "Konzentrat: 0,8",   "Wasser: 19,2"} +
                                       warnung;
}

void TestNachfuellrechnung::tankSmallerThanRefillClearsAroundWarning() {
    QFETCH(QString, V);
    QFETCH(QStringList, protokoll);

    Rechner rechner;
    QCOMPARE(ausgang(rechner.berechne("100", "20", "5", "4")), QString());
    rechner.fenster.protokoll.clear();

    QCOMPARE(ausgang(rechner.berechne(V, "20", "5", "4")), QString());

    // Nothing after the warning: the device setting and the mixing time are
    // not shown, the setting keeps the previous calculation's amount.
    QCOMPARE(rechner.fenster.protokoll, protokoll);
    const QStringList alleLeer{"Konzentration:  normal", "Konzentrat:  normal", "Wasser:  normal"};
    QCOMPARE(rechner.fenster.sichtbarBeiMeldung, QList<QStringList>{alleLeer});
    QCOMPARE(rechner.sichtbareErgebnisse(), QStringList({"", "", "", "", ""}));
    for (const QString& eingabe : rechner.fenster.eingaben) {
        QCOMPARE(eingabe, QString());
    }
    QCOMPARE(rechner.werte.Berechnet, 0.0f);
    QCOMPARE(rechner.werte.Einstellmenge, 20.0f);
}

void TestNachfuellrechnung::colourSurvivesResetUntilNextBranch_data() {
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

void TestNachfuellrechnung::colourSurvivesResetUntilNextBranch() {
    QFETCH(QString, S);
    QFETCH(QString, I);
    QFETCH(QString, farbe);

    Rechner rechner;
    QCOMPARE(ausgang(rechner.berechne("100", "20", "4", "5")), QString());
    rechner.fenster.przLöschen(); // "&Löschen"
    QCOMPARE(rechner.sichtbareErgebnisse(), QStringList({"", "", "", "", ""}));
    QCOMPARE(rechner.farbenDerMischung(), QStringList({"rot", "rot", "rot"}));

    QCOMPARE(ausgang(rechner.berechne("100", "20", S, I)), QString());
    QCOMPARE(rechner.farbenDerMischung(), QStringList({farbe, farbe, farbe}));
}

void TestNachfuellrechnung::rechenfehlerStopsCalculation_data() {
    QTest::addColumn<QString>("V");
    QTest::addColumn<QString>("N");
    QTest::addColumn<QString>("S");
    QTest::addColumn<QString>("I");
    QTest::addColumn<Rechenfehler>("fehler");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QStringList>("protokoll");
    QTest::addColumn<QStringList>("ergebnisse");
    QTest::addColumn<QList<float>>("eingelesen");
    QTest::addColumn<QString>("fehlgeschlagen");

    const QString nullNachfuellung =
        "Die Nachfüllmenge darf nicht 0 sein! Bitte korrigieren Sie Ihre Eingabe.";
    const QString zuGross =
        "Das Ergebnis ist zu groß, um berechnet zu werden! Bitte überprüfen Sie Ihre Eingaben.";
    // Each row follows a calculation of 100, 20, 5, 4.
    const QStringList vorher{"9", "1,8", "18,2", "20", "1,2"};

    QTest::newRow("refill 0 divides by zero")
        << "100"
        << "0"
        << "5"
        << "4" << Rechenfehler::DivisionDurchNull << nullNachfuellung << QStringList() << vorher
        << QList<float>{100, 0, 5, 4} << "Zugabekonzentration";
    QTest::newRow("refill 0 with equal concentrations has no result")
        << "100"
        << "0"
        << "5"
        << "5" << Rechenfehler::KeinErgebnis << nullNachfuellung << QStringList() << vorher
        << QList<float>{100, 0, 5, 5} << "Zugabekonzentration";
    QTest::newRow("entry beyond single range stops reading")
        << "500"
        << "80" << Viermal10hoch38 << "6" << Rechenfehler::EingabeZuGross
        << "Eine Eingabe ist zu groß, um damit zu rechnen! Bitte überprüfen Sie Ihre Eingaben."
        << QStringList() << vorher << QList<float>{500, 80, 5, 4} << "";
    QTest::newRow("mixture beyond single range")
        << Dreimal10hoch38 << "1" << Dreimal10hoch38 << "0" << Rechenfehler::Ueberlauf << zuGross
        << QStringList() << vorher << QList<float>{3e38f, 1, 3e38f, 0} << "Zugabekonzentration";
    QTest::newRow("concentrate beyond single range")
        << Dreimal10hoch38 << "1000000"
        << "1000"
        << "0" << Rechenfehler::Ueberlauf << zuGross
        << QStringList{"Konzentration rot", "Konzentrat rot", "Wasser rot", "Meldung Obergrenze",
                       "Konzentration: 3E+35"}
        << QStringList{"3E+35", "1,8", "18,2", "20", "1,2"} << QList<float>{3e38f, 1e6f, 1000, 0}
        << "Konzentratmenge";
}

void TestNachfuellrechnung::rechenfehlerStopsCalculation() {
    QFETCH(QString, V);
    QFETCH(QString, N);
    QFETCH(QString, S);
    QFETCH(QString, I);
    QFETCH(Rechenfehler, fehler);
    QFETCH(QString, meldung);
    QFETCH(QStringList, protokoll);
    QFETCH(QStringList, ergebnisse);
    QFETCH(QList<float>, eingelesen);
    QFETCH(QString, fehlgeschlagen);

    Rechner rechner;
    QCOMPARE(ausgang(rechner.berechne("100", "20", "5", "4")), QString());
    rechner.fenster.protokoll.clear();
    const Rechenwerte davor = rechner.werte;

    const std::optional<Rechenfehler> ergebnis = rechner.berechne(V, N, S, I);

    QVERIFY(ergebnis.has_value());
    QCOMPARE(*ergebnis, fehler);
    QCOMPARE(QString::fromUtf8(Fehlermeldung(fehler)), meldung);
    // Captions before the failing step stay; nothing after it runs.
    QCOMPARE(rechner.fenster.protokoll, protokoll);
    QCOMPARE(rechner.sichtbareErgebnisse(), ergebnisse);
    QCOMPARE(rechner.werte.Einstellmenge, davor.Einstellmenge);
    QCOMPARE(rechner.werte.Anmischdauer, davor.Anmischdauer);

    const Rechenwerte& w = rechner.werte;
    QCOMPARE(
        QList<float>({w.Behältervolumen, w.Nachfüllmenge, w.Sollkonzentration, w.Istkonzentration}),
        eingelesen);
    // The failed value stays in its field as it failed: infinite or NaN.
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

// The separators handed in may be a temporary: the calculation keeps its own
// copy (AddressSanitizer reports a stack use after scope otherwise).
void TestNachfuellrechnung::calculationKeepsItsOwnSeparators() {
    Rechenwerte werte;
    Fenster fenster(werte);
    fenster.eingaben = {"100", "12.5", "5", "4"};
    werte.Berechnet = 1;
    Nachfuellrechnung rechnung(werte, fenster, Zahlenformat{".", ","});
    QCOMPARE(ausgang(rechnung.rechne()), QString());
    QCOMPARE(fenster.ergebnis(Ergebnisfeld::Konzentration), "12");
    QCOMPARE(fenster.ergebnis(Ergebnisfeld::Konzentrat), "1.5");
    QCOMPARE(fenster.ergebnis(Ergebnisfeld::Dauer), "0.8");
}

QTEST_APPLESS_MAIN(TestNachfuellrechnung)
#include "tst_nachfuellrechnung.moc"
