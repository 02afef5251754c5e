"""The SBOM generator (scripts/sbom.py) on small stand-in packages.

    tst_sbom.py SBOM.PY NAMEN.SH

Each SBOM is validated against the published CycloneDX 1.5 JSON schema
(schema/, with Debian's python3-jsonschema) and read back: every shipped file
with its SHA-256, Qt with the security patches scripts/windows-qt.sh applies,
the Debian packages a .deb depends on, the same bytes from the same package.
"""

import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

import jsonschema

SBOM, NAMEN = sys.argv[1:3]
SCHEMA = Path(__file__).resolve().parent / "schema"
QT_SKRIPT = Path(SBOM).resolve().parent / "windows-qt.sh"
QT_HINWEISE = Path(SBOM).resolve().parent.parent / "lizenzen" / "qt-hinweise.py"

# A Windows program folder as scripts/windows.sh deploys it, with stand-in bytes.
WINDOWS_ORDNER = {
    "dosalix.exe": b"MZ dosalix",
    "qt.conf": b"[Paths]\nPrefix = .\n",
    "Qt6Core.dll": b"MZ core",
    "Qt6Widgets.dll": b"MZ widgets",
    "platforms/qwindows.dll": b"MZ platform",
    "styles/qwindowsvistastyle.dll": b"MZ style",
    "libstdc++-6.dll": b"MZ libstdc++",
    "libgcc_s_seh-1.dll": b"MZ libgcc",
    "libwinpthread-1.dll": b"MZ winpthread",
}


def validator():
    def laden(name):
        return json.loads((SCHEMA / name).read_text(encoding="utf-8"))

    bom = laden("bom-1.5.SNAPSHOT.schema.json")
    ablage = {laden(n)["$id"]: laden(n)
              for n in ("spdx.SNAPSHOT.schema.json", "jsf-0.82.SNAPSHOT.schema.json")}
    # The bom schema names the other two by their file names, relative to its $id.
    for name in ("spdx.SNAPSHOT.schema.json", "jsf-0.82.SNAPSHOT.schema.json"):
        ablage["http://cyclonedx.org/schema/" + name] = laden(name)
    aufloeser = jsonschema.RefResolver(bom["$id"], bom, store=ablage)
    return jsonschema.Draft7Validator(bom, resolver=aufloeser,
                                      format_checker=jsonschema.FormatChecker())


def version(paket):
    return subprocess.run(["dpkg-query", "-W", "-f=${Version}", paket], check=True,
                          capture_output=True, text=True).stdout


class Sbom(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.validator = validator()
        cls.arbeit = tempfile.TemporaryDirectory()
        cls.ordner = Path(cls.arbeit.name)

    @classmethod
    def tearDownClass(cls):
        cls.arbeit.cleanup()

    def erzeugen(self, art, paket, *mehr, env=None):
        ausgabe = self.ordner / f"{Path(paket).name}.{len(os.listdir(self.ordner))}.json"
        umgebung = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"}
        umgebung.update(env or {})
        subprocess.run([sys.executable, SBOM, art, str(paket), NAMEN, str(ausgabe), *mehr],
                       check=True, env=umgebung)
        text = ausgabe.read_bytes()
        bom = json.loads(text)
        fehler = sorted(self.validator.iter_errors(bom), key=str)
        self.assertEqual([], [f"{list(f.absolute_path)}: {f.message}" for f in fehler])
        return bom, text

    def windows_ordner(self, name):
        ordner = self.ordner / name / "Dosalix"
        for pfad, daten in WINDOWS_ORDNER.items():
            (ordner / pfad).parent.mkdir(parents=True, exist_ok=True)
            (ordner / pfad).write_bytes(daten)
        return ordner

    def windows_zip(self, ordner):
        zip_datei = self.ordner / "dosalix-windows.zip"
        with zipfile.ZipFile(zip_datei, "w") as z:
            for pfad, daten in WINDOWS_ORDNER.items():
                z.writestr("Dosalix/" + pfad, daten)
        return zip_datei

    @staticmethod
    def dateien(bom):
        return {k["name"]: k["hashes"][0]["content"] for k in bom["components"]
                if k["type"] == "file"}

    @staticmethod
    def teil(bom, paket):
        return next(k for k in bom["components"] if k["bom-ref"] == f"teil:{paket}")

    def test_windowsFolderZipAndSetupListEveryFileWithItsHash(self):
        ordner = self.windows_ordner("ordner")
        zip_datei = self.windows_zip(ordner)
        setup = self.ordner / "dosalix-setup.exe"
        setup.write_bytes(b"MZ setup")
        erwartet = {p: hashlib.sha256(d).hexdigest() for p, d in WINDOWS_ORDNER.items()}
        for paket, mehr in ((ordner, ()), (zip_datei, ()), (setup, ("--inhalt", str(ordner)))):
            with self.subTest(paket=paket.name):
                bom, _ = self.erzeugen("windows", paket, *mehr)
                self.assertEqual(erwartet, self.dateien(bom))
                self.assertEqual(paket.name, bom["metadata"]["component"]["properties"][0]["value"])

    def test_windowsListsThePartsCompiledIntoQtAsTheLicenceNoticesDo(self):
        # A stand-in Qt source: a part with an SPDX id, one with only a
        # licence's name, and one the Windows build leaves out (X11 only).
        quelle = self.ordner / "qt-quelle"
        for ordner, eintrag in (
                ("src/3rdparty/zlib", {"Name": "zlib", "Version": "1.2.13", "LicenseId": "Zlib",
                                       "License": "zlib License", "QtUsage": "Used in Qt Core.",
                                       "Homepage": "https://zlib.net/",
                                       "Copyright": "(C) 1995-2022 Jean-loup Gailly and Mark Adler"}),
                ("src/gui/painting", [{"Id": "grayraster", "Name": "Anti-aliasing rasterizer",
                                       "License": "Freetype Project License or GPL v2"}]),
                ("src/3rdparty/xcb", {"Name": "XCB", "LicenseId": "MIT"})):
            (quelle / ordner).mkdir(parents=True)
            (quelle / ordner / "qt_attribution.json").write_text(json.dumps(eintrag))
        hinweise, teile = self.ordner / "Drittanbieter.txt", self.ordner / "qt-teile.json"
        subprocess.run([sys.executable, QT_HINWEISE, quelle, hinweise, teile], check=True)
        bom, _ = self.erzeugen("windows", self.windows_ordner("qt-teile"), "--qt-teile", str(teile))
        enthalten = {k["name"]: k for k in self.teil(bom, "qt6-base-dev")["components"]}
        self.assertEqual({"zlib", "Anti-aliasing rasterizer"}, set(enthalten))
        self.assertEqual(set(enthalten), {z for z in hinweise.read_text().splitlines() if z in enthalten})
        zlib = enthalten["zlib"]
        self.assertEqual(("1.2.13", [{"expression": "Zlib"}], "src/3rdparty/zlib"),
                         (zlib["version"], zlib["licenses"], zlib["properties"][0]["value"]))
        self.assertEqual([{"license": {"name": "Freetype Project License or GPL v2"}}],
                         enthalten["Anti-aliasing rasterizer"]["licenses"])
        # Without the list, Qt stands alone.
        ohne, _ = self.erzeugen("windows", self.windows_ordner("qt-teile"))
        self.assertNotIn("components", self.teil(ohne, "qt6-base-dev"))

    def test_windowsNamesQtWithItsSecurityPatchesAndTheRuntime(self):
        bom, _ = self.erzeugen("windows", self.windows_ordner("qt"))
        qt = self.teil(bom, "qt6-base-dev")
        # Qt for Windows is built from the source of the host's Qt
        # (scripts/windows-qt.sh): 6.4.2 on Debian 12, 6.8.2 on Debian 13.
        self.assertEqual(re.match(r"(\d+:)?(\d+\.\d+\.\d+)[+~-]", version("qt6-base-dev")).group(2),
                         qt["version"])
        text = QT_SKRIPT.read_text(encoding="utf-8")
        patches = shlex.split(re.search(r"^CVE_PATCHES=\(([^)]*)\)", text, re.M).group(1))
        self.assertTrue(patches)
        self.assertEqual(patches, [p["resolves"][0]["name"] for p in qt["pedigree"]["patches"]])
        self.assertEqual([p.split(".")[0].upper() for p in patches],
                         [p["resolves"][0]["id"] for p in qt["pedigree"]["patches"]])
        self.assertEqual({"Qt6Core.dll", "Qt6Widgets.dll", "platforms/qwindows.dll",
                          "styles/qwindowsvistastyle.dll"},
                         {o["location"] for o in qt["evidence"]["occurrences"]})
        for paket, dlls, lizenz in (
                ("gcc-mingw-w64-x86-64-posix-runtime", {"libstdc++-6.dll", "libgcc_s_seh-1.dll"},
                 "GPL-3.0-or-later WITH GCC-exception-3.1"),
                ("mingw-w64-x86-64-dev", {"libwinpthread-1.dll"}, "MIT AND BSD-3-Clause"),
                ("fonts-wine", {"dosalix.exe"}, "LGPL-2.1-or-later")):
            with self.subTest(paket=paket):
                teil = self.teil(bom, paket)
                self.assertEqual(version(paket), teil["version"])
                self.assertEqual(dlls, {o["location"] for o in teil["evidence"]["occurrences"]})
                self.assertEqual([{"expression": lizenz}], teil["licenses"])

    def test_debListsItsFilesAndTheDebianPackagesItDependsOn(self):
        wurzel = self.ordner / "deb"
        (wurzel / "DEBIAN").mkdir(parents=True)
        (wurzel / "usr/bin").mkdir(parents=True)
        (wurzel / "usr/bin/dosalix").write_bytes(b"\x7fELF dosalix")
        (wurzel / "DEBIAN/control").write_text(
            "Package: dosalix\nVersion: 2013.1\nArchitecture: all\nMaintainer: x <x@x.example>\n"
            "Depends: libc6 (>= 2.34), kein-solches-paket | dpkg\nDescription: x\n x\n")
        deb = self.ordner / "dosalix.deb"
        subprocess.run(["dpkg-deb", "--root-owner-group", "-b", str(wurzel), str(deb)],
                       check=True, stdout=subprocess.DEVNULL)
        bom, _ = self.erzeugen("deb", deb)
        self.assertEqual({"usr/bin/dosalix": hashlib.sha256(b"\x7fELF dosalix").hexdigest()},
                         self.dateien(bom))
        pakete = {k["name"]: k for k in bom["components"] if k["bom-ref"].startswith("paket:")}
        # Of alternatives the one installed here.
        self.assertEqual({"libc6", "dpkg"}, set(pakete))
        self.assertEqual(version("libc6"), pakete["libc6"]["version"])
        self.assertEqual("libc6 (>= 2.34)", pakete["libc6"]["properties"][0]["value"])
        abhaengig = next(d for d in bom["dependencies"] if d["ref"] == "dosalix")["dependsOn"]
        self.assertIn("paket:libc6", abhaengig)
        self.assertNotIn("teil:qt6-base-dev", abhaengig)

    def test_sameBytesFromTheSamePackageAndTheTimeIsTheCommits(self):
        ordner = self.windows_ordner("gleich")
        _, erster = self.erzeugen("windows", ordner, env={"SOURCE_DATE_EPOCH": "1370044800"})
        bom, zweiter = self.erzeugen("windows", ordner, env={"SOURCE_DATE_EPOCH": "1370044800",
                                                             "TZ": "Pacific/Auckland"})
        self.assertEqual(erster, zweiter)
        self.assertEqual("2013-06-01T00:00:00Z", bom["metadata"]["timestamp"])
        ohne, _ = self.erzeugen("windows", ordner)
        self.assertNotIn("timestamp", ohne["metadata"])
        (ordner / "Qt6Core.dll").write_bytes(b"MZ core, changed")
        anders, _ = self.erzeugen("windows", ordner, env={"SOURCE_DATE_EPOCH": "1370044800"})
        self.assertNotEqual(bom["serialNumber"], anders["serialNumber"])

    def test_aPackageWithoutTheProgramIsRefused(self):
        leer = self.ordner / "leer"
        leer.mkdir()
        (leer / "qt.conf").write_text("")
        ergebnis = subprocess.run([sys.executable, SBOM, "windows", str(leer), NAMEN,
                                   str(self.ordner / "leer.json")], capture_output=True, text=True)
        self.assertEqual(1, ergebnis.returncode)
        self.assertIn("kein dosalix.exe", ergebnis.stderr)
        self.assertFalse((self.ordner / "leer.json").exists())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
