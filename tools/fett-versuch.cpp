// How much ink a bold caption carries under GDI and under DirectWrite (from the
// GDI font, as Qt's Windows font engines take it), against the same caption in
// regular: for the built-in face under its own family name, given as a font
// file and loaded privately as the program does, and for the machine's
// "Tahoma". scripts/windows-proben.sh builds it and runs it under Wine; by
// hand, under Wine or Windows:
//
//   x86_64-w64-mingw32-g++ -O1 -static tools/fett-versuch.cpp -o fett-versuch.exe -ldwrite -lgdi32
//   wine fett-versuch.exe FONT.TTF
//
// FONT.TTF: the built-in face as the program loads it ("Dosalix Tahoma").
#include <windows.h>

#include <dwrite.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

IDWriteFactory* fabrik = nullptr;
IDWriteGdiInterop* gdiBruecke = nullptr;
const wchar_t* const Text = L"Einstellungsdaten f\u00fcr den Korvex 3";
constexpr int Pixel = 18;

// Ink of the text drawn by GDI, black on white, summed darkness.
double gdiTinte(HFONT schrift) {
    constexpr int Breite = 600, Hoehe = 60;
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), Breite, -Hoehe, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* pixel = nullptr;
    HBITMAP bild = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &pixel, nullptr, 0);
    SelectObject(dc, bild);
    RECT r = {0, 0, Breite, Hoehe};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SelectObject(dc, schrift);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, 5, 5, Text, lstrlenW(Text));
    GdiFlush();
    double summe = 0;
    for (int i = 0; i < Breite * Hoehe; ++i)
        summe += (255 - (static_cast<DWORD*>(pixel)[i] & 0xff)) / 255.0;
    DeleteDC(dc);
    DeleteObject(bild);
    return summe;
}

// Ink of the text drawn by DirectWrite from the GDI font; `simuliert` tells
// whether DirectWrite emboldens it.
double dwriteTinte(HFONT schrift, bool& simuliert) {
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, schrift);
    IDWriteFontFace* flaeche = nullptr;
    if (FAILED(gdiBruecke->CreateFontFaceFromHdc(dc, &flaeche))) {
        DeleteDC(dc);
        return -1;
    }
    simuliert = flaeche->GetSimulations() & DWRITE_FONT_SIMULATIONS_BOLD;
    std::vector<UINT32> zeichen(Text, Text + lstrlenW(Text));
    std::vector<UINT16> glyphen(zeichen.size());
    flaeche->GetGlyphIndices(zeichen.data(), UINT32(zeichen.size()), glyphen.data());
    std::vector<DWRITE_GLYPH_METRICS> masse(glyphen.size());
    flaeche->GetDesignGlyphMetrics(glyphen.data(), UINT32(glyphen.size()), masse.data());
    DWRITE_FONT_METRICS schriftmasse;
    flaeche->GetMetrics(&schriftmasse);
    std::vector<FLOAT> vorschub(glyphen.size());
    for (size_t i = 0; i < glyphen.size(); ++i)
        vorschub[i] = masse[i].advanceWidth * float(Pixel) / schriftmasse.designUnitsPerEm;
    DWRITE_GLYPH_RUN lauf = {flaeche,
                             float(Pixel),
                             UINT32(glyphen.size()),
                             glyphen.data(),
                             vorschub.data(),
                             nullptr,
                             FALSE,
                             0};
    IDWriteGlyphRunAnalysis* analyse = nullptr;
    fabrik->CreateGlyphRunAnalysis(&lauf, 1.0f, nullptr,
                                   DWRITE_RENDERING_MODE_CLEARTYPE_NATURAL_SYMMETRIC,
                                   DWRITE_MEASURING_MODE_NATURAL, 0, 30, &analyse);
    RECT r;
    analyse->GetAlphaTextureBounds(DWRITE_TEXTURE_CLEARTYPE_3x1, &r);
    const int n = (r.right - r.left) * (r.bottom - r.top) * 3;
    std::vector<BYTE> alpha(n + 1);
    analyse->CreateAlphaTexture(DWRITE_TEXTURE_CLEARTYPE_3x1, &r, alpha.data(),
                                UINT32(alpha.size()));
    double summe = 0;
    for (int i = 0; i < n; ++i)
        summe += alpha[i] / 255.0 / 3;
    analyse->Release();
    flaeche->Release();
    DeleteDC(dc);
    return summe;
}

} // namespace

int main(int argc, char* argv[]) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: fett-versuch SCHRIFT.TTF\n");
        return 2;
    }
    std::vector<char> daten;
    if (FILE* datei = std::fopen(argv[1], "rb")) {
        daten.resize(1 << 22);
        daten.resize(std::fread(daten.data(), 1, daten.size(), datei));
        std::fclose(datei);
    }
    DWORD anzahl = 0;
    if (daten.empty() ||
        !AddFontMemResourceEx(daten.data(), DWORD(daten.size()), nullptr, &anzahl) ||
        FAILED(DWriteCreateFactory(DWRITE_FACTORY_TYPE_SHARED, __uuidof(IDWriteFactory),
                                   reinterpret_cast<IUnknown**>(&fabrik))) ||
        FAILED(fabrik->GetGdiInterop(&gdiBruecke))) {
        std::fprintf(stderr, "fett-versuch: %s lässt sich nicht laden\n", argv[1]);
        return 1;
    }
    for (const wchar_t* familie : {L"Dosalix Tahoma", L"Tahoma"}) {
        double gdi[2], dwrite[2];
        bool simuliert[2] = {false, false};
        for (int fett = 0; fett < 2; ++fett) {
            HFONT schrift = CreateFontW(-Pixel, 0, 0, 0, fett ? FW_BOLD : FW_NORMAL, 0, 0, 0,
                                        DEFAULT_CHARSET, 0, 0, ANTIALIASED_QUALITY, 0, familie);
            gdi[fett] = gdiTinte(schrift);
            dwrite[fett] = dwriteTinte(schrift, simuliert[fett]);
            DeleteObject(schrift);
        }
        std::printf("%-15ls GDI: regular %.0f, bold %.0f (%.2f)   DirectWrite: regular %.0f, "
                    "bold %.0f (%.2f)%s\n",
                    familie, gdi[0], gdi[1], gdi[1] / gdi[0], dwrite[0], dwrite[1],
                    dwrite[1] / dwrite[0], simuliert[1] ? ", emboldened" : "");
    }
    return 0;
}
