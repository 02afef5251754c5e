#!/usr/bin/env bash
# Runs a test program under the qt6ct platform theme with its "darker" colour
# scheme, from a configuration in a scratch XDG_CONFIG_HOME.
source "$(dirname "$0")/../../scripts/lib/fehler.sh"
schema=/usr/share/qt6ct/colors/darker.conf
[ -f "$schema" ] || { echo "qt6ct fehlt: $schema" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/qt6ct"
cat > "$tmp/qt6ct/qt6ct.conf" <<KONF
[Appearance]
color_scheme_path=$schema
custom_palette=true
style=Fusion
KONF
XDG_CONFIG_HOME=$tmp QT_QPA_PLATFORMTHEME=qt6ct "$@"
