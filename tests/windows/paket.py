#!/usr/bin/python3
"""The Windows Installer package and setup.exe as an administrator's tools
read them, without Wine:

- the File table carries the version and languages of every file that has a
  version resource, and only those files keep a hash (MsiFileHash);
  dosalix.exe's version is Dosalix's, in German, Qt's DLLs carry Qt's version;
- the summary information and the database declare one code page, and their
  texts, decoded in it as Windows Installer decodes them (the raw summary
  stream, the raw string pool and Property table), are the names of
  CMakeLists.txt (the build's namen.sh);
- "Apps & Features" gets the maker's links and contact;
- an update removes the installed version early (right after
  InstallInitialize);
- setup.exe's manifest declares per-monitor DPI awareness.

    paket.py BUILD_FOLDER      (scripts/windows-test.sh; Debian's Python)
"""

import os
import re
import shlex
import subprocess
import sys
import xml.etree.ElementTree as ET

import olefile
import pefile

bau = os.path.abspath(sys.argv[1])
namen = {}
with open(os.path.join(bau, "namen.sh"), encoding="utf-8") as f:
    for line in f:
        m = re.match(r"^(dosalix_\w+)=(.*)$", line.strip())
        if m:
            namen[m[1]] = shlex.split(m[2])[0] if m[2] else ""
version = namen["dosalix_version"]
msi = os.path.join(bau, f"dosalix-{version}.msi")
setup = os.path.join(bau, f"dosalix-{version}-setup.exe")
programmordner = os.path.join(bau, "Dosalix")
# Qt's version, as the Windows Qt the build used says.
with open(os.path.join(bau, "CMakeCache.txt"), encoding="utf-8") as f:
    qt_cmake = re.search(r"^Qt6Core_DIR:PATH=(.*)$", f.read(), re.M)[1]
with open(os.path.join(qt_cmake, "Qt6CoreConfigVersionImpl.cmake"), encoding="utf-8") as f:
    qt_version = re.search(r'^set\(PACKAGE_VERSION "([0-9.]+)"\)', f.read(), re.M)[1]

fehler = []


def soll(was, ist, erwartet):
    if ist != erwartet:
        fehler.append(f"{was}: {ist!r}, erwartet {erwartet!r}")


def tabelle(name):
    """A table as msiinfo exports it: a dict per row."""
    text = subprocess.run(["msiinfo", "export", msi, name], check=True,
                          capture_output=True).stdout.decode("utf-8")
    zeilen = [z.split("\t") for z in text.split("\r\n") if z]
    return [dict(zip(zeilen[0], z)) for z in zeilen[3:]]


# The streams of the package: a table's stream name is its name, encoded
# (Windows Installer packs two characters of [0-9A-Za-z._] into one
# character from U+3800, one into U+4800 + n, and marks tables with U+4840).
def stream_name(kodiert):
    zeichen = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz._"
    name = ""
    for c in map(ord, kodiert):
        if c == 0x4840:
            continue
        if 0x3800 <= c < 0x4800:
            name += zeichen[(c - 0x3800) & 0x3F] + zeichen[(c - 0x3800) >> 6]
        elif 0x4800 <= c < 0x4840:
            name += zeichen[c - 0x4800]
        else:
            name += chr(c)
    return name


ole = olefile.OleFileIO(msi)
streams = {stream_name(e[0]): ole.openstream(e).read() for e in ole.listdir() if len(e) == 1}

# The summary information, in the code page it declares.
summary = ole.getproperties("\x05SummaryInformation", convert_time=False, no_conversion=[3, 4, 7])
summary_cp = summary.get(1)
soll("Codepage der Zusammenfassung (PID_CODEPAGE)", summary_cp, 1252)
kodierung = f"cp{summary_cp}"
for pid, was, erwartet in [
    (4, "Autor", namen["dosalix_hersteller"]),
    (3, "Thema", f"{namen['dosalix_produkt']} – {namen['dosalix_beschreibung']}"),
    (7, "Vorlage (Plattform; Sprache)", "x64;1031"),
]:
    soll(f"{was} der Zusammenfassung", summary[pid].decode(kodierung, "replace"), erwartet)

# The string pool: its code page (the high bit flags 3-byte string
# references), then a length and a reference count per string; the strings
# follow each other in _StringData. String 0 is the empty string.
pool, daten = streams["_StringPool"], streams["_StringData"]
kopf = int.from_bytes(pool[:4], "little")
soll("Codepage der Datenbank (String-Pool)", kopf & 0x7FFFFFFF, summary_cp)
ref_groesse = 3 if kopf & 0x80000000 else 2
texte, stelle, i = [""], 0, 4
while i < len(pool):
    laenge, refs = int.from_bytes(pool[i:i + 2], "little"), int.from_bytes(pool[i + 2:i + 4], "little")
    i += 4
    if laenge == 0 and refs != 0:  # longer than 64 KiB: the high word first
        laenge = (refs << 16) | int.from_bytes(pool[i:i + 2], "little")
        i += 4
    texte.append(daten[stelle:stelle + laenge].decode(kodierung, "replace"))
    stelle += laenge

# The Property table as Windows Installer reads it: two string columns,
# stored column after column as references into the pool.
roh = streams["Property"]
zeilen = len(roh) // (2 * ref_groesse)
ref = lambda k: int.from_bytes(roh[k * ref_groesse:(k + 1) * ref_groesse], "little")
eigenschaften = {texte[ref(z)]: texte[ref(zeilen + z)] for z in range(zeilen)}
startseite = f"https://{namen['dosalix_webhost']}/"
for name, erwartet in [
    ("Manufacturer", namen["dosalix_hersteller"]),
    ("ProductName", namen["dosalix_produkt"]),
    ("ProductVersion", namen["dosalix_msi_version"]),
    ("ProductLanguage", "1031"),
    ("UpgradeCode", "{" + namen["dosalix_upgrade_code"] + "}"),
    ("ARPCONTACT", namen["dosalix_kontakt"]),
    ("ARPURLINFOABOUT", startseite),
    ("ARPHELPLINK", startseite),
]:
    soll(f"Eigenschaft {name}", eigenschaften.get(name), erwartet)
# The key of the program's registry values, as the Registry and RegLocator
# tables name it.
schluessel = f"Software\\{namen['dosalix_hersteller']}\\{namen['dosalix_produkt']}"
soll(f"Registrierungsschlüssel {schluessel}", schluessel in texte, True)

# The File table, each row with its file in the program folder (through its
# component's folder).
ordner = {z["Directory"]: z for z in tabelle("Directory")}
komponenten = {z["Component"]: z for z in tabelle("Component")}
hashes = {z["File_"] for z in tabelle("MsiFileHash")}


def pfad(ordner_id):
    if ordner_id == "INSTALLDIR":
        return programmordner
    z = ordner[ordner_id]
    name = z["DefaultDir"].split(":")[-1].split("|")[-1]
    return pfad(z["Directory_Parent"]) if name == "." else os.path.join(pfad(z["Directory_Parent"]), name)


def versionsangaben(datei):
    """(version, languages) of a PE file's version resource, or None."""
    try:
        pe = pefile.PE(datei, fast_load=True)
    except pefile.PEFormatError:
        return None
    pe.parse_data_directories([pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    if not getattr(pe, "VS_FIXEDFILEINFO", None):
        return None
    v = pe.VS_FIXEDFILEINFO[0]
    sprachen = sorted({int(var.entry[b"Translation"].split()[0], 16)
                       for info in pe.FileInfo for eintrag in info for var in getattr(eintrag, "Var", [])
                       if b"Translation" in var.entry})
    return (f"{v.FileVersionMS >> 16}.{v.FileVersionMS & 0xFFFF}.{v.FileVersionLS >> 16}.{v.FileVersionLS & 0xFFFF}",
            sprachen)


dateien = {}
for z in tabelle("File"):
    datei = os.path.join(pfad(komponenten[z["Component_"]]["Directory_"]), z["FileName"].split("|")[-1])
    dateien[os.path.relpath(datei, programmordner)] = z
    angaben = versionsangaben(datei)
    if angaben:
        soll(f"Version von {datei}", z["Version"], angaben[0])
        soll(f"Sprachen von {datei}", sorted(int(s) for s in z["Language"].split(",") if s), angaben[1])
        soll(f"Hash der versionierten Datei {datei}", z["File"] in hashes, False)
    else:
        soll(f"Version der Datei ohne Versionsangabe {datei}", (z["Version"], z["Language"]), ("", ""))
        soll(f"Hash der Datei ohne Versionsangabe {datei}", z["File"] in hashes, True)
soll("Dateien des Pakets", sorted(dateien), sorted(
    os.path.relpath(os.path.join(w, d), programmordner) for w, _, ds in os.walk(programmordner) for d in ds))
dosalix_exe = ".".join((version.split(".") + ["0"] * 4)[:4])
qt = ".".join((qt_version.split(".") + ["0"] * 4)[:4])
for name, erwartet in [
    ("dosalix.exe", (dosalix_exe, "1031")),
    ("Qt6Core.dll", (qt, None)),
    ("Qt6Widgets.dll", (qt, None)),
    (os.path.join("platforms", "qwindows.dll"), (qt, None)),
]:
    z = dateien.get(name, {})
    soll(f"Version von {name}", z.get("Version"), erwartet[0])
    if erwartet[1]:
        soll(f"Sprache von {name}", z.get("Language"), erwartet[1])

# The order of an update.
folge = {z["Action"]: int(z["Sequence"]) for z in tabelle("InstallExecuteSequence")}
soll("RemoveExistingProducts gleich nach InstallInitialize",
     folge["InstallInitialize"] < folge.get("RemoveExistingProducts", 0) < folge["ProcessComponents"], True)

# setup.exe's manifest.
pe = pefile.PE(setup, fast_load=True)
pe.parse_data_directories([pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
manifeste = [pe.get_data(sprache.data.struct.OffsetToData, sprache.data.struct.Size)
             for typ in pe.DIRECTORY_ENTRY_RESOURCE.entries if typ.id == pefile.RESOURCE_TYPE["RT_MANIFEST"]
             for name in typ.directory.entries for sprache in name.directory.entries]
einstellungen = {}
for m in manifeste:
    for e in ET.fromstring(m).iter():
        einstellungen[e.tag.split("}")[-1]] = (e.text or "").strip()
soll("dpiAware im Manifest von setup.exe", einstellungen.get("dpiAware", "").lower(), "true")
soll("dpiAwareness im Manifest von setup.exe",
     einstellungen.get("dpiAwareness", "").replace(" ", "").lower().split(",")[0], "permonitorv2")

for f in fehler:
    print(f"FEHLER: {f}", file=sys.stderr)
if fehler:
    sys.exit(1)
print(f"paket: {len(dateien)} Dateien mit ihren Versionen, Text in Codepage {summary_cp}, Verweise, "
      "Reihenfolge des Updates, DPI-Angabe von setup.exe")
