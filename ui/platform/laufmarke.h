#pragma once

#include "produkt.h"

namespace dosalix::ui {

// The name of the mark a running Dosalix holds on Windows: a named mutex in
// the global namespace, so that it is seen from every session. Setup and
// uninstaller (windows/dosalix.nsi) get the same name from CMake and look for
// it before they touch a file: a running program holds its DLLs, and an
// update or uninstall would otherwise stop halfway.
inline constexpr const wchar_t* Laufmarke = produkt::Laufmarke;

// Sets the mark for the rest of the process's life; Windows takes it away when
// the process ends, however it ends. Does nothing on other systems.
void setzeLaufmarke();

} // namespace dosalix::ui
