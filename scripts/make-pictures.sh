#!/usr/bin/env bash
# Draws the program's pictures with ImageMagick (Debian: imagemagick) and
# writes them to resources/, then makes the desktop icons from the emblem
# (scripts/make-icons.sh). The pictures are committed; run this only to
# change them.
#
# Each picture is drawn large once and stored as PNG (Qt reads PNG without an
# image plugin) at every size a window shows it, named by that size, and at
# twice that size for screens at 200 % ("@2x"): the program decodes small
# files and scales nothing at 100 % and 200 %. The main window's pictures are
# PPM instead (binary, 8 bits a channel, also read without a plugin): they are
# read at every start, and plain pixels cost a tenth of reading a PNG. The
# sizes are the layout tables' (twips / 15); tst_erscheinungsbild checks that
# they match.
#
#   resources/logo-WxH.png        round company emblem on white: 75 x 75 (main
#                                 window, .ppm), 73 x 73 (imprint), 139 x 121 (device info)
#   resources/korvex-WxH.png      illustration of the wall-mounted mixing device:
#                                 80 x 63 (main window, .ppm), 399 x 280 (device info)
#   resources/impressum.png       heading of the imprint window, 294 x 50, transparent ground
#   resources/icon.png            window icon, 32 x 32, 256-colour palette
source "$(dirname "$0")/lib/fehler.sh"

cd "$(dirname "$0")/.."
# The maker's short name, as its marks carry it in capitals (CMakeLists.txt).
marke=$(sed -n 's/^set(DOSALIX_HERSTELLER_KURZ \(.*\))$/\1/p' CMakeLists.txt)
[ -n "$marke" ] || { echo "make-pictures: DOSALIX_HERSTELLER_KURZ fehlt in CMakeLists.txt" >&2; exit 1; }
marke=${marke^^}
out=resources
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A drawing at the sizes a window shows it, and at twice each size. The main
# window's pictures (marked with a leading "+") are stored as PPM: they are
# read at every start, and plain pixels need no unpacking.
#   speichere BILD NAME [+]GROESSE...
speichere() {
  local bild=$1 name=$2 groesse b h f stamm ziel
  shift 2
  for groesse in "$@"; do
    b=${groesse#+}
    h=${b#*x}
    b=${b%x*}
    for f in 1 2; do
      stamm=$out/$name-${b}x${h}$([ $f = 2 ] && echo @2x)
      if [ "${groesse#+}" != "$groesse" ]; then
        ziel=(-alpha off -depth 8 "PPM:$stamm.ppm")
      else
        ziel=(-define png:exclude-chunks=date,time -define png:compression-level=9 "PNG24:$stamm.png")
      fi
      convert "$bild" -filter Lanczos -resize "$((b * f))x$((h * f))!" -strip "${ziel[@]}"
    done
  done
}

command -v convert >/dev/null || { echo "ImageMagick fehlt (apt-get install imagemagick)" >&2; exit 1; }

dejavu=/usr/share/fonts/truetype/dejavu
fett=$dejavu/DejaVuSans-Bold.ttf
fettschmal=$dejavu/DejaVuSansCondensed-Bold.ttf
normal=$dejavu/DejaVuSans.ttf
for f in "$fett" "$fettschmal" "$normal"; do
  [ -f "$f" ] || { echo "Schrift fehlt: $f (apt-get install fonts-dejavu-core)" >&2; exit 1; }
done

gruen='#2f9a3c'
blau='#15609e'
dunkelblau='#0d3f6e'

# ---------------------------------------------------------------------------
# Text along a circle: every letter is drawn, turned to the tangent and put on
# the circle around the centre of a square canvas. oben: letters read left to
# right along the top; unten: along the bottom, upright.
#   bogentext CANVAS TEXT RADIUS PUNKT SCHRIFT FARBE oben|unten SPERRUNG
bogentext() {
  local canvas=$1 text=$2 radius=$3 punkt=$4 schrift=$5 farbe=$6 lage=$7 sperrung=$8
  local -a breiten=()
  local gesamt=0 i n=${#text} b
  for ((i = 0; i < n; i++)); do
    local c=${text:i:1}
    if [ "$c" = " " ]; then
      b=$((punkt / 3))
    else
      b=$(convert -font "$schrift" -pointsize "$punkt" label:"$c" -format %w info:)
    fi
    breiten+=("$b")
    gesamt=$((gesamt + b + sperrung))
  done
  gesamt=$((gesamt - sperrung))
  # arc length -> angle in degrees
  local pos=0 args=()
  for ((i = 0; i < n; i++)); do
    local c=${text:i:1} w=${breiten[i]}
    if [ "$c" != " " ]; then
      local mitte winkel x y drehung
      mitte=$(awk -v p="$pos" -v w="$w" -v g="$gesamt" 'BEGIN{print p + w/2 - g/2}')
      winkel=$(awk -v m="$mitte" -v r="$radius" 'BEGIN{print m / r * 180 / 3.14159265}')
      if [ "$lage" = oben ]; then
        x=$(awk -v a="$winkel" -v r="$radius" 'BEGIN{printf "%+d", r*sin(a*3.14159265/180)}')
        y=$(awk -v a="$winkel" -v r="$radius" 'BEGIN{printf "%+d", -r*cos(a*3.14159265/180)}')
        drehung=$winkel
      else
        x=$(awk -v a="$winkel" -v r="$radius" 'BEGIN{printf "%+d", r*sin(a*3.14159265/180)}')
        y=$(awk -v a="$winkel" -v r="$radius" 'BEGIN{printf "%+d", r*cos(a*3.14159265/180)}')
        drehung=$(awk -v a="$winkel" 'BEGIN{print -a}')
      fi
      convert -background none -fill "$farbe" -font "$schrift" -pointsize "$punkt" \
        label:"$c" -trim +repage -background none -rotate "$drehung" "$tmp/buchstabe.png"
      convert "$canvas" "$tmp/buchstabe.png" -gravity center -geometry "${x}${y}" \
        -composite "$canvas"
    fi
    pos=$((pos + w + sperrung))
  done
}

# ---------------------------------------------------------------------------
# Logo: drawn four times larger and scaled down for smooth edges.
S=1100
M=550
logo=$tmp/logo.png

# Ring in a green-to-blue gradient.
convert -size $((S * 2))x$((S * 2)) gradient:"$gruen"-"$blau" -rotate -35 -gravity center \
  -crop ${S}x${S}+0+0 +repage "$tmp/verlauf.png"
convert -size ${S}x${S} xc:black -fill white -draw "circle $M,$M $M,6" "$tmp/ringmaske.png"
convert "$tmp/verlauf.png" "$tmp/ringmaske.png" -alpha off -compose copy_opacity -composite \
  "$tmp/ring.png"
convert -size ${S}x${S} xc:white "$tmp/ring.png" -compose over -composite \
  -fill white -draw "circle $M,$M $M,$((M - 382))" \
  -fill none -stroke "$blau" -strokewidth 10 -draw "circle $M,$M $M,$((M - 360))" \
  "$logo"

# Name along the top, trade along the bottom, two dots between them.
bogentext "$logo" "$marke" 458 118 "$fett" white oben 18
bogentext "$logo" "KÜHLSCHMIERTECHNIK" 462 62 "$fettschmal" white unten 6
convert "$logo" -fill white \
  -draw "circle $((M - 462)),$M $((M - 462 + 16)),$M" \
  -draw "circle $((M + 462)),$M $((M + 462 + 16)),$M" "$logo"

# A drop in blue with a highlight in front of a green wave of lubricant.
tropfen="M $M,245 C $((M + 30)),330 $((M + 195)),480 $((M + 195)),620 \
 C $((M + 195)),735 $((M + 108)),815 $M,815 C $((M - 108)),815 $((M - 195)),735 $((M - 195)),620 \
 C $((M - 195)),480 $((M - 30)),330 $M,245 Z"
convert -size ${S}x${S} gradient:'#4aa3e0'-"$dunkelblau" "$tmp/tropfenverlauf.png"
convert -size ${S}x${S} xc:black -fill white -draw "path '$tropfen'" "$tmp/tropfenmaske.png"
convert "$tmp/tropfenverlauf.png" "$tmp/tropfenmaske.png" -alpha off \
  -compose copy_opacity -composite "$tmp/tropfen.png"
# wave: a green band through the lower part of the inner circle
convert -size ${S}x${S} xc:none -fill "$gruen" -stroke none \
  -draw "path 'M 170,$((M + 230)) C 330,$((M + 150)) 450,$((M + 310)) $M,$((M + 250)) \
         C 650,$((M + 190)) 770,$((M + 330)) 930,$((M + 230)) L 930,$((M + 420)) L 170,$((M + 420)) Z'" \
  "$tmp/welle.png"
convert -size ${S}x${S} xc:black -fill white -draw "circle $M,$M $M,$((M - 372))" "$tmp/innen.png"
convert "$tmp/welle.png" -alpha extract "$tmp/wellealpha.png"
convert "$tmp/wellealpha.png" "$tmp/innen.png" -compose multiply -composite "$tmp/wellemaske.png"
convert -size ${S}x${S} xc:"$gruen" "$tmp/wellemaske.png" -alpha off -compose copy_opacity \
  -composite "$tmp/welle.png"
convert "$logo" "$tmp/welle.png" -compose over -composite \
  -fill white -stroke none \
  -draw "path 'M 200,$((M + 262)) C 340,$((M + 190)) 450,$((M + 340)) $M,$((M + 282)) \
         C 650,$((M + 222)) 760,$((M + 360)) 900,$((M + 262)) L 900,$((M + 280)) \
         C 760,$((M + 380)) 650,$((M + 242)) $M,$((M + 302)) C 450,$((M + 360)) 340,$((M + 210)) 200,$((M + 282)) Z'" \
  "$logo"
# the drop in front of the wave, with a highlight
convert "$logo" "$tmp/tropfen.png" -compose over -composite \
  -fill 'rgba(255,255,255,0.55)' -stroke none \
  -draw "path 'M $((M - 120)),600 C $((M - 120)),520 $((M - 70)),450 $((M - 20)),395 \
         C $((M - 60)),470 $((M - 85)),540 $((M - 80)),610 Z'" \
  "$logo"
# a white V in the drop
convert "$logo" -fill white -font "$fett" -pointsize 190 -gravity center \
  -annotate +0+110 'V' "$logo"

speichere "$logo" logo +75x75 73x73 139x121

# Icon: the emblem at 32 x 32 on a transparent ground, 256-colour palette.
convert "$logo" \( -size ${S}x${S} xc:black -fill white -draw "circle $M,$M $M,2" \) \
  -alpha off -compose copy_opacity -composite -filter Lanczos -resize 32x32 \
  -channel A -threshold 45% +channel -strip -colors 255 PNG8:"$out/icon.png"

# ---------------------------------------------------------------------------
# Device illustration: the mixing device on the wall, water inlet from the
# left, mixture hose to a hand valve on the right, the concentrate canister
# on the floor below.
W=1588
# Note: ImageMagick 6.9 closes the last subpath of a stroked path; the open
# hoses below end in an empty subpath ("M x,y Z") to stay open.
H=1048
bild=$tmp/korvex.png

# Fills a shape (ImageMagick draw primitive) with a linear gradient on CANVAS.
#   verlauf CANVAS "DRAW" FARBE_OBEN FARBE_UNTEN [DREHUNG]
verlauf() {
  local canvas=$1 form=$2 oben=$3 unten=$4 drehung=${5:-0}
  convert -size ${W}x${H} xc:black -fill white -stroke none -draw "$form" "$tmp/maske.png"
  convert -size $((W * 2))x$((H * 2)) gradient:"$oben"-"$unten" -rotate "$drehung" \
    -gravity center -crop ${W}x${H}+0+0 +repage "$tmp/fuellung.png"
  convert "$tmp/fuellung.png" "$tmp/maske.png" -alpha off -compose copy_opacity -composite \
    "$tmp/form.png"
  convert "$canvas" "$tmp/form.png" -compose over -composite "$canvas"
}

# A soft shadow of a shape.
schatten() {
  local canvas=$1 form=$2 weich=$3 staerke=$4
  convert -size ${W}x${H} xc:none -fill "rgba(40,50,60,$staerke)" -stroke none -draw "$form" \
    -channel A -blur 0x"$weich" +channel "$tmp/schatten.png"
  convert "$canvas" "$tmp/schatten.png" -compose over -composite "$canvas"
}

convert -size ${W}x${H} xc:white "$bild"

# Floor shadow under the canister, wall shadow behind the housing.
schatten "$bild" "ellipse 805,1000 250,26 0,360" 14 0.35
schatten "$bild" "roundrectangle 545,135 1105,790 40,40" 22 0.35

# Water supply: a pipe down the wall with a ball valve, then a blue hose.
verlauf "$bild" "rectangle 186,0 222,560" '#d9dde2' '#7d8690' 90
convert "$bild" -fill none -stroke '#6b737c' -strokewidth 2 -draw "line 186,0 186,560" \
  -draw "line 222,0 222,560" "$bild"
verlauf "$bild" "roundrectangle 170,300 238,380 10,10" '#e4b96a' '#9a6a1c' 90
convert "$bild" -fill '#c62828' -stroke '#7f1818' -strokewidth 2 \
  -draw "roundrectangle 100,318 190,338 8,8" -fill '#e0e0e0' -stroke '#6b737c' \
  -draw "circle 204,340 204,352" "$bild"
verlauf "$bild" "roundrectangle 180,540 228,590 8,8" '#d9dde2' '#7d8690' 90
convert "$bild" -fill none -stroke '#0d47a1' -strokewidth 30 -draw "stroke-linecap round path 'M 204,585 C 204,680 330,690 420,660 C 470,643 500,630 520,630 M 520,630 Z'" \
  -stroke '#2f7fd6' -strokewidth 16 \
  -draw "stroke-linecap round path 'M 204,585 C 204,680 330,690 420,660 C 470,643 500,630 520,630 M 520,630 Z'" \
  -stroke 'rgba(255,255,255,0.55)' -strokewidth 4 \
  -draw "path 'M 198,600 C 204,668 330,676 418,648 C 466,632 496,620 516,620'" "$bild"

# hook on the wall for the valve
convert "$bild" -fill none -stroke '#6b737c' -strokewidth 8 -draw "stroke-linecap round path 'M 1300,470 L 1300,585 C 1300,610 1330,610 1330,585 M 1330,585 Z'" \
  -fill '#9aa3ab' -stroke '#6b737c' -strokewidth 2 -draw "circle 1300,466 1300,478" "$bild"

# Mixture hose from the right side down to a hand valve on a hook.
convert "$bild" -fill none -stroke '#263238' -strokewidth 28 -draw "stroke-linecap round path 'M 1080,660 C 1190,660 1230,560 1300,560 C 1380,560 1380,700 1360,820 M 1360,820 Z'" \
  -stroke '#546e7a' -strokewidth 14 \
  -draw "stroke-linecap round path 'M 1080,660 C 1190,660 1230,560 1300,560 C 1380,560 1380,700 1360,820 M 1360,820 Z'" \
  -stroke 'rgba(255,255,255,0.45)' -strokewidth 3 \
  -draw "stroke-linecap round path 'M 1080,652 C 1186,650 1226,552 1300,550 C 1370,550 1372,690 1352,820 M 1352,820 Z'" "$bild"
verlauf "$bild" "roundrectangle 1330,810 1392,900 12,12" '#f5f5f5' '#8d959e' 90
convert "$bild" -fill '#2e7d32' -stroke '#1b4d1e' -strokewidth 2 \
  -draw "roundrectangle 1388,832 1460,852 8,8" \
  -fill '#b0b8c0' -stroke '#6b737c' -draw "rectangle 1350,900 1372,950" \
  -fill '#8d959e' -draw "polygon 1348,950 1374,950 1368,968 1354,968" "$bild"
# Housing: a light metal case with a blue head band.
verlauf "$bild" "roundrectangle 520,110 1080,770 38,38" '#fbfcfd' '#c3cbd3' 0
convert "$bild" -fill none -stroke '#7d8892' -strokewidth 3 \
  -draw "roundrectangle 520,110 1080,770 38,38" "$bild"
verlauf "$bild" "path 'M 558,110 L 1042,110 Q 1080,110 1080,148 L 1080,220 L 520,220 L 520,148 Q 520,110 558,110 Z'" \
  '#2a7cc4' "$dunkelblau" 0
convert "$bild" -fill none -stroke '#7d8892' -strokewidth 3 \
  -draw "roundrectangle 520,110 1080,770 38,38" \
  -fill 'rgba(255,255,255,0.18)' -stroke none -draw "rectangle 524,114 1076,150" "$bild"
# emblem and name in the head band
convert "$logo" -filter Lanczos -resize 76x76 \( -size 76x76 xc:black -fill white -draw "circle 38,38 38,1" \) \
  -alpha off -compose copy_opacity -composite "$tmp/emblem.png"
convert "$bild" "$tmp/emblem.png" -geometry +548+127 -compose over -composite \
  -font "$fett" -pointsize 44 -fill white -stroke none -annotate +642+181 "$marke" \
  -font "$normal" -pointsize 20 -fill '#cfe3f5' -annotate +646+206 'Kühlschmiertechnik' \
  -font "$fett" -pointsize 32 -fill white -gravity northeast -annotate +536+150 'KORVEX 3' -gravity northwest \
  "$bild"

# Display with a frame, showing the concentration and the refill amount.
verlauf "$bild" "roundrectangle 586,258 1014,452 18,18" '#3c4650' '#1c2228' 0
verlauf "$bild" "roundrectangle 606,276 994,434 8,8" '#c8e0b4' '#93b97e' 0
convert "$bild" -fill '#23361a' -stroke none \
  -font "$dejavu/DejaVuSansMono-Bold.ttf" -pointsize 82 -annotate +640+380 '3,5 %' \
  -font "$dejavu/DejaVuSansMono.ttf" -pointsize 22 -annotate +628+306 'KONZENTRATION' \
  -annotate +872+306 'SOLL' \
  -pointsize 26 -annotate +870+420 '120 l' \
  -fill 'rgba(255,255,255,0.25)' -draw "polygon 606,276 994,276 994,300 606,330" "$bild"

# Keys: start, stop, two arrows, set.
tasten() {
  local x=$1 farbe=$2 rand=$3 zeichen=$4
  verlauf "$bild" "circle $x,516 $x,484" "$farbe" "$rand" 0
  convert "$bild" -fill none -stroke '#59636c' -strokewidth 2 -draw "circle $x,516 $x,484" \
    -fill white -stroke none -font "$fett" -pointsize 26 -gravity northwest \
    -annotate +$((x - 9))+498 "$zeichen" "$bild"
}
tasten 630 '#66bb6a' '#2e7d32' 'I'
tasten 715 '#ef5350' '#b71c1c' 'O'
tasten 815 '#eceff1' '#90a4ae' ''
tasten 900 '#eceff1' '#90a4ae' ''
tasten 985 '#42a5f5' '#1565c0' ''
convert "$bild" -fill '#37474f' -stroke none \
  -draw "polygon 803,524 827,524 815,504" -draw "polygon 888,508 912,508 900,528" \
  -fill white -draw "circle 985,516 985,506" \
  -font "$normal" -pointsize 15 -fill '#59636c' \
  -annotate +606+566 'START' -annotate +695+566 'STOP' -annotate +800+566 'MENGE' -annotate +968+566 'OK' \
  "$bild"

# Manifold behind a window: water meter, mixing valve, check valve.
verlauf "$bild" "roundrectangle 560,590 1040,740 16,16" '#e9edf1' '#b6c0ca' 0
convert "$bild" -fill none -stroke '#8d98a3' -strokewidth 2 \
  -draw "roundrectangle 560,590 1040,740 16,16" "$bild"
verlauf "$bild" "rectangle 520,618 1080,646" '#f2f4f6' '#8a949e' 0
verlauf "$bild" "circle 680,632 680,590" '#fafafa' '#9ea7b0' 0
convert "$bild" -fill '#ffffff' -stroke '#6b737c' -strokewidth 3 -draw "circle 680,632 680,600" \
  -stroke '#c62828' -strokewidth 3 -draw "line 680,632 700,610" \
  -fill '#37474f' -stroke none -draw "circle 680,632 680,626" "$bild"
verlauf "$bild" "roundrectangle 800,598 880,690 10,10" '#ffd54f' '#c79100' 0
convert "$bild" -fill none -stroke '#8a6400' -strokewidth 2 -draw "roundrectangle 800,598 880,690 10,10" \
  -fill '#37474f' -stroke none -draw "rectangle 834,690 846,730" "$bild"
verlauf "$bild" "roundrectangle 940,610 1000,654 8,8" '#cfd8dc' '#78909c' 0
convert "$bild" -fill 'rgba(255,255,255,0.35)' -stroke none \
  -draw "polygon 566,596 700,596 620,734 566,734" "$bild"

# Screws in the corners of the case.
for p in "548,244" "1052,244" "548,744" "1052,744"; do
  x=${p%,*}
  y=${p#*,}
  verlauf "$bild" "circle $x,$y $x,$((y - 8))" '#f5f5f5' '#7d8892' 0
done

# Concentrate canister on the floor with its suction hose.
convert "$bild" -fill none -stroke 'rgba(120,140,150,0.55)' -strokewidth 18 -draw "stroke-linecap round path 'M 760,770 C 760,820 730,830 730,868 M 730,868 Z'" \
  -stroke 'rgba(230,240,245,0.9)' -strokewidth 8 \
  -draw "stroke-linecap round path 'M 760,770 C 760,820 730,830 730,868 M 730,868 Z'" "$bild"
verlauf "$bild" "path 'M 640,880 L 960,880 Q 978,880 978,898 L 978,990 Q 978,1008 960,1008 L 640,1008 Q 622,1008 622,990 L 622,898 Q 622,880 640,880 Z'" \
  '#3b8ed8' '#0f4d8a' 0
convert "$bild" -fill none -stroke '#0b3a68' -strokewidth 2 \
  -draw "path 'M 640,880 L 960,880 Q 978,880 978,898 L 978,990 Q 978,1008 960,1008 L 640,1008 Q 622,1008 622,990 L 622,898 Q 622,880 640,880 Z'" \
  -fill none -stroke '#0f4d8a' -strokewidth 18 -draw "stroke-linecap round path 'M 820,884 L 836,836 L 930,836 L 946,884 M 946,884 Z'" \
  -fill '#0f4d8a' -stroke '#0b3a68' -strokewidth 2 -draw "roundrectangle 706,858 754,884 6,6" \
  -fill white -stroke '#90a4ae' -strokewidth 1 -draw "roundrectangle 660,912 900,986 6,6" \
  -fill '#0f4d8a' -stroke none -font "$fett" -pointsize 22 -annotate +674+944 'KSS-Konzentrat' \
  -font "$normal" -pointsize 17 -fill '#455a64' -annotate +674+972 "$marke  ·  20 l" \
  -fill 'rgba(255,255,255,0.22)' -draw "rectangle 630,892 650,998" "$bild"

# Caption lines at the bottom left, like in a brochure.
convert "$bild" -fill '#2e7d32' -font "$fett" -pointsize 34 -annotate +60+940 'Korvex 3' \
  -fill '#546e7a' -font "$normal" -pointsize 20 -annotate +60+972 'Mischgerät für' \
  -annotate +60+998 'Kühlschmierstoffe' "$bild"

speichere "$bild" korvex +80x63 399x280

# ---------------------------------------------------------------------------
# Imprint heading, 294 x 50: the word large in a light grey outline, over it
# the word in dark grey, a small letter-spaced word at the right and a grey
# rule below. Drawn on white and made transparent; the window behind it is
# white, so the smoothed edges fit. The window shows it at its own size, so it
# is drawn twice: at 294 x 50 and, for screens at 200 %, at 588 x 100
# (impressum@2x.png, which the program picks there).
tahoma=/usr/share/wine/fonts/tahoma.ttf
tahomafett=/usr/share/wine/fonts/tahomabd.ttf
[ -f "$tahoma" ] || tahoma=$normal
[ -f "$tahomafett" ] || tahomafett=$fett
#   impressum FAKTOR DATEI
impressum() {
  local f=$1
  m() { awk -v a="$1" -v f="$f" 'BEGIN { print a * f }'; }
  convert -size "$(m 294)x$(m 50)" xc:white \
    -font "$tahomafett" -pointsize "$(m 37)" -fill none -stroke '#c4c4c4' -strokewidth "$(m 1.2)" \
    -annotate "+$(m 2)+$(m 38)" 'Impressum' \
    -stroke none -fill '#505050' -font "$tahomafett" -pointsize "$(m 20)" \
    -annotate "+$(m 12)+$(m 37)" 'Impressum' \
    -fill '#8c8c8c' -font "$tahoma" -pointsize "$(m 8)" -kerning "$(m 2.6)" -gravity southeast \
    -annotate "+$(m 4)+$(m 8)" 'IMPRESSUM' -gravity northwest \
    -fill '#9a9a9a' -draw "rectangle 0,$(m 46) $((294 * f - 1)),$((48 * f - 1))" \
    -fuzz 3% -transparent white -strip -define png:exclude-chunks=date,time "PNG32:$2"
}
impressum 1 "$out/impressum.png"
impressum 2 "$out/impressum@2x.png"

# ---------------------------------------------------------------------------
# The desktop icons, from the emblem drawn large.
bash scripts/make-icons.sh "$logo"
