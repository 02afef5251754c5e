"""The SBOM generator (scripts/sbom.py) on small stand-in packages.

    tst_sbom.py SBOM.PY NAMEN.SH

Each SBOM is validated against the published CycloneDX 1.5 JSON schema
(schema/, with Debian's python3-jsonschema) and read back: every shipped file
with its SHA-256, Qt with the version and the patches qt-quelle.json names
(a fixture here, as scripts/windows.sh writes it), the Debian packages a .deb
depends on, the same bytes from the same package.
"""

import hashlib
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

import jsonschema

SBOM, NAMEN = sys.argv[1:3]
SCHEMA = Path(__file__).resolve().parent / "schema"
# What the Windows Qt is built from, as scripts/windows.sh writes it.
QT_QUELLE = Path(__file__).resolve().parent / "qt-quelle.json"
QT_HINWEISE = Path(SBOM).resolve().parent.parent / "lizenzen" / "qt-hinweise.py"

# A Windows program folder as scripts/windows.sh deploys it, with stand-in bytes.
WINDOWS_ORDNER = {
    "dosalix.exe": b"MZ dosalix",
    "qt.conf": b"[Paths]\nPrefix = .\n",
    "Qt6Core.dll": b"MZ core",
    "Qt6Gui.dll": b"MZ gui",
    "Qt6Widgets.dll": b"MZ widgets",
    "Qt6PrintSupport.dll": b"MZ printsupport",
    "platforms/qwindows.dll": b"MZ platform",
    "styles/qmodernwindowsstyle.dll": b"MZ style",
    "translations/qtbase_de.qm": b"qm de",
    "dosalix-tahoma.ttf": b"\0\1\0\0 face",
    "libstdc++-6.dll": b"MZ libstdc++",
    "libgcc_s_seh-1.dll": b"MZ libgcc",
    "libwinpthread-1.dll": b"MZ winpthread",
    "Lizenzen/LIESMICH.txt": b"Lizenzen",
}
# The Debian package's files, {id} its desktop id.
DEB_DATEIEN = ["usr/bin/dosalix", "usr/share/dosalix/dosalix-tahoma.ttf",
               "usr/share/dosalix/qtbase_de.qm", "usr/share/applications/{id}.desktop",
               "usr/share/metainfo/{id}.metainfo.xml", "usr/share/doc/dosalix/copyright",
               "usr/share/doc/dosalix/changelog.gz", "usr/share/man/man1/dosalix.1.gz",
               "usr/share/man/de/man1/dosalix.1.gz", "usr/share/lintian/overrides/dosalix"] + [
    f"usr/share/icons/hicolor/{g}x{g}/apps/{{id}}.png" for g in (32, 48, 64, 128, 256)]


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
        if art == "windows" and "--qt-quelle" not in mehr:
            mehr = (*mehr, "--qt-quelle", str(QT_QUELLE))
        subprocess.run([sys.executable, SBOM, art, str(paket), NAMEN, str(ausgabe), *mehr],
                       check=True, env=umgebung)
        text = ausgabe.read_bytes()
        bom = json.loads(text)
        fehler = sorted(self.validator.iter_errors(bom), key=str)
        self.assertEqual([], [f"{list(f.absolute_path)}: {f.message}" for f in fehler])
        # A bom-ref names one thing in the document, however deep it lies (the
        # schema cannot say so).
        refs = []

        def sammeln(komponenten):
            for k in komponenten:
                refs.append(k["bom-ref"])
                sammeln(k.get("components", ()))
        sammeln(bom.get("components", ()))
        self.assertEqual([], sorted({r for r in refs if refs.count(r) > 1}))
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
        # A stand-in Qt source and build: what the build log says was compiled
        # into what ships counts, whatever a folder walk reaches.
        quelle, bau = self.ordner / "qt-quelle", self.ordner / "qt-bau"
        teile = {
            # compiled into Qt6Core.dll, with an SPDX id
            "src/3rdparty/zlib": {"Name": "zlib", "Version": "1.2.13", "LicenseId": "Zlib",
                                  "License": "zlib License", "QtUsage": "Used in Qt Core.",
                                  "Homepage": "https://zlib.net/",
                                  "Copyright": "(C) 1995-2022 Jean-loup Gailly and Mark Adler"},
            # code taken into a compiled Qt file, only a licence's name
            "src/gui/painting": [{"Id": "grayraster", "Name": "Anti-aliasing rasterizer",
                                  "License": "Freetype Project License or GPL v2",
                                  "Copyright": "Copyright 2000-2016 by David Turner, Robert Wilhelm"}],
            # a generator's data, in a file that a compiled file includes
            "util/gradientgen": [{"Id": "webgradients", "Name": "WebGradients", "LicenseId": "MIT",
                                  "Files": "webgradients.css"}],
            # in the source but not compiled (X11 only)
            "src/3rdparty/xcb": {"Name": "XCB", "LicenseId": "MIT"},
            # compiled, but only into Qt Test, which does not ship
            "src/testlib/3rdparty": [{"Id": "valgrind", "Name": "Valgrind", "Files": "valgrind_p.h"}],
            # macOS-only code in a folder that is compiled otherwise, included
            # only on macOS
            "src/corelib/kernel": [{"Id": "qeventdispatcher_cf", "Name": "QEventDispatcher on macOS",
                                    "Copyright": "Copyright (c) 2007-2008, Apple, Inc."}],
            # code a Qt file includes through the library's include path
            "src/3rdparty/tinycbor": {"Name": "TinyCBOR", "LicenseId": "MIT"},
            # a data file compiled in as a resource
            "src/3rdparty/icc": {"Name": "sRGB color profile", "Files": "sRGB2014.icc"},
            # an algorithm taken into a Qt file, which names it in its code
            "src/corelib/tools": [{"Id": "siphash", "Name": "SipHash Algorithm",
                                   "Copyright": "(C) 2012-2014 Jean-Philippe Aumasson"}],
            # data of a Qt folder, its files and copyright lines as arrays (Qt 6.8),
            # one file named from a neighbouring folder
            "src/corelib/text": [{"Id": "unicode-cldr", "Name": "Unicode CLDR",
                                  "Files": ["qlocale_data_p.h", "../time/qromancalendar_data_p.h"],
                                  "Copyright": ["Copyright (C) 1991-2022 Unicode, Inc.",
                                                "All rights reserved."]}],
        }
        dateien = {
            "src/3rdparty/zlib/adler32.c": "int a;",
            "src/gui/painting/qgrayraster.c": "/* Copyright 2000-2016 by David Turner */",
            "src/gui/painting/qbrush.cpp": '#include "webgradients.cpp"\n',
            "src/gui/painting/webgradients.cpp": "// This file is auto-generated by gradientgen. DO NOT EDIT!\n",
            "util/gradientgen/webgradients.css": "",
            "src/3rdparty/xcb/xcb.c": "",
            "src/testlib/3rdparty/valgrind_p.h": "",
            "src/testlib/qtestcase.cpp": '#include "3rdparty/valgrind_p.h"\n',
            "src/corelib/kernel/qobject.cpp": '#ifdef Q_OS_DARWIN\n#  include "qeventdispatcher_cf_p.h"\n#endif\n',
            "src/corelib/kernel/qeventdispatcher_cf_p.h": "// Copyright (c) 2007-2008, Apple, Inc.",
            "src/corelib/kernel/qeventdispatcher_cf.mm": "// Copyright (c) 2007-2008, Apple, Inc.",
            "src/corelib/tools/qhash.cpp": "// An inlined version of the SipHash implementation\n",
            "src/corelib/serialization/qcborstreamreader.cpp": "#include <cborparser.c>\n",
            "src/3rdparty/tinycbor/src/cborparser.c": "",
            "src/gui/painting/qpdf.cpp": 'QFile profil(":/qpdf/sRGB2014.icc");\n',
            "src/3rdparty/icc/sRGB2014.icc": "",
            "src/corelib/time/qromancalendar.cpp": '#include "qromancalendar_data_p.h"\n',
            "src/corelib/time/qromancalendar_data_p.h": "",
            "src/corelib/text/qlocale_data_p.h": "",
        }
        for ordner, eintrag in teile.items():
            (quelle / ordner).mkdir(parents=True, exist_ok=True)
            (quelle / ordner / "qt_attribution.json").write_text(json.dumps(eintrag))
        for pfad, text in dateien.items():
            (quelle / pfad).parent.mkdir(parents=True, exist_ok=True)
            (quelle / pfad).write_text(text)
        (bau / "lib/cmake/Qt6").mkdir(parents=True)
        (bau / "lib/cmake/Qt6/Qt6Targets-release.cmake").write_text("".join(
            f'set_target_properties(Qt6::{ziel} PROPERTIES\n'
            f'  IMPORTED_LOCATION_RELEASE "${{_IMPORT_PREFIX}}/{ort}"\n  )\n'
            for ziel, ort in (("Core", "bin/Qt6Core.dll"), ("Gui", "bin/Qt6Gui.dll"),
                              ("Test", "bin/Qt6Test.dll"), ("BundledZLIB", "lib/libQt6BundledZLIB.a"))))
        (bau / "build.log").write_text("".join(f"[{n}/9] Building {sprache} object {objekt}.obj\n"
                                               for n, (sprache, objekt) in enumerate((
            ("C", "src/3rdparty/zlib/CMakeFiles/BundledZLIB.dir/adler32.c"),
            ("C", "src/gui/CMakeFiles/Gui.dir/painting/qgrayraster.c"),
            ("CXX", "src/gui/CMakeFiles/Gui.dir/painting/qbrush.cpp"),
            ("CXX", "src/gui/CMakeFiles/Gui.dir/Gui_autogen/mocs_compilation.cpp"),
            ("CXX", "src/testlib/CMakeFiles/Test.dir/qtestcase.cpp"),
            ("CXX", "src/corelib/CMakeFiles/Core.dir/kernel/qobject.cpp"),
            ("CXX", "src/corelib/CMakeFiles/Core.dir/tools/qhash.cpp"),
            ("CXX", "src/corelib/CMakeFiles/Core.dir/serialization/qcborstreamreader.cpp"),
            ("CXX", "src/gui/CMakeFiles/Gui.dir/painting/qpdf.cpp"),
            ("CXX", "src/corelib/CMakeFiles/Core.dir/time/qromancalendar.cpp")))))
        hinweise, teile_json = self.ordner / "Drittanbieter.txt", self.ordner / "qt-teile.json"
        subprocess.run([sys.executable, QT_HINWEISE, quelle, bau, hinweise, teile_json,
                        "bin/Qt6Core.dll", "bin/Qt6Gui.dll"], check=True)
        bom, _ = self.erzeugen("windows", self.windows_ordner("qt-teile"), "--qt-teile",
                               str(teile_json))
        enthalten = {k["name"]: k for k in self.teil(bom, "qt6-base")["components"]}
        einstieg = "Qt entry point (qtentrypoint_win.cpp)"
        self.assertEqual({"zlib", "Anti-aliasing rasterizer", "WebGradients", "SipHash Algorithm",
                          "TinyCBOR", "sRGB color profile", "Unicode CLDR", einstieg},
                         set(enthalten))
        self.assertEqual(set(enthalten) - {einstieg},
                         {z for z in hinweise.read_text().splitlines() if z in enthalten})
        zlib = enthalten["zlib"]
        self.assertEqual(("1.2.13", [{"expression": "Zlib"}], "src/3rdparty/zlib"),
                         (zlib["version"], zlib["licenses"], zlib["properties"][0]["value"]))
        self.assertEqual([{"license": {"name": "Freetype Project License or GPL v2"}}],
                         enthalten["Anti-aliasing rasterizer"]["licenses"])
        self.assertEqual("Copyright (C) 1991-2022 Unicode, Inc. All rights reserved.",
                         enthalten["Unicode CLDR"]["copyright"])
        # Without the list, Qt carries only its entry point in dosalix.exe.
        ohne, _ = self.erzeugen("windows", self.windows_ordner("qt-teile"))
        [nur] = self.teil(ohne, "qt6-base")["components"]
        self.assertEqual((einstieg, [{"expression": "BSD-3-Clause"}], [{"location": "dosalix.exe"}]),
                         (nur["name"], nur["licenses"], nur["evidence"]["occurrences"]))

    def test_aPackageWithAFileTheListDoesNotKnowOrWithoutOneItNamesIsRefused(self):
        for name, aendern, meldung in (
                ("unbekannt", lambda o: (o / "libssp-0.dll").write_bytes(b"MZ ssp"),
                 "libssp-0.dll: steht in keiner Zeile"),
                ("fehlt", lambda o: (o / "Qt6Gui.dll").unlink(), "Qt6Gui.dll: Zeile")):
            with self.subTest(name):
                ordner = self.windows_ordner(name)
                aendern(ordner)
                ergebnis = subprocess.run([sys.executable, SBOM, "windows", str(ordner), NAMEN,
                                           str(self.ordner / f"{name}.json"),
                                           "--qt-quelle", str(QT_QUELLE)],
                                          capture_output=True, text=True)
                self.assertEqual(1, ergebnis.returncode, ergebnis.stderr)
                self.assertIn(meldung, ergebnis.stderr)
                self.assertFalse((self.ordner / f"{name}.json").exists())

    def test_windowsNamesQtAsQtQuelleSaysAndTheRuntime(self):
        # Qt's version, source and patches are the file's, whatever Qt this
        # machine has: the second source is one no Debian release has.
        quelle = json.loads(QT_QUELLE.read_text(encoding="utf-8"))
        anders = self.ordner / "qt-quelle-anders.json"
        anders.write_text(json.dumps({"debian_version": "1:6.9.0~rc1+dfsg-1", "qt_version": "6.9.0",
                                      "patches": ["upstream_cve-2031-123456.patch"],
                                      "eigene_patches": []}))
        for datei, debian, qt_version, purl_version in (
                (QT_QUELLE, quelle["debian_version"], quelle["qt_version"],
                 quelle["debian_version"].replace("+", "%2B")),
                (anders, "1:6.9.0~rc1+dfsg-1", "6.9.0", "1%3A6.9.0~rc1%2Bdfsg-1")):
            with self.subTest(quelle=datei.name):
                bom, _ = self.erzeugen("windows", self.windows_ordner("qt"), "--qt-quelle", str(datei))
                qt = self.teil(bom, "qt6-base")
                angaben = json.loads(datei.read_text(encoding="utf-8"))
                patches = angaben["patches"]
                self.assertEqual(qt_version, qt["version"])
                self.assertEqual(f"cpe:2.3:a:qt:qt:{qt_version}:*:*:*:*:*:*:*", qt["cpe"])
                purl = f"pkg:deb/debian/qt6-base@{purl_version}?arch=source"
                self.assertEqual(purl, qt["purl"])
                [vorfahr] = qt["pedigree"]["ancestors"]
                self.assertEqual((debian, purl), (vorfahr["version"], vorfahr["purl"]))
                # Every patch in its order, Debian's (Qt's makers' fixes) before
                # the maker's own; the ones named after a CVE resolve it.
                self.assertEqual([("backport", p) for p in patches] +
                                 [("unofficial", p) for p in angaben["eigene_patches"]],
                                 [(p["type"], p["diff"]["text"]["content"])
                                  for p in qt["pedigree"]["patches"]])
                self.assertEqual({p: re.search(r"cve-\d+-\d+", p, re.I).group(0).upper()
                                  for p in patches if "cve-" in p.lower()},
                                 {r["name"]: r["id"] for p in qt["pedigree"]["patches"]
                                  for r in p.get("resolves", ())})
        bom, _ = self.erzeugen("windows", self.windows_ordner("qt"))
        qt = self.teil(bom, "qt6-base")
        self.assertEqual({"Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "Qt6PrintSupport.dll",
                          "platforms/qwindows.dll", "styles/qmodernwindowsstyle.dll"},
                         {o["location"] for o in qt["evidence"]["occurrences"]})
        # Each file with its licence, its parts' together.
        dateilizenzen = {k["name"]: k.get("licenses") for k in bom["components"]
                         if k["type"] == "file"}
        for datei, ausdruck in (("dosalix.exe", "LicenseRef-proprietary AND BSD-3-Clause"
                                 " AND (GPL-3.0-or-later WITH GCC-exception-3.1)"
                                 " AND (MIT AND BSD-3-Clause AND ZPL-2.1)"),
                                ("Qt6Gui.dll", "LGPL-3.0-only"),
                                ("dosalix-tahoma.ttf", "LGPL-2.1-or-later")):
            self.assertEqual([{"expression": ausdruck}], dateilizenzen[datei], datei)
        for paket, dlls, lizenz in (
                # dosalix.exe holds code of both runtimes too (MinGW-w64's
                # start-up code and stack protector among it), as the list of
                # what ships says.
                ("gcc-mingw-w64-x86-64-posix-runtime",
                 {"libstdc++-6.dll", "libgcc_s_seh-1.dll", "dosalix.exe"},
                 "GPL-3.0-or-later WITH GCC-exception-3.1"),
                ("mingw-w64-x86-64-dev", {"libwinpthread-1.dll", "dosalix.exe"},
                 "MIT AND BSD-3-Clause AND ZPL-2.1"),
                ("fonts-wine", {"dosalix-tahoma.ttf"}, "LGPL-2.1-or-later"),
                ("qt6-translations-l10n", {"translations/qtbase_de.qm"},
                 "GPL-3.0-only WITH Qt-GPL-exception-1.0")):
            with self.subTest(paket=paket):
                teil = self.teil(bom, paket)
                self.assertEqual(version(paket), teil["version"])
                self.assertEqual(dlls, {o["location"] for o in teil["evidence"]["occurrences"]})
                self.assertEqual([{"expression": lizenz}], teil["licenses"])

    def test_debListsItsFilesAndTheDebianPackagesItDependsOn(self):
        wurzel = self.ordner / "deb"
        (wurzel / "DEBIAN").mkdir(parents=True)
        kennung = re.search(r"^dosalix_id='(.*)'", Path(NAMEN).read_text(), re.M).group(1)
        inhalt = {p.format(id=kennung): f"{p} bytes".encode() for p in DEB_DATEIEN}
        for pfad, daten in inhalt.items():
            (wurzel / pfad).parent.mkdir(parents=True, exist_ok=True)
            (wurzel / pfad).write_bytes(daten)
        (wurzel / "DEBIAN/control").write_text(
            "Package: dosalix\nVersion: 2013.1\nArchitecture: all\nMaintainer: x <x@x.example>\n"
            "Depends: libc6 (>= 2.34), kein-solches-paket | dpkg\nDescription: x\n x\n")
        deb = self.ordner / "dosalix.deb"
        subprocess.run(["dpkg-deb", "--root-owner-group", "-b", str(wurzel), str(deb)],
                       check=True, stdout=subprocess.DEVNULL)
        bom, _ = self.erzeugen("deb", deb)
        self.assertEqual({p: hashlib.sha256(d).hexdigest() for p, d in inhalt.items()},
                         self.dateien(bom))
        # The parts it ships itself, where they lie.
        for paket, ort in (("fonts-wine", "usr/share/dosalix/dosalix-tahoma.ttf"),
                           ("qt6-translations-l10n", "usr/share/dosalix/qtbase_de.qm")):
            self.assertEqual([{"location": ort}], self.teil(bom, paket)["evidence"]["occurrences"])
        pakete = {k["name"]: k for k in bom["components"] if k["bom-ref"].startswith("paket:")}
        # Of alternatives the one installed here.
        self.assertEqual({"libc6", "dpkg"}, set(pakete))
        self.assertEqual(version("libc6"), pakete["libc6"]["version"])
        self.assertEqual("libc6 (>= 2.34)", pakete["libc6"]["properties"][0]["value"])
        abhaengig = next(d for d in bom["dependencies"] if d["ref"] == "dosalix")["dependsOn"]
        self.assertIn("paket:libc6", abhaengig)
        self.assertNotIn("teil:qt6-base", abhaengig)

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

    def test_aWindowsSbomWithoutQtsSourceOrWithAWrongOneIsRefused(self):
        ordner = self.windows_ordner("ohne-quelle")
        quelle = json.loads(QT_QUELLE.read_text(encoding="utf-8"))
        for name, inhalt, code, meldung in (
                ("ohne", None, 2, "--qt-quelle JSON"),
                ("andere-version", {**quelle, "qt_version": "6.8.3"}, 1, "passt nicht"),
                ("ohne-patches", {k: v for k, v in quelle.items() if k != "patches"}, 1, "erwartet"),
                ("ohne-eigene", {k: v for k, v in quelle.items() if k != "eigene_patches"}, 1,
                 "erwartet"),
                ("kaputt", "{", 1, "qt-quelle-kaputt.json")):
            with self.subTest(name):
                mehr = []
                if inhalt is not None:
                    datei = self.ordner / f"qt-quelle-{name}.json"
                    datei.write_text(inhalt if isinstance(inhalt, str) else json.dumps(inhalt))
                    mehr = ["--qt-quelle", str(datei)]
                ausgabe = self.ordner / f"{name}.cdx.json"
                ergebnis = subprocess.run([sys.executable, SBOM, "windows", str(ordner), NAMEN,
                                           str(ausgabe), *mehr], capture_output=True, text=True)
                self.assertEqual(code, ergebnis.returncode, ergebnis.stderr)
                self.assertIn(meldung, ergebnis.stderr)
                self.assertFalse(ausgabe.exists())

    def test_aPackageWithoutTheProgramIsRefused(self):
        leer = self.ordner / "leer"
        leer.mkdir()
        (leer / "qt.conf").write_text("")
        ergebnis = subprocess.run([sys.executable, SBOM, "windows", str(leer), NAMEN,
                                   str(self.ordner / "leer.json"), "--qt-quelle", str(QT_QUELLE)],
                                  capture_output=True, text=True)
        self.assertEqual(1, ergebnis.returncode)
        self.assertIn("kein dosalix.exe", ergebnis.stderr)
        self.assertFalse((self.ordner / "leer.json").exists())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
