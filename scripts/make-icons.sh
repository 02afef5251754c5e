#!/usr/bin/env bash
# Makes the desktop icons in data/icons/ from the program's pictures with
# ImageMagick (Debian: imagemagick). The icons are committed, so building and
# installing need no ImageMagick; scripts/make-pictures.sh runs this with the
# emblem it draws, when the pictures change.
#
#   make-icons.sh EMBLEM     a square picture of the round logo on white, at
#                            least 256 x 256
#
#   data/icons/32x32.png            the window icon, resources/icon.png, as it is
#   data/icons/{48,64,128,256}...   the round logo cut out round on a
#                                   transparent ground
#
# data/CMakeLists.txt installs them into the hicolor theme under the
# program's id.
set -euo pipefail

[ $# -eq 1 ] || { echo "Aufruf: make-icons.sh EMBLEM.png" >&2; exit 2; }
emblem=$(realpath "$1")
cd "$(dirname "$0")/.."
out=data/icons
mkdir -p "$out"

command -v convert >/dev/null || { echo "ImageMagick fehlt (apt-get install imagemagick)" >&2; exit 1; }

cp resources/icon.png "$out/32x32.png"

# The logo is a round emblem on white: draw it four times larger, cut it out
# with a circle that keeps the outer ring whole, and scale it down smoothly.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
S=1100
M=$((S / 2))
convert "$emblem" -filter Lanczos -resize ${S}x${S}! "$tmp/logo.png"
convert -size ${S}x${S} xc:black -fill white -draw "circle $M,$M $M,2" "$tmp/maske.png"
convert "$tmp/logo.png" "$tmp/maske.png" -alpha off -compose copy_opacity -composite \
  "$tmp/rund.png"

for groesse in 48 64 128 256; do
  convert "$tmp/rund.png" -filter Lanczos -resize ${groesse}x${groesse} -strip \
    -define png:exclude-chunks=date,time "PNG32:$out/${groesse}x${groesse}.png"
done

# The Windows program's icon (Explorer, Start menu, taskbar): the same pictures
# in one .ico, compiled into dosalix.exe.
convert "$out/32x32.png" "$out/48x48.png" "$out/256x256.png" windows/dosalix.ico
