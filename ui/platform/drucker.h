#pragma once

#include "dienste.h"

namespace dosalix::ui {

// Prints an image of a window on the system's default printer.
class QtDrucker : public Fensterdrucker {
public:
    std::optional<QString> drucke(QWidget& fenster) override;
};

} // namespace dosalix::ui
