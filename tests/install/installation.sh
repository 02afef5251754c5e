#!/usr/bin/env bash
# Installs the build into a scratch root and checks the desktop integration
# with the validators distributions use: the launcher entry with
# desktop-file-validate (desktop-file-utils), the AppStream metainfo and the
# installed tree with appstreamcli (appstream), the icons by their sizes.
#
#   installation.sh CMAKE BUILD-DIR
source "$(dirname "$0")/../../scripts/lib/fehler.sh"
cmake=$1 build=$2
. "$build/namen.sh"
id=$dosalix_id

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fehler=0
fail() {
  echo "FEHLER: $*" >&2
  fehler=1
}

DESTDIR=$root "$cmake" --install "$build" --prefix /usr >/dev/null
share=$root/usr/share
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml

[ -x "$root/usr/bin/dosalix" ] || fail "usr/bin/dosalix fehlt"
[ -f "$desktop" ] || fail "$id.desktop fehlt"
[ -f "$metainfo" ] || fail "$id.metainfo.xml fehlt"

# Each icon in its size's folder, and of that size.
for groesse in 32 48 64 128 256; do
  icon=$share/icons/hicolor/${groesse}x${groesse}/apps/$id.png
  grep -q "^PNG image data, $groesse x $groesse," <<<"$(file -b "$icon")" ||
    fail "Symbol ${groesse}x${groesse}: $(file -b "$icon")"
done

# The validators: any remark counts. The id's top-level domain is the
# reserved "example", which AppStream does not know; that one remark is
# expected and lowered to a pedantic hint.
if ! bericht=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$bericht" ]; then
  fail "desktop-file-validate: $bericht"
fi
ausnahme=--override=cid-maybe-not-rdns=pedantic
# The metainfo names the maker twice, for the AppStream of either release:
# Debian 13's (1.x) reads only <developer>, Debian 12's (0.16) only
# <developer_name>, and each validator remarks on the tag the other one reads
# (deprecated; unknown). Both must name the maker; each validator checks the
# metainfo (this scratch copy) without the tag its AppStream does not read.
grep -q "^  <developer_name>$dosalix_hersteller</developer_name>$" "$metainfo" ||
  fail "metainfo: <developer_name> nennt nicht $dosalix_hersteller"
grep -q "<developer id=\"[a-z.]*\"> *<name>$dosalix_hersteller</name> *</developer>" \
  <<<"$(tr -d '\n' <"$metainfo")" || fail "metainfo: <developer> nennt nicht $dosalix_hersteller"
if dpkg --compare-versions "$(dpkg-query -W -f='${Version}' appstream)" ge 1.0; then
  sed -i '/^  <developer_name>/d' "$metainfo"
else
  sed -i '/^  <developer id=/,/^  <\/developer>$/d' "$metainfo"
fi
appstreamcli validate --no-net --strict "$ausnahme" "$metainfo" >/dev/null ||
  fail "appstreamcli validate: $(appstreamcli validate --no-net --strict "$ausnahme" "$metainfo")"
# The installed tree: metainfo, launcher entry and icon found together.
appstreamcli validate-tree --no-net --strict "$ausnahme" "$root" >/dev/null ||
  fail "appstreamcli validate-tree: $(appstreamcli validate-tree --no-net --strict "$ausnahme" "$root")"

# The entry starts the installed program and names the installed icon.
eintrag() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(eintrag Exec)" = dosalix ] || fail "Exec=$(eintrag Exec)"
[ "$(eintrag Icon)" = "$id" ] || fail "Icon=$(eintrag Icon)"
[ "$(eintrag Categories)" = "Utility;Calculator;" ] || fail "Categories=$(eintrag Categories)"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "metainfo: launchable ist nicht $id.desktop"
# The metainfo's releases are the changelog's, newest first, the build's
# version among them.
grep -q "<release version=\"$dosalix_version\" " "$metainfo" ||
  fail "metainfo: kein Release $dosalix_version"
aus_changelog=$(sed -n 's/^## \[\([0-9.]*\)\] - \([0-9-]*\)$/\1 \2/p' "$(dirname "$0")/../../CHANGELOG.md")
im_metainfo=$(sed -n 's|.*<release version="\([^"]*\)" date="\([^"]*\)"/>.*|\1 \2|p' "$metainfo")
[ -n "$aus_changelog" ] && [ "$aus_changelog" = "$im_metainfo" ] ||
  fail "metainfo: Releases »$im_metainfo«, CHANGELOG.md sagt »$aus_changelog«"

exit $fehler
