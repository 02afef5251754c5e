// Stands in for Windows' explorer.exe in tst_starter_windows. Windows looks for
// a program named without a path first in the folder of the program that
// starts it, so this one, built beside the test, is found before the real one.
// Instead of opening a browser it appends one line to the file named by
// DOSALIX_PROTOKOLL: its command line as Windows handed it over, a tab, and
// the window style it was asked to show its window with (-1: none given).
#include <windows.h>

#include <cstdio>
#include <string>

int main() {
    wchar_t pfad[MAX_PATH];
    if (!GetEnvironmentVariableW(L"DOSALIX_PROTOKOLL", pfad, MAX_PATH))
        return 1;
    STARTUPINFOW start{};
    start.cb = sizeof start;
    GetStartupInfoW(&start);
    const int stil = (start.dwFlags & STARTF_USESHOWWINDOW) ? int(start.wShowWindow) : -1;

    const wchar_t* zeile = GetCommandLineW();
    const int laenge = WideCharToMultiByte(CP_UTF8, 0, zeile, -1, nullptr, 0, nullptr, nullptr);
    std::string text(laenge > 0 ? std::size_t(laenge) : 1, '\0');
    WideCharToMultiByte(CP_UTF8, 0, zeile, -1, text.data(), laenge, nullptr, nullptr);
    text.resize(text.size() - 1);

    FILE* datei = _wfopen(pfad, L"ab");
    if (!datei)
        return 1;
    std::fprintf(datei, "%s\t%d\n", text.c_str(), stil);
    std::fclose(datei);
    return 0;
}
