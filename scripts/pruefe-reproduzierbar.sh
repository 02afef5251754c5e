#!/usr/bin/env bash
# Checks that the commit checked out here builds the same bytes twice: runs
# scripts/release.sh two times, each from its own fresh clone in a folder of
# another name and depth, the second with another umask and time zone and
# later, and compares their SHA256SUMS. Where files differ, diffoscope
# (Debian: diffoscope-minimal) shows how, and the check fails.
#
#   pruefe-reproduzierbar.sh [--linux] [ORDNER]
#
# --linux compares only the Debian package, its SBOM and the source archive
# (a few minutes); without it every package, with
# the Windows build twice. The two releases are kept in ORDNER (default: a
# scratch folder, removed at the end), as erster/ and zweiter/ (with the
# marks release.sh gives an unsigned release's folder: erster-UNSIGNIERT/).
source "$(dirname "$0")/lib/fehler.sh"
cd "$(dirname "$0")/.."
root=$PWD

optionen=()
ordner=
for a in "$@"; do
  case $a in
  --linux) optionen+=(--linux) ;;
  -*) echo "Aufruf: pruefe-reproduzierbar.sh [--linux] [ORDNER]" >&2; exit 2 ;;
  *) ordner=$a ;;
  esac
done
if [ -z "$ordner" ]; then
  ordner=$(mktemp -d "${TMPDIR:-/tmp}/dosalix-gleich.XXXXXX")
  trap 'rm -rf "$ordner"' EXIT
fi
case $ordner in /*) ;; *) ordner=$root/$ordner ;; esac
rm -rf "$ordner"/erster* "$ordner"/zweiter* "$ordner/tmp"
mkdir -p "$ordner"
start=$(date +%s)
# Both build this commit, even when another is made meanwhile.
DOSALIX_RELEASE_COMMIT=$(git rev-parse HEAD)
export DOSALIX_RELEASE_COMMIT

# The first build as it comes; the second in a deeper scratch folder, with a
# umask that leaves group and others nothing and a time zone far from UTC.
(umask 022 && TZ=UTC bash scripts/release.sh "$ordner/erster" "${optionen[@]}") >"$ordner/erster.log" 2>&1 ||
  { tail -n 30 "$ordner/erster.log" >&2; exit 1; }
mkdir -p "$ordner/tmp/ein/tieferer/ordner"
(umask 077 && TZ=Pacific/Chatham LANG=de_DE.UTF-8 TMPDIR=$ordner/tmp/ein/tieferer/ordner \
  bash scripts/release.sh "$ordner/zweiter" "${optionen[@]}") >"$ordner/zweiter.log" 2>&1 ||
  { tail -n 30 "$ordner/zweiter.log" >&2; exit 1; }

# An unsigned release's folder says so in its name (release.sh: erster-UNSIGNIERT).
erster=$(find "$ordner" -maxdepth 1 -type d -name 'erster*' -print -quit)
zweiter=$(find "$ordner" -maxdepth 1 -type d -name 'zweiter*' -print -quit)
if cmp -s "$erster/SHA256SUMS" "$zweiter/SHA256SUMS"; then
  echo "reproduzierbar: zweimal dieselben Bytes ($(($(date +%s) - start)) s):"
  cat "$erster/SHA256SUMS"
  exit 0
fi
echo "reproduzierbar: NEIN, die Builds unterscheiden sich:" >&2
diff "$erster/SHA256SUMS" "$zweiter/SHA256SUMS" >&2 || true
while read -r _ datei; do
  cmp -s "$erster/$datei" "$zweiter/$datei" && continue
  if command -v diffoscope >/dev/null; then
    diffoscope --text - "$erster/$datei" "$zweiter/$datei" | head -n 60 >&2 || true
  fi
done <"$erster/SHA256SUMS"
exit 1
