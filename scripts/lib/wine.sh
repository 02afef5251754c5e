# shellcheck shell=bash
# The Wine set-up of every Windows script and test, sourced after
# lib/fehler.sh:
#
#   source "$(dirname "$0")/lib/wine.sh"
#   trap wine_beenden EXIT
#   wine_einrichten PREFIX [--neu] [--dpi N] [--ohne-drucker] [--ohne-anzeige]
#                          [--sprache-der-umgebung]
#
# wine_einrichten makes a prefix as a user's Wine has it, unless one made with
# the same settings is there (--neu: always a new one): Wine's own fonts in
# the prefix, German regional settings, the display scaling in dots per inch
# (LogPixels; 96 = 100 %, the default, 144 = 150 %), the printers of the CUPS
# server the caller names (CUPS_SERVER: the tests' own) behind Windows'
# spooler, and on the caller's X display (a private one, scripts/mit-xvfb.sh)
# openbox as the window manager: frames, focus and activation as on a desktop. It then starts the prefix's server as a
# persistent one and Wine's helper processes, with no output pipe of the
# caller to hold open (CTest's would keep a test running until its timeout).
#   --ohne-drucker  Wine never sees the print server: nothing prints on paper
#                   and no program waits on a printer.
#   --ohne-anzeige  no X display: the programs draw offscreen.
#   --sprache-der-umgebung
#                   Wine takes its regional settings from the caller's
#                   environment, not German: for tests that choose a locale
#                   for each program (LC_ALL=en_US.UTF-8). A prefix made with
#                   German settings keeps its German number format in the
#                   registry whatever locale a later program starts with.
# wine_beenden ends the prefix's server (and with it every Windows process of
# the prefix) and openbox.
#
# wine_pfad QT sets WINEPATH: Qt's DLLs and MinGW's, as a program built
# against QT finds them on Windows beside itself.

# Wine prints its own diagnostics and would offer to download Mono and Gecko
# when a prefix is made; neither is wanted here. Nor its menu builder, which
# writes a prefix's file types and Start-menu entries into the user's desktop
# menu, in ~/.local and ~/.config: the tests leave the user's home alone.
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# The Unix folders of the DLLs a program cross-built against the Qt for
# Windows in $1 needs: Qt's and MinGW's C++ runtime and threads.
wine_dll_ordner() {
  local mingw=x86_64-w64-mingw32-g++-posix dll
  echo "$1/bin"
  for dll in libstdc++-6.dll libwinpthread-1.dll; do
    dirname "$("$mingw" -print-file-name="$dll")"
  done
}

wine_pfad() {
  local liste ordner pfad=
  liste=$(wine_dll_ordner "$1")
  while IFS= read -r ordner; do
    pfad+="${pfad:+;}Z:${ordner//\//\\}"
  done <<<"$liste"
  export WINEPATH=$pfad
}

wine_openbox=
wine_beenden() {
  if [ -n "${WINEPREFIX:-}" ]; then timeout 30 wineserver -k 2>/dev/null || true; fi
  if [ -n "$wine_openbox" ]; then
    kill "$wine_openbox" 2>/dev/null || true
    wine_openbox=
  fi
}

wine_einrichten() {
  local neu=0 dpi=96 drucker=1 anzeige=1 deutsch=1
  # Wine takes only an absolute prefix.
  WINEPREFIX=$(realpath -m "$1")
  export WINEPREFIX
  shift
  while [ $# -gt 0 ]; do
    case $1 in
      --neu) neu=1 ;;
      --dpi) dpi=$2; shift ;;
      --ohne-drucker) drucker=0 ;;
      --ohne-anzeige) anzeige=0 ;;
      --sprache-der-umgebung) deutsch=0 ;;
      *) echo "wine_einrichten: unbekannte Option $1" >&2; return 2 ;;
    esac
    shift
  done
  # A German workshop PC: Wine takes its regional settings and language from
  # LC_MESSAGES. Only from that: the scripts' own tools (awk, sort, printf)
  # keep writing and reading numbers with a decimal point.
  if [ $deutsch = 1 ]; then
    unset LC_ALL
    export LC_MESSAGES=de_DE.UTF-8
  fi
  # Wine hands the CUPS server's printers to Windows' spooler and keeps them
  # in the prefix: a prefix is made with or without them.
  if [ $drucker = 0 ]; then export CUPS_SERVER=/nonexistent/cups.sock; fi
  if [ $anzeige = 1 ]; then
    [ -n "${DISPLAY:-}" ] || { echo "wine_einrichten: keine X-Anzeige (scripts/mit-xvfb.sh)" >&2; return 1; }
  else
    unset DISPLAY WAYLAND_DISPLAY
  fi

  # The prefix's server may still run from an earlier program, on another
  # display.
  wine_beenden
  local marke=$WINEPREFIX/.dosalix-einrichtung einrichtung="dpi=$dpi drucker=$drucker deutsch=$deutsch"
  if [ $neu = 1 ] || [ "$(cat "$marke" 2>/dev/null)" != "$einrichtung" ]; then
    rm -rf "$WINEPREFIX"
  fi
  mkdir -p "$WINEPREFIX"
  wineserver -p >/dev/null 2>&1
  if [ ! -f "$marke" ]; then
    timeout 300 wineboot --init >/dev/null 2>&1
    # Wine looks for its fonts in the prefix; without them it draws the
    # title bars' buttons as letters.
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
      >/dev/null 2>&1
    echo "$einrichtung" >"$marke"
  fi

  if [ $anzeige = 1 ]; then
    openbox --sm-disable >/dev/null 2>&1 &
    wine_openbox=$!
    # openbox manages the screen once it has announced itself on the root
    # window (grep reads to the end, see lib/fehler.sh).
    local _
    for _ in $(seq 300); do
      grep -q 'window id' <<<"$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" && break
      sleep 0.1
    done
    grep -q 'window id' <<<"$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" ||
      { echo "wine_einrichten: openbox läuft nicht" >&2; return 1; }
  fi
  timeout 120 wine cmd /c exit >/dev/null 2>&1
}
