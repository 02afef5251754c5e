#pragma once

// A reference model of the main window, without any widget: its states Input,
// Calculated and Evaluated, the flags, Command6, the focus, the texts of the
// entry boxes with cursor and selection, the client width and the left edge
// of Image1, the result labels and every message box, as the window must
// show them after each action.

#include "aktion.h"
#include "fensternamen.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <vector>

#ifndef Q_MOC_RUN
#include "nachfuellrechnung.h"
#endif

// A message box as the model expects it and as the test saw it: its text,
// title and buttons, and the window behind it while it was open.
struct Meldung {
    QString text;
    QString titel;
    bool jaNein = false;
    double clientBreite = 0;
    double image1Links = 0;
    QStringList eingaben;
    bool operator==(const Meldung&) const = default;
};

QString beschreibe(const Meldung& m);

struct Feldmodell {
    QString text;
    int cursor = 0;
    bool markiert = false; // all of the text selected
};

// What the walk has reached, to show that it went everywhere.
struct Abdeckung {
    std::map<QString, int> zaehler;
    void zaehle(const QString& was) { ++zaehler[was]; }
};

class Modell : public Bediener {
public:
    std::array<Feldmodell, AnzahlEingaben> felder;
    float berechnet = 0;
    float eingabefehler = 0;
    float beendenantwort = 0;
    bool command6 = false;
    QString fokus = Eingabefelder[0];
    double clientBreite = 4695;
    double skaleneinheit = 1;
    double image1Links = 3369;
    bool ergebnisse = false; // the five result labels show numbers
    bool rot = false;        // Konzentration, Konzentrat and Wasser in warning red
    int drucke = 0;
    int starts = 0;
    std::vector<Meldung> meldungen; // the boxes of the current action
    Abdeckung* abdeckung = nullptr;
    // A deliberate mistake, for the test that shows the check bites: the
    // model then believes that the wide layout leaves a wide window alone.
    bool irrtum = false;

    // "Input", "Calculated" or "Evaluated".
    QString zustand() const;
    int feldIndex(const QString& name) const { return int(Eingabefelder.indexOf(name)); }

    // Whether an action may be taken: clicks that would open an information
    // window are left out, and a picture out of sight cannot be clicked.
    // What an action does to the window is what fuehreAus makes of it.
    bool erlaubt(const Aktion& a) const;

protected:
    void tippe(QChar zeichen) override;
    void ruecktaste() override;
    void klickeFeld(int i) override;
    void enter(bool ziffernblock) override;
    void tab(bool vorwaerts) override;
    void klickeKnopf(const QString& knopf) override;
    void zugriffstaste(const QString& buchstabe) override;
    void klickeBild(const QString& bild) override;

private:
    enum class Grund { Tab, Maus, Programm };

    bool breit() const { return clientBreite == 7800; }
    bool aktiv(const QString& knopf) const { return knopf != "Command6" || command6; }
    bool image1Sichtbar() const { return image1Links < clientBreite; }
    void zaehle(const QString& was) const;
    void meldung(const QString& text); // with the program's title, OK only
    void meldung(const QString& text, const QString& titel, bool jaNein);
    void fokussiere(const QString& ziel, Grund grund);
    void leere(int i) { felder[i] = {}; }
    void layout(double skalenbreite, double aussenbreite, double image1);
    void schmal() { layout(4695, 4785, 3369); }
    void breitLayout() { layout(7800, 7890, 10800); }
    void przLoeschen();

    void klicke(const QString& knopf);

    void pruefe();
    void verwirf(dosalix::Rechenfehler fehler, int zuKorrigieren);
    bool rechenfehler(double wert);
    void berechne();
};
