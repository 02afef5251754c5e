#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (MinGW-w64) once per machine, from Debian's own
# qt6-base source, into a cache folder outside the clone, so that fresh clones
# (CI) reuse it:
#   ${DOSALIX_WINQT_CACHE:-/var/cache/dosalix}/qt<version>-mingw64-<hash>
# The hash covers the Qt version, the configure options, the CVE patches and
# the toolchain file, so a changed recipe builds a new Qt beside the old one.
# Does nothing when that folder is complete. Progress goes to stderr; the last
# line on stdout is the folder.
# About half an hour on two cores (33 minutes on 2026-12-14, beside other
# builds) and 1.4 GB of temporary disk; 73 MB remain, and Debian's source of
# that Qt (44 MB) beside it.
source "$(dirname "$0")/lib/fehler.sh"
cd "$(dirname "$0")/.."
root=$PWD

toolchain=$root/cmake/mingw-w64.cmake
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
qt_version=${host_version%%+*}
if [ -z "$qt_version" ]; then
  echo "windows-qt: qt6-base-dev des Rechners fehlt (zuerst scripts/deps.sh windows ausführen)" >&2
  exit 1
fi

# Only what a Widgets + PrintSupport + Test program needs. Qt's bundled third-
# party libraries throughout: the MinGW sysroot may hold stray ones (NSIS brings
# a zlib) that must not end up as dependencies. Direct2D stays on: without it
# Qt 6.4 leaves DirectWrite out of the windows platform plugin and print
# support, and the link fails.
QT_OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
  -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF
  -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_icu=OFF -DFEATURE_zstd=OFF
  -DFEATURE_testlib=ON -DFEATURE_printsupport=ON -DFEATURE_widgets=ON
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF
  # The pictures are PNG and PPM, which Qt reads without a plugin.
  -DFEATURE_png=ON -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  # No window of Dosalix shows a dialog of Qt's own but the message box, a
  # graphics scene, an MDI area or any of these widgets; it prints without a
  # print dialog and styles nothing with style sheets. (Item views, the input
  # dialog with the combo box and standard item model it needs, the file
  # system model and the undo stack stay: Qt 6.4's common and Vista styles do
  # not compile without the first, and Qt Widgets' compatibility headers for
  # the classes that moved to Qt Gui need the last two.)
  -DFEATURE_colordialog=OFF -DFEATURE_filedialog=OFF -DFEATURE_fontdialog=OFF
  -DFEATURE_progressdialog=OFF -DFEATURE_errormessage=OFF
  -DFEATURE_wizard=OFF -DFEATURE_printdialog=OFF -DFEATURE_printpreviewdialog=OFF
  -DFEATURE_printpreviewwidget=OFF -DFEATURE_graphicsview=OFF
  -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF -DFEATURE_calendarwidget=OFF
  -DFEATURE_datetimeedit=OFF -DFEATURE_dial=OFF -DFEATURE_lcdnumber=OFF
  -DFEATURE_splashscreen=OFF -DFEATURE_syntaxhighlighter=OFF -DFEATURE_textbrowser=OFF
  -DFEATURE_toolbox=OFF -DFEATURE_keysequenceedit=OFF -DFEATURE_undoview=OFF
  -DFEATURE_style_stylesheet=OFF -DFEATURE_systemtrayicon=OFF
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_textodfwriter=OFF
)

# Debian's security fixes for this Qt: the entries of its debian/patches/series
# named after a CVE are applied to the original source before the build (the
# Linux program runs on Debian's patched Qt; the Windows program gets the same
# fixes). Their names are part of the cache key, so a Qt built without them is
# never taken. Debian's other patches are for Debian's own build and stay out.
CVE_PATCHES=(cve-2023-32762.diff cve-2023-32763.diff cve-2023-33285.diff cve-2023-24607.patch)

hash=$( { echo "$qt_version"; printf '%s\n' "${QT_OPTIONS[@]}" "${CVE_PATCHES[@]}"; cat "$toolchain"; } |
  sha256sum | cut -c1-10)
cache=${DOSALIX_WINQT_CACHE:-/var/cache/dosalix}
dest=$cache/qt$qt_version-mingw64-$hash
marker=.dosalix-complete

# Debian's source package of this Qt (the original tarball, Debian's packaging
# with its patches, the .dsc), fetched once with a private apt configuration so
# that the machine's sources and package lists stay untouched. It is kept
# beside the built Qt, outside its hashed folder, so that a Qt built before it
# was kept gets it too: the Windows packages offer it as Qt's source
# (scripts/windows.sh, with --quelle).
quelle=$cache/qt$qt_version-quelle
hole_quelle() {
  mkdir -p "$cache"
  exec 8>>"$cache/.lock-quelle"
  flock 8
  [ -f "$quelle/$marker" ] && return 0
  local tmp=$cache/.quelle-$$
  rm -rf "$tmp"
  local apt_dir=$tmp/apt
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts" "$tmp/dl"
  local mirror
  mirror=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
  [ -n "$mirror" ] || mirror=http://deb.debian.org/debian
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm main" \
    >"$apt_dir/sources.list"
  local APT=(apt-get -q -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/parts" -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache" -o APT::Sandbox::User=root -o Debug::NoLocking=1)
  "${APT[@]}" update >>"$tmp/apt.log" 2>&1
  (cd "$tmp/dl" && { "${APT[@]}" source --download-only "qt6-base=$host_version" ||
    "${APT[@]}" source --download-only qt6-base; } >>"$tmp/apt.log" 2>&1) || {
    echo "windows-qt: Debians Quelle von qt6-base ließ sich nicht holen (Protokoll: $tmp/apt.log)" >&2
    return 1
  }
  rm -rf "$quelle"
  mv "$tmp/dl" "$quelle"
  date -u +%FT%TZ >"$quelle/$marker"
  rm -rf "$tmp"
}

# --quelle FOLDER: writes Qt's source exactly as it is built here into FOLDER:
# Debian's original tarball and packaging, the CVE patches applied and their
# series, the configure options, this script and the toolchain file.
if [ "${1:-}" = --quelle ]; then
  ziel=$2
  hole_quelle
  mkdir -p "$ziel/patches"
  cp "$quelle"/qt6-base_*.orig.tar.* "$quelle"/qt6-base_*.debian.tar.* "$quelle"/qt6-base_*.dsc "$ziel/"
  debian=$(ls "$quelle"/qt6-base_*.debian.tar.* | sed -n 1p)
  tar -xf "$debian" -C "$ziel/patches" --strip-components=2 \
    "${CVE_PATCHES[@]/#/debian/patches/}"
  printf '%s\n' "${CVE_PATCHES[@]}" >"$ziel/patches/series"
  printf '%s\n' "-DCMAKE_TOOLCHAIN_FILE=mingw-w64.cmake" "${QT_OPTIONS[@]}" >"$ziel/configure-optionen.txt"
  cp "$root/scripts/windows-qt.sh" "$toolchain" "$ziel/"
  exit 0
fi

if [ -f "$dest/$marker" ]; then
  echo "$dest"
  exit 0
fi

bash scripts/deps.sh windows >&2
mkdir -p "$cache"

# One build at a time per cache; a second caller waits and then finds it done.
exec 9>"$cache/.lock"
if ! flock -n 9; then
  echo "windows-qt: ein anderer Bau dieses Qt läuft; es wird auf ihn gewartet" >&2
  flock 9
fi
if [ -f "$dest/$marker" ]; then
  echo "$dest"
  exit 0
fi

# Everything happens in a scratch folder on the same file system; only a
# finished, installed Qt is moved into place, with its marker written last, so a
# broken-off build never counts as a cache hit.
work=$cache/.build-$hash
rm -rf "$work" "$dest"
mkdir -p "$work"
start=$(date +%s)
log=$work/build.log
echo "windows-qt: Qt $qt_version für Windows wird nach $dest gebaut (Protokoll: $log)" >&2

hole_quelle >>"$log" 2>&1
orig=$(ls "$quelle"/qt6-base_"$qt_version"*.orig.tar.* | sed -n 1p)
echo "windows-qt: $(basename "$orig") wird entpackt" >&2
mkdir -p "$work/src"
tar -xf "$orig" -C "$work/src" --strip-components=1

# The CVE fixes from Debian's packaging of exactly this version. A listed patch
# that is missing from the series, or one that does not apply, stops the build:
# a Qt without its fixes must not be cached under their name.
debian=$(ls "$quelle"/qt6-base_*.debian.tar.* | sed -n 1p)
tar -xf "$debian" -C "$work" debian/patches
for p in $(grep -io '^cve-[^[:space:]]*' "$work/debian/patches/series"); do
  [[ " ${CVE_PATCHES[*]} " == *" $p "* ]] || {
    echo "windows-qt: Debians Reihe hat die Sicherheitskorrektur $p, die in CVE_PATCHES fehlt; bitte ergänzen" >&2
    exit 1
  }
done
for p in "${CVE_PATCHES[@]}"; do
  grep -qx "$p" "$work/debian/patches/series" || {
    echo "windows-qt: $p fehlt in Debians Reihe von qt6-base $host_version" >&2
    exit 1
  }
  echo "windows-qt: Debians $p wird angewandt" >&2
  patch -d "$work/src" -p1 --forward --batch -s <"$work/debian/patches/$p" >>"$log" 2>&1 || {
    echo "windows-qt: $p lässt sich nicht anwenden (Protokoll: $log)" >&2
    exit 1
  }
done

echo "windows-qt: Konfigurieren" >&2
cmake -G Ninja -S "$work/src" -B "$work/build" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$work/install" \
  "${QT_OPTIONS[@]}" >>"$log" 2>&1 || {
  tail -n 40 "$log" >&2
  exit 1
}

# Ninja's "[step/total]" lines become a progress line every 5 %.
progress() {
  local line n total pct next=0
  while IFS= read -r line; do
    [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]] || continue
    n=${BASH_REMATCH[1]}
    total=${BASH_REMATCH[2]}
    pct=$((100 * n / total))
    if [ "$pct" -ge "$next" ]; then
      echo "windows-qt: $pct % ($n von $total Schritten, $((($(date +%s) - start) / 60)) min)" >&2
      next=$((pct - pct % 5 + 5))
    fi
  done
}
jobs=${DOSALIX_JOBS:-$(nproc)}
echo "windows-qt: Übersetzen mit $jobs Aufträgen" >&2
if ! cmake --build "$work/build" --parallel "$jobs" 2>&1 | tee -a "$log" | progress; then
  echo "windows-qt: der Bau ist fehlgeschlagen; aus $log:" >&2
  grep -B2 -A20 -m3 -E 'FAILED|error:' "$log" | tail -n 60 >&2
  exit 1
fi
cmake --install "$work/build" >>"$log" 2>&1

mv "$work/install" "$dest"
cp "$log" "$dest/build.log"
echo "$hash $(date -u +%FT%TZ) $((($(date +%s) - start) / 60)) min" >"$dest/$marker"
rm -rf "$work"
echo "windows-qt: fertig in $((($(date +%s) - start) / 60)) Minuten" >&2
echo "$dest"
