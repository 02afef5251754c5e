// The main window's secondary commands: exit, print, web links and the two
// information windows.

#include "main/form1.h"

#include "herstellerdaten.h"
#include "info/form2.h"
#include "info/form3.h"

#include <QCoreApplication>

namespace dosalix::ui {

namespace {

// Shows an information window without modality and without owner, the same
// window again if it is open.
void zeige(QWidget* fenster) {
    // A minimised window comes back as it was before.
    if (fenster->isMinimized())
        fenster->setWindowState(fenster->windowState() & ~Qt::WindowMinimized);
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

} // namespace

void Form1::Command3_Click() {
    // Kept on purpose: docs/absichtlich.md (the question's wording, the answer as a single).
    werte_.Beendenantwort = float(dienste_.meldungen->frageJaNein(
        this, QStringLiteral("Wirklich beenden ?"), QStringLiteral("Beenden ?")));
    if (werte_.Beendenantwort == 6) {
        // Closing a window that is not open does nothing; none is created here.
        if (form3_)
            form3_->close();
        if (form2_)
            form2_->close();
        close();
        QCoreApplication::quit();
    }
}

void Form1::Command4_Click() {
    if (!form2_)
        form2_ = new Form2(dienste_);
    zeige(form2_);
}

void Form1::Command5_Click() {
    if (!form3_)
        form3_ = new Form3(dienste_);
    zeige(form3_);
}

void Form1::Command7_Click() {
    // The print runs on; the window goes on meanwhile and hears of it later.
    dienste_.drucker->drucke(*this,
                             [fenster = QPointer<Form1>(this),
                              meldungen = dienste_.meldungen](std::optional<QString> fehler) {
                                 if (fehler)
                                     meldungen->hinweis(fenster, *fehler);
                             });
}

void Form1::Command8_Click() {
    starteBefehlszeile(this, dienste_,
                       QString::fromStdString(hersteller::BefehlszeileProduktfuehrer()));
}

void Form1::Image1_Click() {
    starteBefehlszeile(this, dienste_, QString::fromStdString(hersteller::BefehlszeileHomepage()));
}

} // namespace dosalix::ui
