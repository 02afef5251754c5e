#pragma once

#include "produkt.h"

namespace dosalix::ui {

// The name of the mark a running Dosalix holds on Windows: a named mutex in
// the global namespace, so that it is seen from every session. The Windows
// Installer package (windows/msi-pruefung.cpp) gets the same name from CMake
// and refuses to install, update or remove while it is there: a running
// program holds its DLLs. setup.exe looks for it to say why.
inline constexpr const wchar_t* Laufmarke = produkt::Laufmarke;

// Sets the mark for the rest of the process's life; Windows takes it away when
// the process ends, however it ends. Does nothing on other systems.
void setzeLaufmarke();

} // namespace dosalix::ui
