// uninstall.exe, the uninstaller Windows knows (windows/dosalix.nsi): starts
// setup's real uninstaller, entfernen.exe, in the program folder, waits for it
// and ends with its exit code.
//
// Started by itself, an NSIS uninstaller hands over to a copy of itself in the
// temporary folder and ends at once with 0, before anything was done; only a
// bare "_?=<folder>" at the very end makes it work in place, wait and hand
// back its exit code. Deployment tools quote arguments with blanks, and
// "_?=C:\Program Files\Dosalix" in quotes would be passed over, with 0 at once
// over a running Dosalix. This program takes the folder in every form:
//
//   uninstall.exe [/S] [other arguments]                  its own folder
//   uninstall.exe [/S] ... _?=C:\Program Files\Dosalix    bare, last
//   uninstall.exe [/S] ... "_?=C:\Program Files\Dosalix"  quoted, anywhere
//
// and starts "<folder>\entfernen.exe" <other arguments> _?=<folder>.
#include "produkt.h"

#include <windows.h>

#include <cstring>
#include <string>

namespace {

constexpr DWORD kFehlt = 2; // the uninstaller's "aborted"

std::wstring eigenerOrdner() {
    std::wstring pfad(MAX_PATH, L'\0');
    for (;;) {
        const DWORD laenge = GetModuleFileNameW(nullptr, pfad.data(), DWORD(pfad.size()));
        if (laenge < pfad.size()) {
            pfad.resize(laenge);
            break;
        }
        pfad.resize(pfad.size() * 2);
    }
    return pfad.substr(0, pfad.find_last_of(L'\\'));
}

// The arguments after the program's own name, as the command line has them.
std::wstring argumente(const std::wstring& zeile) {
    std::size_t i = 0;
    if (!zeile.empty() && zeile[0] == L'"') {
        const std::size_t ende = zeile.find(L'"', 1);
        i = ende == std::wstring::npos ? zeile.size() : ende + 1;
    } else {
        while (i < zeile.size() && zeile[i] != L' ' && zeile[i] != L'\t')
            ++i;
    }
    return zeile.substr(i);
}

std::wstring ohneRaender(const std::wstring& text) {
    const std::size_t anfang = text.find_first_not_of(L" \t");
    if (anfang == std::wstring::npos)
        return {};
    return text.substr(anfang, text.find_last_not_of(L" \t") - anfang + 1);
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    std::wstring rest = argumente(GetCommandLineW());
    std::wstring ordner = eigenerOrdner();
    if (const std::size_t gequotet = rest.find(L"\"_?="); gequotet != std::wstring::npos) {
        const std::size_t anfang = gequotet + 4;
        const std::size_t ende = rest.find(L'"', anfang);
        ordner =
            rest.substr(anfang, ende == std::wstring::npos ? std::wstring::npos : ende - anfang);
        rest = rest.substr(0, gequotet) +
               (ende == std::wstring::npos ? std::wstring() : rest.substr(ende + 1));
    } else if (const std::size_t blank = (L" " + rest).rfind(L" _?=");
               blank != std::wstring::npos) {
        // (" " + rest) moves every index by one: blank is where "_?=" starts.
        ordner = rest.substr(blank + 3);
        rest = rest.substr(0, blank);
    }
    ordner = ohneRaender(ordner);
    while (ordner.size() > 3 && ordner.back() == L'\\')
        ordner.pop_back();
    rest = ohneRaender(rest);

    const std::wstring entferner = ordner + L"\\entfernen.exe";
    std::wstring befehl = L"\"" + entferner + L"\" ";
    if (!rest.empty())
        befehl += rest + L" ";
    befehl += L"_?=" + ordner;

    STARTUPINFOW start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION prozess{};
    if (GetFileAttributesW(entferner.c_str()) == INVALID_FILE_ATTRIBUTES ||
        !CreateProcessW(entferner.c_str(), befehl.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &start, &prozess)) {
        const bool leise = (L" " + rest + L" ").find(L" /S ") != std::wstring::npos;
        if (!leise) {
            const std::wstring meldung = L"Das Deinstallationsprogramm \u201E" + entferner +
                                         L"\u201C fehlt oder lässt sich nicht starten. "
                                         L"Es wurde nichts geändert.";
            const char* name = dosalix::produkt::Name;
            const std::wstring titel = std::wstring(name, name + std::strlen(name)) + L" entfernen";
            MessageBoxW(nullptr, meldung.c_str(), titel.c_str(), MB_OK | MB_ICONSTOP);
        }
        return int(kFehlt);
    }
    WaitForSingleObject(prozess.hProcess, INFINITE);
    DWORD code = kFehlt;
    GetExitCodeProcess(prozess.hProcess, &code);
    CloseHandle(prozess.hThread);
    CloseHandle(prozess.hProcess);
    return int(code);
}
