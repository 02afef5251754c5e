"""The statement of known vulnerabilities (sicherheit/schwachstellen.json) against
what the Windows packages are built from, and in the SBOM scripts/sbom.py writes.

    tst_schwachstellen.py SBOM.PY NAMEN.SH

What the Windows Qt is built from is what scripts/windows-qt.sh says: the
patches it applies (--patches) and Debian's source package (--paketquelle,
with the version in its .dsc); the host's own Qt plays no part.
- Every CVE patch among them (a name with a CVE id) is listed as fixing its
  CVE in Qt, and no entry claims a fix by a patch that is not applied.
- The statement is for that Qt version and for the versions of the parts
  compiled into it: qt_attribution.json of Debian's source, and when the
  Windows Qt of that source is in the cache, only the parts its build log
  shows compiled into what ships, chosen as scripts/windows.sh chooses them
  for the licence notices and qt-teile.json (without the source that check
  is skipped).
- Every entry names components the Windows SBOM has, the SBOM made with a
  qt-quelle.json of that source, as scripts/windows.sh writes it; the SBOM
  carries the entries with their analysis and the parts' CPEs, validated
  against the CycloneDX schema; a part of another version loses its entries.
- docs/schwachstellen.md shows the statement as it is.
scripts/windows-qt.sh asks Debian's mirror for the newest source and falls
back to the source it fetched before.
"""

import importlib.util
import json
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from urllib.parse import quote

SBOM, NAMEN = sys.argv[1:3]
WURZEL = Path(SBOM).resolve().parent.parent
ERKLAERUNG = WURZEL / "sicherheit" / "schwachstellen.json"
QT_SKRIPT = WURZEL / "scripts" / "windows-qt.sh"
QT_HINWEISE = WURZEL / "lizenzen" / "qt-hinweise.py"
SEITE = WURZEL / "docs" / "schwachstellen.md"
sys.path.insert(0, str(Path(__file__).resolve().parent))
sys.path.insert(0, str(WURZEL / "scripts"))
sys.path.insert(0, str(WURZEL / "lizenzen"))
import liste  # noqa: E402
import schwachstellen  # noqa: E402
# CycloneDX's schema, as the SBOM test loads it, and its Windows program folder
# with stand-in bytes (every file the list of what ships names).
from tst_sbom import WINDOWS_ORDNER, validator  # noqa: E402

QT = "teil:qt6-base"
GCC = "teil:gcc-mingw-w64-x86-64-posix-runtime"

CVE = re.compile(r"(?<![0-9a-z])cve-\d{4}-\d{4,}(?![0-9])", re.I)


def debian_version(paket):
    return subprocess.run(["dpkg-query", "-W", "-f=${Version}", paket], check=True,
                          capture_output=True, text=True).stdout


def windows_qt(option):
    ergebnis = subprocess.run(["bash", str(QT_SKRIPT), option], capture_output=True, text=True)
    if ergebnis.returncode != 0:
        raise AssertionError(f"windows-qt.sh {option}:\n{ergebnis.stderr}")
    return ergebnis.stdout


def gebaut():
    """What the Windows Qt is built from, as qt-quelle.json says it (Debian's
    version, Qt's, Debian's patches in their order, then the maker's own of
    windows/qt/), and the folder of Debian's source package."""
    ordner = Path(windows_qt("--paketquelle").strip().splitlines()[-1])
    [dsc] = ordner.glob("qt6-base_*.dsc")
    version = re.search(r"^Version: (\S+)$", dsc.read_text(encoding="utf-8"), re.M).group(1)
    return {"debian_version": version, "qt_version": version.split(":")[-1].split("+")[0],
            "patches": windows_qt("--patches").split(),
            "eigene_patches": sorted(p.name for p in (WURZEL / "windows" / "qt").glob("*.patch"))
            }, ordner


def windows_qt_bau():
    """The Windows Qt scripts/windows-qt.sh builds as it stands, if it is in
    the cache (complete)."""
    ordner = Path(windows_qt("--ordner").strip().splitlines()[-1])
    return ordner if (ordner / ".dosalix-complete").is_file() else None


def qt_teile_wie_gebaut(tarball, bau, ziel):
    """The third-party parts compiled into what ships of the Windows Qt, as
    scripts/windows.sh writes them into qt-teile.json (lizenzen/liste.py
    lizenzen): lizenzen/qt-hinweise.py on Qt's source and build, for the Qt
    files the list of what ships names."""
    Path(ziel).mkdir()
    subprocess.run(["tar", "-xf", tarball, "-C", str(ziel), "--strip-components=1",
                    "--wildcards", "*/LICENSES/*", "*/src/*", "*/util/*"], check=True)
    daten, werte = liste.laden(), liste.Werte(liste.namen(NAMEN))
    artefakte = [z["herkunft"].split(":", 1)[1] for z in liste.zeilen(daten, "windows", werte)
                 if z["herkunft"].startswith("qt:")]
    artefakte += [daten["teile"][t]["qt_bibliothek"]
                  for t in liste.teile_der_dateien(daten, "windows", werte)
                  if "qt_bibliothek" in daten["teile"][t]]
    hinweise, teile = Path(ziel).parent / "Drittanbieter.txt", Path(ziel).parent / "qt-teile.json"
    subprocess.run([sys.executable, str(QT_HINWEISE), str(ziel), str(bau), str(hinweise),
                    str(teile), *artefakte], check=True)
    return json.loads(teile.read_text(encoding="utf-8"))


def qt_teile_aus_quelle(tarball, ziel):
    """Every third-party part Qt's source names, compiled or not."""
    Path(ziel).mkdir()
    subprocess.run(["tar", "-xf", tarball, "-C", str(ziel), "--strip-components=1",
                    "--wildcards", "*/qt_attribution.json"], check=True)
    modul_ort = importlib.util.spec_from_file_location("qt_hinweise", QT_HINWEISE)
    hinweise = importlib.util.module_from_spec(modul_ort)
    modul_ort.loader.exec_module(hinweise)
    return [{"name": e.get("Name", e.get("Id", relativ)), "ordner": relativ,
             **({"version": str(e["Version"])} if e.get("Version") else {})}
            for _, relativ, e in hinweise.eintraege(str(ziel))]


def komponenten(liste):
    for k in liste:
        yield k
        yield from komponenten(k.get("components", ()))


class Erklaerung(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.erklaerung = json.loads(ERKLAERUNG.read_text(encoding="utf-8"))
        cls.eintraege = {e["id"]: e for e in cls.erklaerung["schwachstellen"]}
        cls.teile = {t["bom-ref"]: t for t in cls.erklaerung["teile"]}
        cls.arbeit = tempfile.TemporaryDirectory()
        cls.ordner = Path(cls.arbeit.name)
        cls.qt, paketquelle = gebaut()
        cls.qt_quelle = cls.ordner / "qt-quelle.json"
        cls.qt_quelle.write_text(json.dumps(cls.qt), encoding="utf-8")
        cls.quelle = next(iter(sorted(paketquelle.glob("qt6-base_*.orig.tar.*"))), None)
        cls.bau = windows_qt_bau()
        if cls.quelle and cls.bau:
            cls.qt_teile = qt_teile_wie_gebaut(cls.quelle, cls.bau, cls.ordner / "quelle")
        elif cls.quelle:
            cls.qt_teile = qt_teile_aus_quelle(cls.quelle, cls.ordner / "quelle")
        else:
            # Without Qt's source the statement's own list stands in for it.
            cls.qt_teile = [{"name": ref.split(":", 2)[2], "ordner": ref.split(":")[1],
                             "version": t["version"]}
                            for ref, t in cls.teile.items() if ref.startswith("qt-teil:")]

    @classmethod
    def tearDownClass(cls):
        cls.arbeit.cleanup()

    def sbom(self, name, qt_teile, qt_quelle=None):
        ordner = self.ordner / name / "Dosalix"
        for pfad, daten in WINDOWS_ORDNER.items():
            (ordner / pfad).parent.mkdir(parents=True, exist_ok=True)
            (ordner / pfad).write_bytes(daten)
        teile = self.ordner / f"{name}.json"
        teile.write_text(json.dumps(qt_teile), encoding="utf-8")
        ausgabe = self.ordner / f"{name}.cdx.json"
        ergebnis = subprocess.run([sys.executable, SBOM, "windows", str(ordner), NAMEN,
                                   str(ausgabe), "--qt-teile", str(teile),
                                   "--qt-quelle", str(qt_quelle or self.qt_quelle)],
                                  capture_output=True, text=True, check=True)
        bom = json.loads(ausgabe.read_text(encoding="utf-8"))
        fehler = sorted(validator().iter_errors(bom), key=str)
        self.assertEqual([], [f"{list(f.absolute_path)}: {f.message}" for f in fehler])
        return bom, ergebnis.stderr

    def test_everyAppliedCvePatchIsListedAsFixingItsCve(self):
        patches = [p for p in self.qt["patches"] if CVE.search(p)]
        self.assertTrue(patches)
        for patch in patches:
            with self.subTest(patch=patch):
                kennung = CVE.search(patch).group(0).upper()
                eintrag = self.eintraege.get(kennung)
                self.assertIsNotNone(eintrag, f"{kennung} fehlt in {ERKLAERUNG.name}")
                self.assertEqual(("resolved", patch), (eintrag["stand"], eintrag.get("patch")))
                self.assertIn(QT, eintrag["teile"])
        # A fix the build does not apply is no fix.
        behauptet = {e["id"]: e["patch"] for e in self.eintraege.values() if e["stand"] == "resolved"}
        self.assertEqual(set(patches), set(behauptet.values()), behauptet)

    def test_theStatementIsForTheQtAndThePartsThatAreBuilt(self):
        self.assertEqual(self.qt["qt_version"], self.teile[QT]["version"])
        if not self.quelle:
            self.skipTest("Qts Quelle ist nicht im Cache (scripts/windows-qt.sh holt sie)")
        gebaut = {f"qt-teil:{t['ordner']}:{t['name']}": t.get("version") for t in self.qt_teile}
        for ref, teil in self.teile.items():
            if ref.startswith("qt-teil:"):
                with self.subTest(teil=ref):
                    if ref not in gebaut:
                        self.fail(f"kein solcher Teil in Qts Quelle"
                                  f"{f' oder nicht kompiliert ({self.bau})' if self.bau else ''}")
                    self.assertEqual(gebaut[ref], teil["version"])

    def test_theWindowsSbomCarriesEveryEntryForComponentsItHas(self):
        bom, _ = self.sbom("voll", self.qt_teile)
        vorhanden = {k["bom-ref"]: k for k in komponenten(bom["components"])}
        for eintrag in self.eintraege.values():
            with self.subTest(eintrag=eintrag["id"]):
                self.assertEqual([], [r for r in eintrag["teile"] if r not in vorhanden])
        self.assertEqual([], [r for r in self.teile if r not in vorhanden])
        geschrieben = {v["id"]: v for v in bom["vulnerabilities"]}
        self.assertEqual(set(self.eintraege), set(geschrieben))
        # A fix is claimed only with the patch in Qt's pedigree, as the SBOM lists it.
        im_stammbaum = {r["name"] for p in vorhanden[QT]["pedigree"]["patches"]
                        for r in p.get("resolves", ())}
        for kennung, eintrag in self.eintraege.items():
            with self.subTest(eintrag=kennung):
                v = geschrieben[kennung]
                self.assertEqual([{"ref": r} for r in eintrag["teile"]], v["affects"])
                if eintrag["stand"] == "resolved":
                    self.assertEqual("resolved_with_pedigree", v["analysis"]["state"])
                    self.assertIn(eintrag["patch"], im_stammbaum)
                else:
                    self.assertEqual((eintrag["stand"], eintrag.get("begruendung")),
                                     (v["analysis"]["state"], v["analysis"].get("justification")))
        # Scanners find Qt and the parts by their CPEs, for the versions that ship.
        self.assertEqual(f"cpe:2.3:a:qt:qt:{self.qt['qt_version']}:*:*:*:*:*:*:*",
                         vorhanden[QT]["cpe"])
        self.assertEqual(f"pkg:deb/debian/qt6-base@{quote(self.qt['debian_version'], safe='')}"
                         "?arch=source", vorhanden[QT]["purl"])
        gcc = debian_version("gcc-mingw-w64-x86-64-posix-runtime").split("-")[0]
        self.assertEqual(f"cpe:2.3:a:gnu:gcc:{gcc}:*:*:*:*:*:*:*", vorhanden[GCC]["cpe"])
        for ref, teil in self.teile.items():
            if ref.startswith("qt-teil:"):
                with self.subTest(teil=ref):
                    version = vorhanden[ref]["version"]
                    self.assertTrue({"cpe", "purl"} & set(teil))
                    if "cpe" in teil:
                        self.assertIn(f":{version}:", vorhanden[ref]["cpe"])
                    if "purl" in teil:
                        self.assertRegex(vorhanden[ref]["purl"], rf"@[a-z0-9-]*{re.escape(version)}$")

    def test_aPartOfAnotherVersionLosesItsEntries(self):
        libpng = "qt-teil:src/3rdparty/libpng:LibPNG"
        anderes_qt = self.ordner / "qt-quelle-anders.json"
        anderes_qt.write_text(json.dumps({**self.qt, "debian_version": "6.99.1+dfsg-1",
                                          "qt_version": "6.99.1"}), encoding="utf-8")
        for name, teil, qt_teile, qt_quelle, cpe in (
                ("libpng", libpng,
                 [{**t, "version": "1.6.99"} if t["ordner"] == "src/3rdparty/libpng" else t
                  for t in self.qt_teile], None,
                 "cpe:2.3:a:libpng:libpng:1.6.99:*:*:*:*:*:*:*"),
                ("qt", QT, self.qt_teile, anderes_qt, "cpe:2.3:a:qt:qt:6.99.1:*:*:*:*:*:*:*")):
            with self.subTest(name):
                bom, meldung = self.sbom(f"anders-{name}", qt_teile, qt_quelle)
                geschrieben = {v["id"] for v in bom.get("vulnerabilities", ())}
                fuer_teil = {k for k, e in self.eintraege.items() if teil in e["teile"]}
                self.assertTrue(fuer_teil)
                self.assertEqual(set(self.eintraege) - fuer_teil, geschrieben)
                self.assertIn(f"{self.teile[teil]['name']} {self.teile[teil]['version']}", meldung)
                # The identifiers still name what ships.
                komponente = next(k for k in komponenten(bom["components"])
                                  if k["bom-ref"] == teil)
                self.assertEqual(cpe, komponente["cpe"])

    def test_everyEntrySaysWhatItRestsOn(self):
        for eintrag in self.erklaerung["schwachstellen"]:
            with self.subTest(eintrag=eintrag["id"]):
                self.assertRegex(eintrag["id"], r"^CVE-\d{4}-\d{4,}$")
                self.assertTrue(eintrag["quellen"])
                self.assertTrue(eintrag["detail"].strip())
                self.assertEqual(eintrag["stand"] == "not_affected", "begruendung" in eintrag)
                self.assertEqual(eintrag["stand"] == "resolved", "patch" in eintrag)
                if eintrag["stand"] == "exploitable":
                    self.assertTrue(eintrag.get("antwort"))
        kennungen = [e["id"] for e in self.erklaerung["schwachstellen"]]
        self.assertEqual(len(kennungen), len(set(kennungen)))

    def test_thePageShowsTheStatementAsItIs(self):
        text = SEITE.read_text(encoding="utf-8")
        self.assertEqual(schwachstellen.seite_mit_tabelle(text, self.erklaerung), text,
                         "python3 scripts/schwachstellen.py docs/schwachstellen.md")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
