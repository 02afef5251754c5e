#!/usr/bin/env python3
# What the pages (README.md, SECURITY.md, CHANGELOG.md, docs/*.md) and the
# scripts' comments name must be there:
#
# - every relative link and picture names a file of the repository, and a link
#   to a heading (#anchor) a heading of that page; addresses with a scheme
#   (https:, mailto:) are not followed;
# - every path of the sources in code (`scripts/build.sh`, `tests/ui/`) and
#   every script or source file named by itself (`cups-privat.sh`,
#   `form1_layout.h`) exists, on the pages and in the comments of every shell
#   script;
# - every test named on a page (`tst_…`) is one CMake registers;
# - the version a page other than the changelog names in a package's name or
#   the window title (`dosalix-2013.1-setup.exe`, "Dosalix  V 2013/1") is the
#   project's, from CMakeLists.txt;
# - every message a page quotes with "…" in it or at its end "!" or "?" is, in
#   its parts, one of the program's or the installers' (the product's name
#   stands for itself or a variable there);
# - SECURITY.md names the maker, its contact, address and telephone as
#   CMakeLists.txt and ui/herstellerdaten.h have them;
# - docs/absichtlich.md's tests are functions of the test files it names, and
#   the places it points to are in the files it names.
#
#   verweise.py REPOSITORY VERSION
import os
import re
import sys
from pathlib import Path

wurzel = Path(sys.argv[1]).resolve()
version = sys.argv[2]
seiten = [
    wurzel / "README.md",
    wurzel / "SECURITY.md",
    wurzel / "CHANGELOG.md",
    *sorted((wurzel / "docs").glob("*.md")),
]


def ist_quelle(pfad: Path) -> bool:
    # Not the build folders (build/, build-windows/, …) nor git's.
    teile = pfad.relative_to(wurzel).parts
    return not (".git" in teile or (teile[0].startswith("build") and (wurzel / teile[0]).is_dir()))


def alle_quellen() -> list[Path]:
    gefunden = []
    for ordner, unterordner, dateien in os.walk(wurzel):
        unterordner[:] = sorted(u for u in unterordner if ist_quelle(Path(ordner) / u))
        gefunden += [Path(ordner) / d for d in sorted(dateien + unterordner)]
    return gefunden


quellen = [p for p in alle_quellen() if ist_quelle(p)]
# Folders at the top of the sources: a word beginning with one of them is a
# path of the sources.
oben = {p.name for p in wurzel.iterdir() if ist_quelle(p) and p.is_dir()}
namen = {p.name for p in quellen}
skripte = sorted(p for p in quellen if p.suffix == ".sh")

# [text](target) and ![alt](target); a target ends at a blank or ")".
VERWEIS = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)(?:\s+\"[^\"]*\")?\)")
CODE = re.compile(r"`([^`]*)`")
# A file of the sources named without its folder.
DATEINAME = re.compile(r"^[\w.+-]+\.(?:sh|py|cpp|h|c|cmake|nsi|wxs|wxi|in|supp|rc)$")
TEST = re.compile(r"\btst_\w+")

fehler = []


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


def tests_von_cmake() -> list[re.Pattern]:
    # dosalix_test(NAME …), add_test(NAME NAME …) and dosalix_wine_fenster(NAME
    # …), which adds NAME_<dots per inch>; ${…} in a name stands for a word.
    muster = []
    for datei in quellen:
        if datei.name != "CMakeLists.txt" and datei.suffix != ".cmake":
            continue
        text = datei.read_text(encoding="utf-8")
        for art, name in re.findall(
            r"\b(dosalix_test|add_test|dosalix_wine_fenster)\(\s*(?:NAME\s+)?([\w${}]+)", text
        ):
            if not name.startswith("tst_"):
                continue
            ausdruck = re.sub(r"\\\$\\\{\w+\\\}", r"\\w+", re.escape(name))
            if art == "dosalix_wine_fenster":
                ausdruck += r"_\d+"
            muster.append(re.compile(ausdruck))
    return muster


TESTS = tests_von_cmake()

# The texts the program and the installers show.
MELDUNGEN = "\n".join(
    p.read_text(encoding="utf-8")
    for p in quellen
    if p.relative_to(wurzel).parts[0] in ("app", "calc", "ui", "windows")
    and p.suffix in (".cpp", ".h", ".wxs", ".nsi")
)
ZITAT = re.compile(r"[„\"]([^“\"]+)[“\"]")


def pruefe_meldungen(ort: str, zeile: str) -> None:
    for zitat in ZITAT.findall(CODE.sub("", zeile)):
        if "…" not in zitat and not zitat.rstrip().endswith(("!", "?")):
            continue
        for stueck in zitat.split("…"):
            for teil in stueck.split("Dosalix"):
                teil = teil.strip(" .")
                if len(teil) >= 4 and teil not in MELDUNGEN:
                    fehler.append(f"{ort}: die Meldung »{zitat}« zeigt das Programm nicht")
                    break


def gibt_es(pfad: str) -> bool:
    # A file of the sources, or one the build makes from one: from a template
    # (namen.sh from cmake/namen.sh.in, wherever the build writes it) or a
    # program from its one source file (tools/dokubilder).
    name = Path(pfad).name
    da = (wurzel / pfad).exists() if "/" in pfad else name in namen
    return da or (wurzel / f"{pfad}.cpp").exists() or f"{name}.in" in namen


def pruefe_woerter(ort: str, text: str) -> None:
    # Each word of code: a path of the sources, or a source file named alone.
    for wort in text.split():
        wort = wort.lstrip("\"'(`").rstrip("\"'(),;:.`")
        if any(z in wort for z in "<>*[]{}$\\%~") or "WxH" in wort:
            continue
        kopf = wort.split("/", 1)[0]
        if "/" in wort and kopf in oben:
            if not gibt_es(wort):
                fehler.append(f"{ort}: »{wort}« gibt es nicht")
        elif "/" not in wort and DATEINAME.match(wort) and not gibt_es(wort):
            fehler.append(f"{ort}: eine Datei »{wort}« gibt es nicht")


def pruefe_version(ort: str, seite: Path, zeile: str) -> None:
    # The version the packages' names and the window title carry. The
    # changelog names earlier ones too.
    if seite.name != "CHANGELOG.md":
        for genannt in re.findall(r"dosalix[-_](\d+\.\d+(?:\.\d+)?)[-_.]", zeile):
            if genannt != version:
                fehler.append(f"{ort}: Version {genannt}, das Projekt hat {version}")
        haupt, _, neben = version.partition(".")
        for genannt in re.findall(r"V (\d+)/(\d+)", zeile):
            if genannt != (haupt, neben.split(".")[0]):
                fehler.append(f"{ort}: Titel »V {'/'.join(genannt)}«, das Projekt hat {version}")


for seite in seiten:
    im_block = False
    name = seite.relative_to(wurzel)
    for nummer, zeile in enumerate(seite.read_text(encoding="utf-8").splitlines(), 1):
        ort = f"{name}, Zeile {nummer}"
        pruefe_version(ort, seite, zeile)
        pruefe_meldungen(ort, zeile)
        if zeile.startswith("```"):
            im_block = not im_block
            continue
        if im_block or zeile.startswith("    "):
            pruefe_woerter(ort, zeile)
            continue
        for code in CODE.findall(zeile):
            pruefe_woerter(ort, code)
            for test in TEST.findall(code):
                if not any(m.fullmatch(test) for m in TESTS):
                    fehler.append(f"{ort}: einen Test »{test}« gibt es nicht")
        for ziel in VERWEIS.findall(CODE.sub("", zeile)):
            if re.match(r"[a-z][a-z0-9+.-]*:", ziel):
                continue
            pfad, _, stelle = ziel.partition("#")
            datei = (seite.parent / pfad).resolve() if pfad else seite
            if not datei.is_relative_to(wurzel):
                fehler.append(f"{ort}: »{ziel}« zeigt aus dem Repository hinaus")
            elif not datei.exists():
                fehler.append(f"{ort}: »{ziel}« gibt es nicht")
            elif stelle and datei.suffix == ".md" and stelle not in anker(datei):
                fehler.append(f"{ort}: »{ziel}«: die Seite hat keine Überschrift »#{stelle}«")

# The scripts' comments.
for skript in skripte:
    name = skript.relative_to(wurzel)
    for nummer, zeile in enumerate(skript.read_text(encoding="utf-8").splitlines(), 1):
        kommentar = re.match(r"\s*#(?!!)\s?(.*)", zeile)
        if kommentar:
            pruefe_woerter(f"{name}, Zeile {nummer}", kommentar.group(1))

# Where to report a vulnerability: the maker as the program has it.
cmake = (wurzel / "CMakeLists.txt").read_text(encoding="utf-8")
daten = (wurzel / "ui" / "herstellerdaten.h").read_text(encoding="utf-8")
angaben = [
    *(re.search(rf'^set\({v} "([^"]+)"\)', cmake, re.M).group(1)
      for v in ("DOSALIX_HERSTELLER", "DOSALIX_KONTAKT")),
    *(re.search(rf'\b{c} = "([^"]+)"', daten).group(1)
      for c in ("Strasse", "Postleitzahl", "Ort", "Telefon")),
]
sicherheit = " ".join((wurzel / "SECURITY.md").read_text(encoding="utf-8").split())
for angabe in angaben:
    name, _, mail = angabe.partition(" <")
    for teil in filter(None, (name, mail.rstrip(">"))):
        if teil not in sicherheit:
            fehler.append(f"SECURITY.md: »{teil}« fehlt (die Angabe des Herstellers im Programm)")

# docs/absichtlich.md: "`tests/ui/tst_form1.cpp`: `funktion`, …; …" in the
# column of tests, "`Klasse::Funktion` in `datei`" or "`Klasse::Funktion`" in
# the column of places.
CODEQUELLEN = "\n".join(
    p.read_text(encoding="utf-8")
    for p in quellen
    if p.relative_to(wurzel).parts[0] in ("calc", "ui") and p.suffix in (".cpp", ".h")
)
absichtlich = wurzel / "docs" / "absichtlich.md"
for nummer, zeile in enumerate(absichtlich.read_text(encoding="utf-8").splitlines(), 1):
    spalten = [s.strip() for s in zeile.strip().strip("|").split("|")]
    if len(spalten) != 3 or not spalten[1].startswith("`"):
        continue
    ort = f"docs/absichtlich.md, Zeile {nummer}"
    for teil in spalten[1].split(";"):
        datei, _, funktionen = teil.partition(":")
        pfad = wurzel / datei.strip().strip("`")
        if not pfad.is_file():
            continue
        text = pfad.read_text(encoding="utf-8")
        for funktion in re.findall(r"`(\w+)`", funktionen):
            if not re.search(rf"\bvoid {funktion}\(", text):
                fehler.append(f"{ort}: {pfad.name} hat keine Testfunktion »{funktion}«")
    for symbol, datei in re.findall(r"`([^`]+)` in `([^`]+)`", spalten[2]):
        pfad = wurzel / datei
        name = symbol.split("::")[-1].removesuffix("()")
        if pfad.is_file() and name not in pfad.read_text(encoding="utf-8"):
            fehler.append(f"{ort}: »{symbol}« steht nicht in {datei}")
    for klasse, funktion in re.findall(r"`(\w+)::(\w+)`", spalten[2]):
        if not re.search(rf"\b{klasse}::{funktion}\(", CODEQUELLEN):
            fehler.append(f"{ort}: »{klasse}::{funktion}« gibt es nicht")

for meldung in fehler:
    print(meldung, file=sys.stderr)
if fehler:
    sys.exit(1)
print(f"{len(seiten)} Seiten und {len(skripte)} Skripte geprüft, alle Verweise gültig")
