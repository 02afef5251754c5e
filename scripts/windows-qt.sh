#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (MinGW-w64) once per machine, from the qt6-base
# source of Debian 13 ("trixie") with the upstream fixes Debian applies to it,
# into a cache folder outside the clone, so that fresh clones (CI) reuse it:
#   ${DOSALIX_WINQT_CACHE:-/var/cache/dosalix}/qt<Debian's version>-mingw64-<hash>
# Debian 13's Qt is 6.8, Qt's long-term series, to which Debian keeps adding
# security fixes; Debian 12's 6.4 gets none any more. The newest version of the
# source in Debian 13 (with its updates and security suites) is asked for on
# every run, so a Debian update reaches the next build by itself; the hash
# covers the configure options, the patches, the toolchain file and the
# compiler, so a changed recipe builds a new Qt beside the old one.
# The build tools of the same Qt (moc, rcc, uic ...) are built from the same
# source first, for the build machine, and cached beside it.
# Does nothing when that folder is complete. Progress goes to stderr; the last
# line on stdout is the folder.
#   --quelle FOLDER   writes Qt's source exactly as built into FOLDER
#   --paketquelle     prints the folder of Debian's source package
#   --patches         prints the patches of Debian's series it applies
#   --ordner          prints the folder the Qt is (or would be) built into
# About 45 minutes on two cores and 2 GB of temporary disk; 80 MB remain, and
# Debian's source of that Qt (47 MB) beside it.
source "$(dirname "$0")/lib/fehler.sh"
source "$(dirname "$0")/lib/debian-quelle.sh"
cd "$(dirname "$0")/.."
root=$PWD

toolchain=$root/cmake/mingw-w64.cmake
cache=${DOSALIX_WINQT_CACHE:-/var/cache/dosalix}
marker=.dosalix-complete
QT_RELEASE=trixie
mkdir -p "$cache"

# Debian's newest qt6-base of that release. Without an answer from the mirror
# the newest source fetched before serves, with a warning.
if ! debian_version=$(debian_neueste qt6-base "$QT_RELEASE" 2>/dev/null); then
  debian_version=$(find "$cache" -maxdepth 2 -path "$cache/qt6-base*-quelle/$marker" |
    sed "s|^$cache/qt6-base||; s|-quelle/$marker\$||" | sort -V | tail -n 1)
  [ -n "$debian_version" ] || {
    echo "windows-qt: Debians Spiegel antwortet nicht, und keine Quelle von Qt liegt bereit" >&2
    exit 1
  }
  echo "windows-qt: WARNUNG: Debians Spiegel antwortet nicht; Qt $debian_version wie zuletzt" >&2
fi
qt_version=${debian_version%%+*}
quelle=$(debian_quelle qt6-base "$debian_version" "$QT_RELEASE")

if [ "${1:-}" = --paketquelle ]; then
  echo "$quelle"
  exit 0
fi

# Only what a Widgets + PrintSupport + Test program needs. Qt's bundled third-
# party libraries throughout: the MinGW sysroot may hold stray ones (NSIS brings
# a zlib) that must not end up as dependencies. Direct2D stays on: without it
# Qt leaves DirectWrite out of the windows platform plugin and print support.
QT_OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON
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
  # system model and the undo stack stay: Qt's common and Vista styles do not
  # compile without the first, and Qt Widgets' compatibility headers for the
  # classes that moved to Qt Gui need the last two.)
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
  # Qt switches on every protection the compiler accepts; stack clash
  # protection stays off: Windows probes large stack frames page by page
  # anyway (___chkstk_ms), and Debian 12's MinGW GCC 12 stops with an internal
  # error on it.
  -DFEATURE_stack_clash_protection=OFF
)

# The build tools, for this machine: Qt Core and the tools alone.
HOST_OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF -DFEATURE_gui=OFF -DFEATURE_widgets=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_testlib=OFF -DFEATURE_dbus=OFF
  -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF
  -DFEATURE_glib=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no
)

# The fixes Qt's makers published and Debian took into this version: every
# patch of Debian's series under a "# fixed in <Qt version>" heading, the
# security fixes (named after their CVE) among them (lib/debian-quelle.sh).
# Debian's own patches for its build and its architectures stay out. The same
# fixes as the Linux program gets from Debian's Qt.
debian=$(ls "$quelle"/qt6-base_*.debian.tar.* | sed -n 1p)
mapfile -t PATCHES < <(tar -xOf "$debian" debian/patches/series | debian_korrekturen)
[ ${#PATCHES[@]} -gt 0 ] || {
  echo "windows-qt: Debians Reihe von qt6-base $debian_version nennt keine Korrektur von Qt" >&2
  exit 1
}
# Dosalix's own changes, after Debian's: windows/qt/*.patch, each with its
# reason in its header.
mapfile -t EIGENE < <(cd "$root/windows/qt" && ls -1 -- *.patch | LC_ALL=C sort)

if [ "${1:-}" = --patches ]; then
  printf '%s\n' "${PATCHES[@]}"
  exit 0
fi

compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null || true)
mingw_dev=$(dpkg-query -W -f='${Version}' mingw-w64-x86-64-dev 2>/dev/null || true)
host_compiler=$(g++ -dumpfullversion 2>/dev/null || true)
host_hash=$( { echo "$debian_version $host_compiler"; printf '%s\n' "${HOST_OPTIONS[@]}" "${PATCHES[@]}"; } |
  sha256sum | cut -c1-10)
host_dest=$cache/qt$debian_version-host-$host_hash
hash=$( { echo "$debian_version $compiler $mingw_dev $host_hash"; printf '%s\n' "${QT_OPTIONS[@]}" "${PATCHES[@]}"
  cat "$toolchain" "${EIGENE[@]/#/$root/windows/qt/}"; } | sha256sum | cut -c1-10)
dest=$cache/qt$debian_version-mingw64-$hash
if [ "${1:-}" = --ordner ]; then
  echo "$dest"
  exit 0
fi

# --quelle FOLDER: writes Qt's source exactly as it is built here into FOLDER:
# Debian's original tarball and packaging, the patches applied and their
# series (Debian's in patches/series, then Dosalix's own in
# patches/series-dosalix), the configure options, this script and the
# toolchain file.
if [ "${1:-}" = --quelle ]; then
  ziel=$2
  mkdir -p "$ziel/patches"
  cp "$quelle"/qt6-base_*.orig.tar.* "$debian" "$quelle"/qt6-base_*.dsc "$ziel/"
  tar -xf "$debian" -C "$ziel/patches" --strip-components=2 \
    "${PATCHES[@]/#/debian/patches/}"
  printf '%s\n' "${PATCHES[@]}" >"$ziel/patches/series"
  cp "${EIGENE[@]/#/$root/windows/qt/}" "$ziel/patches/"
  printf '%s\n' "${EIGENE[@]}" >"$ziel/patches/series-dosalix"
  printf '%s\n' "-DCMAKE_TOOLCHAIN_FILE=mingw-w64.cmake" "${QT_OPTIONS[@]}" >"$ziel/configure-optionen.txt"
  printf '%s\n' "${HOST_OPTIONS[@]}" >"$ziel/configure-optionen-werkzeuge.txt"
  cp "$root/scripts/windows-qt.sh" "$root/scripts/lib/debian-quelle.sh" "$toolchain" "$ziel/"
  exit 0
fi

if [ -f "$dest/$marker" ]; then
  echo "$dest"
  exit 0
fi

bash scripts/deps.sh windows >&2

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
echo "windows-qt: Qt $debian_version für Windows wird nach $dest gebaut (Protokoll: $log)" >&2

orig=$(ls "$quelle"/qt6-base_"$qt_version"*.orig.tar.* | sed -n 1p)
echo "windows-qt: $(basename "$orig") wird entpackt" >&2
mkdir -p "$work/src"
tar -xf "$orig" -C "$work/src" --strip-components=1

# A patch that does not apply stops the build: a Qt without its fixes must not
# be cached under their name.
tar -xf "$debian" -C "$work" debian/patches
for p in "${PATCHES[@]/#/$work/debian/patches/}" "${EIGENE[@]/#/$root/windows/qt/}"; do
  echo "windows-qt: $(basename "$p") wird angewandt" >&2
  patch -d "$work/src" -p1 --forward --batch -s <"$p" >>"$log" 2>&1 || {
    echo "windows-qt: $(basename "$p") lässt sich nicht anwenden (Protokoll: $log)" >&2
    exit 1
  }
done

# Ninja's "[step/total]" lines become a progress line every 5 %.
progress() {
  local line n total pct next=0
  while IFS= read -r line; do
    [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]] || continue
    n=${BASH_REMATCH[1]}
    total=${BASH_REMATCH[2]}
    pct=$((100 * n / total))
    if [ "$pct" -ge "$next" ]; then
      echo "windows-qt: $1 $pct % ($n von $total Schritten, $((($(date +%s) - start) / 60)) min)" >&2
      next=$((pct - pct % 5 + 5))
    fi
  done
}
jobs=${DOSALIX_JOBS:-$(nproc)}

# Configures, builds and installs the unpacked source: NAME (for the progress
# lines) BUILD-FOLDER INSTALL-FOLDER LOG CMAKE-OPTIONS...
baue() {
  local name=$1 bau=$2 ziel=$3 protokoll=$4
  shift 4
  cmake -G Ninja -S "$work/src" -B "$bau" -DCMAKE_INSTALL_PREFIX="$ziel" "$@" >>"$protokoll" 2>&1 || {
    tail -n 40 "$protokoll" >&2
    exit 1
  }
  echo "windows-qt: $name: Übersetzen mit $jobs Aufträgen" >&2
  if ! cmake --build "$bau" --parallel "$jobs" 2>&1 | tee -a "$protokoll" | progress "$name"; then
    echo "windows-qt: der Bau ($name) ist fehlgeschlagen; aus $protokoll:" >&2
    grep -B2 -A20 -m3 -E 'FAILED|error:' "$protokoll" | tail -n 60 >&2
    exit 1
  fi
  cmake --install "$bau" >>"$protokoll" 2>&1
}

if [ ! -f "$host_dest/$marker" ]; then
  # A log of its own: the Windows Qt's log tells what went into its DLLs
  # (lizenzen/qt-hinweise.py reads it).
  host_log=$work/werkzeuge.log
  echo "windows-qt: Qts Werkzeuge für diesen Rechner (Protokoll: $host_log)" >&2
  rm -rf "$host_dest"
  baue Werkzeuge "$work/host" "$work/host-install" "$host_log" "${HOST_OPTIONS[@]}"
  mv "$work/host-install" "$host_dest"
  cp "$host_log" "$host_dest/build.log"
  echo "$host_hash $(date -u +%FT%TZ)" >"$host_dest/$marker"
  rm -rf "$work/host"
fi

baue Windows "$work/build" "$work/install" "$log" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  "${QT_OPTIONS[@]}" -DQT_HOST_PATH="$host_dest" -DQT_HOST_PATH_CMAKE_DIR="$host_dest/lib/cmake"

mv "$work/install" "$dest"
cp "$log" "$dest/build.log"
echo "$hash $(date -u +%FT%TZ) $((($(date +%s) - start) / 60)) min" >"$dest/$marker"
rm -rf "$work"
echo "windows-qt: fertig in $((($(date +%s) - start) / 60)) Minuten" >&2
echo "$dest"
