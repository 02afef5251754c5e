#!/usr/bin/env python3
# Every relative link and picture in README.md and docs/*.md must name a file
# of the repository, and a link to a heading (#anchor) a heading of that page.
# Addresses with a scheme (https:, mailto:) are not followed.
#
#   verweise.py REPOSITORY
import re
import sys
from pathlib import Path

wurzel = Path(sys.argv[1]).resolve()
seiten = [wurzel / "README.md", *sorted((wurzel / "docs").glob("*.md"))]

# [text](target) and ![alt](target); a target ends at a blank or ")".
VERWEIS = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)(?:\s+\"[^\"]*\")?\)")
CODE = re.compile(r"`[^`]*`")


def anker(seite: Path) -> set[str]:
    # The anchors a Markdown renderer gives the headings: lower case, blanks to
    # hyphens, punctuation other than hyphens and underscores dropped.
    namen = set()
    im_block = False
    for zeile in seite.read_text(encoding="utf-8").splitlines():
        if zeile.startswith("```"):
            im_block = not im_block
        elif not im_block and re.match(r"#{1,6} ", zeile):
            titel = zeile.lstrip("#").strip().lower()
            titel = re.sub(r"[^\w\- ]", "", titel)
            namen.add(titel.replace(" ", "-"))
    return namen


fehler = []
for seite in seiten:
    im_block = False
    for nummer, zeile in enumerate(seite.read_text(encoding="utf-8").splitlines(), 1):
        if zeile.startswith("```"):
            im_block = not im_block
        if im_block or zeile.startswith("    "):
            continue
        for ziel in VERWEIS.findall(CODE.sub("", zeile)):
            if re.match(r"[a-z][a-z0-9+.-]*:", ziel):
                continue
            pfad, _, stelle = ziel.partition("#")
            datei = (seite.parent / pfad).resolve() if pfad else seite
            ort = f"{seite.relative_to(wurzel)}, Zeile {nummer}"
            if not datei.is_relative_to(wurzel):
                fehler.append(f"{ort}: »{ziel}« zeigt aus dem Repository hinaus")
            elif not datei.exists():
                fehler.append(f"{ort}: »{ziel}« gibt es nicht")
            elif stelle and datei.suffix == ".md" and stelle not in anker(datei):
                fehler.append(f"{ort}: »{ziel}«: die Seite hat keine Überschrift »#{stelle}«")

for meldung in fehler:
    print(meldung, file=sys.stderr)
if fehler:
    sys.exit(1)
print(f"{len(seiten)} Seiten geprüft, alle Verweise gültig")
