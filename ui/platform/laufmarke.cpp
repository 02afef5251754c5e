#include "laufmarke.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace dosalix::ui {

void setzeLaufmarke() {
#ifdef Q_OS_WIN
    // The handle stays open on purpose until the process ends. A second
    // Dosalix opens the same mutex; that is fine, the mark only says "running".
    static const HANDLE marke = CreateMutexW(nullptr, FALSE, Laufmarke);
    Q_UNUSED(marke);
#endif
}

} // namespace dosalix::ui
