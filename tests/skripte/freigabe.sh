#!/usr/bin/env bash
# A release checks itself before it builds anything: scripts/release.sh
# refuses a version that CHANGELOG.md and SECURITY.md do not describe, naming
# which, and marks an unsigned release in its output and folder name. Run on
# a scratch repository with this checkout's release script and stand-ins for
# the version, the two pages and the build (a deps.sh that only says it ran).
# And this checkout's own version is one its pages describe.
#
#   freigabe.sh
source "$(dirname "$0")/../../scripts/lib/fehler.sh"
wurzel=$(cd "$(dirname "$0")/../.." && pwd)
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
fehler=0
fail() {
  echo "FEHLER: $*" >&2
  fehler=1
}

version=$(sed -n 's/^project([^ ]* VERSION \([0-9.]*\).*/\1/p' "$wurzel/CMakeLists.txt")
python3 "$wurzel/scripts/pruefe-freigabe.py" "$version" "$wurzel/CHANGELOG.md" "$wurzel/SECURITY.md" ||
  fail "die Version $version von CMakeLists.txt steht nicht in CHANGELOG.md und SECURITY.md"

changelog() { printf '# Changelog\n\n%s\n\nText.\n\n## [2013.1] - 2013-06-01\n\nThe first release.\n' "$1"; }
security() {
  printf '# Security policy\n\n## Supported versions\n\n| Version | Fixes |\n|---|---|\n%s\n| 2013.1 | yes |\n\n## Other\n\n| 2013.2 | yes |\n' "$1"
}

# name # changelog's section # security's row # exit code # words the output
# must carry ; words it must not
faelle=(
  "beide fehlen### [2013.0] - 2013-01-01##1#CHANGELOG.md;SECURITY.md;2013.2#Abhängigkeiten"
  "nur Changelog### [2013.2] - 2013-09-01##1#SECURITY.md: keine Zeile für 2013.2#CHANGELOG.md:;Abhängigkeiten"
  "ohne Datum### [2013.2] - Unreleased#| 2013.2 (current) | yes |#1#CHANGELOG.md: der Abschnitt#SECURITY.md:;Abhängigkeiten"
  "keine Fixes### [2013.2] - 2013-09-01#| 2013.2 | no |#1#SECURITY.md: die Zeile von 2013.2 sagt \"no\"#Abhängigkeiten"
  "beschrieben### [2013.2] - 2013-09-01#| 2013.2 (the current version) | yes |#3#UNSIGNIERT;aus-UNSIGNIERT;Abhängigkeiten#nicht beschrieben"
)
for fall in "${faelle[@]}"; do
  IFS='#' read -r name abschnitt zeile code muss darf_nicht <<<"${fall//## /§§ }"
  abschnitt=${abschnitt//§§/##}
  repo=$arbeit/$name
  mkdir -p "$repo/scripts/lib"
  cp "$wurzel/scripts/release.sh" "$wurzel/scripts/pruefe-freigabe.py" "$repo/scripts/"
  cp "$wurzel/scripts/lib/fehler.sh" "$repo/scripts/lib/"
  printf 'echo "Abhängigkeiten: gebaut würde jetzt"\nexit 3\n' >"$repo/scripts/deps.sh"
  printf 'project(Dosalix VERSION 2013.2 LANGUAGES CXX)\n' >"$repo/CMakeLists.txt"
  changelog "$abschnitt" >"$repo/CHANGELOG.md"
  security "$zeile" >"$repo/SECURITY.md"
  git -C "$repo" init -q
  git -C "$repo" add -A
  git -C "$repo" -c user.name=Test -c user.email=test@velmar.example commit -qm Stand
  status=0
  ausgabe=$(cd "$repo" && env -u DOSALIX_SIGNATUR -u DOSALIX_RELEASE_COMMIT \
    bash scripts/release.sh "$arbeit/aus" 2>&1) || status=$?
  [ "$status" = "$code" ] || fail "$name: Exit-Code $status statt $code: $ausgabe"
  IFS=';' read -ra woerter <<<"$muss"
  for wort in "${woerter[@]}"; do
    grep -qF -- "$wort" <<<"$ausgabe" || fail "$name: die Ausgabe sagt nicht \"$wort\": $ausgabe"
  done
  IFS=';' read -ra woerter <<<"$darf_nicht"
  for wort in "${woerter[@]}"; do
    ! grep -qF -- "$wort" <<<"$ausgabe" || fail "$name: die Ausgabe sagt \"$wort\": $ausgabe"
  done
  rm -rf "$arbeit/aus" "$arbeit/aus-UNSIGNIERT"
done
exit $fehler
