#include "zugriffstasten.h"

#include <QAbstractButton>
#include <QEvent>
#include <QShortcutEvent>
#include <QWidget>

namespace dosalix::ui {

namespace {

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

} // namespace

void klickeZugriffstastenSofort(QWidget* fenster) {
    auto* filter = new SofortigerKlick(fenster);
    for (QAbstractButton* knopf : fenster->findChildren<QAbstractButton*>())
        knopf->installEventFilter(filter);
}

} // namespace dosalix::ui
