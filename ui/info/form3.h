#pragma once

#include "info/infofenster.h"

namespace dosalix::ui {

// The device information window: heading, photograph and features of the
// mixing device beside the round logo. The logo opens the maker's home page;
// "Schließen" closes the window. The photograph and the heading invite a click
// in their tooltips but have none.
class Form3 : public Infofenster {
public:
    explicit Form3(Plattformdienste dienste);
};

} // namespace dosalix::ui
