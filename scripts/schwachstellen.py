"""The statement of known vulnerabilities in a Windows SBOM (used by scripts/sbom.py).

sicherheit/schwachstellen.json says, for every known vulnerability of what the
Windows packages ship, whether it is fixed (by which of Debian's patches), not
affecting (why) or affecting (what it means), and which identifiers scanners
know the parts by. Both are looked up by the components' bom-refs:

- the parts listed under "teile" get their CPE and purl, filled in with the
  version the SBOM found ({version}, {debian_version}, {upstream_version});
- every entry under "schwachstellen" becomes a CycloneDX vulnerability with
  its analysis, affecting the components it names.

A statement is made for one version of a part. When the package ships another
version, the entries for that part are left out and a warning says so: an
SBOM never carries a statement about code it does not contain. Entries for
parts an SBOM does not list (the parts compiled into Qt without --qt-teile)
are left out as well.
"""

import json
import sys
from pathlib import Path
from urllib.parse import quote

DATEI = Path(__file__).resolve().parent.parent / "sicherheit" / "schwachstellen.json"

# The statement's word for "fixed by a patch recorded in the pedigree".
ZUSTAND = {"resolved": "resolved_with_pedigree"}


def laden(datei=DATEI):
    return json.loads(Path(datei).read_text(encoding="utf-8"))


def alle_komponenten(komponenten):
    """Every component, the ones nested in others (Qt's parts) included."""
    for k in komponenten:
        yield k
        yield from alle_komponenten(k.get("components", ()))


def debian_version(komponente):
    for eigenschaft in komponente.get("properties", ()):
        if eigenschaft["name"] == "dosalix:debian-paket":
            return eigenschaft["value"].split()[-1]
    return ""


def kennungen(teil, komponente):
    """The part's CPE and purl for the version this package ships."""
    debian = debian_version(komponente)
    werte = {"version": komponente.get("version", ""), "debian_version": debian,
             "upstream_version": debian.split("-")[0]}
    if "cpe" in teil:
        komponente["cpe"] = teil["cpe"].format(**werte)
    if "purl" in teil:
        komponente["purl"] = teil["purl"].format(**{k: quote(v, safe="") for k, v in werte.items()})


def schwachstelle(eintrag, refs, geprueft):
    analyse = {"state": ZUSTAND.get(eintrag["stand"], eintrag["stand"])}
    if "begruendung" in eintrag:
        analyse["justification"] = eintrag["begruendung"]
    if "antwort" in eintrag:
        analyse["response"] = eintrag["antwort"]
    analyse["detail"] = eintrag["detail"]
    analyse["lastUpdated"] = f"{geprueft}T00:00:00Z"
    kennung = eintrag["id"]
    ergebnis = {
        "bom-ref": f"schwachstelle:{kennung}",
        "id": kennung,
        "source": {"name": "NVD", "url": f"https://nvd.nist.gov/vuln/detail/{kennung}"},
        "description": eintrag["zusammenfassung"],
    }
    if "abhilfe" in eintrag:
        ergebnis["workaround"] = eintrag["abhilfe"]
    adressen = [q for q in eintrag["quellen"] if q.startswith("https://")]
    if adressen:
        ergebnis["advisories"] = [{"url": q} for q in adressen]
    ergebnis["analysis"] = analyse
    ergebnis["affects"] = [{"ref": r} for r in refs]
    eigenschaften = [{"name": "dosalix:patch", "value": eintrag["patch"]}] if "patch" in eintrag else []
    eigenschaften += [{"name": "dosalix:quelle", "value": q} for q in eintrag["quellen"]
                      if not q.startswith("https://")]
    if eigenschaften:
        ergebnis["properties"] = eigenschaften
    return ergebnis


def ergaenze(bom, datei=DATEI):
    """The SBOM with the parts' identifiers and the statement's vulnerabilities."""
    erklaerung = laden(datei)
    komponenten = {k["bom-ref"]: k for k in alle_komponenten(bom["components"])}
    abweichend = set()
    for teil in erklaerung["teile"]:
        komponente = komponenten.get(teil["bom-ref"])
        if komponente is None:
            continue
        kennungen(teil, komponente)
        if "version" in teil and teil["version"] != komponente.get("version"):
            abweichend.add(teil["bom-ref"])
            print(f"sbom: die Erklärung der Schwachstellen gilt für {teil['name']} "
                  f"{teil['version']}, das Paket enthält {komponente.get('version')}; ihre "
                  f"Einträge dazu fehlen im SBOM (sicherheit/schwachstellen.json prüfen)",
                  file=sys.stderr)
    eintraege = []
    for eintrag in erklaerung["schwachstellen"]:
        refs = [r for r in eintrag["teile"] if r in komponenten]
        if refs and not abweichend.intersection(refs):
            eintraege.append(schwachstelle(eintrag, refs, erklaerung["geprueft"]))
    return {**bom, "vulnerabilities": eintraege} if eintraege else bom
