// Where DirectWrite puts the ink of one glyph drawn a quarter pixel further each
// time: the way Qt's DirectWrite font engine draws text on Windows (a glyph run
// analysis per glyph, the fraction of its position in the transform's dx), and
// once more with the fraction in the run's origin. A rasteriser that honours
// fractions moves the ink's centre by a quarter pixel a step; one that does not
// leaves it, or jumps a whole pixel. scripts/windows-proben.sh builds it and
// runs it under Wine; by hand, under Wine or Windows:
//
//   x86_64-w64-mingw32-g++ -O1 -static tools/dwrite-versatz.cpp -o dwrite-versatz.exe -ldwrite
//   wine dwrite-versatz.exe [FONT.TTF]      (default: Wine's Tahoma from fonts-wine)
//
// Prints, per glyph and rendering mode, the centre of the ink at offsets 0,
// 0.25, 0.5 and 0.75 pixel, 11 pixels em (8.25 points at 100 %).
#include <windows.h>

#include <dwrite.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The horizontal centre of the ink, in pixels, or -1 without ink.
double tintenmitte(IDWriteFactory* fabrik, IDWriteFontFace* schrift, UINT16 glyphe,
                   DWRITE_RENDERING_MODE modus, float imDx, float imUrsprung) {
    FLOAT vorschub = 0;
    DWRITE_GLYPH_OFFSET versatz = {0, 0};
    DWRITE_GLYPH_RUN lauf = {schrift, 11.0f, 1, &glyphe, &vorschub, &versatz, FALSE, 0};
    DWRITE_MATRIX matrix = {1, 0, 0, 1, imDx, 0};
    IDWriteGlyphRunAnalysis* analyse = nullptr;
    if (FAILED(fabrik->CreateGlyphRunAnalysis(&lauf, 1.0f, &matrix, modus,
                                              DWRITE_MEASURING_MODE_NATURAL, imUrsprung, 0.0f,
                                              &analyse)))
        return -1;
    const bool bitonal = modus == DWRITE_RENDERING_MODE_ALIASED;
    const DWRITE_TEXTURE_TYPE art =
        bitonal ? DWRITE_TEXTURE_ALIASED_1x1 : DWRITE_TEXTURE_CLEARTYPE_3x1;
    const int kanaele = bitonal ? 1 : 3;
    RECT r;
    analyse->GetAlphaTextureBounds(art, &r);
    const int breite = r.right - r.left, hoehe = r.bottom - r.top;
    std::vector<BYTE> alpha(std::max(1, breite * hoehe * kanaele));
    analyse->CreateAlphaTexture(art, &r, alpha.data(), UINT32(alpha.size()));
    analyse->Release();
    double summe = 0, moment = 0;
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            for (int k = 0; k < kanaele; ++k) {
                const double a = alpha[(y * breite + x) * kanaele + k];
                summe += a;
                moment += a * (r.left + x + (k + 0.5) / kanaele);
            }
    return summe > 0 ? moment / summe : -1;
}

} // namespace

int main(int argc, char* argv[]) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::wstring datei = L"Z:\\usr\\share\\wine\\fonts\\tahoma.ttf";
    if (argc > 1)
        datei.assign(argv[1], argv[1] + std::strlen(argv[1]));
    IDWriteFactory* fabrik = nullptr;
    IDWriteFontFile* dateiRef = nullptr;
    IDWriteFontFace* schrift = nullptr;
    if (FAILED(DWriteCreateFactory(DWRITE_FACTORY_TYPE_SHARED, __uuidof(IDWriteFactory),
                                   reinterpret_cast<IUnknown**>(&fabrik))) ||
        FAILED(fabrik->CreateFontFileReference(datei.c_str(), nullptr, &dateiRef)) ||
        FAILED(fabrik->CreateFontFace(DWRITE_FONT_FACE_TYPE_TRUETYPE, 1, &dateiRef, 0,
                                      DWRITE_FONT_SIMULATIONS_NONE, &schrift))) {
        std::fprintf(stderr, "dwrite-versatz: die Schrift lässt sich nicht laden\n");
        return 1;
    }
    const struct {
        DWRITE_RENDERING_MODE modus;
        const char* name;
    } modi[] = {{DWRITE_RENDERING_MODE_CLEARTYPE_NATURAL, "natural"},
                {DWRITE_RENDERING_MODE_CLEARTYPE_NATURAL_SYMMETRIC, "natural symmetric"},
                {DWRITE_RENDERING_MODE_ALIASED, "aliased"}};
    for (const char zeichen : {'l', 'm'}) {
        UINT32 code = UINT32(zeichen);
        UINT16 glyphe = 0;
        schrift->GetGlyphIndices(&code, 1, &glyphe);
        for (const auto& m : modi)
            for (const bool imUrsprung : {false, true}) {
                std::printf("'%c' %-17s %-9s", zeichen, m.name,
                            imUrsprung ? "origin" : "transform");
                for (int schritt = 0; schritt < 4; ++schritt) {
                    const float bruch = schritt / 4.0f;
                    std::printf(" %.3f",
                                tintenmitte(fabrik, schrift, glyphe, m.modus,
                                            imUrsprung ? 0 : bruch, imUrsprung ? bruch : 0));
                }
                std::printf("\n");
            }
    }
    schrift->Release();
    dateiRef->Release();
    fabrik->Release();
    return 0;
}
