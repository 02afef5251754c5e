#pragma once

// moc cannot read the umlaut identifiers below and needs nothing from them.
#ifndef Q_MOC_RUN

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

class QLabel;
class QLineEdit;
class QPushButton;

namespace dosalix::ui {

class Bild;

// The calculator window and the program's start-up window. Its procedures and
// event handlers are plain member functions; it has no Qt signals or slots.
class Form1 : public QWidget, private Rechenfenster {
public:
    explicit Form1(Plattformdienste dienste = Plattformdienste::standard(),
                   Zahlenformat format = systemZahlenformat());
    ~Form1() override = default;

    // The separators of the user's regional settings.
    static Zahlenformat systemZahlenformat();

    // Load: show the window, reset it, zero the record, narrow layout again.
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

    // Procedures of the window.
    void przLöschen() override;
    void przVollständigkeit();
    void przPrüfungEingebe();

    // The two layouts.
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
    // The entry box the user has to correct after a calculation fault.
    [[nodiscard]] Eingabefeld zuKorrigieren(Rechenfehler fehler) const;

    // Rechenfenster
    [[nodiscard]] std::string eingabeText(Eingabefeld feld) const override;
    void setzeErgebnis(Ergebnisfeld feld, const std::string& text) override;
    void setzeFarbe(Ergebnisfeld feld, Farbwert farbe) override;
    void meldung(std::string_view text) override;

    QLineEdit* eingabe(Eingabefeld feld) const;
    QLabel* ergebnis(Ergebnisfeld feld) const;

    Plattformdienste dienste_;
    Zahlenformat format_;
    Rechenwerte werte_;

    // Layout state in twips: the horizontal scale unit, the client width and
    // the left edge of Image1.
    double skaleneinheit_ = 1.0;
    double clientBreite_ = 4650.0;
    double image1Links_ = 3360.0;

    QLineEdit* tfBehälter = nullptr;
    QLineEdit* tfNachfüllmenge = nullptr;
    QLineEdit* tfSollkonzentration = nullptr;
    QLineEdit* tfIstkonzentration = nullptr;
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
