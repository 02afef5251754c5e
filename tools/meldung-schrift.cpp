// Windows probe, built with MinGW-w64 and run under Wine by
// scripts/windows-proben.sh: the system's message font and how it holds an
// "Ü", without Qt. Prints the font (NONCLIENTMETRICS lfMessageFont), its
// ascent and internal leading, and for "U" and "Ü" where GDI puts the glyph's
// top and how many rows of ink it draws above the "U"; with --zeigen it then
// shows Windows' own message box with the overflow warning, drawn by Wine's
// controls in that font, for a screenshot.
//
//   meldung-schrift.exe [--zeigen]

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const wchar_t* const Warnung =
    L"\u00DCberlaufgefahr! Das Beh\u00E4ltervolumen ist f\u00FCr Ihre gew\u00FCnschte "
    L"Nachf\u00FCllmenge zu gering! Bitte korrigieren Sie Ihre Eingabe";

// The topmost row with ink of one letter drawn at the top of a bitmap as high
// as the font's line, or -1 when nothing is drawn.
int obersteTinte(HFONT schrift, wchar_t zeichen, int hoehe) {
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 64;
    info.bmiHeader.biHeight = -hoehe;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* punkte = nullptr;
    HBITMAP bild = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &punkte, nullptr, 0);
    HGDIOBJ altesBild = SelectObject(dc, bild);
    HGDIOBJ alteSchrift = SelectObject(dc, schrift);
    RECT alles{0, 0, 64, hoehe};
    FillRect(dc, &alles, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, 4, 0, &zeichen, 1);
    GdiFlush();
    int oben = -1;
    const auto* zeile = static_cast<const DWORD*>(punkte);
    for (int y = 0; y < hoehe && oben < 0; ++y)
        for (int x = 0; x < 64; ++x)
            if ((zeile[y * 64 + x] & 0xFFFFFF) != 0xFFFFFF) {
                oben = y;
                break;
            }
    SelectObject(dc, alteSchrift);
    SelectObject(dc, altesBild);
    DeleteObject(bild);
    DeleteDC(dc);
    return oben;
}

} // namespace

int main(int argc, char** argv) {
    NONCLIENTMETRICSW masse{};
    masse.cbSize = sizeof masse;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof masse, &masse, 0)) {
        std::printf("SystemParametersInfoW: Fehler %lu\n", GetLastError());
        return 1;
    }
    const LOGFONTW& lf = masse.lfMessageFont;
    HDC bildschirm = GetDC(nullptr);
    std::printf("LogPixels %d\n", GetDeviceCaps(bildschirm, LOGPIXELSY));
    std::printf("lfMessageFont: \"%ls\", lfHeight %ld, lfWeight %ld, lfQuality %d\n", lf.lfFaceName,
                lf.lfHeight, lf.lfWeight, lf.lfQuality);
    HFONT schrift = CreateFontIndirectW(&lf);
    HGDIOBJ alt = SelectObject(bildschirm, schrift);
    wchar_t gesetzt[LF_FACESIZE] = {};
    GetTextFaceW(bildschirm, LF_FACESIZE, gesetzt);
    TEXTMETRICW tm{};
    GetTextMetricsW(bildschirm, &tm);
    std::printf("GDI setzt \"%ls\": tmHeight %ld, tmAscent %ld, tmDescent %ld, "
                "tmInternalLeading %ld\n",
                gesetzt, tm.tmHeight, tm.tmAscent, tm.tmDescent, tm.tmInternalLeading);
    const MAT2 eins{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    for (wchar_t zeichen : {L'U', L'\u00DC'}) {
        GLYPHMETRICS gm{};
        GetGlyphOutlineW(bildschirm, zeichen, GGO_METRICS, &gm, 0, nullptr, &eins);
        std::printf("\"%s\": Oberkante %ld Pixel ueber der Grundlinie (Ascent %ld), oberste "
                    "Tinte in Zeile %d\n",
                    zeichen == L'U' ? "U" : "\xC3\x9C", gm.gmptGlyphOrigin.y, tm.tmAscent,
                    obersteTinte(schrift, zeichen, tm.tmHeight));
    }
    SelectObject(bildschirm, alt);
    ReleaseDC(nullptr, bildschirm);
    DeleteObject(schrift);
    std::fflush(stdout);

    if (argc > 1 && std::strcmp(argv[1], "--zeigen") == 0)
        MessageBoxW(nullptr, Warnung, L"Dosalix", MB_OK);
    return 0;
}
