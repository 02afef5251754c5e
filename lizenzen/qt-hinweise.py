"""Writes the notices of the third-party parts compiled into the Windows Qt.

    qt-hinweise.py QT-QUELLE AUSGABE.txt [TEILE.json]

QT-QUELLE is Qt's unpacked source as scripts/windows-qt.sh builds it. Every
qt_attribution.json under its src/ is taken, with the licence text its entry
names, unless the table below leaves its folder out: only parts the Windows
build certainly does not compile into the DLLs of the program folder are left
out, each with the configure option or platform that keeps it out. A part Qt
adds in a later version is taken until someone writes down why not.

TEILE.json, when given, gets the same parts as data for the packages' SBOMs
(scripts/sbom.py): name, version, licence, use, copyright, homepage and
folder of each, in the order of AUSGABE.txt.
"""

import json
import os
import sys

NICHT_GEBAUT = {
    "src/3rdparty/VulkanMemoryAllocator": "FEATURE_vulkan=OFF",
    "src/3rdparty/android": "Android only",
    "src/3rdparty/forkfd": "Unix only",
    "src/3rdparty/gradle": "Android packaging only",
    "src/3rdparty/libjpeg": "FEATURE_jpeg=OFF",
    "src/3rdparty/libpsl": "FEATURE_network=OFF",
    "src/3rdparty/md4c": "FEATURE_textmarkdownreader=OFF",
    "src/3rdparty/pixman": "ARM NEON only",
    "src/3rdparty/wasm": "WebAssembly only",
    "src/3rdparty/xcb": "X11 only",
    "src/corelib/kernel": "macOS only (qeventdispatcher_cf)",
    "src/dbus": "FEATURE_dbus=OFF",
    "src/gui/opengl": "FEATURE_opengl=OFF",
    "src/gui/vulkan": "FEATURE_vulkan=OFF",
    "src/network": "FEATURE_network=OFF",
    "src/plugins/platforms/cocoa": "macOS only",
    "src/testlib": "Qt Test is no part of the program folder",
}


def eintraege(quelle):
    for ordner, unterordner, dateien in os.walk(os.path.join(quelle, "src")):
        unterordner.sort()
        relativ = os.path.relpath(ordner, quelle).replace(os.sep, "/")
        if any(relativ == n or relativ.startswith(n + "/") for n in NICHT_GEBAUT):
            unterordner.clear()
            continue
        if "qt_attribution.json" not in dateien:
            continue
        with open(os.path.join(ordner, "qt_attribution.json"), encoding="utf-8") as f:
            daten = json.loads(f.read(), strict=False)
        for eintrag in daten if isinstance(daten, list) else [daten]:
            yield ordner, relativ, eintrag


def main(argumente):
    if len(argumente) not in (3, 4):
        print("Aufruf: qt-hinweise.py QT-QUELLE AUSGABE.txt [TEILE.json]", file=sys.stderr)
        return 2
    quelle, ausgabe = argumente[1:3]
    teile = []
    daten = []
    for ordner, relativ, e in eintraege(quelle):
        daten.append({"name": e.get("Name", e.get("Id", relativ)), "ordner": relativ,
                      **{schluessel: " ".join(str(e[feld]).split())
                         for feld, schluessel in (("Version", "version"), ("Homepage", "homepage"),
                                                  ("QtUsage", "verwendung"),
                                                  ("LicenseId", "lizenz_id"),
                                                  ("License", "lizenz"),
                                                  ("Copyright", "copyright"))
                         if e.get(feld)}})
        kopf = [e.get("Name", e.get("Id", relativ))]
        for feld, titel in (("Version", "Version"), ("Homepage", "Homepage"),
                            ("QtUsage", "Used"), ("License", "License"),
                            ("Copyright", "Copyright")):
            if e.get(feld):
                kopf.append(f"{titel}: {' '.join(str(e[feld]).split())}")
        kopf.append(f"Qt source: {relativ}")
        texte = []
        dateien = e.get("LicenseFiles") or ([e["LicenseFile"]] if e.get("LicenseFile") else [])
        for datei in dateien:
            with open(os.path.join(ordner, datei), encoding="utf-8", errors="replace") as f:
                texte.append(f.read().strip())
        teile.append("\n".join(kopf) + ("\n\n" + "\n\n".join(texte) if texte else ""))
    if not teile:
        print(f"qt-hinweise: keine qt_attribution.json unter {quelle}/src", file=sys.stderr)
        return 1
    trenner = "\n\n" + "=" * 78 + "\n\n"
    with open(ausgabe, "w", encoding="utf-8", newline="\r\n") as f:
        f.write("Third-party parts compiled into Qt's DLLs of this program folder, with\n"
                "their notices and licences, from Qt's qt_attribution.json files.\n"
                + trenner + trenner.join(teile) + "\n")
    if len(argumente) == 4:
        with open(argumente[3], "w", encoding="utf-8") as f:
            json.dump(daten, f, indent=1, ensure_ascii=False)
            f.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
