"""Writes a TrueType face under a family name of its own.

    familienname.py EINGABE.ttf "FAMILIE" AUSGABE.ttf

Every record of the naming table, on every platform and in every language,
that names the family (1), the unique face (3), the full name (4) or the
typographic family (16) says FAMILIE; the PostScript name (6) says FAMILIE
without blanks. A record the face does not have is not added. Every other
table stays byte for byte as it was (outlines, metrics, hinting, bitmaps, the
head table's dates); the checksums are computed anew.

The program's face, resources/dosalix-tahoma.ttf, is made with it from
Debian's fonts-wine (the test tst_familienname makes it anew and compares):

    python3 tools/familienname.py /usr/share/wine/fonts/tahoma.ttf \
        "Dosalix Tahoma" resources/dosalix-tahoma.ttf

Needs fontTools (Debian's python3-fonttools). The output depends on nothing
but the input: the head table keeps its dates.
"""

import os
import sys

from fontTools.ttLib import TTFont, TTLibError

# Name IDs of the naming table.
FAMILIE, EINDEUTIG, VOLL, POSTSCRIPT, TYPOGRAFISCHE_FAMILIE = 1, 3, 4, 6, 16


def umbenannt(eingabe, familie, ausgabe):
    # No table is decompiled but the naming table, so no other is rewritten.
    schrift = TTFont(eingabe, recalcBBoxes=False, recalcTimestamp=False)
    if "name" not in schrift:
        raise TTLibError("keine Namenstabelle")
    postscript = familie.replace(" ", "")
    for eintrag in schrift["name"].names:
        if eintrag.nameID in (FAMILIE, EINDEUTIG, VOLL, TYPOGRAFISCHE_FAMILIE):
            eintrag.string = familie
        elif eintrag.nameID == POSTSCRIPT:
            eintrag.string = postscript
    # Written next to the target and moved into place, so that an interrupted
    # build leaves no half-written face behind.
    zwischen = ausgabe + ".neu"
    try:
        schrift.save(zwischen)
        os.replace(zwischen, ausgabe)
    finally:
        if os.path.exists(zwischen):
            os.remove(zwischen)


def main(argumente):
    if len(argumente) != 4:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    eingabe, familie, ausgabe = argumente[1:]
    # PostScript names and the Macintosh records are plain ASCII.
    if not familie or not all(" " <= z <= "~" for z in familie):
        print(f"familienname: ungültiger Familienname {familie!r}", file=sys.stderr)
        return 2
    try:
        umbenannt(eingabe, familie, ausgabe)
    except Exception as fehler:  # whatever fontTools finds wrong with the file
        print(f"familienname: {eingabe}: keine lesbare TrueType-Schrift ({fehler})",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
