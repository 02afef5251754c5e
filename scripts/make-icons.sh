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
#   windows/dosalix.ico             the Windows program's icon, 16 to 256 px
#   windows/{willkommen,kopf}.bmp   the installer's wizard pictures
#
# data/CMakeLists.txt installs them into the hicolor theme under the
# program's id.
source "$(dirname "$0")/lib/fehler.sh"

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

# The Windows program's icon (Explorer, Start menu, taskbar, title bar, lists)
# in the sizes Windows picks from at 100 to 200 % display scaling: the same
# pictures in one .ico, compiled into dosalix.exe and shown on setup and
# uninstaller. The sizes Linux's icon theme does not need are made here only,
# from the largest.
for groesse in 16 20 24 40; do
  convert "$out/256x256.png" -filter Lanczos -resize ${groesse}x${groesse} -strip \
    "PNG32:$tmp/${groesse}x${groesse}.png"
done
convert "$tmp/16x16.png" "$tmp/20x20.png" "$tmp/24x24.png" "$out/32x32.png" "$tmp/40x40.png" \
  "$out/48x48.png" "$out/64x64.png" "$out/256x256.png" windows/dosalix.ico

# The installer's wizard pictures in the program's design, the logo on the
# windows' white ground, as the 24-bit BMPs NSIS takes:
#   windows/willkommen.bmp  164 x 314, left on the welcome and finish pages:
#                           the logo above the Korvex 3 it is made for
#   windows/kopf.bmp        150 x 57, right in the other pages' white header
convert -size 164x314 xc:white \
  \( "$out/256x256.png" -filter Lanczos -resize 120x120 \) -geometry +22+36 -composite \
  \( resources/korvex-399x280@2x.png -filter Lanczos -resize 164x \) -gravity south -geometry +0+24 -composite \
  -alpha off -type TrueColor -strip BMP3:windows/willkommen.bmp
convert -size 150x57 xc:white \
  \( "$out/256x256.png" -filter Lanczos -resize 49x49 \) -gravity east -geometry +6+0 -composite \
  -alpha off -type TrueColor -strip BMP3:windows/kopf.bmp
