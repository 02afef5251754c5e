#pragma once

#include "dienste.h"

namespace dosalix::ui {

// Opens the address of an "explorer.exe" command line in the desktop's browser.
class DesktopStarter : public Befehlsstarter {
public:
    bool starte(const QString& befehlszeile, int fensterstil) override;
};

} // namespace dosalix::ui
