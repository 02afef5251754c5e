// A seeded random walk of user actions on the real calculator window, checked
// after every action against a small reference model of the window: its
// states Input, Calculated and Evaluated, the flags, Command6, the focus, the
// texts of the entry boxes with cursor and selection, the client width and
// the left edge of Image1, the result labels and every message box.
//
// On a mismatch the test prints the seed and a shortened list of actions that
// still fails, found by replaying shorter lists on fresh windows.
//
//   DOSALIX_SEED=1234 ctest -R tst_modell --output-on-failure
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "testfenster.h"

#ifndef Q_MOC_RUN
#include "main/form1.h"
#include "nachfuellrechnung.h"
#include "zahlentext.h"
#endif

using dosalix::Zahlenformat;
using dosalix::ui::Form1;
using dosalix::ui::Plattformdienste;

namespace {

constexpr unsigned StandardSaat = 20130101;
constexpr int AnzahlAktionen = 10000;
constexpr int MaxLaenge = 6; // characters an entry box takes

const Zahlenformat& Deutsch = DeutschesFormat;
const QStringList& Felder = Eingabefelder;
// The focus chain of the window, Command6 skipped while it is disabled.
const QStringList Fokuskette = {"tfBehälter",         "tfNachfüllmenge", "tfSollkonzentration",
                                "tfIstkonzentration", "Command1",        "Command6",
                                "Command2",           "Command7",        "Command3",
                                "Command5",           "Command4",        "Command8"};
// Buttons whose click would open an information window: the walk leaves them
// alone, so no second window takes the focus.
const QStringList Gemieden = {"Command4", "Command5"};

// What the user is told, as the window must tell it.
const QString Titel = QStringLiteral("Dosalix");
const std::array<QString, 4> MeldungLeer = {
    "Bitte noch das Volumen Ihres Kühlschmierstoffbehälters eingeben!",
    "Bitte noch Ihre benötigte Nachfüllmenge eingeben!",
    "Bitte noch Ihre benötigte Sollkonzentration eingeben!",
    "Bitte noch Ihre gemessene Istkonzentration eingeben."};
const std::array<QString, 4> MeldungKeineZahl = {
    "Bitte beim Volumen Ihres Kühlschmierstoffbehälters nur Zahlen eingeben!",
    "Bitte bei Ihre benötigte Nachfüllmenge nur Zahlen eingeben!",
    "Bitte bei Ihre benötigte Sollkonzentration nur Zahlen eingeben!",
    "Bitte bei Ihre gemessene Istkonzentration nur Zahlen eingeben!"};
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

// ---------------------------------------------------------------------------
// Actions

enum class Art {
    Zeichen,       // one character typed into whatever has the focus
    Wort,          // several characters typed one after the other
    Korrektur,     // click into an entry box, Backspace six times, type a word
    Ruecktaste,    // Backspace
    KlickFeld,     // mouse click at the right end of an entry box
    Enter,         // Return, or the keypad's Enter
    Tab,           // Tab
    UmschaltTab,   // Shift+Tab
    KlickKnopf,    // mouse click on a button
    Zugriffstaste, // Alt with a letter
    KlickBild,     // mouse click on Image1 or Image5
};

struct Aktion {
    Art art;
    QString text = {}; // characters, button or picture name, access letter
    int feld = -1;     // entry box of KlickFeld
    bool ziffernblock = false;
};

QString beschreibe(const Aktion& a) {
    switch (a.art) {
    case Art::Zeichen:
        return QStringLiteral("tippe '%1'").arg(a.text);
    case Art::Wort:
        return QStringLiteral("tippe \"%1\"").arg(a.text);
    case Art::Korrektur:
        return QStringLiteral("ersetze %1 durch \"%2\"").arg(Felder[a.feld], a.text);
    case Art::Ruecktaste:
        return QStringLiteral("Rücktaste");
    case Art::KlickFeld:
        return QStringLiteral("Klick in %1").arg(Felder[a.feld]);
    case Art::Enter:
        return a.ziffernblock ? QStringLiteral("Enter (Ziffernblock)") : QStringLiteral("Enter");
    case Art::Tab:
        return QStringLiteral("Tab");
    case Art::UmschaltTab:
        return QStringLiteral("Umschalt+Tab");
    case Art::KlickKnopf:
        return QStringLiteral("Klick %1").arg(a.text);
    case Art::Zugriffstaste:
        return QStringLiteral("Alt+%1").arg(a.text);
    case Art::KlickBild:
        return QStringLiteral("Klick %1").arg(a.text);
    }
    return {};
}

QString beschreibe(const std::vector<Aktion>& liste) {
    QStringList zeilen;
    for (std::size_t i = 0; i < liste.size(); ++i)
        zeilen << QStringLiteral("  %1. %2").arg(i + 1).arg(beschreibe(liste[i]));
    return zeilen.join(QLatin1Char('\n'));
}

// An atomic step: one key or one click. A word is typed as its characters.
struct Schritt {
    Art art;
    QString text = {};
    int feld = -1;
    bool ziffernblock = false;
};

std::vector<Schritt> schritte(const Aktion& a) {
    if (a.art != Art::Wort && a.art != Art::Korrektur)
        return {{a.art, a.text, a.feld, a.ziffernblock}};
    std::vector<Schritt> s;
    if (a.art == Art::Korrektur) {
        s.push_back({Art::KlickFeld, {}, a.feld});
        for (int i = 0; i < MaxLaenge; ++i)
            s.push_back({Art::Ruecktaste});
    }
    for (QChar c : a.text)
        s.push_back({Art::Zeichen, QString(c)});
    return s;
}

// ---------------------------------------------------------------------------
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

QString beschreibe(const Meldung& m) {
    return QStringLiteral("\"%1\" [%2%3] hinter ihr: Breite %4, Image1 %5, Eingaben %6")
        .arg(m.text, m.titel, m.jaNein ? QStringLiteral(", Ja/Nein") : QString())
        .arg(m.clientBreite)
        .arg(m.image1Links)
        .arg(m.eingaben.join(QLatin1Char('|')));
}

// ---------------------------------------------------------------------------
// The reference model

struct Feldmodell {
    QString text;
    int cursor = 0;
    bool markiert = false; // all of the text selected
};

enum class Grund { Tab, Maus, Programm };

// What the walk has reached, to show that it went everywhere.
struct Abdeckung {
    std::map<QString, int> zaehler;
    void zaehle(const QString& was) { ++zaehler[was]; }
};

struct Modell {
    std::array<Feldmodell, 4> felder;
    float berechnet = 0;
    float eingabefehler = 0;
    float beendenantwort = 0;
    bool command6 = false;
    QString fokus = Felder[0];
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

    bool breit() const { return clientBreite == 7800; }
    QString zustand() const {
        if (berechnet == 0)
            return breit() ? QStringLiteral("ungültig (breit ohne Berechnung)")
                           : QStringLiteral("Input");
        return breit() ? QStringLiteral("Evaluated") : QStringLiteral("Calculated");
    }
    void zaehle(const QString& was) const {
        if (abdeckung)
            abdeckung->zaehle(was);
    }
    int feldIndex(const QString& name) const { return int(Felder.indexOf(name)); }
    bool aktiv(const QString& knopf) const { return knopf != "Command6" || command6; }
    bool image1Sichtbar() const { return image1Links < clientBreite; }

    // Whether a step may be taken: clicks that would open an information
    // window are left out, and a picture out of sight cannot be clicked.
    bool erlaubt(const Schritt& s) const {
        const bool knopfFokus = feldIndex(fokus) < 0;
        switch (s.art) {
        case Art::Zeichen:
            return !(knopfFokus && s.text == " " && Gemieden.contains(fokus));
        case Art::Enter:
            return !(knopfFokus && Gemieden.contains(fokus));
        case Art::KlickKnopf:
            return !Gemieden.contains(s.text);
        case Art::Zugriffstaste:
            return s.text != "I" && s.text != "K";
        case Art::KlickBild:
            return s.text != "Image1" || image1Sichtbar();
        default:
            return true;
        }
    }

    void meldung(const QString& text, const QString& titel = Titel, bool jaNein = false) {
        QStringList eingaben;
        for (const auto& f : felder)
            eingaben << f.text;
        meldungen.push_back({text, titel, jaNein, clientBreite, image1Links, eingaben});
    }

    // Focus moves: an entry box left loses its selection (not while a message
    // box has the focus); one entered by Tab selects its text.
    void fokussiere(const QString& ziel, Grund grund) {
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

    void leere(int i) { felder[i] = {}; }

    // A layout: scale width, outer width, Image1 in scale units. The scale
    // unit is measured on the client width before the window changes width.
    void layout(double skalenbreite, double aussenbreite, double image1) {
        skaleneinheit = clientBreite / skalenbreite;
        clientBreite = aussenbreite - 90;
        image1Links = image1 * skaleneinheit;
    }
    void schmal() { layout(4695, 4785, 3369); }
    void breitLayout() { layout(7800, 7890, 10800); }

    void przLoeschen() {
        for (int i = 0; i < 4; ++i)
            leere(i);
        ergebnisse = false;
        eingabefehler = 0;
        berechnet = 0;
        command6 = false;
        schmal();
        fokussiere(Felder[0], Grund::Programm);
    }

    void tippe(const QString& zeichen) {
        const int i = feldIndex(fokus);
        if (i < 0) {
            if (zeichen == " ")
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

    void ruecktaste() {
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

    void enter() {
        const int i = feldIndex(fokus);
        if (i < 0) {
            klicke(fokus);
            return;
        }
        fokussiere(i < 3 ? Felder[i + 1] : QStringLiteral("Command1"), Grund::Programm);
    }

    void tab(bool vorwaerts) {
        const int n = int(Fokuskette.size());
        int i = int(Fokuskette.indexOf(fokus));
        do {
            i = (i + (vorwaerts ? 1 : n - 1)) % n;
        } while (!aktiv(Fokuskette[i]));
        fokussiere(Fokuskette[i], Grund::Tab);
    }

    void klickeFeld(int i) {
        fokussiere(Felder[i], Grund::Maus);
        felder[i].cursor = int(felder[i].text.size());
        felder[i].markiert = false;
    }

    void klickeMitMaus(const QString& knopf) {
        if (!aktiv(knopf))
            return;
        fokussiere(knopf, Grund::Maus);
        klicke(knopf);
    }

    void zugriffstaste(const QString& buchstabe) {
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

    void klickeBild(const QString& bild) {
        if (bild == "Image1")
            ++starts;
    }

    void klicke(const QString& knopf) {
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
    void pruefe() {
        for (int i = 0; i < 4; ++i) {
            const QString& text = felder[i].text;
            if (text.isEmpty()) {
                zaehle(QStringLiteral("leer"));
                meldung(MeldungLeer[i]);
                eingabefehler = 1;
                fokussiere(Felder[i], Grund::Programm);
                return;
            }
            if (!dosalix::IstZahl(text.toStdString(), Deutsch)) {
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

    // A calculation fault: no result stays, nothing can be evaluated, the
    // window is narrow again; after the message the focus is in the box to
    // correct.
    void verwirf(dosalix::Rechenfehler fehler, int zuKorrigieren) {
        zaehle(QStringLiteral("Rechenfehler"));
        ergebnisse = false;
        berechnet = 0;
        command6 = false;
        schmal();
        schmal();
        meldung(fehlertext(fehler));
        fokussiere(Felder[zuKorrigieren], Grund::Programm);
    }

    // A result computed in double, stored as a single; false when that fails.
    // Division fails only by a refill of 0; a result too large sends the user
    // to the first box.
    static bool passt(double wert) { return std::isfinite(wert) && std::isfinite(float(wert)); }
    bool rechenfehler(double wert) {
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

    void berechne() {
        const QString vorher = zustand();
        pruefe();
        if (eingabefehler == 1)
            return;
        zaehle(QStringLiteral("berechnet in ") + vorher);

        std::array<float, 4> w{};
        for (int i = 0; i < 4; ++i) {
            const auto zahl = dosalix::ZahlAusText(felder[i].text.toStdString(), Deutsch);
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

    void schritt(const Schritt& s) {
        switch (s.art) {
        case Art::Zeichen:
            tippe(s.text);
            break;
        case Art::Wort:
        case Art::Korrektur:
            break; // split into keys and clicks
        case Art::Ruecktaste:
            ruecktaste();
            break;
        case Art::KlickFeld:
            klickeFeld(s.feld);
            break;
        case Art::Enter:
            enter();
            break;
        case Art::Tab:
            tab(true);
            break;
        case Art::UmschaltTab:
            tab(false);
            break;
        case Art::KlickKnopf:
            klickeMitMaus(s.text);
            break;
        case Art::Zugriffstaste:
            zugriffstaste(s.text);
            break;
        case Art::KlickBild:
            klickeBild(s.text);
            break;
        }
    }
};

// ---------------------------------------------------------------------------
// The real window, with the real message boxes answered by the test

// Answers every message box as soon as it is shown: Ok, or No for the exit
// question, and records it with the window behind it. Event-driven, so a box
// costs no polling interval.
class Antworter : public QObject {
public:
    explicit Antworter(std::function<Meldung()> hintergrund)
        : hintergrund_(std::move(hintergrund)) {
        qApp->installEventFilter(this);
    }
    ~Antworter() override { qApp->removeEventFilter(this); }
    std::vector<Meldung> gesehen;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(objekt))
                QMetaObject::invokeMethod(
                    this, [this, box = QPointer<QMessageBox>(box)] { beantworte(box); },
                    Qt::QueuedConnection);
        }
        return false;
    }

private:
    void beantworte(QPointer<QMessageBox> box) {
        if (!box || !box->isVisible())
            return;
        Meldung m = hintergrund_();
        m.text = box->text();
        m.titel = box->windowTitle();
        const auto knoepfe = box->standardButtons();
        m.jaNein = knoepfe == (QMessageBox::Yes | QMessageBox::No);
        if (!m.jaNein && knoepfe != QMessageBox::Ok)
            m.titel += QStringLiteral(" (Knöpfe 0x%1)").arg(int(knoepfe), 0, 16);
        gesehen.push_back(m);
        QAbstractButton* knopf = box->button(m.jaNein ? QMessageBox::No : QMessageBox::Ok);
        if (!knopf)
            knopf = box->buttons().value(0);
        if (knopf)
            knopf->click();
    }
    std::function<Meldung()> hintergrund_;
};

class Fenster {
public:
    Fenster() {
        // Created the way main creates it, with recording launcher and printer.
        bereit_ = oeffneHauptfenster(form_, dienste_.dienste(), DeutschesFormat);
        for (QPushButton* k : form_->findChildren<QPushButton*>())
            QObject::connect(k, &QPushButton::clicked, form_.get(),
                             [this, name = k->objectName()] { ++klicks_[name]; });
        antworter_ = std::make_unique<Antworter>([this] { return hintergrund(); });
    }
    ~Fenster() {
        antworter_.reset();
        form_.reset();
    }
    bool bereit() const { return bereit_; }
    Form1& form() { return *form_; }
    std::vector<Meldung>& meldungen() { return antworter_->gesehen; }

    template <class T = QWidget> T* el(const QString& name) const {
        return form_->findChild<T*>(name);
    }
    QLineEdit* feld(int i) const { return el<QLineEdit>(Felder[i]); }

    void schritt(const Schritt& s) {
        QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : form_.get();
        switch (s.art) {
        case Art::Zeichen:
            if (s.text.at(0).unicode() < 128)
                QTest::keyClick(ziel, s.text.at(0).toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, ziel, Qt::Key_unknown, s.text, Qt::NoModifier);
            break;
        case Art::Wort:
        case Art::Korrektur:
            break;
        case Art::Ruecktaste:
            QTest::keyClick(ziel, Qt::Key_Backspace);
            break;
        case Art::KlickFeld: {
            QLineEdit* f = feld(s.feld);
            QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(f->width() - 3, f->height() / 2));
            break;
        }
        case Art::Enter:
            if (s.ziffernblock)
                QTest::keyClick(ziel, Qt::Key_Enter, Qt::KeypadModifier);
            else
                QTest::keyClick(ziel, Qt::Key_Return);
            break;
        case Art::Tab:
            QTest::keyClick(ziel, Qt::Key_Tab);
            break;
        case Art::UmschaltTab:
            QTest::keyClick(ziel, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case Art::KlickKnopf:
            QTest::mouseClick(el(s.text), Qt::LeftButton);
            break;
        case Art::Zugriffstaste:
            zugriffstaste(ziel, s.text);
            break;
        case Art::KlickBild:
            QTest::mouseClick(el(s.text), Qt::LeftButton);
            break;
        }
        beruhige();
    }

    // Everything the model predicts, compared; empty when all agree.
    QStringList vergleiche(const Modell& m) {
        QStringList d;
        auto pruefe = [&](bool gleich, const QString& was, const QString& ist,
                          const QString& soll) {
            if (!gleich)
                d << QStringLiteral("%1: ist %2, erwartet %3").arg(was, ist, soll);
        };
        auto zahl = [](double x) { return QString::number(x, 'g', 10); };
        const auto& w = form_->rechenwerte();

        const std::vector<Meldung>& ist = meldungen();
        if (ist != m.meldungen) {
            QStringList a, b;
            for (const auto& x : ist)
                a << beschreibe(x);
            for (const auto& x : m.meldungen)
                b << beschreibe(x);
            d << QStringLiteral("Meldungen: ist [%1], erwartet [%2]")
                     .arg(a.join(QStringLiteral("; ")), b.join(QStringLiteral("; ")));
        }
        pruefe(w.Berechnet == m.berechnet, "Berechnet", zahl(w.Berechnet), zahl(m.berechnet));
        pruefe(w.Eingabefehler == m.eingabefehler, "Eingabefehler", zahl(w.Eingabefehler),
               zahl(m.eingabefehler));
        pruefe(w.Beendenantwort == m.beendenantwort, "Beendenantwort", zahl(w.Beendenantwort),
               zahl(m.beendenantwort));
        const bool c6 = el("Command6")->isEnabled();
        pruefe(c6 == m.command6, "Command6 aktiv", zahl(c6), zahl(m.command6));
        QWidget* fokus = QApplication::focusWidget();
        pruefe(fokus && fokus->objectName() == m.fokus, "Fokus",
               fokus ? fokus->objectName() : QStringLiteral("(keiner)"), m.fokus);
        pruefe(form_->isActiveWindow(), "aktives Fenster", "nein", "Form1");

        pruefe(form_->clientBreiteTwips() == m.clientBreite, "Client-Breite",
               zahl(form_->clientBreiteTwips()), zahl(m.clientBreite));
        pruefe(std::abs(form_->skaleneinheit() - m.skaleneinheit) < 1e-12, "Skaleneinheit",
               zahl(form_->skaleneinheit()), zahl(m.skaleneinheit));
        pruefe(std::abs(form_->image1LinksTwips() - m.image1Links) < 1e-9, "Image1 links",
               zahl(form_->image1LinksTwips()), zahl(m.image1Links));
        pruefe(form_->width() == qRound(m.clientBreite / 15), "Breite in Pixeln",
               zahl(form_->width()), zahl(qRound(m.clientBreite / 15)));
        pruefe(form_->height() == 579, "Höhe in Pixeln", zahl(form_->height()), "579");
        pruefe(el("Image1")->x() == qRound(m.image1Links / 15), "Image1 x in Pixeln",
               zahl(el("Image1")->x()), zahl(qRound(m.image1Links / 15)));

        for (int i = 0; i < 4; ++i) {
            const QLineEdit* f = feld(i);
            const Feldmodell& fm = m.felder[i];
            pruefe(f->text() == fm.text, Felder[i], '"' + f->text() + '"', '"' + fm.text + '"');
            pruefe(f->cursorPosition() == fm.cursor, Felder[i] + " Cursor",
                   zahl(f->cursorPosition()), zahl(fm.cursor));
            const bool markiert = f->hasSelectedText() && f->selectedText() == f->text();
            pruefe(markiert == fm.markiert && (f->hasSelectedText() == markiert),
                   Felder[i] + " markiert", f->selectedText(), zahl(fm.markiert));
        }
        for (const QString& e : Ergebnisfelder) {
            const QString t = el<QLabel>(e)->text();
            pruefe(t.isEmpty() != m.ergebnisse, e, '"' + t + '"',
                   m.ergebnisse ? QStringLiteral("eine Zahl") : QStringLiteral("leer"));
        }
        for (const char* e : {"Konzentration", "Konzentrat", "Wasser"}) {
            const bool rot = el<QLabel>(e)->palette().color(QPalette::WindowText) == Qt::red;
            pruefe(rot == m.rot, QStringLiteral("%1 rot").arg(e), zahl(rot), zahl(m.rot));
        }
        pruefe(dienste_.drucker->gedruckt.size() == m.drucke, "Druckaufträge",
               zahl(dienste_.drucker->gedruckt.size()), zahl(m.drucke));
        pruefe(dienste_.starter->aufrufe.size() == m.starts, "gestartete Befehlszeilen",
               zahl(dienste_.starter->aufrufe.size()), zahl(m.starts));

        int sichtbar = 0;
        for (QWidget* t : QApplication::topLevelWidgets())
            sichtbar += t->isVisible() ? 1 : 0;
        pruefe(sichtbar == 1 && !QApplication::activeModalWidget(), "offene Fenster",
               zahl(sichtbar), "nur Form1");
        return d;
    }

private:
    Meldung hintergrund() const {
        Meldung m;
        m.clientBreite = form_->clientBreiteTwips();
        m.image1Links = form_->image1LinksTwips();
        for (int i = 0; i < 4; ++i)
            m.eingaben << feld(i)->text();
        return m;
    }

    // Alt with a letter goes through the button's animated click, which lands
    // about 100 ms later: wait for exactly that click to run its handler.
    void zugriffstaste(QWidget* ziel, const QString& buchstabe) {
        QTest::keyClick(ziel, buchstabe.at(0).toLower().toLatin1(), Qt::AltModifier);
        for (QPushButton* k : form_->findChildren<QPushButton*>()) {
            if (!k->isDown())
                continue;
            const int vorher = klicks_[k->objectName()];
            QDeadlineTimer frist(5000);
            while (klicks_[k->objectName()] == vorher && !frist.hasExpired())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        }
    }

    // Lets posted events run (window activation after a message box) until
    // the window is active again.
    void beruhige() {
        QCoreApplication::processEvents();
        QDeadlineTimer frist(2000);
        while (!form_->isActiveWindow() && !frist.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }

    Testdienste dienste_;
    std::unique_ptr<Form1> form_;
    std::unique_ptr<Antworter> antworter_;
    std::map<QString, int> klicks_;
    bool bereit_ = false;
};

// ---------------------------------------------------------------------------
// Running a list of actions, and shortening a failing one

struct Befund {
    int aktion = -1; // index of the first action after which model and window differ
    QStringList unterschiede;
    QString zustand;
};

// Runs the actions on a fresh window; the first mismatch, if any.
std::optional<Befund> spiele(const std::vector<Aktion>& liste, Abdeckung* abdeckung = nullptr,
                             bool irrtum = false) {
    Fenster fenster;
    if (!fenster.bereit())
        return Befund{-1, {QStringLiteral("Fenster wurde nicht aktiv")}, {}};
    Modell modell;
    modell.abdeckung = abdeckung;
    modell.irrtum = irrtum;
    if (auto d = fenster.vergleiche(modell); !d.isEmpty())
        return Befund{-1, d, modell.zustand()};
    for (std::size_t i = 0; i < liste.size(); ++i) {
        modell.meldungen.clear();
        fenster.meldungen().clear();
        for (const Schritt& s : schritte(liste[i])) {
            if (!modell.erlaubt(s))
                continue;
            modell.schritt(s);
            fenster.schritt(s);
        }
        if (auto d = fenster.vergleiche(modell); !d.isEmpty())
            return Befund{int(i), d, modell.zustand()};
    }
    return std::nullopt;
}

using Zeitpunkt = std::chrono::steady_clock::time_point;

// Shortens a failing list by delta debugging: drop ever smaller chunks while
// the rest still fails, cut everything after the failing action, and stop at
// the deadline with the shortest list found so far.
std::vector<Aktion> kuerze(std::vector<Aktion> liste, Zeitpunkt frist, bool irrtum = false) {
    auto scheitert = [&](std::vector<Aktion>& kandidat) {
        const auto befund = spiele(kandidat, nullptr, irrtum);
        if (!befund)
            return false;
        kandidat.resize(std::size_t(std::max(befund->aktion, 0)) + 1);
        return true;
    };
    std::size_t teile = 2;
    while (liste.size() >= 2 && std::chrono::steady_clock::now() < frist) {
        const std::size_t stueck = (liste.size() + teile - 1) / teile;
        bool kuerzer = false;
        for (std::size_t anfang = 0; anfang < liste.size(); anfang += stueck) {
            if (std::chrono::steady_clock::now() >= frist)
                break;
            std::vector<Aktion> rest(liste.begin(), liste.begin() + anfang);
            rest.insert(rest.end(), liste.begin() + std::min(anfang + stueck, liste.size()),
                        liste.end());
            if (!rest.empty() && scheitert(rest)) {
                liste = std::move(rest);
                teile = std::max<std::size_t>(teile - 1, 2);
                kuerzer = true;
                break;
            }
        }
        if (!kuerzer) {
            if (teile >= liste.size())
                break;
            teile = std::min(liste.size(), teile * 2);
        }
    }
    return liste;
}

// ---------------------------------------------------------------------------
// The random walk: actions chosen by what has the focus, numbers shaped so
// that every branch of the calculation comes up.

class Zufall {
public:
    explicit Zufall(unsigned saat) : rng_(saat) {}

    int bis(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int prozent) { return bis(100) < prozent; }
    template <class T> T eins(const std::vector<T>& v) {
        return v[std::size_t(bis(int(v.size())))];
    }

    // A text for an entry box: mostly numbers of the size that box expects,
    // now and then a number in another form, or no number at all.
    QString wort(int feld) {
        switch (bis(20)) {
        case 0:
            return eins<QString>(
                {"abc", "1,2,3", "5 %", "12,5 L", "x", ",", "-", "+", "1..0", "ä€"});
        case 1:
            return eins<QString>({" 7", "7 ", "1.000", "-0", "0", ",5", "5,", "+4", "0,0", "-3"});
        case 2:
            return eins<QString>({"999999", ",00001", "100000", "-99999", "12.5"});
        default:
            break;
        }
        auto ganz = [&](int von, int bis_) { return QString::number(von + bis(bis_ - von + 1)); };
        switch (feld) {
        case 0:
            return chance(35) ? ganz(0, 40) : ganz(10, 2000);
        case 1:
            return chance(10) ? QStringLiteral("0") : chance(25) ? ganz(100, 5000) : ganz(1, 300);
        default:
            return chance(40) ? ganz(0, 20) + ',' + ganz(0, 9) : ganz(0, 20);
        }
    }

    Aktion aktion(const Modell& m) {
        const int feld = m.feldIndex(m.fokus);
        const bool inFeld = feld >= 0;
        const bool leer = inFeld && m.felder[feld].text.isEmpty();
        const bool voll = std::all_of(m.felder.begin(), m.felder.end(),
                                      [](const Feldmodell& f) { return !f.text.isEmpty(); });
        struct Gewicht {
            int gewicht;
            std::function<Aktion()> mache;
        };
        const QString ziffern = QStringLiteral("0123456789");
        const QString sonst = QStringLiteral(",.-+ abeLä€");
        const std::vector<Gewicht> auswahl = {
            {inFeld ? 10 : 3,
             [&] {
                 return Aktion{Art::Zeichen, QString(ziffern[bis(10)])};
             }},
            {inFeld ? 4 : 2,
             [&] {
                 return Aktion{Art::Zeichen, QString(sonst[bis(int(sonst.size()))])};
             }},
            {leer     ? 40
             : inFeld ? 8
                      : 1,
             [&] {
                 return Aktion{Art::Wort, wort(std::max(feld, 0))};
             }},
            {inFeld ? 4 : 1, [&] { return Aktion{Art::Ruecktaste}; }},
            {m.berechnet == 1 ? 10 : 2,
             [&] {
                 const int i = bis(4);
                 return Aktion{Art::Korrektur, wort(i), i};
             }},
            {m.berechnet == 1 && !inFeld ? 12 : 6,
             [&] {
                 return Aktion{Art::KlickFeld, {}, bis(4)};
             }},
            {inFeld                  ? (leer ? 4 : 16)
             : m.fokus == "Command6" ? 5
                                     : 10,
             [&] {
                 return Aktion{Art::Enter, {}, -1, chance(20)};
             }},
            {5, [&] { return Aktion{Art::Tab}; }},
            {3, [&] { return Aktion{Art::UmschaltTab}; }},
            // Right after a calculation a user rather changes an input than
            // asks for the same result again.
            {!voll                   ? 2
             : m.fokus == "Command6" ? 1
                                     : 8,
             [&] {
                 return Aktion{Art::KlickKnopf, QStringLiteral("Command1")};
             }},
            {2,
             [&] {
                 return Aktion{Art::KlickKnopf, QStringLiteral("Command2")};
             }},
            {m.command6 ? 6 : 1,
             [&] {
                 return Aktion{Art::KlickKnopf, QStringLiteral("Command6")};
             }},
            {1,
             [&] {
                 return Aktion{Art::KlickKnopf,
                               eins<QString>({"Command3", "Command7", "Command8"})};
             }},
            {1,
             [&] {
                 return Aktion{Art::KlickBild, eins<QString>({"Image1", "Image5"})};
             }},
            // Access keys cost the 100 ms of the animated click: used sparingly.
            {2,
             [&] {
                 return Aktion{Art::Zugriffstaste,
                               eins<QString>({"B", "A", "L", "B", "A", "D", "E"})};
             }},
        };
        int summe = 0;
        for (const auto& g : auswahl)
            summe += g.gewicht;
        int wahl = bis(summe);
        for (const auto& g : auswahl) {
            if (wahl < g.gewicht)
                return g.mache();
            wahl -= g.gewicht;
        }
        return auswahl.front().mache();
    }

private:
    std::mt19937 rng_;
};

// Generates the walk against the model alone (the model decides what has the
// focus, which shapes the next action) and returns it.
std::vector<Aktion> erzeuge(unsigned saat, int anzahl) {
    Zufall zufall(saat);
    Modell modell;
    std::vector<Aktion> liste;
    liste.reserve(std::size_t(anzahl));
    while (int(liste.size()) < anzahl) {
        Aktion a = zufall.aktion(modell);
        bool erlaubt = true;
        for (const Schritt& s : schritte(a))
            erlaubt = erlaubt && modell.erlaubt(s);
        if (!erlaubt)
            continue;
        for (const Schritt& s : schritte(a))
            modell.schritt(s);
        liste.push_back(a);
    }
    return liste;
}

unsigned saat() {
    bool ok = false;
    const unsigned s = qEnvironmentVariable("DOSALIX_SEED").toUInt(&ok);
    return ok ? s : StandardSaat;
}

} // namespace

class TestModell : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        QTRY_VERIFY(std::none_of(QApplication::topLevelWidgets().cbegin(),
                                 QApplication::topLevelWidgets().cend(),
                                 [](QWidget* w) { return w->isVisible(); }));
    }

    void randomWalkMatchesModel() {
        const unsigned s = saat();
        const std::vector<Aktion> liste = erzeuge(s, AnzahlAktionen);
        Abdeckung abdeckung;
        QElapsedTimer uhr;
        uhr.start();
        const auto befund = spiele(liste, &abdeckung);
        qInfo("%d Aktionen mit Saat %u in %lld ms", AnzahlAktionen, s, uhr.elapsed());
        if (befund) {
            const std::vector<Aktion> bis(liste.begin(), liste.begin() + befund->aktion + 1);
            const std::vector<Aktion> kurz =
                kuerze(bis, std::chrono::steady_clock::now() + std::chrono::seconds(90));
            const auto kurzBefund = spiele(kurz);
            QFAIL(qPrintable(
                QStringLiteral("Saat %1: nach Aktion %2 (%3, Zustand %4) weicht das Fenster vom "
                               "Modell ab:\n  %5\nKürzeste gefundene Folge (%6 Aktionen):\n%7\n"
                               "dort:\n  %8")
                    .arg(s)
                    .arg(befund->aktion + 1)
                    .arg(befund->aktion >= 0 ? beschreibe(liste[std::size_t(befund->aktion)])
                                             : QStringLiteral("Start"))
                    .arg(befund->zustand, befund->unterschiede.join(QStringLiteral("\n  ")))
                    .arg(kurz.size())
                    .arg(beschreibe(kurz),
                         kurzBefund ? kurzBefund->unterschiede.join(QStringLiteral("\n  "))
                                    : QStringLiteral("(nicht reproduzierbar)"))));
        }
        // The walk went everywhere: every outcome of the window came up.
        QStringList bericht;
        for (const auto& [was, n] : abdeckung.zaehler)
            bericht << QStringLiteral("%1: %2").arg(was).arg(n);
        qInfo("%s", qPrintable(bericht.join(QStringLiteral(", "))));
        for (const char* was :
             {"leer", "keine Zahl", "berechnet in Input", "berechnet in Calculated",
              "berechnet in Evaluated", "Untergrenze", "Obergrenze", "Rechenfehler",
              "Überlauf aus Input", "Überlauf nach einer Berechnung", "Auswertung in Calculated",
              "Auswertung in Evaluated", "Löschen in Evaluated", "Zugriffstaste Command1",
              "Zugriffstaste Command6", "Zugriffstaste Command2"})
            QVERIFY2(abdeckung.zaehler[QString::fromUtf8(was)] > 0, was);
    }

    // The check bites: a model that wrongly believes the wide layout leaves a
    // wide window alone is caught, and the failing walk is cut down to a list
    // from which no single action can be left out.
    void mismatchIsFoundAndShortened() {
        std::vector<Aktion> liste = erzeuge(saat(), AnzahlAktionen);
        const auto befund = spiele(liste, nullptr, true);
        QVERIFY(befund);
        liste.resize(std::size_t(befund->aktion) + 1);
        const auto kurz =
            kuerze(liste, std::chrono::steady_clock::now() + std::chrono::seconds(90), true);
        qInfo("gekürzt von %zu auf %zu Aktionen:\n%s", liste.size(), kurz.size(),
              qPrintable(beschreibe(kurz)));
        QVERIFY(spiele(kurz, nullptr, true));
        for (std::size_t i = 0; i < kurz.size(); ++i) {
            std::vector<Aktion> ohne = kurz;
            ohne.erase(ohne.begin() + std::ptrdiff_t(i));
            QVERIFY2(!spiele(ohne, nullptr, true), qPrintable(beschreibe(kurz[i])));
        }
    }
};

QTEST_MAIN(TestModell)
#include "tst_modell.moc"
