#!/usr/bin/python3
"""Finishes the Windows Installer package wixl made, with msitools.

    msi-nachbessern.py PACKAGE FILES_WXS PROGRAM_FOLDER PACKAGE_CODE

wixl leaves out what Windows Installer and an administrator's tools read from
a package besides its tables' rows; this puts it in, the same way every time:

- The File table: each file's version and languages, read from the file
  itself (its version resource: the fixed file version, and the language ids
  of its translations, 0 for language-neutral), so that Windows Installer
  replaces a file by its version as its rules say and inventory tools see
  the versions. Files without a version resource stay unversioned and keep
  their hash (MsiFileHash), which Windows Installer takes for unversioned
  files only. FILES_WXS (wixl-heat's list) names each file's source, relative
  to FOLDER.
- One code page for all text, the one dosalix.wxs gives the summary
  information (Product Codepage, 1252, which holds the maker's name): Windows
  Installer reads the database in the code page its string pool declares and
  the summary information in the one its PID_CODEPAGE declares. wixl declares
  none for the database (its strings then go out in whatever code page the
  reading PC uses) and writes the summary's texts as UTF-8 under 1252. A text
  the code page cannot hold stops the build.
- The summary information: the package code PACKAGE_CODE ({…}; wixl draws
  one at random), and the languages of the template, which wixl always gives
  as 1033, from the package's ProductLanguage.

Runs with Debian's Python (its python3-pefile and python3-olefile).
"""

import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

import olefile
import pefile

SUMMARY = "\x05SummaryInformation"
QUELLE = "$(var.Quelle)"
PID_CODEPAGE, PID_SUBJECT, PID_AUTHOR, PID_TEMPLATE = 1, 3, 4, 7


def fail(text):
    sys.exit(f"msi-nachbessern: {text}")


def table(msi, name):
    """The rows of a table as msiinfo exports it: the three header lines and
    the rows, each a list of fields."""
    text = subprocess.run(["msiinfo", "export", msi, name], check=True,
                          capture_output=True).stdout.decode("utf-8")
    lines = text.split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines[:3], [line.split("\t") for line in lines[3:]]


def write_idt(path, header, rows, encoding):
    """An .idt file as msibuild reads it: UTF-8, which it stores in the
    package's code page."""
    lines = header + ["\t".join(r) for r in rows]
    for line in lines:
        try:
            line.encode(encoding)
        except UnicodeEncodeError as e:
            fail(f"{os.path.basename(path)}: {e.object[e.start:e.end]!r} gibt es in {encoding} nicht")
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("utf-8"))


def version_of(path):
    """(version, languages) from a PE file's version resource, or None for a
    file without one."""
    try:
        pe = pefile.PE(path, fast_load=True)
    except pefile.PEFormatError:
        return None
    pe.parse_data_directories([pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    if not getattr(pe, "VS_FIXEDFILEINFO", None):
        return None
    fixed = pe.VS_FIXEDFILEINFO[0]
    version = "%d.%d.%d.%d" % (fixed.FileVersionMS >> 16, fixed.FileVersionMS & 0xFFFF,
                               fixed.FileVersionLS >> 16, fixed.FileVersionLS & 0xFFFF)
    # The translations: pairs of 16-bit language id and code page, read from
    # the Var block itself (pefile keeps only the last pair). Header: three
    # 16-bit words and L"Translation\0", padded to 32 bits.
    languages = []
    data = pe.__data__
    for info in getattr(pe, "FileInfo", []):
        for entry in info:
            for var in getattr(entry, "Var", []):
                if b"Translation" not in var.entry:
                    continue
                start = var.get_file_offset() + 6 + 2 * len("Translation\0")
                start += -start % 4
                for at in range(start, start + var.ValueLength, 4):
                    language = int.from_bytes(data[at:at + 2], "little")
                    if language not in languages:
                        languages.append(language)
    return version, ",".join(str(l) for l in languages) or "0"


def sources(files_wxs, folder):
    """File id -> the file on disk, from wixl-heat's list (its sources lie
    in $(var.Quelle), the program folder)."""
    ns = {"w": "http://schemas.microsoft.com/wix/2006/wi"}
    result = {}
    for f in ET.parse(files_wxs).getroot().iterfind(".//w:File", ns):
        source = f.get("Source").replace("\\", "/")
        if not source.startswith(QUELLE + "/"):
            fail(f"{files_wxs}: {source} liegt nicht im Programmordner")
        result[f.get("Id")] = os.path.join(folder, source[len(QUELLE) + 1:])
    return result


def summary_text(value, encoding):
    """A summary string as wixl wrote it (UTF-8), or as already finished."""
    try:
        return value.decode("utf-8")
    except UnicodeDecodeError:
        return value.decode(encoding)


def main():
    if len(sys.argv) != 5:
        fail("Aufruf: msi-nachbessern.py PAKET FILES_WXS PROGRAMMORDNER PAKETCODE")
    msi, files_wxs, folder, package_code = sys.argv[1:]

    with olefile.OleFileIO(msi) as ole:
        info = ole.getproperties(SUMMARY, convert_time=False,
                                 no_conversion=[PID_SUBJECT, PID_AUTHOR, PID_TEMPLATE])
    codepage = info.get(PID_CODEPAGE)
    if not isinstance(codepage, int) or codepage <= 0:
        fail("die Zusammenfassung nennt keine Codepage (Product Codepage)")
    encoding = f"cp{codepage}"
    subject = summary_text(info[PID_SUBJECT], encoding)
    author = summary_text(info[PID_AUTHOR], encoding)
    platform = summary_text(info[PID_TEMPLATE], encoding).split(";")[0]

    header, rows = table(msi, "File")
    columns = header[0].split("\t")
    c_file, c_version, c_language = (columns.index(n) for n in ("File", "Version", "Language"))
    paths = sources(files_wxs, folder)
    versioned = set()
    for row in rows:
        path = paths.get(row[c_file])
        if path is None or not os.path.isfile(path):
            fail(f"keine Quelle für die Datei {row[c_file]} des Pakets")
        found = version_of(path)
        if found:
            row[c_version], row[c_language] = found
            versioned.add(row[c_file])
        else:
            row[c_version] = row[c_language] = ""
    hash_header, hash_rows = table(msi, "MsiFileHash")
    hash_rows = [r for r in hash_rows if r[0] not in versioned]

    _, properties = table(msi, "Property")
    language = dict((r[0], r[1]) for r in properties if len(r) == 2).get("ProductLanguage")
    if not language:
        fail("das Paket nennt keine ProductLanguage")

    with tempfile.TemporaryDirectory() as tmp:
        force = os.path.join(tmp, "_ForceCodepage.idt")
        with open(force, "wb") as f:
            f.write(f"\r\n\r\n{codepage}\t_ForceCodepage\r\n".encode("ascii"))
        write_idt(os.path.join(tmp, "File.idt"), header, rows, encoding)
        write_idt(os.path.join(tmp, "MsiFileHash.idt"), hash_header, hash_rows, encoding)
        # msibuild writes the summary's strings as the bytes it is given.
        try:
            summary = [s.encode(encoding) for s in (subject, author, f"{platform};{language}")]
        except UnicodeEncodeError as e:
            fail(f"die Zusammenfassung: {e.object[e.start:e.end]!r} gibt es in {encoding} nicht")
        subprocess.run(["msibuild", msi, "-i", force], check=True)
        subprocess.run(["msibuild", msi, "-i", os.path.join(tmp, "File.idt"),
                        "-i", os.path.join(tmp, "MsiFileHash.idt"),
                        "-s", *summary, package_code.encode("ascii")], check=True)

    # What msibuild wrote, read back as Windows Installer reads it.
    with olefile.OleFileIO(msi) as ole:
        info = ole.getproperties(SUMMARY, convert_time=False,
                                 no_conversion=[PID_SUBJECT, PID_AUTHOR, PID_TEMPLATE])
    if info.get(PID_CODEPAGE) != codepage or info[PID_SUBJECT] != summary[0] or info[PID_AUTHOR] != summary[1]:
        fail(f"msibuild hat die Zusammenfassung nicht in {encoding} geschrieben")


if __name__ == "__main__":
    main()
