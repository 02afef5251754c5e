#!/usr/bin/env bash
# Runs a program with the system's Tahoma hidden: a fontconfig configuration of
# its own takes the system's configuration and rejects every face of Debian's
# wine fonts, so neither fontconfig nor Qt sees them. Needs no privileges and
# works in containers and chroots, where a mount namespace may not be had.
source "$(dirname "$0")/../../scripts/lib/fehler.sh"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat >"$dir/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <cachedir>$dir/cache</cachedir>
  <selectfont><rejectfont><glob>/usr/share/wine/fonts/*</glob></rejectfont></selectfont>
</fontconfig>
CONF
export FONTCONFIG_FILE=$dir/fonts.conf
# The hiding must hold before the program is judged by it.
if grep -q '/usr/share/wine/fonts/' <<<"$(fc-list : file)"; then
  echo "die Schriften von Wine sind nicht verborgen" >&2
  exit 1
fi
"$@"
