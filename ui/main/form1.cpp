#include "form1.h"

#include "form1_eingaben.h"
#include "form1_layout.h"
#include "steuerelemente.h"
#include "tastatur.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace dosalix::ui {

namespace {

// The two layouts: scale width, outer width, left edge of Image1 in scale units.
constexpr double SchmalSkala = 4695, SchmalAussen = 4785, SchmalImage1 = 3369;
constexpr double BreitSkala = 7800, BreitAussen = 7890, BreitImage1 = 10800;

using form1::Eingaben;

// The index of the layout row of that name; KeineZeile when there is none.
// (An index, not a pointer: with the sanitizers GCC cannot decide at compile
// time that the address of a row is not null.)
constexpr std::size_t KeineZeile = std::size(form1::Steuerelemente);
constexpr std::size_t zeileNamens(std::string_view name) {
    for (std::size_t i = 0; i < std::size(form1::Steuerelemente); ++i)
        if (name == form1::Steuerelemente[i].name)
            return i;
    return KeineZeile;
}

// The input table names every entry box of the layout once, in tab order, and
// a label of the layout as each one's caption.
constexpr bool eingabenPassenZumLayout() {
    std::size_t eingabefelder = 0;
    for (const Zeile& zeile : form1::Steuerelemente)
        eingabefelder += zeile.art == Art::Eingabefeld;
    int tabindex = KeinTab;
    for (const form1::Eingabe& eingabe : Eingaben) {
        const std::size_t feld = zeileNamens(eingabe.feld);
        const std::size_t beschriftung = zeileNamens(eingabe.beschriftung);
        if (feld == KeineZeile || beschriftung == KeineZeile)
            return false;
        const Zeile& f = form1::Steuerelemente[feld];
        if (f.art != Art::Eingabefeld || f.tabindex <= tabindex ||
            form1::Steuerelemente[beschriftung].art != Art::Beschriftung)
            return false;
        tabindex = f.tabindex;
    }
    return eingabefelder == std::size(Eingaben);
}
static_assert(eingabenPassenZumLayout());

constexpr std::size_t Nachfuellmengenfeld = form1::eingabeFuer(&Rechenwerte::Nachfüllmenge);

constexpr const char* MeldungKeineBerechnung = "Es wurde noch keine Berechnung getätigt!";

template <class T> T* finde(QWidget* fenster, const char* name) {
    return fenster->findChild<T*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
}

} // namespace

Zahlenformat Form1::systemZahlenformat() {
    const QLocale locale = QLocale::system();
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

Form1::Form1(Plattformdienste dienste, Zahlenformat format)
    : QWidget(nullptr), dienste_(std::move(dienste)), format_(std::move(format)) {
    baueFenster(this, form1::Layout);
    findeSteuerelemente();
    verbindeEreignisse();
}

void Form1::findeSteuerelemente() {
    for (std::size_t i = 0; i < std::size(Eingaben); ++i)
        eingabefelder_[i] = finde<QLineEdit>(this, Eingaben[i].feld);
    Command1 = finde<QPushButton>(this, "Command1");
    Command2 = finde<QPushButton>(this, "Command2");
    Command3 = finde<QPushButton>(this, "Command3");
    Command4 = finde<QPushButton>(this, "Command4");
    Command5 = finde<QPushButton>(this, "Command5");
    Command6 = finde<QPushButton>(this, "Command6");
    Command7 = finde<QPushButton>(this, "Command7");
    Command8 = finde<QPushButton>(this, "Command8");
    Konzentration = finde<QLabel>(this, "Konzentration");
    Menge = finde<QLabel>(this, "Menge");
    Wasser = finde<QLabel>(this, "Wasser");
    Konzentrat = finde<QLabel>(this, "Konzentrat");
    Dauer = finde<QLabel>(this, "Dauer");
    Image1 = finde<Bild>(this, "Image1");

    // Entry boxes are named after the label above them for screen readers.
    for (std::size_t i = 0; i < std::size(Eingaben); ++i) {
        QLineEdit* feld = eingabefelder_[i];
        feld->setAccessibleName(finde<QLabel>(this, Eingaben[i].beschriftung)->text());
        // The unit stands beside the box, where a screen reader does not look.
        feld->setAccessibleDescription(
            feld->accessibleDescription() +
            QStringLiteral(" Einheit: %1.").arg(QString::fromUtf8(Eingaben[i].einheit)));
    }
    richteZahlentastenEin(this, eingabefelder_, QString::fromStdString(format_.dezimal));

    // The pictures: the logo opens the maker's home page.
    Image1->setAccessibleName(QString::fromUtf8(hersteller::LogoName));
    finde<Bild>(this, "Image5")->setAccessibleName(QStringLiteral("Mischgerät Korvex"));

    klickeZugriffstastenSofort(this);
    Command6->setEnabled(false);
    findeErgebnisbenennungen();
    benenneErgebnisse();
}

void Form1::findeErgebnisbenennungen() {
    // A screen reader reads a result with its caption and unit ("Mischung
    // 9 %"), which stand in labels of their own beside it. Both are fixed
    // texts, read here once.
    struct Quelle {
        QLabel* ergebnis;
        std::initializer_list<const char*> beschriftung;
        const char* einheit;
    };
    const Quelle quellen[] = {
        {Konzentration, {"Label6(0)"}, "Label11(0)"},
        {Menge, {"Label6(3)"}, "Label11(1)"},
        {Wasser, {"Label4(1)", "Label4(5)"}, "Label4(3)"},
        {Konzentrat, {"Label4(2)", "Label4(6)"}, "Label4(4)"},
        {Dauer, {"Label4(7)", "Label4(8)"}, "Label4(9)"},
    };
    static_assert(std::size(quellen) == std::tuple_size_v<decltype(ergebnisbenennungen_)>);
    for (std::size_t i = 0; i < std::size(quellen); ++i) {
        QStringList teile;
        for (const char* label : quellen[i].beschriftung)
            teile << finde<QLabel>(this, label)
                         ->text()
                         .remove(QLatin1Char(':'))
                         .remove(QLatin1Char('*'));
        ergebnisbenennungen_[i] = {quellen[i].ergebnis, teile.join(QLatin1Char(' ')),
                                   finde<QLabel>(this, quellen[i].einheit)->text()};
    }
}

void Form1::benenneErgebnis(QLabel* ergebnis) {
    for (const auto& b : ergebnisbenennungen_) {
        if (b.ergebnis != ergebnis)
            continue;
        const QString name = ergebnis->text().isEmpty()
                                 ? b.beschriftung
                                 : b.beschriftung + QLatin1Char(' ') + ergebnis->text() +
                                       QLatin1Char(' ') + b.einheit;
        if (ergebnis->accessibleName() != name)
            ergebnis->setAccessibleName(name);
        return;
    }
}

void Form1::benenneErgebnisse() {
    for (const auto& b : ergebnisbenennungen_)
        benenneErgebnis(b.ergebnis);
}

void Form1::verbindeEreignisse() {
    // Enter in an entry box moves the focus along the chain to "&Berechnen".
    for (std::size_t i = 0; i < eingabefelder_.size(); ++i) {
        QWidget* naechstes =
            i + 1 < eingabefelder_.size() ? eingabefelder_[i + 1] : static_cast<QWidget*>(Command1);
        connect(eingabefelder_[i], &QLineEdit::returnPressed, naechstes,
                [naechstes] { naechstes->setFocus(Qt::OtherFocusReason); });
    }

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form1::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &Form1::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &Form1::Command8_Click);
    connect(Image1, &Bild::clicked, this, &Form1::Image1_Click);
}

void Form1::Form_Load() {
    przLöschen();
    // Every field of the record back to 0 but the device setting, which keeps
    // what it had (0 in a new window).
    const float einstellmenge = werte_.Einstellmenge;
    werte_ = Rechenwerte{};
    werte_.Einstellmenge = einstellmenge;
    // The reset met the window at its design width and left Image1 slightly off
    // its place; the narrow layout applied once more puts it there.
    wendeSchmalesLayoutAn();
    // Shown last, at the width the reset gave it; the focus the reset placed
    // comes with it. Shown at its design width and narrowed at once, the
    // window went back to the design width now and then under Wine 10 on a
    // busy machine, its right edge cut off.
    show();
}

void Form1::przLöschen() {
    // Kept on purpose: docs/absichtlich.md (the mixture's colour is not reset).
    for (QLineEdit* feld : eingabefelder_)
        feld->clear();
    Konzentration->clear();
    Konzentrat->clear();
    Wasser->clear();
    werte_.Eingabefehler = 0;
    for (const form1::Eingabe& eingabe : Eingaben)
        werte_.*eingabe.wert = 0;
    werte_.Zugabekonzentration = 0;
    werte_.Konzentratmenge = 0;
    werte_.Wassermenge = 0;
    Menge->clear();
    werte_.Berechnet = 0;
    Command6->setEnabled(false);
    werte_.Anmischdauer = 0;
    Dauer->clear();
    benenneErgebnisse();
    wendeSchmalesLayoutAn();
    eingabefelder_.front()->setFocus(Qt::OtherFocusReason);
}

void Form1::przVollständigkeit() {
    // Kept on purpose: docs/absichtlich.md (earlier results stay on a failure).
    for (std::size_t i = 0; i < std::size(Eingaben); ++i) {
        QLineEdit* feld = eingabefelder_[i];
        if (feld->text().isEmpty()) {
            meldung(Eingaben[i].leer);
            werte_.Eingabefehler = 1;
            feld->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (!IstZahl(feld->text().toStdString(), format_)) {
            meldung(Eingaben[i].keineZahl);
            feld->clear();
            feld->setFocus(Qt::OtherFocusReason);
            werte_.Eingabefehler = 1;
            return;
        }
    }
    werte_.Eingabefehler = 0;
    werte_.Berechnet = 1;
    Command6->setEnabled(true);
    Command6->setFocus(Qt::OtherFocusReason);
}

void Form1::przPrüfungEingebe() {
    // Nothing visible follows from it (see the declaration).
}

void Form1::Command1_Click() {
    przVollständigkeit();
    if (werte_.Eingabefehler != 1) {
        QLineEdit* zuGross = leseEingaben();
        if (const auto fehler = zuGross ? Rechenfehler::EingabeZuGross : rechne()) {
            // The calculation stopped at the failing step; its value is shown
            // nowhere, and no result of an earlier calculation may stay beside
            // the inputs whose calculation failed: it could be evaluated and
            // printed as if it belonged to them. Tell the user why and let them
            // correct. (A box that fails validation does not come here: the
            // earlier results stay beside it, as the design has it.)
            verwirfErgebnisse();
            meldung(Fehlermeldung(*fehler));
            (zuGross ? zuGross : zuKorrigieren(*fehler))->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    przPrüfungEingebe();
}

QLineEdit* Form1::leseEingaben() {
    // Validation has accepted every text, so a text can only fail here by a
    // value beyond the single range.
    for (std::size_t i = 0; i < std::size(Eingaben); ++i) {
        QLineEdit* feld = eingabefelder_[i];
        const std::optional<float> zahl = ZahlAusText(feld->text().toStdString(), format_);
        if (!zahl)
            return feld;
        werte_.*Eingaben[i].wert = *zahl;
    }
    return nullptr;
}

std::optional<Rechenfehler> Form1::rechne() {
    Nachfuelleingaben eingaben;
    for (const form1::Eingabe& eingabe : Eingaben)
        eingaben.*eingabe.rechengroesse = werte_.*eingabe.wert;
    const Nachfuellung n = berechneNachfuellung(eingaben);
    if (auto fehler = przRechnungKonzentration(n))
        return fehler;
    if (auto fehler = przRechnungKonzentrat(n))
        return fehler;
    if (auto fehler = przRechnungWasser(n))
        return fehler;
    przPrüfroutine(n);
    przÜbernahme(n);
    return przDauer(n);
}

std::optional<Rechenfehler> Form1::przRechnungKonzentration(const Nachfuellung& n) {
    // Kept on purpose: docs/absichtlich.md (the order of the limit warnings).
    werte_.Zugabekonzentration = n.Zugabekonzentration;
    if (auto fehler = n.fehlerIn(Rechenschritt::Konzentration))
        return fehler;
    switch (n.grenze) {
    case Mischgrenze::Untergrenze:
        // Too weak to recommend: the user is told first, over the previous
        // results; then the mixture raised to the lower limit shows in red.
        meldung(MeldungUntergrenze);
        zeigeErgebnis(Konzentration, werte_.Zugabekonzentration);
        faerbeMischung(Warnrot);
        break;
    case Mischgrenze::Obergrenze:
        // Too strong for the device: the labels turn red before the message,
        // and the value is shown as computed after it.
        faerbeMischung(Warnrot);
        meldung(MeldungObergrenze);
        zeigeErgebnis(Konzentration, werte_.Zugabekonzentration);
        break;
    case Mischgrenze::Keine:
        zeigeErgebnis(Konzentration, werte_.Zugabekonzentration);
        faerbeMischung(Schaltflaechentext);
        break;
    }
    return std::nullopt;
}

std::optional<Rechenfehler> Form1::uebernimmSchritt(const Nachfuellung& n, Rechenschritt schritt,
                                                    float wert, float& feld, QLabel* ergebnis) {
    feld = wert;
    if (auto fehler = n.fehlerIn(schritt))
        return fehler;
    zeigeErgebnis(ergebnis, feld);
    return std::nullopt;
}

std::optional<Rechenfehler> Form1::przRechnungKonzentrat(const Nachfuellung& n) {
    // The colour stays as the mixture's limits set it.
    return uebernimmSchritt(n, Rechenschritt::Konzentrat, n.Konzentratmenge, werte_.Konzentratmenge,
                            Konzentrat);
}

std::optional<Rechenfehler> Form1::przRechnungWasser(const Nachfuellung& n) {
    return uebernimmSchritt(n, Rechenschritt::Wasser, n.Wassermenge, werte_.Wassermenge, Wasser);
}

void Form1::przPrüfroutine(const Nachfuellung& n) {
    // A tank smaller than the refill would overflow: the window is cleared
    // before and after the warning, so no result of it stays visible.
    if (n.ueberlaufgefahr) {
        przLöschen();
        meldung(MeldungUeberlauf);
        przLöschen();
    }
}

void Form1::przÜbernahme(const Nachfuellung& n) {
    // The overflow warning's reset has cleared the flag: nothing more of that
    // calculation is shown, and the device setting keeps its last amount.
    if (werte_.Berechnet != 1)
        return;
    werte_.Einstellmenge = n.Einstellmenge;
    zeigeErgebnis(Menge, werte_.Einstellmenge);
}

std::optional<Rechenfehler> Form1::przDauer(const Nachfuellung& n) {
    if (werte_.Berechnet != 1)
        return std::nullopt;
    return uebernimmSchritt(n, Rechenschritt::Dauer, n.Anmischdauer, werte_.Anmischdauer, Dauer);
}

void Form1::verwirfErgebnisse() {
    for (QLabel* label : {Konzentration, Menge, Wasser, Konzentrat, Dauer})
        label->clear();
    benenneErgebnisse();
    werte_.Berechnet = 0;
    Command6->setEnabled(false);
    // Twice, as "&Löschen" does: from the wide layout the first leaves Image1
    // outside the narrowed window.
    wendeSchmalesLayoutAn();
    wendeSchmalesLayoutAn();
}

QLineEdit* Form1::zuKorrigieren(Rechenfehler fehler) const {
    switch (fehler) {
    case Rechenfehler::DivisionDurchNull:
    case Rechenfehler::KeinErgebnis:
        // The refill amount is the only divisor.
        return eingabefelder_[Nachfuellmengenfeld];
    case Rechenfehler::EingabeZuGross:
    case Rechenfehler::Ueberlauf:
        break;
    }
    // A result too large comes from the sizes as a whole; the first box is
    // where the user starts checking them.
    return eingabefelder_.front();
}

void Form1::Command2_Click() {
    // Kept on purpose: docs/absichtlich.md
    // On a wide window the first reset leaves Image1 outside the narrowed
    // window; the second puts it back.
    przLöschen();
    przLöschen();
}

void Form1::Command6_Click() {
    // Kept on purpose: docs/absichtlich.md (the message cannot be reached).
    if (werte_.Berechnet != 0) {
        wendeBreitesLayoutAn();
        Command2->setFocus(Qt::OtherFocusReason);
    } else {
        meldung(MeldungKeineBerechnung);
    }
}

void Form1::wendeSchmalesLayoutAn() {
    wendeLayoutAn({SchmalSkala, SchmalAussen, SchmalImage1});
}

void Form1::wendeBreitesLayoutAn() {
    wendeLayoutAn({BreitSkala, BreitAussen, BreitImage1});
}

void Form1::wendeLayoutAn(const Layout& layout) {
    // Kept on purpose: docs/absichtlich.md (a second wide layout moves Image1 out).
    // 1. The scale unit is measured on the client width before it changes, so
    //    the place Image1 reaches depends on the width the window had.
    skaleneinheit_ = clientBreite_ / layout.skalenbreite;
    // 2. The outer width; the client area is that less the frame on both sides.
    const double neueBreite = layout.aussenbreite - 2 * form1::Rahmen;
    if (neueBreite != clientBreite_) {
        clientBreite_ = neueBreite;
        setFixedSize(pixel(clientBreite_), pixel(form1::ClientHoehe));
    }
    // 3. The left edge of Image1 in scale units.
    image1Links_ = layout.image1Links * skaleneinheit_;
    Image1->move(pixel(image1Links_), Image1->y());
}

void Form1::zeigeErgebnis(QLabel* ergebnis, float wert) {
    ergebnis->setText(QString::fromStdString(TextAusZahl(wert, format_)));
    benenneErgebnis(ergebnis);
}

void Form1::faerbeMischung(Farbwert farbe) {
    for (QLabel* label : {Konzentration, Konzentrat, Wasser}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, farbeAus(farbe, palette));
        label->setPalette(palette);
    }
}

void Form1::meldung(std::string_view text) {
    dienste_.meldungen->hinweis(this, QString::fromUtf8(text.data(), qsizetype(text.size())));
}

} // namespace dosalix::ui
