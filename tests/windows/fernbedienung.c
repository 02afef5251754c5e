// Reads and clicks setup's pages and message boxes for the installer test
// (installer.sh), through Windows' own window functions, under Wine:
//
//   fernbedienung liste TITLE       the controls of every visible window whose
//                                   title begins with TITLE, one a line: "class id text"; a
//                                   picture as "Bild WxH r g b" (its size and
//                                   mean colour)
//   fernbedienung klick TITLE TEXT  clicks the visible, enabled button TEXT
//                                   (without its "&") in such a window; exit
//                                   status 1 when there is none yet
//   fernbedienung mittel FILE.bmp   the picture of a file, as "Bild WxH r g b"
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

static const wchar_t* titel;
static const wchar_t* knopf;
static int geklickt;

static void schreibe(const wchar_t* text) {
    char utf8[4096];
    int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, NULL, NULL);
    if (n > 0)
        fputs(utf8, stdout);
}

// "Bild WxH r g b": a picture's size and mean colour, from its bitmap in dc.
static void mittel(HDC dc, HBITMAP bmp, int b, int h) {
    BITMAPINFO kopf = {0};
    kopf.bmiHeader.biSize = sizeof kopf.bmiHeader;
    kopf.bmiHeader.biWidth = b;
    kopf.bmiHeader.biHeight = -h;
    kopf.bmiHeader.biPlanes = 1;
    kopf.bmiHeader.biBitCount = 32;
    kopf.bmiHeader.biCompression = BI_RGB;
    const long anzahl = (long)b * h;
    unsigned char* punkte = calloc(anzahl > 0 ? anzahl * 4 : 4, 1);
    if (anzahl == 0 || GetDIBits(dc, bmp, 0, h, punkte, &kopf, DIB_RGB_COLORS) != h) {
        printf("Bild %dx%d -\n", b, h);
    } else {
        double summe[3] = {0, 0, 0};
        for (long i = 0; i < anzahl; ++i)
            for (int k = 0; k < 3; ++k)
                summe[k] += punkte[i * 4 + 2 - k];
        printf("Bild %dx%d %.0f %.0f %.0f\n", b, h, summe[0] / anzahl, summe[1] / anzahl,
               summe[2] / anzahl);
    }
    free(punkte);
}

// A picture control as the screen shows it (its bitmap belongs to setup's
// process).
static void bild(HWND steuer) {
    RECT r;
    GetClientRect(steuer, &r);
    POINT ecke = {0, 0};
    ClientToScreen(steuer, &ecke);
    HDC schirm = GetDC(NULL);
    HDC dc = CreateCompatibleDC(schirm);
    HBITMAP bmp = CreateCompatibleBitmap(schirm, r.right, r.bottom);
    HGDIOBJ vorher = SelectObject(dc, bmp);
    BitBlt(dc, 0, 0, r.right, r.bottom, schirm, ecke.x, ecke.y, SRCCOPY);
    SelectObject(dc, vorher);
    mittel(dc, bmp, r.right, r.bottom);
    DeleteObject(bmp);
    DeleteDC(dc);
    ReleaseDC(NULL, schirm);
}

static BOOL CALLBACK steuerelement(HWND steuer, LPARAM unbenutzt) {
    (void)unbenutzt;
    if (!IsWindowVisible(steuer))
        return TRUE;
    wchar_t klasse[64], text[1024];
    GetClassNameW(steuer, klasse, 64);
    // (WM_GETTEXT: an entry box's text lies in setup's process.)
    DWORD_PTR laenge;
    text[0] = 0;
    SendMessageTimeoutW(steuer, WM_GETTEXT, 1024, (LPARAM)text, SMTO_ABORTIFHUNG, 5000, &laenge);
    if (knopf) {
        wchar_t ohne[1024];
        int n = 0;
        for (const wchar_t* z = text; *z; ++z)
            if (*z != L'&')
                ohne[n++] = *z;
        ohne[n] = 0;
        if (!geklickt && !_wcsicmp(klasse, L"Button") && !wcscmp(ohne, knopf) &&
            IsWindowEnabled(steuer)) {
            PostMessageW(GetParent(steuer), WM_COMMAND,
                         MAKEWPARAM(GetDlgCtrlID(steuer), BN_CLICKED), (LPARAM)steuer);
            geklickt = 1;
        }
        return TRUE;
    }
    if (!_wcsicmp(klasse, L"Static") &&
        (GetWindowLongW(steuer, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP) {
        bild(steuer);
        return TRUE;
    }
    for (wchar_t* z = text; *z; ++z)
        if (*z == L'\r' || *z == L'\n')
            *z = L' ';
    schreibe(klasse);
    printf(" %d ", GetDlgCtrlID(steuer));
    schreibe(text);
    printf("\n");
    return TRUE;
}

static BOOL CALLBACK fenster(HWND f, LPARAM unbenutzt) {
    (void)unbenutzt;
    wchar_t text[256];
    if (IsWindowVisible(f) && GetWindowTextW(f, text, 256) && !wcsncmp(text, titel, wcslen(titel)))
        EnumChildWindows(f, steuerelement, 0);
    return TRUE;
}

// Started under any other name, this program is a marker: it notes its own
// path in C:\\gestartet.txt and ends, so that a test sees it was started.
static int marke(void) {
    wchar_t pfad[MAX_PATH];
    const DWORD laenge = GetModuleFileNameW(NULL, pfad, MAX_PATH);
    HANDLE datei = CreateFileW(L"C:\\gestartet.txt", FILE_APPEND_DATA,
                               FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_ALWAYS, 0, NULL);
    DWORD geschrieben;
    WriteFile(datei, pfad, laenge * sizeof *pfad, &geschrieben, NULL);
    CloseHandle(datei);
    return 0;
}

int wmain(int argc, wchar_t** argv) {
    wchar_t pfad[MAX_PATH];
    GetModuleFileNameW(NULL, pfad, MAX_PATH);
    const wchar_t* name = wcsrchr(pfad, L'\\');
    if (_wcsicmp(name ? name + 1 : pfad, L"fernbedienung.exe"))
        return marke();
    if (argc == 3 && !wcscmp(argv[1], L"mittel")) {
        HBITMAP bmp =
            LoadImageW(NULL, argv[2], IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
        BITMAP info;
        if (!bmp || !GetObjectW(bmp, sizeof info, &info))
            return 1;
        HDC dc = CreateCompatibleDC(NULL);
        mittel(dc, bmp, info.bmWidth, info.bmHeight);
        DeleteDC(dc);
        return 0;
    }
    if (argc < 3 || (!wcscmp(argv[1], L"klick") && argc < 4))
        return 2;
    titel = argv[2];
    if (!wcscmp(argv[1], L"klick"))
        knopf = argv[3];
    EnumWindows(fenster, 0);
    fflush(stdout);
    return knopf && !geklickt ? 1 : 0;
}
