#pragma once

// How the program looks and speaks wherever it runs: Qt's own texts in
// German, the built-in Tahoma, the windows' designed colours, bold captions
// at every size.

#include <QFont>
#include <QPalette>
#include <QString>

class QLabel;

namespace dosalix::ui {

// Loads Qt's German texts (message box buttons, context menus): the copy that
// belongs to the installed Qt when the system has one, else the copy built
// into the program.
void ladeQtUebersetzung();

// The family of the built-in Tahoma, "Dosalix Tahoma" (loaded on first use).
QString schriftfamilie();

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
