#include "starter.h"

namespace dosalix::ui {

bool DesktopStarter::starte(const QString&, int) { return false; } // TODO

} // namespace dosalix::ui
