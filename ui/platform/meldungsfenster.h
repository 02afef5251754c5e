/*
 * Declares the program's message boxes: a Yes/No question that stays open until a button answers
 * it, and the Meldungen service that shows notes and such questions.
 */
#pragma once

#include "dienste.h"

#include <QMessageBox>

namespace dosalix::ui {

// The Yes/No question: only its buttons answer it.
class Ja_Nein_Fenster : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    void done(int ergebnis) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Set by done(); until then closeEvent ignores every request to close.
    bool beantwortet_ = false;
};

class QtMeldungen : public Meldungen {
public:
    void hinweis(QWidget* fenster, const QString& text) override;
    // Returns 6 when Yes was clicked, otherwise 7.
    int frageJaNein(QWidget* fenster, const QString& text, const QString& titel) override;
};

} // namespace dosalix::ui
