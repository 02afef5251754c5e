#pragma once

// What the two information windows share.

#include "layouttabelle.h"
#include "platform/dienste.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

#include <functional>

namespace dosalix::ui {

// An information window: top-level without owner, deleted when closed, built
// from its layout table. "Schließen" (Command1) is the only control that takes
// the focus and closes the window; the round logo (Image1) opens the maker's
// home page.
class Infofenster : public QWidget {
public:
    // Event handlers.
    void Command1_Click(); // "Schließen"
    void Image1_Click();   // the round logo

protected:
    // `schliessen` tells screen readers what the button closes; it has no
    // tooltip to tell them.
    Infofenster(Plattformdienste dienste, const Fensterlayout& layout, const QString& schliessen);

    void oeffneHomepage();

private:
    Plattformdienste dienste_;
};

} // namespace dosalix::ui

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
