#include "tastatur.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcutEvent>
#include <QWidget>

namespace dosalix::ui {

namespace {

// Clicks a button at once when its access key is pressed.
class SofortigerKlick : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::Shortcut)
            return QObject::eventFilter(ziel, ereignis);
        auto* knopf = qobject_cast<QAbstractButton*>(ziel);
        // Two buttons with the same letter: Qt moves the focus between them.
        if (!knopf || static_cast<QShortcutEvent*>(ereignis)->isAmbiguous())
            return QObject::eventFilter(ziel, ereignis);
        if (knopf->isEnabled())
            knopf->click();
        return true;
    }
};

// Alt with a letter is an access key. When no enabled button takes it (Alt+A
// while "&Auswertung der Berechung" is disabled), it does nothing; without
// this filter Qt would type the letter into the focused entry box.
class OhneAltBuchstaben : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::KeyPress) {
            const auto* taste = static_cast<QKeyEvent*>(ereignis);
            const auto modifikatoren = taste->modifiers();
            // Ctrl+Alt is AltGr on some keyboards and types characters like "@".
            if ((modifikatoren & Qt::AltModifier) && !(modifikatoren & Qt::ControlModifier) &&
                !taste->text().isEmpty())
                return true;
        }
        return QObject::eventFilter(ziel, ereignis);
    }
};

// The keypad's decimal key means the decimal separator, whatever character
// the keyboard layout gives it ("." on a US layout, where the German settings
// would read "12.5" as 125).
class ZiffernblockKomma : public QObject {
public:
    ZiffernblockKomma(QObject* eltern, const QString& dezimal)
        : QObject(eltern), dezimal_(dezimal) {}

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::KeyPress) {
            const auto* taste = static_cast<QKeyEvent*>(ereignis);
            auto* feld = qobject_cast<QLineEdit*>(ziel);
            if (feld && (taste->modifiers() & Qt::KeypadModifier) &&
                (taste->key() == Qt::Key_Period || taste->key() == Qt::Key_Comma) &&
                !(taste->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
                feld->insert(dezimal_);
                return true;
            }
        }
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    QString dezimal_;
};

} // namespace

void klickeZugriffstastenSofort(QWidget* fenster) {
    auto* filter = new SofortigerKlick(fenster);
    for (QAbstractButton* knopf : fenster->findChildren<QAbstractButton*>())
        knopf->installEventFilter(filter);
}

void richteZahlentastenEin(QWidget* fenster, std::span<QLineEdit* const> felder,
                           const QString& dezimal) {
    auto* ohneAlt = new OhneAltBuchstaben(fenster);
    auto* komma = new ZiffernblockKomma(fenster, dezimal);
    for (QLineEdit* feld : felder) {
        feld->installEventFilter(ohneAlt);
        feld->installEventFilter(komma);
    }
}

} // namespace dosalix::ui
