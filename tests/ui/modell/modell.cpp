#include "modell.h"

#include "zahlentext.h"

#include <cmath>

namespace {

const QStringList& Felder = Eingabefelder;
// The focus chain of the window, Command6 skipped while it is disabled.
const QStringList Fokuskette =
    Eingabefelder + QStringList{"Command1", "Command6", "Command2", "Command7",
                                "Command3", "Command5", "Command4", "Command8"};
// Buttons whose click would open an information window: the walk leaves them
// alone, so no second window takes the focus.
const QStringList Gemieden = {"Command4", "Command5"};

// What the user is told, as the window must tell it.
const QString Titel = QStringLiteral("Dosalix");
const QString MeldungLeer[] = {"Bitte noch das Volumen Ihres Kühlschmierstoffbehälters eingeben!",
                               "Bitte noch Ihre benötigte Nachfüllmenge eingeben!",
                               "Bitte noch Ihre benötigte Sollkonzentration eingeben!",
                               "Bitte noch Ihre gemessene Istkonzentration eingeben."};
const QString MeldungKeineZahl[] = {
    "Bitte beim Volumen Ihres Kühlschmierstoffbehälters nur Zahlen eingeben!",
    "Bitte bei Ihre benötigte Nachfüllmenge nur Zahlen eingeben!",
    "Bitte bei Ihre benötigte Sollkonzentration nur Zahlen eingeben!",
    "Bitte bei Ihre gemessene Istkonzentration nur Zahlen eingeben!"};
static_assert(std::size(MeldungLeer) == AnzahlEingaben &&
              std::size(MeldungKeineZahl) == AnzahlEingaben);
// The calculation's warnings are its own, checked word for word by its own
// test; here they only have to be the ones the calculation gives.
QString text(std::string_view t) {
    return QString::fromUtf8(t.data(), qsizetype(t.size()));
}
const QString Untergrenze = text(dosalix::MeldungUntergrenze);
const QString Obergrenze = text(dosalix::MeldungObergrenze);
const QString Ueberlauf = text(dosalix::MeldungUeberlauf);
const QString Beenden = QStringLiteral("Wirklich beenden ?");

QString fehlertext(dosalix::Rechenfehler f) {
    return text(dosalix::Fehlermeldung(f));
}

// A result computed in double, stored as a single: false when that fails.
bool passt(double wert) {
    return std::isfinite(wert) && std::isfinite(float(wert));
}

} // namespace

QString beschreibe(const Meldung& m) {
    return QStringLiteral("\"%1\" [%2%3] hinter ihr: Breite %4, Image1 %5, Eingaben %6")
        .arg(m.text, m.titel, m.jaNein ? QStringLiteral(", Ja/Nein") : QString())
        .arg(m.clientBreite)
        .arg(m.image1Links)
        .arg(m.eingaben.join(QLatin1Char('|')));
}

QString Modell::zustand() const {
    if (berechnet == 0)
        return breit() ? QStringLiteral("ungültig (breit ohne Berechnung)")
                       : QStringLiteral("Input");
    return breit() ? QStringLiteral("Evaluated") : QStringLiteral("Calculated");
}

bool Modell::erlaubt(const Aktion& a) const {
    const bool knopfFokus = feldIndex(fokus) < 0;
    switch (a.art) {
    case Art::Zeichen:
    case Art::Wort:
    case Art::Korrektur:
        // A space clicks the focused button. Words and corrections are judged
        // by the focus they start from: a word holds one space at the most,
        // and the characters before it leave the focus where it is.
        return !(knopfFokus && a.text.contains(QLatin1Char(' ')) && Gemieden.contains(fokus));
    case Art::Enter:
        return !(knopfFokus && Gemieden.contains(fokus));
    case Art::KlickKnopf:
        return !Gemieden.contains(a.text);
    case Art::Zugriffstaste:
        return a.text != "I" && a.text != "K";
    case Art::KlickBild:
        return a.text != "Image1" || image1Sichtbar();
    default:
        return true;
    }
}

void Modell::zaehle(const QString& was) const {
    if (abdeckung)
        abdeckung->zaehle(was);
}

void Modell::meldung(const QString& text) {
    meldung(text, Titel, false);
}

void Modell::meldung(const QString& text, const QString& titel, bool jaNein) {
    QStringList eingaben;
    for (const auto& f : felder)
        eingaben << f.text;
    meldungen.push_back({text, titel, jaNein, clientBreite, image1Links, eingaben});
}

// Focus moves: an entry box left loses its selection (not while a message
// box has the focus); one entered by Tab selects its text.
void Modell::fokussiere(const QString& ziel, Grund grund) {
    if (ziel == fokus)
        return;
    if (int alt = feldIndex(fokus); alt >= 0)
        felder[alt].markiert = false;
    fokus = ziel;
    if (int neu = feldIndex(ziel); neu >= 0 && grund == Grund::Tab) {
        felder[neu].cursor = int(felder[neu].text.size());
        felder[neu].markiert = !felder[neu].text.isEmpty();
    }
}

// A layout: scale width, outer width, Image1 in scale units. The scale unit is
// measured on the client width before the window changes width.
void Modell::layout(double skalenbreite, double aussenbreite, double image1) {
    skaleneinheit = clientBreite / skalenbreite;
    clientBreite = aussenbreite - 90;
    image1Links = image1 * skaleneinheit;
}

void Modell::przLoeschen() {
    for (int i = 0; i < Eingabefelder.size(); ++i)
        leere(i);
    ergebnisse = false;
    eingabefehler = 0;
    berechnet = 0;
    command6 = false;
    schmal();
    fokussiere(Felder[0], Grund::Programm);
}

void Modell::tippe(QChar zeichen) {
    const int i = feldIndex(fokus);
    if (i < 0) {
        if (zeichen == QLatin1Char(' '))
            klicke(fokus); // Space clicks the focused button
        return;
    }
    Feldmodell& f = felder[i];
    if (f.markiert) {
        f.text.clear();
        f.cursor = 0;
        f.markiert = false;
    }
    if (f.text.size() >= MaxLaenge)
        return;
    f.text.insert(f.cursor, zeichen);
    ++f.cursor;
}

void Modell::ruecktaste() {
    const int i = feldIndex(fokus);
    if (i < 0)
        return;
    Feldmodell& f = felder[i];
    if (f.markiert) {
        f = {};
    } else if (f.cursor > 0) {
        f.text.remove(--f.cursor, 1);
    }
}

void Modell::enter(bool) {
    const int i = feldIndex(fokus);
    if (i < 0) {
        klicke(fokus);
        return;
    }
    fokussiere(i < 3 ? Felder[i + 1] : QStringLiteral("Command1"), Grund::Programm);
}

void Modell::tab(bool vorwaerts) {
    const int n = int(Fokuskette.size());
    int i = int(Fokuskette.indexOf(fokus));
    do {
        i = (i + (vorwaerts ? 1 : n - 1)) % n;
    } while (!aktiv(Fokuskette[i]));
    fokussiere(Fokuskette[i], Grund::Tab);
}

void Modell::klickeFeld(int i) {
    fokussiere(Felder[i], Grund::Maus);
    felder[i].cursor = int(felder[i].text.size());
    felder[i].markiert = false;
}

void Modell::klickeKnopf(const QString& knopf) {
    if (!aktiv(knopf))
        return;
    fokussiere(knopf, Grund::Maus);
    klicke(knopf);
}

void Modell::zugriffstaste(const QString& buchstabe) {
    static const std::map<QString, QString> tasten = {
        {"B", "Command1"}, {"A", "Command6"}, {"L", "Command2"}, {"D", "Command7"},
        {"E", "Command3"}, {"I", "Command4"}, {"K", "Command5"}};
    const auto it = tasten.find(buchstabe);
    if (it == tasten.end() || !aktiv(it->second)) {
        // No button takes the key, and an entry box does not type it either.
        return;
    }
    zaehle(QStringLiteral("Zugriffstaste ") + it->second);
    klicke(it->second);
}

void Modell::klickeBild(const QString& bild) {
    if (bild == "Image1")
        ++starts;
}

void Modell::klicke(const QString& knopf) {
    if (knopf == "Command1") {
        berechne();
    } else if (knopf == "Command2") {
        zaehle(QStringLiteral("Löschen in ") + zustand());
        przLoeschen();
        przLoeschen();
    } else if (knopf == "Command6") {
        if (berechnet != 0) {
            zaehle(QStringLiteral("Auswertung in ") + zustand());
            if (!(irrtum && breit()))
                breitLayout();
            fokussiere(QStringLiteral("Command2"), Grund::Programm);
        } else {
            meldung(QStringLiteral("Es wurde noch keine Berechnung getätigt!"));
        }
    } else if (knopf == "Command3") {
        meldung(Beenden, QStringLiteral("Beenden ?"), true);
        beendenantwort = 7; // the walk answers No
    } else if (knopf == "Command7") {
        ++drucke;
    } else if (knopf == "Command8") {
        ++starts;
    }
}

// przVollständigkeit: the first empty or non-numeric box is reported.
void Modell::pruefe() {
    for (int i = 0; i < Eingabefelder.size(); ++i) {
        const QString& text = felder[i].text;
        if (text.isEmpty()) {
            zaehle(QStringLiteral("leer"));
            meldung(MeldungLeer[i]);
            eingabefehler = 1;
            fokussiere(Felder[i], Grund::Programm);
            return;
        }
        if (!dosalix::IstZahl(text.toStdString(), DeutschesFormat)) {
            zaehle(QStringLiteral("keine Zahl"));
            meldung(MeldungKeineZahl[i]);
            leere(i);
            fokussiere(Felder[i], Grund::Programm);
            eingabefehler = 1;
            return;
        }
    }
    eingabefehler = 0;
    berechnet = 1;
    command6 = true;
    fokussiere(QStringLiteral("Command6"), Grund::Programm);
}

// A calculation fault: no result stays, nothing can be evaluated, the window
// is narrow again; after the message the focus is in the box to correct.
void Modell::verwirf(dosalix::Rechenfehler fehler, int zuKorrigieren) {
    zaehle(QStringLiteral("Rechenfehler"));
    ergebnisse = false;
    berechnet = 0;
    command6 = false;
    schmal();
    schmal();
    meldung(fehlertext(fehler));
    fokussiere(Felder[zuKorrigieren], Grund::Programm);
}

// A result computed in double, stored as a single; true (and the fault shown)
// when that fails. Division fails only by a refill of 0; a result too large
// sends the user to the first box.
bool Modell::rechenfehler(double wert) {
    if (passt(wert))
        return false;
    if (std::isnan(wert))
        verwirf(dosalix::Rechenfehler::KeinErgebnis, 1);
    else if (std::isinf(wert))
        verwirf(dosalix::Rechenfehler::DivisionDurchNull, 1);
    else
        verwirf(dosalix::Rechenfehler::Ueberlauf, 0);
    return true;
}

void Modell::berechne() {
    const QString vorher = zustand();
    pruefe();
    if (eingabefehler == 1)
        return;
    zaehle(QStringLiteral("berechnet in ") + vorher);

    std::array<float, AnzahlEingaben> w{};
    for (int i = 0; i < Eingabefelder.size(); ++i) {
        const auto zahl = dosalix::ZahlAusText(felder[i].text.toStdString(), DeutschesFormat);
        if (!zahl) {
            verwirf(dosalix::Rechenfehler::EingabeZuGross, i);
            return;
        }
        w[i] = *zahl;
    }
    const double V = w[0], N = w[1], S = w[2], I = w[3];
    const double K = (V / 100 * S - (V - N) / 100 * I) / (N / 100);
    if (rechenfehler(K))
        return;
    float k = dosalix::Runden(float(K), 1);
    if (k < 0.5f) {
        zaehle(QStringLiteral("Untergrenze"));
        meldung(Untergrenze);
        k = 0.5f;
        rot = true;
    } else if (k > 15) {
        zaehle(QStringLiteral("Obergrenze"));
        rot = true;
        meldung(Obergrenze);
    } else {
        rot = false;
    }
    if (rechenfehler(N / 100 * k) || rechenfehler((100 - double(k)) * N / 100))
        return;
    ergebnisse = true;
    if (w[0] < w[1]) {
        zaehle(QStringLiteral("Überlauf aus ") + vorher);
        if (vorher != QLatin1String("Input"))
            zaehle(QStringLiteral("Überlauf nach einer Berechnung"));
        przLoeschen();
        meldung(Ueberlauf);
        przLoeschen();
        return;
    }
    if (rechenfehler(N / 16))
        return;
}
