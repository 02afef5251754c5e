#pragma once

// How the program looks and speaks wherever it runs: Qt's own texts in
// German, the built-in Tahoma, the windows' designed colours, bold captions
// at every size.

#include <QFont>
#include <QPalette>
#include <QString>

class QLabel;

namespace dosalix::ui {

// The face and Qt's German texts are files beside the program, so that a user
// can replace them: in its own folder (Windows, the build folder) or in
// ../share/dosalix (the Linux package); Qt's German texts also where Qt keeps
// its translations (the Windows program folder's translations\ through
// qt.conf, Debian's qt6-translations-l10n).
inline constexpr auto Schriftdatei = "dosalix-tahoma.ttf";
inline constexpr auto Uebersetzungsdatei = "qtbase_de.qm";

// Loads Qt's German texts (message box buttons, context menus) from the first
// qtbase_de.qm found. False when there is none: Qt's texts stay English.
bool ladeQtUebersetzung();

// The face file as found, empty when it is missing.
QString schriftdatei();

// The family of the program's Tahoma, "Dosalix Tahoma" (loaded on first use);
// without its file a fallback, "DejaVu Sans".
QString schriftfamilie();

// What the user is told after start when a file is missing: which file, where
// it was looked for, and what the program does instead. Empty when nothing
// is missing.
QString meldungFehlendeDateien(bool schriftFehlt, bool uebersetzungFehlt);

// The windows' face at 8.25 points: the application font, and the message
// boxes' font even where a desktop theme sets the application font later.
QFont anwendungsschrift();

// The colours the windows are designed with: black system text on light
// grounds, white entry boxes. A dark desktop scheme would otherwise put light
// text on the white rectangle that lies behind every window.
QPalette entwurfsPalette();

// Makes a label's bold caption look bold at every size: Qt's FreeType engine
// draws glyphs from 64 device pixels up as outlines and then leaves out its
// synthetic emboldening, so such captions are drawn thickened here.
void fettInJederGroesse(QLabel* label);

// A label one line high whose caption is wider than the label grows to the
// right until the caption fits: the layouts leave some captions a pixel or
// two short for the faces at hand ("min" in 17 pixels), and a cut letter
// reads as another word.
void beschriftungNichtAbschneiden(QLabel* label);

// A label whose text reaches above its face's ascent (the dots of "Ü" in the
// built-in Tahoma) gets that much room at its top, and its text is drawn as
// plain text, not selectable, so that the dots are drawn. Call it once the
// label has its font and text.
void akzenteNichtAbschneiden(QLabel* label);

} // namespace dosalix::ui
