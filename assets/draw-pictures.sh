#!/usr/bin/env bash
# Draws the pictures of Varlo Settings and Information into this folder:
#   title.bmp       512x512 title picture (splash window, main window header)
#   locomotive.jpg  436x99 locomotive that slides along the white band
#   photograph.jpg  800x600 drawn "photograph" of the engine awaiting restoration
#   varlo.ico       32x32, 256-colour application icon
# Everything is drawn from ImageMagick primitives; nothing is read from outside
# except the fonts.
# Needs: imagemagick (version 6, /usr/bin/convert) and fonts-liberation.
# Run it again after changing a drawing; the output is the same on every run.
set -euo pipefail

CONVERT=${CONVERT:-/usr/bin/convert}
FONTS=${FONTS:-/usr/share/fonts/truetype/liberation}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

SERIF_BOLD=$FONTS/LiberationSerif-Bold.ttf
SANS_BOLD=$FONTS/LiberationSans-Bold.ttf
for f in "$SERIF_BOLD" "$SANS_BOLD"; do
  [[ -r $f ]] || { echo "missing font $f (install fonts-liberation)" >&2; exit 1; }
done

# wheel CX CY R COLOUR TYRE
# Tyre, rim, ten spokes and a hub. The spokes leave gaps so the background
# shows through, which keeps the wheels readable in the silhouette too.
wheel() {
  local cx=$1 cy=$2 r=$3 c=$4 tyre=$5 a sw=1.1
  (( r > 12 )) && sw=1.4
  printf "push graphic-context translate %s,%s fill none " "$cx" "$cy"
  printf "stroke '%s' stroke-width 2 circle 0,0 %s,0 " "$tyre" "$(( r - 1 ))"
  printf "stroke '%s' stroke-width 2 circle 0,0 %s,0 " "$c" "$(( r - 3 ))"
  printf "stroke-width %s " "$sw"
  for a in 0 36 72 108 144; do
    printf "push graphic-context rotate %s line %s,0 %s,0 pop graphic-context " "$a" "-$(( r - 3 ))" "$(( r - 3 ))"
  done
  printf "fill '%s' stroke none circle 0,0 %s,0 pop graphic-context " "$c" "$(( r / 4 + 1 ))"
}

# locomotive BODY HIGHLIGHT DARK TRIM WHEEL WINDOW BEAM COAL
# A narrow-gauge 2-6-0 with tender, facing right, in a 436x99 box with the rail
# top at y=94. Each picture places it with translate/scale in its own -draw and
# chooses the colours: fresh paint, a sunset silhouette, or weathered.
locomotive() {
  local body=$1 hi=$2 dark=$3 trim=$4 whl=$5 win=$6 beam=$7 coal=$8
  # tender, then the footplate everything else stands on
  cat <<MVG
stroke none
fill '$dark' rectangle 10,68 120,74
fill '$body' rectangle 12,30 118,69
fill '$coal' polygon 16,30 30,17 100,17 114,30
fill '$hi' rectangle 12,30 118,34
fill '$trim' rectangle 20,44 110,46
fill '$dark' rectangle 116,63 128,67
fill '$dark' rectangle 124,62 424,69
MVG
  # boiler with bands and handrail, domes, whistle, smokebox, balloon stack, lamp
  cat <<MVG
fill '$body' rectangle 190,28 388,62
fill '$hi' rectangle 190,31 388,36
stroke '$trim' stroke-width 3
line 232,28 232,62 line 290,28 290,62 line 348,28 348,62
stroke-width 1.5 line 194,41 382,41
stroke none
fill '$body' roundrectangle 292,13 318,32 8,8
fill '$trim' roundrectangle 296,11 314,17 4,4
fill '$body' roundrectangle 240,19 260,32 6,6
fill '$trim' rectangle 202,16 206,28
fill '$trim' polygon 200,16 208,16 206,12 202,12
fill '$dark' rectangle 386,26 414,62
fill '$dark' polygon 392,27 387,11 381,5 417,5 411,11 406,27
fill '$trim' rectangle 379,2 419,6
fill '$trim' rectangle 404,16 420,26
fill '$win' rectangle 418,18 421,24
MVG
  # cab, buffer beam and pilot
  cat <<MVG
fill '$body' rectangle 126,12 192,66
fill '$hi' rectangle 126,12 130,66
fill '$dark' roundrectangle 118,5 200,12 3,3
fill '$win' rectangle 142,20 176,40
fill '$dark' rectangle 157,20 160,40
fill '$trim' rectangle 146,48 172,56
fill '$beam' rectangle 414,60 428,70
fill '$dark' rectangle 428,62 434,68
fill '$dark' polygon 410,70 428,70 434,92 400,92
stroke '$body' stroke-width 1.5
line 410,74 406,92 line 418,74 416,92 line 426,74 426,92
stroke none
MVG
  # the small wheels sit behind the cylinder, the drivers in front of it
  wheel 38 82 12 "$whl" "$dark"
  wheel 92 82 12 "$whl" "$dark"
  wheel 160 84 10 "$whl" "$dark"
  wheel 378 84 10 "$whl" "$dark"
  cat <<MVG
fill '$dark' rectangle 348,56 390,74
fill '$trim' rectangle 348,56 351,74 fill '$trim' rectangle 387,56 390,74
fill '$dark' rectangle 354,50 386,57
MVG
  wheel 222 78 16 "$whl" "$dark"
  wheel 268 78 16 "$whl" "$dark"
  wheel 314 78 16 "$whl" "$dark"
  # slide bar, crosshead, coupling rod and connecting rod
  cat <<MVG
stroke '$dark' stroke-width 2 line 300,63 348,63
stroke none fill '$dark' rectangle 334,60 346,70
stroke '$trim' stroke-width 4 stroke-linecap round line 222,86 314,86
stroke '$dark' stroke-width 4 line 268,86 340,65
stroke none fill '$trim' circle 222,86 224,86 circle 268,86 270,86 circle 314,86 316,86
MVG
}

# No rail under this one: it moves along the band, and a rail moving with it
# would look wrong. Plain white so it melts into the band.
draw_locomotive() {
  "$CONVERT" -size 436x99 xc:white \
    -draw "$(locomotive '#1f5a3c' '#3d7a57' '#1b1b1b' '#c8a030' '#9b2222' '#d8e8f0' '#b02020' '#2a2a2a')" \
    -strip -type TrueColor -quality 85 "JPEG:$here/locomotive.jpg"
}

# Sunset over the mountains with the engine in silhouette. The window and lamp
# stay lit so the silhouette reads as an engine in steam, not a cut-out.
draw_title() {
  local s='#1c1224'
  "$CONVERT" -size 512x260 gradient:'#131d48'-'#c8607a' -size 512x252 gradient:'#c8607a'-'#ffc06a' -append \
    \( -size 512x512 xc:none -fill '#ffe6a0' -draw "circle 400,340 400,270" -blur 0x20 \) -composite \
    -fill '#fff2c4' -draw "circle 400,340 400,290" \
    -fill '#9a5a86' -draw "polygon 0,372 40,340 85,356 140,310 190,348 240,330 300,362 350,322 420,352 470,318 512,340 512,512 0,512" \
    -fill '#5a3463' -draw "polygon 0,420 60,392 130,408 210,384 300,414 380,396 450,412 512,398 512,512 0,512" \
    \( -size 512x512 xc:none -fill '#4a3858' \
       -draw "ellipse 444,338 10,8 0,360 ellipse 436,322 15,11 0,360 ellipse 420,307 21,14 0,360 ellipse 396,295 27,15 0,360 ellipse 364,287 32,15 0,360 ellipse 326,283 34,14 0,360 ellipse 288,283 30,12 0,360" \
       -blur 0x4 -channel A -evaluate multiply 0.5 +channel \) -composite \
    -draw "translate 27,353 scale 1.05,1.05 $(locomotive "$s" "$s" "$s" "$s" "$s" '#ffcf70' "$s" "$s")" \
    -fill '#22152e' -draw "rectangle 0,452 512,512" \
    -fill "$s" -draw "rectangle 0,452 512,455" \
    -fill '#7a4a60' -draw "rectangle 0,452 512,452" \
    \( -size 512x512 xc:none -font "$SERIF_BOLD" -pointsize 150 -gravity north -fill black -annotate +0+40 'Varlo' -blur 0x6 \) -composite \
    -font "$SERIF_BOLD" -pointsize 150 -gravity north -fill '#fff3d6' -stroke '#4a1f3a' -strokewidth 2 -annotate +0+36 'Varlo' \
    -font "$SANS_BOLD" -pointsize 30 -stroke none -fill '#ffe3b0' -annotate +0+210 'Settings and Information' \
    -alpha off -type TrueColor -compress None "BMP3:$here/title.bmp"
}

# The engine as it stands in the yard before restoration: faded paint, rust,
# weeds round the wheels, the old shed behind it. Finished with grain, a slight
# blur and a vignette so it passes for a photograph.
draw_photograph() {
  local trees="" planks="" sleepers="" weeds="" i x h w lean
  # shapes repeated along the picture follow fixed arithmetic patterns, not
  # random numbers, so every run gives the same picture
  for i in $(seq 0 40); do
    x=$(( i * 20 + (i * 7 % 11) )); h=$(( 26 + (i * 13 % 19) )); w=$(( h / 3 + 3 ))
    trees+="polygon $(( x - w )),330 $x,$(( 330 - h )) $(( x + w )),330 "
  done
  for x in $(seq 44 14 296); do planks+="line $x,214 $x,392 "; done
  for x in $(seq -10 30 810); do sleepers+="rectangle $x,523 $(( x + 16 )),533 "; done
  for i in $(seq 0 160); do
    x=$(( i * 5 + (i * 5 % 7) )); h=$(( 4 + (i * 11 % 17) )); lean=$(( (i * 3 % 9) - 4 ))
    weeds+="line $x,548 $(( x + lean )),$(( 548 - h )) "
  done
  "$CONVERT" -size 800x330 gradient:'#7fa6cf'-'#e4e9ea' \
    \( -size 800x270 gradient:'#8f8768'-'#5f5844' -seed 1 -attenuate 0.6 +noise Gaussian \) -append \
    \( -size 800x600 xc:none -fill 'rgba(255,255,255,0.85)' \
       -draw "ellipse 150,80 90,22 0,360 ellipse 220,70 60,26 0,360 ellipse 90,90 50,14 0,360 ellipse 560,120 110,20 0,360 ellipse 640,105 60,24 0,360 ellipse 700,60 50,12 0,360" \
       -blur 0x8 \) -composite \
    -fill '#9babc0' -draw "polygon 0,280 70,230 120,250 200,180 260,230 330,205 400,250 470,170 540,225 600,200 680,245 740,190 800,230 800,330 0,330" \
    -fill '#eef2f6' -draw "polygon 200,180 186,192 196,196 206,188 218,196 212,188 polygon 470,170 458,184 468,186 476,180 486,188 482,180 polygon 740,190 730,200 740,202 750,198" \
    -fill '#7f9484' -draw "polygon 0,300 90,276 180,296 280,270 380,298 470,280 560,300 660,272 800,296 800,330 0,330" \
    -fill '#3f5840' -draw "$trees" \
    \( -size 800x600 xc:none -fill 'rgba(72,88,44,0.55)' \
       -draw "ellipse 420,350 160,10 0,360 ellipse 640,560 200,26 0,360 ellipse 150,580 220,20 0,360 ellipse 700,420 120,12 0,360" \
       -blur 0x8 \) -composite \
    -fill '#5e4a38' -draw "polygon 10,214 170,150 330,214" \
    -fill '#6d6a64' -draw "polygon 16,210 170,156 324,210" \
    -fill '#6a5340' -draw "rectangle 30,212 310,392" \
    -stroke '#4d3a2c' -strokewidth 2 -draw "$planks" -stroke none \
    -fill '#1e1a16' -draw "rectangle 90,250 250,392" \
    -fill '#2c2620' -draw "rectangle 96,256 244,392" \
    -fill '#7d6248' -draw "polygon 250,250 290,262 290,392 250,392" \
    -stroke '#5a4634' -strokewidth 2 -draw "line 262,254 262,392 line 276,258 276,392" -stroke none \
    -fill '#5a5046' -draw "rectangle 30,392 310,398" \
    \( -size 800x600 xc:none \
       -draw "translate 80,370 scale 1.6,1.6 $(locomotive '#56664c' '#6f7b64' '#2e2a26' '#86703f' '#743a24' '#1b1b1b' '#7e3a2a' '#3e352c')" \
       \( -size 800x600 xc:'#8a4a26' \
          \( -size 800x600 xc:gray50 -seed 1 +noise Random -colorspace gray -blur 0x5 -auto-level -level 48%,66% \) \
          -alpha off -compose CopyOpacity -composite \) \
       -compose Atop -composite \) \
    -compose Over -composite \
    -fill '#6e6a5e' -draw "rectangle 0,530 800,548" \
    -fill '#3e3228' -draw "$sleepers" \
    -fill '#5f4e42' -draw "rectangle 0,520 800,525" \
    -fill '#8a8278' -draw "rectangle 0,520 800,521" \
    -stroke '#5d6b34' -strokewidth 1.5 -draw "$weeds" -stroke none \
    -fill '#5a4330' -draw "polygon 0,572 168,564 170,580 0,588 polygon 0,588 196,580 198,596 0,600 polygon 28,556 150,550 152,564 30,570" \
    -fill '#3e2e22' -draw "polygon 168,564 176,566 178,582 170,580 polygon 196,580 204,582 206,598 198,596 polygon 150,550 158,552 160,566 152,564" \
    -blur 0x0.5 -seed 1 -attenuate 0.25 +noise Gaussian \
    \( -size 1100x1100 radial-gradient:white-'#969696' -gravity center -crop 800x600+0+0 +repage -gravity northwest \) \
    -compose Multiply -composite -compose Over \
    -modulate 100,88 -strip -type TrueColor -quality 85 "JPEG:$here/photograph.jpg"
}

# A gold V above a bit of track on a green rounded square. Alpha is cut to
# on/off because the icon's transparency is a 1-bit mask; with more than 16
# colours and a palette ImageMagick writes the 8-bit palettised entry.
draw_icon() {
  "$CONVERT" -size 32x32 gradient:'#2f8a5c'-'#15402a' \
    \( -size 32x32 xc:black -fill white -draw "roundrectangle 0,0 31,31 6,6" \) \
    -alpha off -compose CopyOpacity -composite -compose Over \
    -fill '#c8c8c8' -draw "rectangle 3,26 28,27" \
    -fill '#6b4a2a' -draw "rectangle 5,28 7,29 rectangle 11,28 13,29 rectangle 18,28 20,29 rectangle 24,28 26,29" \
    -font "$SERIF_BOLD" -pointsize 28 -gravity north \
    -fill '#2a140a' -annotate +1-1 'V' -fill '#f3c94a' -annotate +0-2 'V' \
    -channel A -threshold 50% +channel -colors 255 "ICO:$here/varlo.ico"
}

# bytes FILE OFFSET COUNT: unsigned little-endian integer read from FILE
bytes() {
  local v=0 i b
  read -ra b < <(od -An -tu1 -j "$2" -N "$3" "$1")
  for (( i = ${#b[@]} - 1; i >= 0; i-- )); do v=$(( v * 256 + b[i] )); done
  echo "$v"
}

# The program loads these with fixed expectations, so stop here rather than
# hand over a picture in a form it was not made for.
check() {
  local bmp=$here/title.bmp ico=$here/varlo.ico
  [[ $(bytes "$bmp" 18 4)x$(bytes "$bmp" 22 4) == 512x512 ]] || { echo "title.bmp: wrong size" >&2; exit 1; }
  [[ $(bytes "$bmp" 28 2) == 24 && $(bytes "$bmp" 30 4) == 0 ]] || { echo "title.bmp: not uncompressed 24-bit" >&2; exit 1; }
  # one image; entry: width 32, height 32, colour count 0 (256), bit count 8
  [[ $(bytes "$ico" 4 2) == 1 ]] || { echo "varlo.ico: not a single image" >&2; exit 1; }
  [[ $(bytes "$ico" 6 1),$(bytes "$ico" 7 1),$(bytes "$ico" 8 1),$(bytes "$ico" 12 2) == 32,32,0,8 ]] \
    || { echo "varlo.ico: directory entry is not 32x32 256 colours" >&2; exit 1; }
  local off
  off=$(bytes "$ico" 18 4)
  [[ $(bytes "$ico" "$off" 4),$(bytes "$ico" $(( off + 14 )) 2) == 40,8 ]] \
    || { echo "varlo.ico: image is not an 8-bit bitmap" >&2; exit 1; }
}

draw_locomotive
draw_title
draw_photograph
draw_icon
check
