#pragma once

#include "platform/dienste.h"

#include <QWidget>

namespace dosalix::ui {

// The imprint window: the maker's address beside the round logo. The logo and
// the web address open the maker's home page; "Schließen" closes the window.
// Top-level without owner, deleted when closed.
class Form2 : public QWidget {
public:
    explicit Form2(Plattformdienste dienste);

    // Event handlers.
    void Command1_Click(); // "Schließen"
    void Image1_Click();   // the round logo
    void Label7_Click();   // the web address

private:
    Plattformdienste dienste_;
};

} // namespace dosalix::ui
