"""Whether the changelog and the security policy describe a version.

    pruefe-freigabe.py VERSION CHANGELOG.md SECURITY.md

scripts/release.sh asks this before it builds anything. A version is
described when CHANGELOG.md has its section with a release date
("## [2013.1] - 2013-06-01") and the table under "## Supported versions" of
SECURITY.md has a row for it that gets fixes ("yes"). Exit 0 when both do;
otherwise exit 1, naming each file and what it lacks (German, for the one who
releases). Python 3's standard library only.
"""

import re
import sys
from pathlib import Path


def im_changelog(version, text):
    for zeile in text.splitlines():
        treffer = re.match(r"## \[([^\]]+)\](.*)$", zeile)
        if treffer and treffer.group(1) == version:
            if re.fullmatch(r" - \d{4}-\d{2}-\d{2}", treffer.group(2)):
                return None
            return f"der Abschnitt \"{zeile}\" hat kein Datum der Freigabe (\"## [{version}] - JJJJ-MM-TT\")"
    return f"kein Abschnitt \"## [{version}] - JJJJ-MM-TT\""


def in_security(version, text):
    abschnitt = re.search(r"^## Supported versions\n(.*?)(?=^## |\Z)", text, re.M | re.S)
    if not abschnitt:
        return "kein Abschnitt \"## Supported versions\""
    for zeile in abschnitt.group(1).splitlines():
        zellen = [z.strip() for z in zeile.strip().strip("|").split("|")]
        if zeile.lstrip().startswith("|") and zellen and zellen[0].split()[:1] == [version]:
            if zellen[-1].lower() == "yes":
                return None
            return f"die Zeile von {version} sagt \"{zellen[-1]}\", nicht \"yes\""
    return f"keine Zeile für {version} in der Tabelle der unterstützten Versionen"


def main(argumente):
    if len(argumente) != 4:
        print("Aufruf: pruefe-freigabe.py VERSION CHANGELOG.md SECURITY.md", file=sys.stderr)
        return 2
    version, changelog, security = argumente[1:]
    fehler = []
    for datei, pruefung in ((changelog, im_changelog), (security, in_security)):
        grund = pruefung(version, Path(datei).read_text(encoding="utf-8"))
        if grund:
            fehler.append(f"{Path(datei).name}: {grund}")
    for grund in fehler:
        print(f"freigabe: Version {version} nicht beschrieben: {grund}", file=sys.stderr)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
