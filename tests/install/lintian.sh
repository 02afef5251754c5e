#!/usr/bin/env bash
# The Debian package as Debian's own packages are checked: lintian with every
# tag it knows (-EvI --pedantic), failing on any remark the package does not
# override with its reason (data/lintian-overrides, installed in the package)
# and on an override that no longer matches. Its packaged program has the
# protections of Debian's programs (haertung.sh), and its changelog is this
# version's.
#
#   lintian.sh CPACK BUILD-DIR
source "$(dirname "$0")/../../scripts/lib/fehler.sh"
cpack=$1 build=$2
. "$build/namen.sh"

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
fail() {
  echo "FEHLER: $*" >&2
  exit 1
}

"$cpack" --config "$build/CPackConfig.cmake" -B "$arbeit/paket" >"$arbeit/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$arbeit/cpack.log")"
deb=$(find "$arbeit/paket" -maxdepth 1 -name 'dosalix_*.deb')
[ -f "$deb" ] || fail "kein dosalix_*.deb gebaut"

# lintian's own settings (~/.config/lintian, /etc/lintianrc) stay out; every
# tag fails, the overridden ones and the unused overrides included.
if ! bericht=$(lintian --no-cfg --ignore-lintian-env -EvI --pedantic --fail-on error,warning,info,pedantic,experimental \
  "$deb" 2>&1); then
  fail "lintian:
$bericht"
fi

dpkg-deb -x "$deb" "$arbeit/root"
bash "$(dirname "$0")/haertung.sh" "$arbeit/root/usr/bin/dosalix"

gunzip -c "$arbeit/root/usr/share/doc/dosalix/changelog.gz" >"$arbeit/changelog"
version=$(dpkg-parsechangelog -l "$arbeit/changelog" -S Version)
[ "$version" = "$dosalix_version" ] ||
  fail "changelog.gz beginnt mit Version $version, das Paket ist $dosalix_version"
