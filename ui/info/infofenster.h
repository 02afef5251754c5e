#pragma once

// What the two information windows share.

#include "layouttabelle.h"
#include "platform/dienste.h"

#include <QWidget>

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
