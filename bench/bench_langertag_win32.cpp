// The Windows control of the long-day benchmark, without Qt: the window
// system's own windows. A main window, and a small top-level window with a
// text, a picture and a button, created, shown, painted and destroyed twice a
// round, the same number of rounds and the same report as the Qt programs
// (langertag.h; "fenster" counts the program's open top-level windows).
//
//   bench_langertag_win32 [WARM-UP [ROUNDS]] [--symbol]
//
// --symbol gives each small window icons of its own (small and big, made from
// a picture with CreateIconIndirect, as Qt makes a window's icon), destroyed
// with the window.
#include "speicher.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool gemalt = false;

LRESULT CALLBACK fensterProzedur(HWND fenster, UINT nachricht, WPARAM w, LPARAM l) {
    if (nachricht == WM_PAINT) {
        PAINTSTRUCT ps;
        BeginPaint(fenster, &ps);
        EndPaint(fenster, &ps);
        gemalt = true;
        return 0;
    }
    return DefWindowProcW(fenster, nachricht, w, l);
}

// Handles the waiting messages until `fertig` holds, at most ten seconds.
template <class Bedingung> bool verarbeite(Bedingung fertig) {
    const ULONGLONG anfang = GetTickCount64();
    MSG m;
    for (;;) {
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageW(&m);
        }
        if (fertig())
            return true;
        if (GetTickCount64() - anfang > 10000)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

int offene = 0;

// An icon of the given size from a 32-bit picture with transparency.
HICON neuesSymbol(int groesse) {
    BITMAPV5HEADER kopf{};
    kopf.bV5Size = sizeof kopf;
    kopf.bV5Width = groesse;
    kopf.bV5Height = -groesse;
    kopf.bV5Planes = 1;
    kopf.bV5BitCount = 32;
    kopf.bV5Compression = BI_BITFIELDS;
    kopf.bV5RedMask = 0x00ff0000;
    kopf.bV5GreenMask = 0x0000ff00;
    kopf.bV5BlueMask = 0x000000ff;
    kopf.bV5AlphaMask = 0xff000000;
    void* punkte = nullptr;
    HDC bildschirm = GetDC(nullptr);
    HBITMAP farbe = CreateDIBSection(bildschirm, reinterpret_cast<BITMAPINFO*>(&kopf),
                                     DIB_RGB_COLORS, &punkte, nullptr, 0);
    ReleaseDC(nullptr, bildschirm);
    auto* pixel = static_cast<DWORD*>(punkte);
    for (int i = 0; i < groesse * groesse; ++i)
        pixel[i] = (i % groesse + i / groesse) % 2 ? 0xff006400 : 0x80ffffff;
    HBITMAP maske = CreateBitmap(groesse, groesse, 1, 1, nullptr);
    ICONINFO info{TRUE, 0, 0, maske, farbe};
    HICON symbol = CreateIconIndirect(&info);
    DeleteObject(maske);
    DeleteObject(farbe);
    return symbol;
}

} // namespace

int main(int argc, char* argv[]) {
    int runden[2] = {600, 1000};
    bool symbole = false;
    for (int i = 1, zahl = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--symbol") == 0)
            symbole = true;
        else if (zahl < 2)
            runden[zahl++] = std::atoi(argv[i]);
    }

    const HINSTANCE instanz = GetModuleHandleW(nullptr);
    WNDCLASSW klasse{};
    klasse.lpfnWndProc = fensterProzedur;
    klasse.hInstance = instanz;
    klasse.hCursor = LoadCursor(nullptr, IDC_ARROW);
    klasse.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    klasse.lpszClassName = L"Langertag";
    RegisterClassW(&klasse);

    HWND haupt = CreateWindowExW(0, L"Langertag", L"Hauptfenster", WS_OVERLAPPEDWINDOW, 50, 50, 320,
                                 240, nullptr, nullptr, instanz, nullptr);
    ShowWindow(haupt, SW_SHOW);
    UpdateWindow(haupt);
    int fehler = 0;

    const auto fensterAufUndZu = [&] {
        gemalt = false;
        HWND klein = CreateWindowExW(0, L"Langertag", L"Impressum", WS_OVERLAPPEDWINDOW, 100, 100,
                                     407, 222, nullptr, nullptr, instanz, nullptr);
        ++offene;
        CreateWindowExW(0, L"STATIC", L"Musterstraße 1, D-12345 Musterstadt", WS_CHILD | WS_VISIBLE,
                        30, 90, 220, 17, klein, nullptr, instanz, nullptr);
        // A picture made per window.
        HDC bildschirm = GetDC(nullptr);
        HBITMAP bild = CreateCompatibleBitmap(bildschirm, 73, 73);
        ReleaseDC(nullptr, bildschirm);
        HWND logo = CreateWindowExW(0, L"STATIC", nullptr, WS_CHILD | WS_VISIBLE | SS_BITMAP, 320,
                                    16, 73, 73, klein, nullptr, instanz, nullptr);
        SendMessageW(logo, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bild));
        CreateWindowExW(0, L"BUTTON", L"Schließen", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 312, 176,
                        73, 25, klein, nullptr, instanz, nullptr);
        HICON klein16 = nullptr, gross32 = nullptr;
        if (symbole) {
            klein16 = neuesSymbol(GetSystemMetrics(SM_CXSMICON));
            gross32 = neuesSymbol(GetSystemMetrics(SM_CXICON));
            SendMessageW(klein, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(klein16));
            SendMessageW(klein, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(gross32));
        }
        ShowWindow(klein, SW_SHOW);
        SetForegroundWindow(klein);
        if (!verarbeite([] { return gemalt; }))
            ++fehler;
        DestroyWindow(klein);
        --offene;
        DeleteObject(bild);
        if (symbole) {
            DestroyIcon(klein16);
            DestroyIcon(gross32);
        }
        verarbeite([] { return true; });
    };
    const auto punkt = [](int runde) {
        const Speicher s = speicherJetzt();
        std::printf("punkt %d %lld %lld\n", runde, s.arbeitKb, s.privatKb);
        std::fflush(stdout);
    };

    for (int i = 0; i < runden[0]; ++i) {
        fensterAufUndZu();
        fensterAufUndZu();
    }
    punkt(0);
    for (int i = 1; i <= runden[1]; ++i) {
        fensterAufUndZu();
        fensterAufUndZu();
        if (i % 100 == 0 || i == runden[1])
            punkt(i);
    }
    std::printf("fenster %d %d\nfehler %d\n", offene + 1, offene + 1, fehler);
    DestroyWindow(haupt);
    return fehler == 0 ? 0 : 1;
}
