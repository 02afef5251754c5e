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
#
#   release.sh OUT [--linux]
#
# --linux builds only the Debian package, its SBOM and the source archive (for
# scripts/pruefe-reproduzierbar.sh and quick checks). The Windows packages are
# signed when the maker's certificate is given, as scripts/windows.sh says
# (DOSALIX_SIGNATUR, DOSALIX_SIGNATUR_KENNWORT, DOSALIX_ZEITSTEMPEL). OUT must
# be empty or not yet exist. Uncommitted changes are not built: the script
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
if [ -e "$out" ] && [ -n "$(ls -A "$out")" ]; then
  echo "release: $out ist nicht leer" >&2
  exit 2
fi

# Files made here get the usual permissions whatever the caller's umask (the
# .deb's outer archive takes its members' modes from the files cpack writes).
umask 022
commit=${DOSALIX_RELEASE_COMMIT:-$(git rev-parse HEAD)}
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
version=$dosalix_version
cpack --config build/CPackConfig.cmake -B build/paket >build/cpack.log 2>&1 ||
  { cat build/cpack.log >&2; exit 1; }
deb=$(ls build/paket/dosalix_*.deb)
cp "$deb" "$out/"
python3 scripts/sbom.py deb "$out/$(basename "$deb")" build/namen.sh "$out/$(basename "$deb").cdx.json"

# Windows: the program folder and its three packages.
if [ -z "$nur_linux" ]; then
  bash scripts/windows.sh build-windows -DBUILD_TESTING=OFF
  for paket in "dosalix-$version-windows.zip" "dosalix-$version-setup.exe" "dosalix-$version.msi"; do
    cp "build-windows/$paket" "$out/"
    # With the third-party parts compiled into Qt's DLLs, as Lizenzen\ names
    # them; setup.exe installs the program folder it was packed from.
    mehr=(--qt-teile build-windows/qt-teile.json)
    [[ $paket != *.exe ]] || mehr+=(--inhalt build-windows/Dosalix)
    python3 scripts/sbom.py windows "$out/$paket" build-windows/namen.sh "$out/$paket.cdx.json" \
      "${mehr[@]}"
  done
  cp "build-windows/dosalix-$version-quelle.tar.xz" "$out/"
fi

# The source of this commit; git writes the commit's time for every member
# and gzip leaves out name and time.
git archive --format=tar --prefix="dosalix-$version/" "$commit" | gzip -9n >"$out/dosalix-$version-quelle.tar.gz"

cd "$out"
find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%f\n' | LC_ALL=C sort |
  xargs -d '\n' sha256sum >SHA256SUMS
sha256sum --quiet -c SHA256SUMS
echo "release: $out"
cat SHA256SUMS
