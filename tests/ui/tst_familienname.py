"""The program's face under its own family name, a file of the sources.

    tst_familienname.py familienname.py ORIGINAL.ttf GEBAUT.ttf

Makes the face anew from ORIGINAL (Debian's fonts-wine tahoma.ttf) and
compares it with the file of the sources (GEBAUT), so that the two cannot
drift apart; checks that file against the face it was made from, and the
script itself with other names: the naming table names the new family in
exactly the records that named the old one, every other table is byte for
byte the original's, and every checksum is valid (read here from the file's
own bytes, not through fontTools). A file that is no face, or a name that is
not plain ASCII, fails the step and leaves no file behind.

The file of the sources was made from Debian 12's tahoma.ttf. Debian builds
that face anew for each release (FontForge, from Wine's source), and each
build stamps it with its own dates, in FFTM and head; outlines, metrics,
hinting, bitmaps and names are the same. So the file of the sources is
compared with the original of this machine up to those stamps; what the
script makes here, it must make with the original's stamps unchanged.
"""

import os
import struct
import subprocess
import sys
import tempfile
import unittest

from fontTools.ttLib import TTFont

SKRIPT, ORIGINAL, GEBAUT = sys.argv[1:4]
del sys.argv[1:4]

MAGISCHE_SUMME = 0xB1B0AFBA


def summe(daten):
    daten = daten + b"\0" * (-len(daten) % 4)
    return sum(struct.unpack(f">{len(daten) // 4}L", daten)) & 0xFFFFFFFF


def tabellen(datei):
    """The table directory: tag -> (checksum, offset, length)."""
    with open(datei, "rb") as f:
        daten = f.read()
    anzahl = struct.unpack_from(">H", daten, 4)[0]
    verzeichnis = {}
    for i in range(anzahl):
        kennung, pruef, stelle, laenge = struct.unpack_from(">4sLLL", daten, 12 + 16 * i)
        verzeichnis[kennung.decode("latin-1")] = (pruef, stelle, laenge)
    return daten, verzeichnis


def ohne_stempel(kennung, tabelle):
    """A table without what records when the face was built: FontForge's
    timestamps (FFTM after its version) and head's checksum adjustment (over
    the whole file), creation and modification dates."""
    if kennung == "FFTM":
        return tabelle[:4]
    if kennung == "head":
        return tabelle[:8] + b"\0" * 4 + tabelle[12:20] + b"\0" * 16 + tabelle[36:]
    return tabelle


def namen(datei):
    return {
        (r.platformID, r.platEncID, r.langID, r.nameID): r.toUnicode()
        for r in TTFont(datei)["name"].names
    }


class Familienname(unittest.TestCase):
    def pruefe(self, datei, familie, mit_stempeln=True):
        daten, verzeichnis = tabellen(datei)
        original, original_verzeichnis = tabellen(ORIGINAL)
        self.assertEqual(sorted(verzeichnis), sorted(original_verzeichnis))
        self.assertEqual(len(daten) % 4, 0)
        self.assertEqual(summe(daten), MAGISCHE_SUMME)
        for kennung, (pruef, stelle, laenge) in verzeichnis.items():
            with self.subTest(tabelle=kennung):
                self.assertEqual(stelle % 4, 0)
                self.assertLessEqual(stelle + laenge, len(daten))
                tabelle = daten[stelle : stelle + laenge]
                if kennung == "head":
                    # Counted without its checksum adjustment.
                    tabelle = tabelle[:8] + b"\0\0\0\0" + tabelle[12:]
                self.assertEqual(summe(tabelle), pruef)
                _, o_stelle, o_laenge = original_verzeichnis[kennung]
                vorher = original[o_stelle : o_stelle + o_laenge]
                if kennung == "head":
                    vorher = vorher[:8] + b"\0\0\0\0" + vorher[12:]
                if not mit_stempeln:
                    tabelle, vorher = ohne_stempel(kennung, tabelle), ohne_stempel(kennung, vorher)
                if kennung != "name":
                    self.assertEqual(tabelle, vorher)

        # The records that named the family, the face, the full and the
        # typographic family name it now, on every platform and in every
        # language; the PostScript name has no blanks; nothing is added.
        erwartet = {}
        for schluessel, text in namen(ORIGINAL).items():
            nummer = schluessel[3]
            if nummer in (1, 3, 4, 16):
                text = familie
            elif nummer == 6:
                text = familie.replace(" ", "")
            erwartet[schluessel] = text
        self.assertEqual(namen(datei), erwartet)

    def test_committed_face_is_what_the_script_makes(self):
        # Twice, so that a date or anything else of the moment written into
        # the file shows as well.
        with tempfile.TemporaryDirectory() as ordner:
            gemacht = []
            for lauf in (1, 2):
                ziel = os.path.join(ordner, f"neu{lauf}.ttf")
                subprocess.run([sys.executable, SKRIPT, ORIGINAL, "Dosalix Tahoma", ziel],
                               check=True)
                with open(ziel, "rb") as neu:
                    gemacht.append(neu.read())
            self.assertEqual(gemacht[0], gemacht[1])
            # The same tables with the same bytes, up to the original's
            # stamps; the naming table by what it says.
            _, neu_verzeichnis = tabellen(ziel)
            gebaut, gebaut_verzeichnis = tabellen(GEBAUT)
            neu = gemacht[0]
            hinweis = (f"{GEBAUT} ist nicht, was familienname.py aus {ORIGINAL} macht: "
                       "mit tools/familienname.py neu schreiben")
            self.assertEqual(sorted(neu_verzeichnis), sorted(gebaut_verzeichnis), hinweis)
            for kennung, (_, stelle, laenge) in neu_verzeichnis.items():
                if kennung == "name":
                    continue
                with self.subTest(tabelle=kennung):
                    _, g_stelle, g_laenge = gebaut_verzeichnis[kennung]
                    self.assertTrue(
                        ohne_stempel(kennung, neu[stelle : stelle + laenge])
                        == ohne_stempel(kennung, gebaut[g_stelle : g_stelle + g_laenge]),
                        hinweis,
                    )
            self.assertEqual(namen(ziel), namen(GEBAUT), hinweis)

    def test_built_face_carries_its_own_family_name(self):
        self.pruefe(GEBAUT, "Dosalix Tahoma", mit_stempeln=False)
        gelesen = namen(GEBAUT)
        self.assertEqual(gelesen[(3, 1, 1033, 1)], "Dosalix Tahoma")
        self.assertEqual(gelesen[(3, 1, 1033, 6)], "DosalixTahoma")
        self.assertEqual(gelesen[(3, 1, 1033, 2)], "Regular")

    def test_any_name_gives_a_valid_face(self):
        # One letter and an odd length: the new naming table ends off a
        # four-byte boundary and must be padded for its checksums.
        for familie in ("Dosalix Tahoma", "X", "Werkstatt Schrift fuer Kuehlmittel"):
            with self.subTest(familie=familie), tempfile.TemporaryDirectory() as ordner:
                ziel = os.path.join(ordner, "schrift.ttf")
                subprocess.run([sys.executable, SKRIPT, ORIGINAL, familie, ziel], check=True)
                self.pruefe(ziel, familie)

    def test_what_cannot_be_written_fails_the_build(self):
        with tempfile.TemporaryDirectory() as ordner:
            leer = os.path.join(ordner, "leer.ttf")
            open(leer, "wb").close()
            kurz = os.path.join(ordner, "kurz.ttf")
            with open(kurz, "wb") as f:
                f.write(b"\0\1\0\0\0\1")
            ohne_name = os.path.join(ordner, "ohne-name.ttf")
            schrift = TTFont(ORIGINAL)
            del schrift["name"]
            schrift.save(ohne_name)
            faelle = [
                ("leer", leer, "Dosalix Tahoma"),
                ("zu kurz", kurz, "Dosalix Tahoma"),
                ("keine Schrift", SKRIPT, "Dosalix Tahoma"),
                ("ohne name", ohne_name, "Dosalix Tahoma"),
                ("fehlt", os.path.join(ordner, "fehlt.ttf"), "Dosalix Tahoma"),
                ("Umlaut im Namen", ORIGINAL, "Dosalix Kühl"),
                ("leerer Name", ORIGINAL, ""),
            ]
            for fall, eingabe, familie in faelle:
                with self.subTest(fall=fall):
                    ziel = os.path.join(ordner, "ziel.ttf")
                    lauf = subprocess.run(
                        [sys.executable, SKRIPT, eingabe, familie, ziel],
                        capture_output=True,
                        text=True,
                    )
                    self.assertNotEqual(lauf.returncode, 0)
                    self.assertIn("familienname:", lauf.stderr)
                    self.assertNotIn("Traceback", lauf.stderr)
                    self.assertEqual(os.listdir(ordner).count("ziel.ttf"), 0)
                    self.assertFalse(os.path.exists(ziel + ".neu"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
