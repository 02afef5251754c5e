#pragma once

#include "dienste.h"

#include <chrono>

namespace dosalix::ui {

// Opens the address of an "explorer.exe" command line in the desktop's
// browser. On Windows the command line itself is started; elsewhere the
// desktop's URL opener (xdg-open) gets the address and is watched for a few
// seconds: an error exit is a failure, an opener still running then (it has
// become the browser) a success.
class DesktopStarter : public Befehlsstarter {
public:
    explicit DesktopStarter(std::chrono::milliseconds beobachtung = std::chrono::seconds(5));
    void starte(const QString& befehlszeile, int fensterstil, Ausgang ausgang) override;

    // How many openers started by the program are still running (always 0 on
    // Windows, where nothing is watched).
    static int laufende();

private:
    std::chrono::milliseconds beobachtung_;
};

} // namespace dosalix::ui
