/*
 * Drives the real Form1 with QTest keys and clicks as a Bediener, letting the window settle after
 * each one. The constructor opens the window with recording services, counts clicks per button
 * name and installs an answerer that records each message box with the window state behind it.
 * vergleiche reads the widgets, the window's computed values, the recorded boxes and the
 * recorders' counts, and lists each difference from a Modell.
 */
#include "fenstertreiber.h"

#include "testfenster.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <cmath>

// Clicks are counted by the object name captured at connect time, so zugriffstaste can wait for a
// click that arrives later.
Fenstertreiber::Fenstertreiber() {
    bereit_ = oeffneHauptfenster(form_, dienste_.dienste(), DeutschesFormat);
    for (QPushButton* k : form_->findChildren<QPushButton*>())
        QObject::connect(k, &QPushButton::clicked, form_.get(),
                         [this, name = k->objectName()] { ++klicks_[name]; });
    boxen_ = std::make_unique<Meldungsbeantworter>();
    boxen_->beantworteAlle([this](const GeseheneMeldung& gesehen) {
        Meldung m = hintergrund();
        m.text = gesehen.text;
        m.titel = gesehen.titel;
        // jaNein holds only for exactly Yes and No. Any other set but Ok is appended to the title
        // in hex, e.g. Ok|Cancel gives " (Knöpfe 0x400400)", so the comparison shows it.
        QMessageBox::StandardButtons knoepfe;
        for (QMessageBox::StandardButton k : gesehen.knoepfe)
            knoepfe |= k;
        m.jaNein = knoepfe == (QMessageBox::Yes | QMessageBox::No);
        if (!m.jaNein && knoepfe != QMessageBox::Ok)
            m.titel += QStringLiteral(" (Knöpfe 0x%1)").arg(int(knoepfe), 0, 16);
        meldungen_.push_back(m);
    });
}

Fenstertreiber::~Fenstertreiber() {
    // The answerer's callback reads form_ through hintergrund, so it is removed before the window
    // is closed.
    boxen_.reset();
    schliesseHauptfenster(form_);
}

QLineEdit* Fenstertreiber::feld(int i) const {
    // i must be a valid index into Eingabefelder.
    return element<QLineEdit>(form_.get(), Eingabefelder[i]);
}

// Keys go to whatever has the focus.
QWidget* Fenstertreiber::ziel() const {
    // With no focus widget, keys go to the form itself.
    return QApplication::focusWidget() ? QApplication::focusWidget() : form_.get();
}

void Fenstertreiber::tippe(QChar zeichen) {
    // ASCII goes through keyClick; other characters, such as 'ä', are sent as Key_unknown carrying
    // the text, so the line edit still inserts them.
    if (zeichen.unicode() < 128)
        QTest::keyClick(ziel(), zeichen.toLatin1());
    else
        QTest::sendKeyEvent(QTest::Click, ziel(), Qt::Key_unknown, QString(zeichen),
                            Qt::NoModifier);
    beruhige();
}

void Fenstertreiber::ruecktaste() {
    taste(Qt::Key_Backspace);
}

void Fenstertreiber::enter(bool ziffernblock) {
    if (ziffernblock)
        taste(Qt::Key_Enter, Qt::KeypadModifier);
    else
        taste(Qt::Key_Return);
}

void Fenstertreiber::tab(bool vorwaerts) {
    if (vorwaerts)
        taste(Qt::Key_Tab);
    else
        taste(Qt::Key_Backtab, Qt::ShiftModifier);
}

void Fenstertreiber::taste(Qt::Key taste, Qt::KeyboardModifiers umschalter) {
    QTest::keyClick(ziel(), taste, umschalter);
    beruhige();
}

// A mouse click at the right end of the entry box.
void Fenstertreiber::klickeFeld(int i) {
    QLineEdit* f = feld(i);
    // In a 100×21 box the click lands at (97, 10), after the last character, where the model puts
    // the cursor.
    QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(f->width() - 3, f->height() / 2));
    beruhige();
}

void Fenstertreiber::klickeKnopf(const QString& name) {
    klicke(name);
}

void Fenstertreiber::klickeBild(const QString& name) {
    klicke(name);
}

void Fenstertreiber::klicke(const QString& name) {
    // element is looked up by name only, so the same call serves buttons and images.
    QTest::mouseClick(element(form_.get(), name), Qt::LeftButton);
    beruhige();
}

// Alt with a letter goes through the button's animated click, which lands
// about 100 ms later: wait for exactly that click to run its handler.
void Fenstertreiber::zugriffstaste(const QString& buchstabe) {
    QTest::keyClick(ziel(), buchstabe.at(0).toLower().toLatin1(), Qt::AltModifier);
    // Only a button held down by the animated click is waited for, at most 5000 ms, until its
    // click count moves past the one taken before. With no button down (no such letter, or a
    // disabled button) nothing is waited for.
    for (QPushButton* k : form_->findChildren<QPushButton*>()) {
        if (!k->isDown())
            continue;
        const int vorher = klicks_[k->objectName()];
        QDeadlineTimer frist(5000);
        while (klicks_[k->objectName()] == vorher && !frist.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    beruhige();
}

// Lets posted events run (window activation after a message box) until the
// window is active again.
void Fenstertreiber::beruhige() {
    // Posted events run first; then up to 2000 ms pass in 10 ms waits until the window is active
    // again, e.g. after a message box closes.
    QCoreApplication::processEvents();
    QDeadlineTimer frist(2000);
    while (!form_->isActiveWindow() && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

// The window behind a message box while it is open.
Meldung Fenstertreiber::hintergrund() const {
    // The same values the model stores with its own messages, so recorded and predicted boxes
    // compare field by field.
    Meldung m;
    m.clientBreite = form_->clientBreiteTwips();
    m.image1Links = form_->image1LinksTwips();
    for (int i = 0; i < Eingabefelder.size(); ++i)
        m.eingaben << feld(i)->text();
    return m;
}

QStringList Fenstertreiber::vergleiche(const Modell& m) const {
    QStringList d;
    auto pruefe = [&](bool gleich, const QString& was, const QString& ist, const QString& soll) {
        if (!gleich)
            d << QStringLiteral("%1: ist %2, erwartet %3").arg(was, ist, soll);
    };
    // Ten significant digits show small float differences that a shorter format would hide.
    auto zahl = [](double x) { return QString::number(x, 'g', 10); };
    const auto& w = form_->rechenwerte();
    auto el = [&](const QString& name) { return element(form_.get(), name); };

    // The lists are compared whole, background included, and a mismatch is reported as one line
    // holding both lists.
    if (meldungen_ != m.meldungen) {
        QStringList ist, soll;
        for (const auto& x : meldungen_)
            ist << beschreibe(x);
        for (const auto& x : m.meldungen)
            soll << beschreibe(x);
        d << QStringLiteral("Meldungen: ist [%1], erwartet [%2]")
                 .arg(ist.join(QStringLiteral("; ")), soll.join(QStringLiteral("; ")));
    }
    pruefe(w.Berechnet == m.berechnet, "Berechnet", zahl(w.Berechnet), zahl(m.berechnet));
    pruefe(w.Eingabefehler == m.eingabefehler, "Eingabefehler", zahl(w.Eingabefehler),
           zahl(m.eingabefehler));
    pruefe(w.Beendenantwort == m.beendenantwort, "Beendenantwort", zahl(w.Beendenantwort),
           zahl(m.beendenantwort));
    const bool c6 = el("Command6")->isEnabled();
    // zahl prints the flags as 0 or 1.
    pruefe(c6 == m.command6, "Command6 aktiv", zahl(c6), zahl(m.command6));
    const QString fokus = fokusName();
    pruefe(fokus == m.fokus, "Fokus", fokus.isEmpty() ? QStringLiteral("(keiner)") : fokus,
           m.fokus);
    pruefe(form_->isActiveWindow(), "aktives Fenster", "nein", "Form1");

    pruefe(form_->clientBreiteTwips() == m.clientBreite, "Client-Breite",
           zahl(form_->clientBreiteTwips()), zahl(m.clientBreite));
    // Only the two doubles are compared within a tolerance; every other value must match exactly.
    pruefe(std::abs(form_->skaleneinheit() - m.skaleneinheit) < 1e-12, "Skaleneinheit",
           zahl(form_->skaleneinheit()), zahl(m.skaleneinheit));
    pruefe(std::abs(form_->image1LinksTwips() - m.image1Links) < 1e-9, "Image1 links",
           zahl(form_->image1LinksTwips()), zahl(m.image1Links));
    // Twips divided by 15 give pixels: a client width of 4695 must be 313 pixels, an Image1 left
    // edge of 3369 must be at 225.
    pruefe(form_->width() == qRound(m.clientBreite / 15), "Breite in Pixeln", zahl(form_->width()),
           zahl(qRound(m.clientBreite / 15)));
    pruefe(form_->height() == 579, "Höhe in Pixeln", zahl(form_->height()), "579");
    pruefe(el("Image1")->x() == qRound(m.image1Links / 15), "Image1 x in Pixeln",
           zahl(el("Image1")->x()), zahl(qRound(m.image1Links / 15)));

    for (int i = 0; i < Eingabefelder.size(); ++i) {
        const QLineEdit* f = feld(i);
        const Feldmodell& fm = m.felder[i];
        const QString& name = Eingabefelder[i];
        pruefe(f->text() == fm.text, name, '"' + f->text() + '"', '"' + fm.text + '"');
        pruefe(f->cursorPosition() == fm.cursor, name + " Cursor", zahl(f->cursorPosition()),
               zahl(fm.cursor));
        // The model knows only all or nothing selected, so any partial selection fails the second
        // condition.
        const bool markiert = f->hasSelectedText() && f->selectedText() == f->text();
        pruefe(markiert == fm.markiert && (f->hasSelectedText() == markiert), name + " markiert",
               f->selectedText(), zahl(fm.markiert));
    }
    const QStringList texte = ergebnisse(form_.get());
    for (int i = 0; i < Ergebnisfelder.size(); ++i)
        pruefe(texte[i].isEmpty() != m.ergebnisse, Ergebnisfelder[i], '"' + texte[i] + '"',
               m.ergebnisse ? QStringLiteral("eine Zahl") : QStringLiteral("leer"));
    for (const char* e : {"Konzentration", "Konzentrat", "Wasser"}) {
        const bool rot =
            element<QLabel>(form_.get(), e)->palette().color(QPalette::WindowText) == Qt::red;
        pruefe(rot == m.rot, QStringLiteral("%1 rot").arg(e), zahl(rot), zahl(m.rot));
    }
    pruefe(dienste_.drucker->gedruckt.size() == m.drucke, "Druckaufträge",
           zahl(dienste_.drucker->gedruckt.size()), zahl(m.drucke));
    pruefe(dienste_.starter->aufrufe.size() == m.starts, "gestartete Befehlszeilen",
           zahl(dienste_.starter->aufrufe.size()), zahl(m.starts));

    const QStringList offen = sichtbareFenster();
    // A box left open shows up as a second window or as an active modal widget.
    pruefe(offen == QStringList{QStringLiteral("Form1")} && !QApplication::activeModalWidget(),
           "offene Fenster", offen.join(QStringLiteral(", ")), "nur Form1");
    return d;
}
