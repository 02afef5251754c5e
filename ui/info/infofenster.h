#pragma once

// Helpers shared by the two information windows.

#include "layouttabelle.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

#include <functional>

namespace dosalix::ui::info {

// Makes a control that has no click of its own (a label) clickable: a left
// click that is released over the control runs the action.
class Klick : public QObject {
public:
    Klick(QWidget* element, std::function<void()> aktion)
        : QObject(element), aktion_(std::move(aktion)) {
        element->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::MouseButtonPress &&
            ereignis->type() != QEvent::MouseButtonRelease)
            return false;
        auto* maus = static_cast<QMouseEvent*>(ereignis);
        if (maus->button() != Qt::LeftButton)
            return false;
        if (ereignis->type() == QEvent::MouseButtonRelease &&
            static_cast<QWidget*>(objekt)->rect().contains(maus->position().toPoint()))
            aktion_();
        return true;
    }

private:
    std::function<void()> aktion_;
};

} // namespace dosalix::ui::info
