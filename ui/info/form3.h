#pragma once

#include "platform/dienste.h"

#include <QWidget>

namespace dosalix::ui {

// The device information window: heading, photograph and features of the
// mixing device beside the round logo. The logo opens the maker's home page;
// "Schließen" closes the window. Top-level without owner, deleted when closed.
class Form3 : public QWidget {
public:
    explicit Form3(Plattformdienste dienste);

    // Event handlers.
    void Command1_Click(); // "Schließen"
    void Image1_Click();   // the round logo

private:
    Plattformdienste dienste_;
};

} // namespace dosalix::ui
