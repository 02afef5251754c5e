#!/usr/bin/env bash
# Installs the Debian packages Dosalix needs, listed here by purpose; only
# missing packages are installed. Runs as root, or as a user who may use sudo.
#
#   deps.sh [programm] [tests] [windows]
#
#   programm  building and running Dosalix (scripts/run.sh; the default), and
#             the de_DE.UTF-8 and en_US.UTF-8 locales
#   tests     what the tests, benchmarks, fuzzer and package checks need
#             besides; scripts/test.sh asks for all three lists
#   windows   the Windows build, its installer and its tests under Wine
#             (scripts/windows.sh, scripts/windows-qt.sh), and the same
#             locales: Wine runs with German regional settings
source "$(dirname "$0")/lib/fehler.sh"

PROGRAMM_PACKAGES=(
  # build
  cmake g++ make qt6-base-dev libgl-dev
  # the package's copyright file, made from the list of what ships
  # (lizenzen/liste.py)
  python3
  # asking CUPS whether the default printer accepts jobs (the header; the
  # library is opened on the first print)
  libcups2-dev
  # Qt's German texts, installed beside the program (the face is a file of the
  # sources); a fallback sans face
  qt6-translations-l10n fonts-dejavu-core fontconfig
  # German and English regional settings
  locales
  # opening the maker's web pages from the program (xdg-open)
  xdg-utils
  # started without a display: a virtual X server, and finding the window for
  # the screenshot (xwininfo)
  xvfb xauth x11-utils
)

TEST_PACKAGES=(
  # the program's face made anew from Debian's Tahoma-compatible face and
  # compared with the file of the sources (tools/familienname.py, fontTools)
  fonts-wine python3-fonttools
  # desktops in the tests: a dark colour scheme through the qt6ct theme; a
  # screen reader's view through AT-SPI (session bus, accessibility bus)
  qt6ct dbus at-spi2-core python3-pyatspi
  # a native Wayland desktop in the tests: headless weston, Qt's Wayland platform
  weston qt6-wayland
  # real printing in the tests: CUPS with the PDF printer, PDF to PNG
  cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils
  # fuzzing and sanitizers (the runtimes of Debian's default clang, whatever
  # its version: 14 on Debian 12, 19 on Debian 13)
  clang libclang-rt-dev
  # benchmarks: peak memory of a run (GNU time)
  time
  # desktop integration checks, and the Debian package (cpack runs
  # dpkg-shlibdeps, which needs file)
  desktop-file-utils appstream dpkg-dev file
  # the Debian package checked as Debian's are: lintian, and hardening-check
  # (devscripts) for the protections of the program
  lintian devscripts
  # the check that no built file is tracked, and the commit's time for the
  # builds (scripts/lib/quellzeit.sh)
  git
  # the SBOMs validated against the CycloneDX schema; what differs between two
  # builds of the same commit (scripts/pruefe-reproduzierbar.sh)
  python3-jsonschema diffoscope-minimal
  # the Windows SBOM's test names the MinGW runtime by the versions of its
  # Debian packages (scripts/sbom.py)
  gcc-mingw-w64-x86-64-posix-runtime mingw-w64-x86-64-dev
)

WINDOWS_PACKAGES=(
  # MinGW-w64 cross compilers with the posix thread model (the one Qt needs)
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
  # building Qt for Windows from Debian's source (with Debian's CVE fixes
  # patched in) with the host's Qt tools
  cmake ninja-build perl xz-utils patch qt6-base-dev ca-certificates
  # installer, Windows Installer package (made with wixl, read back in the
  # installer test with msiinfo) and portable archive (read back by the
  # licence test with unzip); wixl run at the commit's time, for the same
  # bytes from the same commit (faketime)
  nsis wixl msitools zip unzip faketime
  # finishing the Windows Installer package and reading it back in the tests
  # (windows/msi-nachbessern.py, tests/windows/paket.py, with Debian's
  # Python): the files' version resources, the package's raw streams
  python3-pefile python3-olefile
  # signing with the maker's certificate (scripts/signiere.sh); the tests
  # sign with a throwaway certificate made by openssl
  osslsigncode openssl
  # Qt's German texts beside the program; the face's original and its
  # licence for the program folder and the source archive; the test that
  # makes the face anew (fontTools); the licences of the MinGW runtime
  # (the copyright files of gcc-mingw-w64-base and mingw-w64-x86-64-dev, which
  # the compilers bring)
  qt6-translations-l10n fonts-wine python3-fonttools
  # running and testing the Windows build: Wine on a virtual display with a
  # window manager; printing through Wine's spooler to the CUPS PDF printer
  wine wine64 xvfb xauth x11-utils xdotool openbox
  cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils
  # Wine with German regional settings, as on a workshop PC
  locales
)

[ $# -gt 0 ] || set -- programm
PACKAGES=()
gebietsschema=
for liste in "$@"; do
  case $liste in
  programm) PACKAGES+=("${PROGRAMM_PACKAGES[@]}"); gebietsschema=1 ;;
  tests) PACKAGES+=("${TEST_PACKAGES[@]}") ;;
  windows) PACKAGES+=("${WINDOWS_PACKAGES[@]}"); gebietsschema=1 ;;
  *)
    echo "Aufruf: deps.sh [programm] [tests] [windows]" >&2
    exit 2
    ;;
  esac
done

# A package on two lists is looked at once.
missing=()
declare -A gesehen=()
for p in "${PACKAGES[@]}"; do
  [ -z "${gesehen[$p]:-}" ] || continue
  gesehen[$p]=1
  grep -q 'install ok installed' <<<"$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" || missing+=("$p")
done

# As a normal user, what needs root goes through sudo, with the system
# folders on the path (Debian's user PATH has no /usr/sbin, where locale-gen is).
als_root=(env PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
  DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || {
    echo "deps.sh: als root ausführen, oder sudo installieren und einrichten" >&2
    exit 1
  }
  als_root=(sudo "${als_root[@]}")
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Pakete: ${#missing[@]} fehlen, werden installiert (auf einem neuen Rechner einige Minuten):"
  echo "  ${missing[*]}"
  "${als_root[@]}" apt-get update -qq
  # apt's own progress is for terminals; here a line for each fifth of the
  # packages (with their dependencies) downloaded, unpacked and set up.
  # apt-utils is not needed for that, so debconf's note that it is missing is
  # left out.
  if ! "${als_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" 2>&1 |
    awk '
      function schritt(art, n) {
        if (gesamt && int(5 * n / gesamt) > stand[art]) {
          stand[art] = int(5 * n / gesamt)
          printf "  %s: %d von %d\n", art, n, gesamt; fflush()
        }
      }
      / newly installed, / { gesamt = $3 + 0; printf "  %d Pakete mit Abhängigkeiten\n", gesamt; fflush() }
      /^Get:/ { schritt("heruntergeladen", ++geladen) }
      /^Unpacking / { schritt("entpackt", ++entpackt) }
      /^Setting up / { schritt("eingerichtet", ++eingerichtet) }
      /^(E|W): / || /^dpkg: error/ || /^Errors were encountered/ { print; fflush() }'; then
    echo "deps.sh: apt-get install ist fehlgeschlagen" >&2
    exit 1
  fi
else
  echo "Pakete: alle vorhanden"
fi

# Qt for Windows is Qt 6.8, whose windows platform plugin (its UI Automation
# for screen readers) needs MinGW-w64's headers and libraries of version 12 or
# newer. Debian 12 has 10; Debian 13's are architecture-independent packages
# that Debian 12's cross compiler takes as they are, so there they are
# installed from Debian 13. (With version 12 the runtime also brings the stack
# protector's functions, which before came from GCC's libssp.)
if [[ " $* " == *" windows "* ]] &&
  dpkg --compare-versions "$(dpkg-query -W -f='${Version}' mingw-w64-x86-64-dev)" lt 12; then
  echo "Pakete: MinGW-w64 12 (Kopfdateien und Laufzeit) aus Debian 13 wird installiert"
  "${als_root[@]}" bash -c '
    source "$1/lib/fehler.sh"; source "$1/lib/debian-quelle.sh"
    ordner=${DOSALIX_WINQT_CACHE:-/var/cache/dosalix}/mingw-w64-trixie
    rm -rf "$ordner"
    debian_hole_pakete trixie "$ordner" mingw-w64-common mingw-w64-x86-64-dev &&
      dpkg -i "$ordner"/mingw-w64-common_*.deb "$ordner"/mingw-w64-x86-64-dev_*.deb >/dev/null &&
      rm -rf "$ordner"' - "$(dirname "$0")" || {
    echo "deps.sh: MinGW-w64 aus Debian 13 ließ sich nicht installieren" >&2
    exit 1
  }
fi

[ -n "$gebietsschema" ] || exit 0

# The regional settings Dosalix is made for (under Wine too), and English for
# comparison.
need_locale=
for l in de_DE.utf8 en_US.utf8; do grep -qx "$l" <<<"$(locale -a 2>/dev/null)" || need_locale=1; done
if [ -n "$need_locale" ]; then
  echo "Regionaleinstellungen: de_DE.UTF-8 und en_US.UTF-8 werden erzeugt"
  for l in "de_DE.UTF-8 UTF-8" "en_US.UTF-8 UTF-8"; do
    grep -qx "$l" /etc/locale.gen 2>/dev/null ||
      echo "$l" | "${als_root[@]}" tee -a /etc/locale.gen >/dev/null
  done
  "${als_root[@]}" locale-gen >/dev/null
  for l in de_DE.utf8 en_US.utf8; do
    grep -qx "$l" <<<"$(locale -a 2>/dev/null)" || { echo "deps.sh: $l fehlt nach locale-gen" >&2; exit 1; }
  done
fi
