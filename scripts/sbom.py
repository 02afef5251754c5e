"""Writes the software bill of materials of a Dosalix package, CycloneDX 1.5 JSON.

    sbom.py windows PAKET NAMEN.SH AUSGABE.json --qt-quelle JSON [--inhalt ORDNER|ZIP|MSI]
            [--qt-teile JSON]
    sbom.py deb PAKET.deb NAMEN.SH AUSGABE.json

It reads what the package actually ships, not what the build meant to ship,
and what each file is from the list of what ships (lizenzen/liste.json); a
file of the package the list does not know is refused:

- windows: every file of the program folder with its SHA-256 (read from the
  zip or the .msi itself, or for setup.exe from --inhalt, the folder it was
  packed from), and the third-party parts in it as the list names them: Qt
  and its entry point in dosalix.exe, the MinGW runtime, the face and Qt's
  German texts, each with its licence. Qt's version, Debian's source package
  it is built from and the patches applied to it, in their order, come from
  --qt-quelle (the qt-quelle.json scripts/windows.sh writes beside the program
  folder: {"debian_version", "qt_version", "patches", "eigene_patches"}: the
  patches of Debian's series, then the maker's own of windows/qt/), never
  from this machine's Qt, which has nothing to do with the Windows one; the
  other parts carry this machine's version of their Debian package. With
  --qt-teile (the qt-teile.json scripts/windows.sh writes beside the program
  folder, from the same selection as Lizenzen/Qt/Drittanbieter.txt) also the
  third-party parts compiled into Qt's DLLs, as parts of Qt.
- deb: every file of the package with its SHA-256, the parts it ships, and the
  Debian packages it depends on (its control's Depends, with the versions this
  machine has).

The output is the same for the same input: no time but SOURCE_DATE_EPOCH's,
the serial number derived from the content, keys and lists in a fixed order.
Python 3's standard library only, with dpkg and (for an .msi) msitools.
"""

import fnmatch
import hashlib
import io
import json
import os
import re
import shlex
import subprocess
import sys
import tarfile
import tempfile
import uuid
import zipfile
from datetime import datetime, timezone
from pathlib import Path
from urllib.parse import quote

import schwachstellen

WURZEL = Path(__file__).resolve().parent.parent
PROGRAMM = {"windows": "dosalix.exe", "deb": "usr/bin/dosalix"}

sys.path.insert(0, str(WURZEL / "lizenzen"))
import liste  # noqa: E402  the list of what ships, lizenzen/liste.json


def teile_aus_liste(art, werte):
    """The third-party parts a package ships, from the list of what ships:
    each part with a Debian package (its version is this machine's), its
    licence (SPDX) and the files of the package it lies in; a part folded into
    another (sbom_teil, Qt's entry point in dosalix.exe) is listed with its files in
    that one as a part of it. For a .deb, only the parts it ships; the rest it takes from
    Debian's packages through Depends."""
    daten = liste.laden()
    dateien = liste.teile_der_dateien(daten, art, liste.Werte(werte))
    teile = []
    for name, teil in daten["teile"].items():
        if "debian_paket" not in teil or name not in dateien:
            continue
        unterteile = [{"name": a["sbom"]["name"], "ordner": a["sbom"]["ordner"],
                       "lizenz_id": a["spdx"], "orte": dateien[anderer]}
                      for anderer, a in daten["teile"].items()
                      if a.get("sbom_teil") == name and anderer in dateien]
        teile.append({"name": teil["sbom"]["name"], "paket": teil["debian_paket"],
                      "lizenz": teil["spdx"], "muster": dateien[name], "unterteile": unterteile,
                      "qt": teil["sbom"].get("qt", False),
                      **({"beschreibung": teil["sbom"]["beschreibung"]}
                         if "beschreibung" in teil["sbom"] else {})})
    return teile


def fehler(text):
    print(f"sbom: {text}", file=sys.stderr)
    sys.exit(1)


def namen(datei):
    """The build's names and version (namen.sh, made by CMake)."""
    werte = {}
    for zeile in Path(datei).read_text(encoding="utf-8").splitlines():
        treffer = re.match(r"(dosalix_\w+)=(.*)$", zeile)
        if treffer:
            werte[treffer.group(1)] = shlex.split(treffer.group(2))[0]
    return werte


def qt_quelle(datei):
    """What the Windows Qt is built from (qt-quelle.json): Debian's version of
    the qt6-base source, Qt's version and the patches applied, in their order:
    Debian's, then the maker's own."""
    try:
        angaben = json.loads(Path(datei).read_text(encoding="utf-8"))
    except (OSError, ValueError) as grund:
        fehler(f"{datei}: {grund}")
    if not (isinstance(angaben, dict)
            and all(isinstance(angaben.get(k), str) and angaben[k]
                    for k in ("debian_version", "qt_version"))
            and all(isinstance(angaben.get(k), list)
                    and all(isinstance(p, str) and p for p in angaben[k])
                    for k in ("patches", "eigene_patches"))):
        fehler(f"{datei}: erwartet {{\"debian_version\": ..., \"qt_version\": ..., "
               f"\"patches\": [...], \"eigene_patches\": [...]}}")
    # Debian's version is Qt's with Debian's suffix (6.8.2+dfsg-9+deb13u2).
    if not re.fullmatch(re.escape(angaben["qt_version"]) + r"([+~-].*)?",
                        angaben["debian_version"].split(":")[-1]):
        fehler(f"{datei}: Qt {angaben['qt_version']} passt nicht zu Debians "
               f"{angaben['debian_version']}")
    return angaben


def debian_version(paket):
    ergebnis = subprocess.run(["dpkg-query", "-W", "-f=${Version}", paket],
                              capture_output=True, text=True)
    return ergebnis.stdout.strip() if ergebnis.returncode == 0 else None


def sha256(daten):
    return hashlib.sha256(daten).hexdigest()


def gemeinsamer_ordner(dateien):
    """Paths relative to the folder all files share (the zip's Dosalix/)."""
    teile = [pfad.split("/") for pfad in dateien]
    tiefe = 0
    while all(len(t) > tiefe + 1 for t in teile) and len({t[tiefe] for t in teile}) == 1:
        tiefe += 1
    return {"/".join(pfad.split("/")[tiefe:]): inhalt for pfad, inhalt in dateien.items()}


def aus_ordner(ordner):
    return {
        str(p.relative_to(ordner)).replace(os.sep, "/"): p.read_bytes()
        for p in sorted(Path(ordner).rglob("*"))
        if p.is_file()
    }


def aus_zip(datei):
    with zipfile.ZipFile(datei) as z:
        return gemeinsamer_ordner(
            {i.filename: z.read(i) for i in z.infolist() if not i.is_dir()})


def aus_msi(datei):
    with tempfile.TemporaryDirectory() as ziel:
        subprocess.run(["msiextract", "-C", ziel, str(Path(datei).resolve())], check=True,
                       stdout=subprocess.DEVNULL)
        return gemeinsamer_ordner(aus_ordner(ziel))


def aus_deb(datei):
    tar = subprocess.run(["dpkg-deb", "--fsys-tarfile", datei], check=True,
                         capture_output=True).stdout
    with tarfile.open(fileobj=io.BytesIO(tar)) as t:
        return {
            m.name.removeprefix("./"): t.extractfile(m).read()
            for m in t.getmembers()
            if m.isfile()
        }


def inhalt(quelle):
    if os.path.isdir(quelle):
        return aus_ordner(quelle)
    endung = Path(quelle).suffix.lower()
    if endung == ".zip":
        return aus_zip(quelle)
    if endung == ".msi":
        return aus_msi(quelle)
    if endung == ".deb":
        return aus_deb(quelle)
    fehler(f"{quelle}: weder Ordner noch .zip, .msi oder .deb (für setup.exe: --inhalt)")


def lizenz(ausdruck):
    return [{"expression": ausdruck}]


def datei_komponente(pfad, daten, ausdruck=None):
    komponente = {
        "type": "file",
        "bom-ref": f"datei:{pfad}",
        "name": pfad,
        "hashes": [{"alg": "SHA-256", "content": sha256(daten)}],
    }
    if ausdruck:
        komponente["licenses"] = lizenz(ausdruck)
    return komponente


def qt_teil(teil):
    """A third-party part compiled into Qt's DLLs (an entry of qt-teile.json)."""
    komponente = {
        "type": "library",
        "bom-ref": f"qt-teil:{teil['ordner']}:{teil['name']}",
        "name": teil["name"],
        "properties": [{"name": "dosalix:qt-quelle", "value": teil["ordner"]}],
    }
    if "version" in teil:
        komponente["version"] = teil["version"]
    if "verwendung" in teil:
        komponente["description"] = teil["verwendung"]
    if "copyright" in teil:
        komponente["copyright"] = teil["copyright"]
    if "homepage" in teil:
        komponente["externalReferences"] = [{"type": "website", "url": teil["homepage"]}]
    if "lizenz_id" in teil:
        komponente["licenses"] = lizenz(teil["lizenz_id"])
    elif "lizenz" in teil:
        komponente["licenses"] = [{"license": {"name": teil["lizenz"]}}]
    return komponente


def teil_komponente(teil, dateien, art, qt_teile=(), qt=None):
    if teil.get("qt"):
        # Qt for Windows: Debian's source, as qt-quelle.json names it.
        version = qt["debian_version"]
    else:
        version = debian_version(teil["paket"])
    if version is None:
        fehler(f"das Debian-Paket {teil['paket']} ist nicht installiert")
    orte = sorted(p for p in dateien if any(fnmatch.fnmatchcase(p, m) for m in teil["muster"]))
    if not orte:
        fehler(f"{teil['name']}: keine Datei des Pakets")
    komponente = {
        "type": "library" if teil.get("qt") or "dll" in " ".join(teil["muster"]) else "data",
        "bom-ref": f"teil:{teil['paket']}",
        "name": teil["name"],
        "version": qt["qt_version"] if teil.get("qt") else version,
        "licenses": lizenz(teil["lizenz"]),
        "purl": f"pkg:deb/debian/{teil['paket']}@{quote(version, safe='')}",
        "evidence": {"occurrences": [{"location": o} for o in orte]},
        "properties": [{"name": "dosalix:debian-paket", "value": f"{teil['paket']} {version}"}],
    }
    if "beschreibung" in teil:
        komponente["description"] = teil["beschreibung"]
    if teil.get("qt"):
        # Built from Debian's source package, not from a binary package of it.
        komponente["purl"] += "?arch=source"
        komponente["pedigree"] = {
            "ancestors": [{
                "type": "library",
                "bom-ref": "quelle:qt6-base",
                "name": "qt6-base",
                "version": version,
                "purl": komponente["purl"],
            }],
            "patches": [patch(name) for name in qt["patches"]] +
                       [{"type": "unofficial", "diff": {"text": {"content": name}}}
                        for name in qt["eigene_patches"]],
            "notes": "Debian's original source of qt6-base with the fixes of its "
                     "debian/patches/series that Qt's makers published (those under a "
                     "\"fixed in <Qt version>\" heading, and those named after a CVE) "
                     "applied in this order, a patch named after a CVE resolving it; then "
                     "the maker's own changes (unofficial, windows/qt/ in Dosalix's source "
                     "archive)",
        }
    # The parts compiled into Qt's DLLs belong to Qt alone: a bom-ref stands once
    # in a document.
    unterteile = [qt_teil(t) for t in (qt_teile if teil.get("qt") else ())] + [
        {**qt_teil(u), "evidence": {"occurrences": [{"location": o} for o in u["orte"]]}}
        for u in teil["unterteile"]]
    if unterteile:
        komponente["components"] = unterteile
    return komponente


def patch(name):
    # Debian names a security fix after its CVE (upstream_cve-2025-5992_....diff).
    cve = re.search(r"(?<![0-9a-z])(cve-\d{4}-\d{4,})(?![0-9])", name, re.I)
    eintrag = {"type": "backport", "diff": {"text": {"content": name}}}
    if cve:
        kennung = cve.group(1).upper()
        eintrag["resolves"] = [{
            "type": "security",
            "id": kennung,
            "name": name,
            "source": {"name": "NVD", "url": f"https://nvd.nist.gov/vuln/detail/{kennung}"},
        }]
    return eintrag


def abhaengigkeiten(deb):
    """The Debian packages of the .deb's Depends, with this machine's versions."""
    feld = subprocess.run(["dpkg-deb", "-f", deb, "Depends"], check=True,
                          capture_output=True, text=True).stdout
    komponenten = []
    for eintrag in filter(None, (e.strip() for e in feld.replace("\n", " ").split(","))):
        # "a (>= 1) | b": the first that is installed here, else the first.
        wahl = [w.strip() for w in eintrag.split("|")]
        namen_ = [re.match(r"[a-z0-9][a-z0-9+.-]*", w).group(0) for w in wahl]
        gewaehlt = next((i for i, n in enumerate(namen_) if debian_version(n)), 0)
        name = namen_[gewaehlt]
        komponente = {
            "type": "library",
            "bom-ref": f"paket:{name}",
            "name": name,
            "scope": "required",
            "properties": [{"name": "dosalix:depends", "value": eintrag}],
        }
        version = debian_version(name)
        if version:
            komponente["version"] = version
            komponente["purl"] = f"pkg:deb/debian/{name}@{quote(version, safe='')}"
        else:
            komponente["purl"] = f"pkg:deb/debian/{name}"
        komponenten.append(komponente)
    return komponenten


def stueckliste(art, paket, werte, dateien, qt_teile=(), qt=None):
    anwendung = {
        "type": "application",
        "bom-ref": "dosalix",
        "name": werte["dosalix_produkt"],
        "version": werte["dosalix_version"],
        "description": werte["dosalix_beschreibung"],
        "supplier": {"name": werte["dosalix_hersteller"]},
        "licenses": [{"license": {"name": "Alle Rechte vorbehalten / All rights reserved"}}],
        "properties": [{"name": "dosalix:paket", "value": Path(paket).name}],
    }
    daten = liste.laden()
    zuordnung, _, _ = liste.zuordnen(daten, art, dateien, liste.Werte(werte))
    komponenten = [datei_komponente(p, d, liste.spdx(daten, zuordnung[p]) if p in zuordnung else None)
                   for p, d in sorted(dateien.items())]
    teile = [teil_komponente(t, dateien, art, qt_teile, qt) for t in teile_aus_liste(art, werte)]
    komponenten += teile
    abhaengig = [t["bom-ref"] for t in teile]
    if art == "deb":
        pakete = abhaengigkeiten(paket)
        komponenten += pakete
        abhaengig += [p["bom-ref"] for p in pakete]
    metadaten = {
        "tools": {"components": [{"type": "application", "name": "sbom.py",
                                  "supplier": {"name": werte["dosalix_hersteller"]}}]},
        "component": anwendung,
        "supplier": {"name": werte["dosalix_hersteller"]},
    }
    if os.environ.get("SOURCE_DATE_EPOCH"):
        zeit = datetime.fromtimestamp(int(os.environ["SOURCE_DATE_EPOCH"]), timezone.utc)
        metadaten = {"timestamp": zeit.strftime("%Y-%m-%dT%H:%M:%SZ"), **metadaten}
    bom = {
        "$schema": "http://cyclonedx.org/schema/bom-1.5.schema.json",
        "bomFormat": "CycloneDX",
        "specVersion": "1.5",
        "version": 1,
        "metadata": metadaten,
        "components": komponenten,
        "dependencies": [{"ref": "dosalix", "dependsOn": sorted(abhaengig)}] +
                        [{"ref": r, "dependsOn": []} for r in sorted(abhaengig)],
    }
    if art == "windows":
        # The parts' CPEs and purls and what is known of their vulnerabilities.
        bom = schwachstellen.ergaenze(bom)
    # The serial number is the content's: the same package, the same number.
    inhalt_json = json.dumps(bom, sort_keys=True, ensure_ascii=False).encode()
    bom = {**bom, "serialNumber": f"urn:uuid:{uuid.UUID(bytes=hashlib.sha256(inhalt_json).digest()[:16], version=4)}"}
    return bom


def main(argumente):
    art = argumente[1] if len(argumente) > 1 else None
    optionen = dict(zip(argumente[5::2], argumente[6::2]))
    erlaubt = {"windows": {"--inhalt", "--qt-teile", "--qt-quelle"}, "deb": {"--inhalt"}}
    noetig = {"windows": {"--qt-quelle"}, "deb": set()}
    if (len(argumente) < 5 or len(argumente) % 2 == 0 or art not in erlaubt
            or not noetig[art] <= set(optionen) <= erlaubt[art]
            or len(optionen) != (len(argumente) - 5) // 2):
        print("\n".join(__doc__.strip().splitlines()[2:5]), file=sys.stderr)
        return 2
    art, paket, namen_datei, ausgabe = argumente[1:5]
    quelle = optionen.get("--inhalt", paket)
    qt_teile = ()
    qt = qt_quelle(optionen["--qt-quelle"]) if "--qt-quelle" in optionen else None
    if "--qt-teile" in optionen:
        qt_teile = json.loads(Path(optionen["--qt-teile"]).read_text(encoding="utf-8"))
    if not os.path.exists(paket):
        fehler(f"{paket} fehlt")
    dateien = inhalt(quelle)
    if PROGRAMM[art] not in dateien:
        fehler(f"{quelle}: kein {PROGRAMM[art]}")
    werte = namen(namen_datei)
    # Every file of the package is one the list of what ships knows.
    meldungen = liste.pruefen(liste.laden(), art, dateien, liste.Werte(werte))
    if meldungen:
        fehler(f"{quelle}:\n  " + "\n  ".join(meldungen))
    bom = stueckliste(art, paket, werte, dateien, qt_teile, qt)
    text = json.dumps(bom, indent=2, ensure_ascii=False) + "\n"
    zwischen = ausgabe + ".neu"
    Path(zwischen).write_text(text, encoding="utf-8")
    os.replace(zwischen, ausgabe)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
