"""Reads lizenzen/liste.json, the one list of what the packages ship.

    liste.py paketname ART NAMEN.SH
        the file name of a package (deb, zip, msi, setup, quelle, windows_quelle)
    liste.py pruefe windows|deb NAMEN.SH ORDNER|-
        every file of the package (a folder, or the paths on stdin) is named by
        a row of the list, and every row names a file of it; exit 1 otherwise
    liste.py lizenzen ORDNER QT-QUELLE QT-BAU NAMEN.SH QT-PAKETQUELLE [DATEI=HERKUNFT...]
        writes ORDNER/Lizenzen/ (the Windows program folder): the texts the
        parts name, Qt's third-party notices (qt-hinweise.py, for what the
        folder ships of QT-BAU) with qt-teile.json beside ORDNER, and
        LIESMICH.txt from liesmich.txt.in and the parts' words. QT-QUELLE is
        Qt's unpacked source, QT-PAKETQUELLE the folder windows-qt.sh --quelle
        wrote. Each DATEI=HERKUNFT (a file of the folder, the build machine's
        file it was copied from) must come from its part's Debian package.
    liste.py texte ORDNER NAMEN.SH
        every file of the Windows folder has the texts its parts name in
        Lizenzen\\, each with words of its own (exit 1 otherwise)
    liste.py herkunft windows|deb NAMEN.SH ART
        the files of that origin (qt: the Windows Qt's), each with where it
        lies there, tab-separated
    liste.py bibliotheken windows|deb NAMEN.SH DATEI
        the static libraries of Qt whose parts the list says DATEI carries
    liste.py copyright VORLAGE NAMEN.SH AUSGABE
        the .deb's copyright file: VORLAGE's header and License paragraphs,
        a Files paragraph for each set of parts (in place of @DATEIEN@)
    liste.py quelle ORDNER
        the sources of shipped files that the source archive carries (the
        parts' "quelle"), taken from Debian's source packages of the versions
        installed here, into ORDNER/<folder>/

Python 3's standard library only, with dpkg.
"""

import fnmatch
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tarfile
import textwrap
from pathlib import Path

HIER = Path(__file__).resolve().parent
LISTE = HIER / "liste.json"


def fehler(text):
    print(f"liste: {text}", file=sys.stderr)
    sys.exit(1)


def ohne_kommentare(daten):
    if isinstance(daten, dict):
        return {k: ohne_kommentare(v) for k, v in daten.items() if k != "#"}
    if isinstance(daten, list):
        return [ohne_kommentare(v) for v in daten]
    return daten


def laden(datei=LISTE):
    liste = ohne_kommentare(json.loads(Path(datei).read_text(encoding="utf-8")))
    # Every name the list uses is one it defines.
    for art, reihen in liste["dateien"].items():
        for zeile in reihen:
            for teil in zeile["teile"]:
                if teil not in liste["teile"]:
                    fehler(f"{datei}: {art} {zeile['pfad']}: unbekannter Teil {teil}")
            if zeile["herkunft"] == "debian" and not any(
                    "debian_paket" in liste["teile"][t] for t in zeile["teile"]):
                fehler(f"{datei}: {art} {zeile['pfad']}: aus Debian, aber kein Teil nennt das Paket")
    for name, teil in liste["teile"].items():
        for text in teil.get("texte", []):
            if text not in liste["texte"]:
                fehler(f"{datei}: Teil {name}: unbekannter Text {text}")
        if teil.get("sbom_teil") and teil["sbom_teil"] not in liste["teile"]:
            fehler(f"{datei}: Teil {name}: unbekannter Teil {teil['sbom_teil']}")
    return liste


def spdx(liste, zeile):
    """A file's licence, the parts' licences together (SPDX)."""
    ausdruecke = [liste["teile"][t]["spdx"] for t in zeile["teile"]]
    if len(ausdruecke) == 1:
        return ausdruecke[0]
    return " AND ".join(f"({a})" if " " in a else a for a in ausdruecke) or None


def namen(datei):
    """The build's names and version (namen.sh, made by CMake)."""
    werte = {}
    for zeile in Path(datei).read_text(encoding="utf-8").splitlines():
        treffer = re.match(r"(dosalix_\w+)=(.*)$", zeile)
        if treffer:
            werte[treffer.group(1)] = (shlex.split(treffer.group(2)) or [""])[0]
    return werte


def debian_version(paket, feld="Version"):
    ergebnis = subprocess.run(["dpkg-query", "-W", f"-f=${{{feld}}}", paket],
                              capture_output=True, text=True)
    return ergebnis.stdout.strip() if ergebnis.returncode == 0 else None


class Werte(dict):
    """The placeholders' values; the architecture only when asked for."""

    def __missing__(self, schluessel):
        if schluessel == "architektur":
            wert = subprocess.run(["dpkg", "--print-architecture"], check=True,
                                  capture_output=True, text=True).stdout.strip()
            self[schluessel] = wert
            return wert
        fehler(f"kein Wert für {{{schluessel}}}")


def fuellen(text, werte):
    return text.format_map(werte)


def paketname(liste, art, werte):
    if art not in liste["pakete"]:
        fehler(f"kein Paket {art} (bekannt: {', '.join(liste['pakete'])})")
    return fuellen(liste["pakete"][art], werte)


def zeilen(liste, art, werte):
    return [{**z, "muster": fuellen(z["pfad"], werte)} for z in liste["dateien"][art]]


def zuordnen(liste, art, dateien, werte):
    """Each file's row; the files no row names and the rows naming no file."""
    reihen = zeilen(liste, art, werte)
    zuordnung, unbekannt = {}, []
    for datei in sorted(dateien):
        zeile = next((z for z in reihen if fnmatch.fnmatchcase(datei, z["muster"])), None)
        if zeile is None:
            unbekannt.append(datei)
        else:
            zuordnung[datei] = zeile
    leer = [z["muster"] for z in reihen if not any(v is z for v in zuordnung.values())]
    return zuordnung, unbekannt, leer


def dateien_im_ordner(ordner):
    return sorted(str(p.relative_to(ordner)).replace(os.sep, "/")
                  for p in Path(ordner).rglob("*") if p.is_file())


def pruefen(liste, art, dateien, werte):
    _, unbekannt, leer = zuordnen(liste, art, dateien, werte)
    meldungen = [f"{d}: steht in keiner Zeile von lizenzen/liste.json ({art})" for d in unbekannt]
    meldungen += [f"{m}: Zeile von lizenzen/liste.json ({art}) ohne Datei im Paket" for m in leer]
    return meldungen


def teile_der_dateien(liste, art, werte):
    """Each part of a package with the files (the rows' paths) it covers."""
    teile = {}
    for zeile in zeilen(liste, art, werte):
        for teil in zeile["teile"]:
            if teil not in liste["teile"]:
                fehler(f"{zeile['pfad']}: unbekannter Teil {teil}")
            teile.setdefault(teil, []).append(zeile["muster"])
    return teile


def texte_pruefen(liste, ordner, werte):
    """The Windows folder: each file's texts there, each with its own words."""
    meldungen = []
    zuordnung, _, _ = zuordnen(liste, "windows", dateien_im_ordner(ordner), werte)
    noetig = {}
    for datei, zeile in zuordnung.items():
        for teil in zeile["teile"]:
            for text in liste["teile"][teil].get("texte", []):
                noetig.setdefault(text, datei)
    for text, datei in sorted(noetig.items()):
        pfad = Path(ordner, "Lizenzen", text)
        kennung = liste["texte"][text]["kennung"]
        if not pfad.is_file() or pfad.stat().st_size == 0:
            meldungen.append(f"{datei}: Lizenztext Lizenzen/{text} fehlt")
        elif kennung.lower() not in pfad.read_text(encoding="utf-8", errors="replace").lower():
            meldungen.append(f"Lizenzen/{text} ohne \"{kennung}\"")
    return meldungen


def absaetze(liste, art, werte, teil_werte, sprache):
    """The parts' paragraphs of LIESMICH.txt in one language."""
    ausgabe = []
    for teil, muster in teile_der_dateien(liste, art, werte).items():
        hinweis = liste["teile"][teil].get("hinweis")
        if not hinweis:
            continue
        hier = Werte({**werte, **teil_werte(teil),
                      "dateien": ", ".join(m.replace("/", "\\") for m in muster),
                      "texte": ", ".join(t.replace("/", "\\")
                                         for t in liste["teile"][teil].get("texte", []))})
        titel = fuellen(hinweis[sprache]["titel"], hier)
        text = fuellen(hinweis[sprache]["text"], hier)
        ausgabe.append("\n".join(textwrap.wrap(titel, 76, initial_indent="  ",
                                               subsequent_indent="  ", break_on_hyphens=False)
                                 + textwrap.wrap(text, 76, initial_indent="    ",
                                                 subsequent_indent="    ",
                                                 break_on_hyphens=False)))
    return "\n\n".join(ausgabe)


def debian_paket_von(datei):
    for pfad in (datei, os.path.realpath(datei)):
        ergebnis = subprocess.run(["dpkg-query", "-S", pfad], capture_output=True, text=True)
        if ergebnis.returncode == 0:
            return ergebnis.stdout.split(":")[0]
    return None


def lizenzen(liste, ordner, qt_quelle, qt_bau, werte, qt_paketquelle, herkunft):
    ziel = Path(ordner, "Lizenzen")
    shutil.rmtree(ziel, ignore_errors=True)
    # What comes from the build machine comes from its part's package.
    zuordnung, _, _ = zuordnen(liste, "windows", dateien_im_ordner(ordner), werte)
    for paar in herkunft:
        datei, original = paar.split("=", 1)
        zeile = zuordnung.get(datei) or fehler(f"{datei}: steht in keiner Zeile von lizenzen/liste.json")
        erwartet = {liste["teile"][t].get("debian_paket") for t in zeile["teile"]} - {None}
        paket = debian_paket_von(original)
        if paket not in erwartet:
            fehler(f"{datei}: {original} gehört zu {paket or 'keinem Debian-Paket'}, "
                   f"lizenzen/liste.json sagt {', '.join(sorted(erwartet)) or 'kein Paket'}")
    teile = teile_der_dateien(liste, "windows", werte)
    texte = sorted({t for teil in teile for t in liste["teile"][teil].get("texte", [])})
    qt_debian_version = re.search(r"^Version: (\S+)", next(Path(qt_paketquelle).glob(
        "qt6-base_*.dsc")).read_text(encoding="utf-8"), re.M).group(1)
    patches = Path(qt_paketquelle, "patches", "series").read_text(encoding="utf-8").split()

    def teil_werte(teil):
        paket = liste["teile"][teil].get("debian_paket")
        return {"paket_version": debian_version(paket) if paket else "",
                "qt_version": qt_debian_version.split("+")[0],
                "qt_debian_version": qt_debian_version, "patches": ", ".join(patches),
                "wine_version": debian_version("fonts-wine", "source:Version") or "",
                "windows_quelle": paketname(liste, "windows_quelle", werte)}

    for text in texte:
        art, _, wo = liste["texte"][text]["herkunft"].partition(":")
        pfad = ziel / text
        pfad.parent.mkdir(parents=True, exist_ok=True)
        if art == "qt":
            shutil.copyfile(Path(qt_quelle, wo), pfad)
        elif art == "datei":
            shutil.copyfile(wo, pfad)
        elif art == "debian":
            shutil.copyfile(Path("/usr/share/doc", wo, "copyright"), pfad)
        elif wo == "qt-drittanbieter":
            artefakte = [z["herkunft"].split(":", 1)[1] for z in zeilen(liste, "windows", werte)
                         if z["herkunft"].startswith("qt:")]
            artefakte += [liste["teile"][t]["qt_bibliothek"] for t in teile
                          if "qt_bibliothek" in liste["teile"][t]]
            subprocess.run([sys.executable, str(HIER / "qt-hinweise.py"), qt_quelle, qt_bau,
                            str(pfad), str(Path(ordner).parent / "qt-teile.json"), *artefakte],
                           check=True)
        elif wo == "liesmich":
            vorlage = (HIER / "liesmich.txt.in").read_text(encoding="utf-8")
            alle = Werte({**werte, **teil_werte("qt")})
            # The note's own paragraphs filled anew, whatever length the names have.
            text_ = "\n\n".join(
                absatz if "\n=" in absatz or "@TEILE_" in absatz or "\n" not in absatz.strip()
                else textwrap.fill(" ".join(absatz.split()), 76, break_on_hyphens=False)
                for absatz in fuellen(vorlage, alle).strip().split("\n\n")) + "\n"
            text_ = text_.replace("@TEILE_DE@", absaetze(liste, "windows", werte, teil_werte, "de"))
            text_ = text_.replace("@TEILE_EN@", absaetze(liste, "windows", werte, teil_werte, "en"))
            pfad.write_text(text_, encoding="utf-8", newline="\r\n")
        else:
            fehler(f"{text}: unbekannte Herkunft {liste['texte'][text]['herkunft']}")


def copyright(liste, vorlage, werte, ausgabe):
    """The .deb's copyright file (DEP-5): a Files paragraph per set of parts."""
    text = Path(vorlage).read_text(encoding="utf-8")
    gruppen = {}
    for zeile in zeilen(liste, "deb", werte):
        gruppen.setdefault(tuple(zeile["teile"]), []).append(zeile["muster"])
    absaetze_ = []
    for teile, muster in gruppen.items():
        debian = [liste["teile"][t].get("debian") or fehler(f"Teil {t} ohne Angaben für Debian")
                  for t in teile]
        hier = Werte({**werte, "paket_version": "", "windows_quelle":
                      paketname(liste, "windows_quelle", werte)})
        for t in teile:
            if liste["teile"][t].get("debian_paket"):
                hier["paket_version"] = debian_version(liste["teile"][t]["debian_paket"]) or ""
        zeilen_ = ["Files: " + "\n       ".join(muster)]
        zeilen_.append("Copyright: " + "\n           ".join(
            fuellen(c, hier) for d in debian for c in d["copyright"]))
        kommentare = [fuellen(d["kommentar"], hier) for d in debian if d.get("kommentar")]
        if kommentare:
            zeilen_.append("\n".join(textwrap.wrap("Comment: " + " ".join(kommentare), 79,
                                                   subsequent_indent=" ", break_on_hyphens=False)))
        lizenzen_ = [fuellen(d["lizenz"], hier) for d in debian]
        for name in lizenzen_:
            if not re.search(r"^License: " + re.escape(name) + r"\n ", text, re.M):
                fehler(f"{vorlage}: kein Absatz \"License: {name}\" mit dem Text")
        zeilen_.append("License: " + " and ".join(lizenzen_))
        absaetze_.append("\n".join(zeilen_))
    if "@DATEIEN@" not in text:
        fehler(f"{vorlage}: ohne @DATEIEN@")
    Path(ausgabe).write_text(text.replace("@DATEIEN@", "\n\n".join(absaetze_)), encoding="utf-8")


def quelle(liste, ordner):
    """The sources of shipped files, from Debian's source packages (lib/debian-quelle.sh).

    A source that cannot be fetched is named in ORDNER/FEHLT.txt (exit 3):
    a release with such an archive is marked UNVOLLSTAENDIG (scripts/release.sh)."""
    fehlt = []
    for name, teil in liste["teile"].items():
        if "quelle" not in teil:
            continue
        angabe = teil["quelle"]
        version = debian_version(teil["debian_paket"], "source:Version")
        wurzel = HIER.parent
        ablage = subprocess.run(
            ["bash", "-c", 'source "$1/scripts/lib/fehler.sh"; source "$1/scripts/lib/debian-quelle.sh"; '
             'debian_quelle "$2" "$3"', "-", str(wurzel), angabe["paket"], version],
            capture_output=True, text=True)
        if ablage.returncode != 0:
            fehlt.append(f"{angabe['ordner']}: {', '.join(angabe['dateien'])} aus Debians "
                         f"Quellpaket {angabe['paket']} {version}: " + " ".join(
                             z.removeprefix("debian-quelle: ") for z in ablage.stderr.splitlines()
                             if z.startswith("debian-quelle: ")))
            continue
        ablage = Path(ablage.stdout.strip().splitlines()[-1])
        original = sorted(ablage.glob(f"{angabe['paket']}_*.orig.tar.*"))
        if not original:
            fehler(f"{ablage}: kein Originalarchiv von {angabe['paket']}")
        ziel = Path(ordner, angabe["ordner"])
        ziel.mkdir(parents=True, exist_ok=True)
        with tarfile.open(original[0]) as archiv:
            gefunden = {}
            for mitglied in archiv:
                innen = mitglied.name.split("/", 1)[-1]
                if innen in angabe["dateien"] and mitglied.isfile():
                    gefunden[innen] = archiv.extractfile(mitglied).read()
        for datei in angabe["dateien"]:
            if datei not in gefunden:
                fehler(f"{original[0].name} ohne {datei}")
            Path(ziel, os.path.basename(datei)).write_bytes(gefunden[datei])
        print(f"{angabe['ordner']}: {', '.join(angabe['dateien'])} aus "
              f"{original[0].name} ({name})")
    if fehlt:
        Path(ordner, "FEHLT.txt").write_text(
            "Diesem Quellarchiv fehlt / this source archive lacks:\n" + "\n".join(fehlt) + "\n",
            encoding="utf-8")
        for zeile in fehlt:
            print(f"liste: FEHLT: {zeile}", file=sys.stderr)
        return 3
    return 0


def main(argumente):
    if len(argumente) < 2:
        print(__doc__.strip().splitlines()[0], file=sys.stderr)
        return 2
    befehl, rest = argumente[1], argumente[2:]
    liste = laden()
    if befehl == "paketname" and len(rest) == 2:
        print(paketname(liste, rest[0], Werte(namen(rest[1]))))
    elif befehl == "pruefe" and len(rest) == 3 and rest[0] in liste["dateien"]:
        art, namen_datei, wo = rest
        dateien = ([z.strip().removeprefix("./") for z in sys.stdin if z.strip()]
                   if wo == "-" else dateien_im_ordner(wo))
        meldungen = pruefen(liste, art, dateien, Werte(namen(namen_datei)))
        for meldung in meldungen:
            print(f"FEHLER: {meldung}", file=sys.stderr)
        return 1 if meldungen or not dateien else 0
    elif befehl == "lizenzen" and len(rest) >= 5:
        ordner, qt_quelle, qt_bau, namen_datei, paketquelle = rest[:5]
        lizenzen(liste, ordner, qt_quelle, qt_bau, Werte(namen(namen_datei)), paketquelle, rest[5:])
    elif befehl == "texte" and len(rest) == 2:
        meldungen = texte_pruefen(liste, rest[0], Werte(namen(rest[1])))
        for meldung in meldungen:
            print(f"FEHLER: {meldung}", file=sys.stderr)
        return 1 if meldungen else 0
    elif befehl == "herkunft" and len(rest) == 3 and rest[0] in liste["dateien"]:
        art, namen_datei, art_der_herkunft = rest
        for zeile in zeilen(liste, art, Werte(namen(namen_datei))):
            wie, _, wo = zeile["herkunft"].partition(":")
            if wie == art_der_herkunft:
                print(f"{zeile['muster']}\t{wo}")
    elif befehl == "bibliotheken" and len(rest) == 3 and rest[0] in liste["dateien"]:
        art, namen_datei, datei = rest
        zuordnung, _, _ = zuordnen(liste, art, [datei], Werte(namen(namen_datei)))
        for teil in zuordnung.get(datei, {"teile": []})["teile"]:
            if "qt_bibliothek" in liste["teile"][teil]:
                print(liste["teile"][teil]["qt_bibliothek"])
    elif befehl == "copyright" and len(rest) == 3:
        copyright(liste, rest[0], Werte(namen(rest[1])), rest[2])
    elif befehl == "quelle" and len(rest) == 1:
        return quelle(liste, rest[0])
    else:
        print("Aufruf: liste.py paketname|pruefe|lizenzen|texte|copyright|quelle ... "
              "(lizenzen/liste.py erklärt sie)", file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
