#!/usr/bin/env bash
# Builds a release of the commit checked out here, from a fresh clone of it in
# a scratch folder (so nothing of this work tree but its commit goes in), and
# writes into OUT:
#   dosalix_<version>_<arch>.deb            the Debian package
#   dosalix-<version>-windows.zip           the Windows program folder, portable
#   dosalix-<version>-setup.exe             the Windows installer
#   dosalix-<version>.msi                   the Windows Installer package
#   <each package>.cdx.json                 its SBOM (CycloneDX, scripts/sbom.py)
#   dosalix-<version>-quelle.tar.gz         the source of this commit
#   dosalix-<version>-quelle.tar.xz         the source of what the Windows
#                                           packages ship changed (Qt as
#                                           built, the face), which their
#                                           Lizenzen\LIESMICH.txt offers
#   SHA256SUMS                              the checksums of all of them
# The same commit gives the same bytes (SOURCE_DATE_EPOCH is the commit's time).
# The packages' names are the list's (lizenzen/liste.json).
#
#   release.sh OUT [--linux]
#
# Before it builds anything, it refuses (exit 1) a version that CHANGELOG.md
# (a section with its date) and SECURITY.md (a row of the supported versions
# that gets fixes) of the commit do not describe, and says which
# (scripts/pruefe-freigabe.py).
#
# --linux builds only the Debian package, its SBOM and the source archive (for
# scripts/pruefe-reproduzierbar.sh and quick checks). The Windows packages are
# signed when the maker's certificate is given, as scripts/windows.sh says
# (DOSALIX_SIGNATUR, DOSALIX_SIGNATUR_KENNWORT, DOSALIX_ZEITSTEMPEL). Without
# it the release is UNSIGNED, and says so where nobody can miss it: the folder
# is OUT-UNSIGNIERT instead of OUT, and the output begins and ends with it. A
# release whose Windows source archive lacks a source (FEHLT.txt: Debian's
# mirror did not give it) is marked the same way, OUT-UNVOLLSTAENDIG: neither
# may be published as the maker's release. The folder must be empty or not
# yet exist. Uncommitted changes are not built: the script
# says so and goes on with the commit. DOSALIX_RELEASE_COMMIT names another
# commit than the one checked out.
source "$(dirname "$0")/lib/fehler.sh"
cd "$(dirname "$0")/.."
root=$PWD

[ $# -ge 1 ] && [ $# -le 2 ] && { [ $# = 1 ] || [ "$2" = --linux ]; } || {
  echo "Aufruf: release.sh AUSGABEORDNER [--linux]" >&2
  exit 2
}
out=$1
nur_linux=${2:+1}
case $out in /*) ;; *) out=$PWD/$out ;; esac
commit=${DOSALIX_RELEASE_COMMIT:-$(git rev-parse HEAD)}

# The version the commit builds must be one its changelog and security policy
# describe, before anything is built.
version=$(git show "$commit:CMakeLists.txt" | sed -n 's/^project([^ ]* VERSION \([0-9.]*\).*/\1/p')
[ -n "$version" ] || { echo "release: CMakeLists.txt von $commit nennt keine Version" >&2; exit 1; }
pruefung=$(mktemp -d)
git show "$commit:CHANGELOG.md" >"$pruefung/CHANGELOG.md"
git show "$commit:SECURITY.md" >"$pruefung/SECURITY.md"
if ! python3 scripts/pruefe-freigabe.py "$version" "$pruefung/CHANGELOG.md" "$pruefung/SECURITY.md"; then
  rm -rf "$pruefung"
  echo "release: keine Freigabe von $version: erst CHANGELOG.md und SECURITY.md ergänzen" >&2
  exit 1
fi
rm -rf "$pruefung"

# Unsigned Windows packages look like signed ones: the folder says it.
vermerk=()
if [ -z "$nur_linux" ] && [ -z "${DOSALIX_SIGNATUR:-}" ]; then
  vermerk+=(UNSIGNIERT)
  out=$out-UNSIGNIERT
  echo "release: *** UNSIGNIERT: ohne das Zertifikat des Herstellers (DOSALIX_SIGNATUR);" \
    "die Windows-Pakete sind nicht signiert, der Ordner heißt $(basename "$out") ***"
fi
if [ -e "$out" ] && [ -n "$(ls -A "$out")" ]; then
  echo "release: $out ist nicht leer" >&2
  exit 2
fi

# Files made here get the usual permissions whatever the caller's umask (the
# .deb's outer archive takes its members' modes from the files cpack writes).
umask 022
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
  echo "release: Änderungen ohne Commit werden nicht gebaut; gebaut wird $commit"

listen=(programm tests)
[ -n "$nur_linux" ] || listen+=(windows)
bash scripts/deps.sh "${listen[@]}"

arbeit=$(mktemp -d "${TMPDIR:-/tmp}/dosalix-release.XXXXXX")
trap 'rm -rf "$arbeit"' EXIT
quelle=$arbeit/dosalix
git clone -q --no-checkout "$root" "$quelle"
git -C "$quelle" -c advice.detachedHead=false checkout -q "$commit"
cd "$quelle"
source scripts/lib/quellzeit.sh
echo "release: $commit, Zeit der Dateien $(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S UTC')"
mkdir -p "$out"

# Linux: the program without tests, bench/ and tools/, and its package.
bash scripts/build.sh build -DBUILD_TESTING=OFF -DDOSALIX_WERKZEUGE=OFF
. build/namen.sh
cpack --config build/CPackConfig.cmake -B build/paket >build/cpack.log 2>&1 ||
  { cat build/cpack.log >&2; exit 1; }
cp "build/paket/$dosalix_paket_deb" "$out/"
python3 scripts/sbom.py deb "$out/$dosalix_paket_deb" build/namen.sh "$out/$dosalix_paket_deb.cdx.json"

# Windows: the program folder and its three packages.
if [ -z "$nur_linux" ]; then
  bash scripts/windows.sh build-windows -DBUILD_TESTING=OFF
  for paket in "$dosalix_paket_zip" "$dosalix_paket_setup" "$dosalix_paket_msi"; do
    cp "build-windows/$paket" "$out/"
    # Qt's version and patches as built, with the third-party parts compiled
    # into its DLLs as Lizenzen\ names them; setup.exe installs the program
    # folder it was packed from.
    mehr=(--qt-quelle build-windows/qt-quelle.json --qt-teile build-windows/qt-teile.json)
    [[ $paket != *.exe ]] || mehr+=(--inhalt build-windows/Dosalix)
    python3 scripts/sbom.py windows "$out/$paket" build-windows/namen.sh "$out/$paket.cdx.json" \
      "${mehr[@]}"
  done
  cp "build-windows/$dosalix_paket_windows_quelle" "$out/"
  if [ -f build-windows/quelle-fehlt.txt ]; then
    vermerk+=(UNVOLLSTAENDIG)
    [ ! -e "$out-UNVOLLSTAENDIG" ] || { echo "release: $out-UNVOLLSTAENDIG gibt es schon" >&2; exit 2; }
    mv "$out" "$out-UNVOLLSTAENDIG"
    out=$out-UNVOLLSTAENDIG
    echo "release: *** UNVOLLSTÄNDIG: $dosalix_paket_windows_quelle fehlt eine Quelle:" >&2
    sed 's/^/  /' build-windows/quelle-fehlt.txt >&2
  fi
fi

# The source of this commit; git writes the commit's time for every member
# and gzip leaves out name and time.
git archive --format=tar --prefix="dosalix-$version/" "$commit" | gzip -9n >"$out/$dosalix_paket_quelle"

cd "$out"
find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%f\n' | LC_ALL=C sort |
  xargs -d '\n' sha256sum >SHA256SUMS
sha256sum --quiet -c SHA256SUMS
cat SHA256SUMS
for v in "${vermerk[@]}"; do
  echo "release: *** $v ***"
done
echo "release: $out"
