#pragma once

// The real main window, opened as main opens it with a recording launcher and
// printer, driven with keys and clicks; its real message boxes are answered
// (OK, or No to the exit question) and recorded with the window behind them.

#include "aktion.h"
#include "aufzeichnendedienste.h"
#include "meldungsbeantworter.h"
#include "modell.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class QLineEdit;
class QWidget;

namespace dosalix::ui {
class Form1;
}

class Fenstertreiber : public Bediener {
public:
    Fenstertreiber();
    ~Fenstertreiber() override;

    // Whether the window came up and took the keyboard.
    bool bereit() const { return bereit_; }
    // The boxes seen since the list was last cleared.
    std::vector<Meldung>& meldungen() { return meldungen_; }

    // Everything the model predicts, compared; empty when all agree.
    QStringList vergleiche(const Modell& m) const;

protected:
    // Each key and click is followed by letting the window settle.
    void tippe(QChar zeichen) override;
    void ruecktaste() override;
    void klickeFeld(int i) override;
    void enter(bool ziffernblock) override;
    void tab(bool vorwaerts) override;
    void klickeKnopf(const QString& name) override;
    void zugriffstaste(const QString& buchstabe) override;
    void klickeBild(const QString& name) override;

private:
    QLineEdit* feld(int i) const;
    QWidget* ziel() const;
    Meldung hintergrund() const;
    void taste(Qt::Key taste, Qt::KeyboardModifiers umschalter = Qt::NoModifier);
    void klicke(const QString& name);
    void beruhige();

    Testdienste dienste_;
    std::unique_ptr<dosalix::ui::Form1> form_;
    std::map<QString, int> klicks_;
    std::vector<Meldung> meldungen_;
    std::unique_ptr<Meldungsbeantworter> boxen_;
    bool bereit_ = false;
};
