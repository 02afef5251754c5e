#pragma once

// moc cannot read the umlaut identifiers below and needs nothing from them.
#ifndef Q_MOC_RUN

#include "farben.h"
#include "form1_eingaben.h"
#include "info/form2.h"
#include "info/form3.h"
#include "nachfuellrechnung.h"
#include "platform/dienste.h"
#include "rechenwerte.h"
#include "zahlentext.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dosalix::ui {

class Bild;

// The calculator window and the program's start-up window. Its procedures and
// event handlers are plain member functions; it has no Qt signals or slots.
class Form1 : public QWidget {
public:
    explicit Form1(Plattformdienste dienste = Plattformdienste::standard(),
                   Zahlenformat format = systemZahlenformat());
    ~Form1() override = default;

    // The separators of the user's regional settings.
    static Zahlenformat systemZahlenformat();

    // Load: show the window, reset it, zero the record but its device setting
    // (Einstellmenge), narrow layout again.
    void Form_Load();

    // Event handlers.
    void Command1_Click(); // "&Berechnen"
    void Command2_Click(); // "&Löschen"
    void Command3_Click(); // "&Ende"
    void Command4_Click(); // "&Impressum"
    void Command5_Click(); // "Info &Korvex"
    void Command6_Click(); // "&Auswertung der Berechung"
    void Command7_Click(); // "&Drucken"
    void Command8_Click(); // "Produktführer"
    void Image1_Click();   // the round logo

    // The reset of "&Löschen": empty boxes and results, the record's inputs,
    // results and flags at 0, narrow window, focus in the first box.
    void przLöschen();
    // The validation before a calculation: the first empty or non-numeric
    // box is reported and gets the focus.
    void przVollständigkeit();
    // Kept on purpose: docs/absichtlich.md
    // The last step of every click of "&Berechnen"; it shows nothing and is
    // kept so that the click runs the steps of the program's design.
    void przPrüfungEingebe();

    // The six refill procedures, in the order "&Berechnen" runs them: each
    // shows its part of a calculation's outcome and takes its values into the
    // record; the first three stop the sequence at a failed computation.
    [[nodiscard]] std::optional<Rechenfehler> przRechnungKonzentration(const Nachfuellung& n);
    [[nodiscard]] std::optional<Rechenfehler> przRechnungKonzentrat(const Nachfuellung& n);
    [[nodiscard]] std::optional<Rechenfehler> przRechnungWasser(const Nachfuellung& n);
    void przPrüfroutine(const Nachfuellung& n);
    void przÜbernahme(const Nachfuellung& n);
    [[nodiscard]] std::optional<Rechenfehler> przDauer(const Nachfuellung& n);

    // The narrow window, and the wide one with the evaluation panel. Each
    // places Image1 by the width the window had before, as the design does.
    void wendeSchmalesLayoutAn();
    void wendeBreitesLayoutAn();

    // State, for the information windows' owner and for tests.
    [[nodiscard]] const Rechenwerte& rechenwerte() const { return werte_; }
    [[nodiscard]] double skaleneinheit() const { return skaleneinheit_; }
    [[nodiscard]] double clientBreiteTwips() const { return clientBreite_; }
    [[nodiscard]] double image1LinksTwips() const { return image1Links_; }
    [[nodiscard]] Form2* form2() const { return form2_; }
    [[nodiscard]] Form3* form3() const { return form3_; }

private:
    struct Layout {
        double skalenbreite;
        double aussenbreite;
        double image1Links;
    };
    void wendeLayoutAn(const Layout& layout);
    void findeSteuerelemente();
    void verbindeEreignisse();
    // After a calculation fault: no result stays visible or can be evaluated.
    void verwirfErgebnisse();
    // The results' accessible names: caption, value and unit.
    void findeErgebnisbenennungen();
    void benenneErgebnis(QLabel* ergebnis);
    void benenneErgebnisse();
    // Reads the checked entries into the record, in their order; the
    // box whose number does not fit a single stops it and is returned.
    [[nodiscard]] QLineEdit* leseEingaben();
    // Calculates from the record's inputs and shows the outcome with the six
    // refill procedures; the failure that stopped them, if any.
    [[nodiscard]] std::optional<Rechenfehler> rechne();
    // The entry box the user has to correct after a calculation fault.
    [[nodiscard]] QLineEdit* zuKorrigieren(Rechenfehler fehler) const;

    // A step of the calculation: its value into the record field, then into
    // its result label; the step's failure instead, with the failed value
    // left in the field.
    [[nodiscard]] std::optional<Rechenfehler> uebernimmSchritt(const Nachfuellung& n,
                                                               Rechenschritt schritt, float wert,
                                                               float& feld, QLabel* ergebnis);
    void zeigeErgebnis(QLabel* ergebnis, float wert);
    // The fore colour of the mixture's three labels: Konzentration,
    // Konzentrat and Wasser, in this order.
    void faerbeMischung(Farbwert farbe);
    void meldung(std::string_view text);

    Plattformdienste dienste_;
    Zahlenformat format_;
    Rechenwerte werte_;

    // Layout state in twips: the horizontal scale unit, the client width and
    // the left edge of Image1.
    double skaleneinheit_ = 1.0;
    double clientBreite_ = 4650.0;
    double image1Links_ = 3360.0;

    // The entry boxes, in the rows of the input table (form1_eingaben.h).
    std::array<QLineEdit*, form1::AnzahlEingaben> eingabefelder_{};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QLabel* Konzentration = nullptr;
    QLabel* Menge = nullptr;
    QLabel* Wasser = nullptr;
    QLabel* Konzentrat = nullptr;
    QLabel* Dauer = nullptr;
    Bild* Image1 = nullptr;

    struct Ergebnisbenennung {
        QLabel* ergebnis = nullptr;
        QString beschriftung; // "Mischung"
        QString einheit;      // "%"
    };
    std::array<Ergebnisbenennung, 5> ergebnisbenennungen_;

    // The information windows: created on first show, deleted on close.
    QPointer<Form2> form2_;
    QPointer<Form3> form3_;
};

} // namespace dosalix::ui

#endif // Q_MOC_RUN
