// A custom action of the Windows Installer package (windows/dosalix.wxs):
// whether Dosalix runs. (setup.exe asks the same to say why the package
// refused, windows/dosalix.nsi.) A running Dosalix holds a mutex in the
// global namespace (ui/platform/laufmarke.h), whose name the package passes
// in the property DOSALIX_LAUFMARKE. The action
// sets DOSALIX_LAEUFT to "1" when the mutex is there, and the package's launch
// condition refuses to go on then, before anything is changed.
#include <windows.h>

#include <msi.h>
#include <msiquery.h>

extern "C" __declspec(dllexport) UINT __stdcall PruefeLaufmarke(MSIHANDLE sitzung) {
    wchar_t name[MAX_PATH] = {};
    DWORD laenge = MAX_PATH;
    if (MsiGetPropertyW(sitzung, L"DOSALIX_LAUFMARKE", name, &laenge) != ERROR_SUCCESS ||
        laenge == 0)
        return ERROR_INSTALL_FAILURE;
    HANDLE marke = OpenMutexW(SYNCHRONIZE, FALSE, name);
    // The mark of another user's Dosalix may be closed to us: it is there.
    const bool laeuft = marke != nullptr || GetLastError() == ERROR_ACCESS_DENIED;
    if (marke != nullptr)
        CloseHandle(marke);
    if (MsiSetPropertyW(sitzung, L"DOSALIX_LAEUFT", laeuft ? L"1" : L"") != ERROR_SUCCESS)
        return ERROR_INSTALL_FAILURE;
    return ERROR_SUCCESS;
}
