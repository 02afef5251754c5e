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

    schwachstellen.py SEITE.md

rewrites the table of the statement in SEITE.md (docs/schwachstellen.md),
between its two markers, from the same data.
"""

import json
import re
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
    """The part's CPE and purl for the version this package ships; an identifier whose
    version the SBOM does not know is left out rather than written wrong."""
    debian = debian_version(komponente)
    werte = {"version": komponente.get("version", ""), "debian_version": debian,
             "upstream_version": debian.split("-")[0]}
    for feld, kodiert in (("cpe", False), ("purl", True)):
        if feld not in teil:
            continue
        noetig = re.findall(r"{(\w+)}", teil[feld])
        if not all(werte[n] for n in noetig):
            print(f"sbom: {teil['bom-ref']}: Version für {feld} unbekannt, ausgelassen",
                  file=sys.stderr)
            continue
        komponente[feld] = teil[feld].format(
            **{k: quote(v, safe="") if kodiert else v for k, v in werte.items()})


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


# The page's table: a readable form of the same data.
ANFANG = "<!-- Tabelle aus sicherheit/schwachstellen.json: python3 scripts/schwachstellen.py docs/schwachstellen.md -->"
ENDE = "<!-- Ende der Tabelle -->"
WORTE = {
    "resolved": "fixed",
    "exploitable": "**affected**",
    "in_triage": "under analysis",
    "false_positive": "not a vulnerability",
}
GRUENDE = {
    "code_not_present": "not affected: the code is not in the build",
    "code_not_reachable": "not affected: Dosalix cannot reach the code",
    "requires_environment": "not affected: needs a system this is not",
    "protected_by_mitigating_control": "not affected: Dosalix's own limits prevent it",
}


def zelle(text):
    return " ".join(text.split()).replace("|", "\\|")


def kennung_fuer_seite(vorlage, teil):
    return vorlage.format(version=teil.get("version", ""), debian_version="<Debian version>",
                          upstream_version="<GCC version>")


def tabelle(erklaerung):
    teile = erklaerung["teile"]
    namen = {t["bom-ref"]: t["name"] + (f" {t['version']}" if "version" in t else "")
             for t in teile}
    zeilen = [f"Checked: {erklaerung['geprueft']}.", "",
              "### The parts and the identifiers scanners match", "",
              "| Part | Version | CPE | purl |", "|---|---|---|---|"]
    for t in teile:
        cpe, purl = (f"`{kennung_fuer_seite(t[k], t)}`" if k in t else "" for k in ("cpe", "purl"))
        if "version" not in t:
            # A Debian package shipped as it is: its version and purl are the package's.
            purl = purl or "the Debian package's"
        zeilen.append(f"| {t['name']} | {t.get('version', 'the Debian package')} | {cpe} | {purl} |")
    zeilen += ["", "### Affecting Dosalix", ""]
    betroffen = [e for e in erklaerung["schwachstellen"] if e["stand"] == "exploitable"]
    for e in betroffen:
        zeilen += [f"**[{e['id']}](https://nvd.nist.gov/vuln/detail/{e['id']})** "
                   f"({', '.join(namen.get(r, r) for r in e['teile'])}): "
                   f"{zelle(e['zusammenfassung'])}", "", zelle(e["detail"]), ""]
        if "abhilfe" in e:
            zeilen += [f"**What to do:** {zelle(e['abhilfe'])}", ""]
    if not betroffen:
        zeilen += ["None.", ""]
    zeilen += ["### Every entry", "",
               "| Vulnerability | Part | State | What it is, and why |", "|---|---|---|---|"]
    for e in erklaerung["schwachstellen"]:
        stand = WORTE.get(e["stand"]) or GRUENDE[e["begruendung"]]
        if "patch" in e:
            stand += f" (`{e['patch']}`)"
        teile_ = ", ".join(namen.get(r, r) for r in e["teile"])
        kennung = f"[{e['id']}](https://nvd.nist.gov/vuln/detail/{e['id']})"
        zeilen.append(f"| {kennung} | {zelle(teile_)} | {stand} | "
                      f"{zelle(e['zusammenfassung'])} {zelle(e['detail'])} |")
    return "\n".join(zeilen)


def seite_mit_tabelle(text, erklaerung):
    anfang, ende = text.index(ANFANG) + len(ANFANG), text.index(ENDE)
    return text[:anfang] + "\n" + tabelle(erklaerung) + "\n" + text[ende:]


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print("Aufruf: schwachstellen.py SEITE.md", file=sys.stderr)
        sys.exit(2)
    seite = Path(sys.argv[1])
    seite.write_text(seite_mit_tabelle(seite.read_text(encoding="utf-8"), laden()),
                     encoding="utf-8")
