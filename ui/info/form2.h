#pragma once

#include "info/infofenster.h"

namespace dosalix::ui {

// The imprint window: the maker's address beside the round logo. The logo and
// the web address open the maker's home page; "Schließen" closes the window.
class Form2 : public Infofenster {
public:
    explicit Form2(Plattformdienste dienste);

    void Label7_Click(); // the web address
};

} // namespace dosalix::ui
