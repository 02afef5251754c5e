#include "meldungsfenster.h"

#include "erscheinungsbild.h"
#include "produkt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace dosalix::ui {

namespace {

// A note is titled with the program's name; questions bring their own title.
const QString Anwendungstitel = QString::fromUtf8(produkt::Name);

// A box speaks the windows' face, with room for the accents of its first
// line.
void richteTextEin(QMessageBox& box, const QString& text) {
    box.setFont(anwendungsschrift());
    box.setText(text);
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        akzenteNichtAbschneiden(label);
}

// The focus returns to the control that had it: not every platform activates
// the window again when its message box closes. The window system reports
// the activation later, as an event; the window is made active here at once,
// so that a focus the program moves right after the message (to the box to
// correct) leaves the previous entry box as a user's move would, without its
// selection. Left to the event, the outcome would depend on whether it had
// arrived before the focus moved.
void aktiviereWieder(QWidget* fenster) {
    if (!fenster || !fenster->isVisible())
        return;
    QWidget* hauptfenster = fenster->window();
    hauptfenster->activateWindow();
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(hauptfenster);
    QT_WARNING_POP
}
} // namespace

void Ja_Nein_Fenster::keyPressEvent(QKeyEvent* event) {
    // The question can only be answered: Escape does nothing.
    // Kept on purpose: docs/absichtlich.md
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void Ja_Nein_Fenster::closeEvent(QCloseEvent* event) {
    // Nor does the title-bar close button.
    if (!beantwortet_) {
        event->ignore();
        return;
    }
    QMessageBox::closeEvent(event);
}

void Ja_Nein_Fenster::done(int ergebnis) {
    beantwortet_ = true;
    QMessageBox::done(ergebnis);
}

int QtMeldungen::frageJaNein(QWidget* fenster, const QString& text, const QString& titel) {
    Ja_Nein_Fenster box(fenster);
    box.setWindowTitle(titel);
    richteTextEin(box, text);
    box.setIcon(QMessageBox::NoIcon);
    QPushButton* ja = box.addButton(QMessageBox::Yes);
    box.addButton(QMessageBox::No);
    box.setDefaultButton(ja);
    // Without an escape button QMessageBox would pick "No" for Escape itself;
    // the key and close handlers above refuse both.
    box.exec();
    aktiviereWieder(fenster);
    return box.clickedButton() == ja ? 6 : 7;
}

void QtMeldungen::hinweis(QWidget* fenster, const QString& text) {
    QMessageBox box(fenster);
    box.setWindowTitle(Anwendungstitel);
    richteTextEin(box, text);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    aktiviereWieder(fenster);
}

} // namespace dosalix::ui
