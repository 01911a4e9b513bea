#!/usr/bin/env bash
# Draws the six pictures of the Getting Started guide (resources/guide/805.png
# to 810.png): simple line drawings of a distribution box, a floor plan, a
# situation plan, a single-line diagram, home-automation modules and their
# single-line diagram, 1400 by 800 pixels in a few flat colours. They hold no
# words, so one set serves every language. Run from the repository root; needs
# ImageMagick.
set -euo pipefail
out=resources/guide
mkdir -p "$out"

blue='#1f5fa8'
grey='#d9d9d9'
dark='#404040'
red='#c0392b'
green='#2e8b57'

# Every picture is mapped onto one small palette, white exactly white, so the
# files stay small and the background is the program's white.
palette=$(mktemp --suffix=.png)
trap 'rm -f "$palette"' EXIT
convert xc:white xc:black xc:"$blue" xc:"$grey" xc:"$dark" xc:"$red" xc:"$green" xc:'#8c8c8c' xc:'#a9c7e8' \
    xc:'#a8d5ba' +append "$palette"

save() { # name, then the drawing arguments
    local name=$1
    shift
    convert -size 1400x800 xc:white "$@" +dither -remap "$palette" -strip "PNG8:$out/$name.png"
}

# 805: a distribution box with a row of devices wired to each other.
devices=()
for i in 0 1 2 3 4 5 6 7; do
    x=$((300 + i * 100))
    devices+=(-fill "$grey" -stroke "$dark" -strokewidth 3 -draw "rectangle $x,300 $((x + 70)),470")
    devices+=(-fill "$blue" -stroke none -draw "rectangle $((x + 25)),350 $((x + 45)),400")
    devices+=(-stroke "$red" -strokewidth 4 -draw "line $((x + 35)),300 $((x + 35)),250")
done
save 805 -fill white -stroke "$dark" -strokewidth 8 -draw "roundrectangle 220,150 1180,650 30,30" \
    -stroke "$dark" -strokewidth 6 -draw "line 260,280 1140,280" -draw "line 260,490 1140,490" \
    "${devices[@]}" -stroke "$red" -strokewidth 4 -fill none -draw "line 335,250 1035,250"

# 806: a floor plan of four rooms with doors.
save 806 -fill none -stroke black -strokewidth 14 \
    -draw "rectangle 200,120 1200,680" -draw "line 700,120 700,420" -draw "line 200,420 1200,420" \
    -draw "line 950,420 950,680" -stroke white -strokewidth 16 -draw "line 700,300 700,380" \
    -draw "line 420,420 500,420" -draw "line 1030,420 1110,420" \
    -stroke "$blue" -strokewidth 3 -draw "arc 620,300 780,460 270,360" -draw "arc 340,340 500,500 0,90" \
    -draw "arc 950,340 1110,500 0,90"

# 807: the floor plan with lights, switches and sockets on one circuit.
lights=()
for p in "450,270" "950,270" "450,550" "1075,550"; do
    x=${p%,*}
    y=${p#*,}
    lights+=(-fill white -stroke "$dark" -strokewidth 4 -draw "circle $x,$y $((x + 30)),$y")
    lights+=(-draw "line $((x - 21)),$((y - 21)) $((x + 21)),$((y + 21))" -draw "line $((x - 21)),$((y + 21)) $((x + 21)),$((y - 21))")
done
save 807 -fill none -stroke "$grey" -strokewidth 10 \
    -draw "rectangle 200,120 1200,680" -draw "line 700,120 700,420" -draw "line 200,420 1200,420" \
    -draw "line 950,420 950,680" \
    -stroke "$red" -strokewidth 3 -draw "stroke-dasharray 18 10 polyline 250,640 450,550 450,270 950,270 1075,550" \
    "${lights[@]}" \
    -fill "$blue" -stroke none -draw "rectangle 660,240 690,300" -draw "rectangle 210,520 240,580" \
    -fill none -stroke "$blue" -strokewidth 4 -draw "arc 1150,250 1210,310 90,270" -draw "line 1180,250 1180,310"

# 808: a single-line diagram: a supply, a main device and four circuits.
branches=()
for i in 0 1 2 3; do
    x=$((450 + i * 180))
    branches+=(-draw "line $x,300 $x,380" -draw "line $x,380 $((x + 30)),430" -draw "line $x,440 $x,620")
    branches+=(-fill white -draw "circle $x,650 $((x + 28)),650" -fill none)
done
save 808 -fill none -stroke black -strokewidth 5 \
    -draw "line 250,150 250,240" -draw "line 250,240 285,290" -draw "line 250,300 250,300" \
    -draw "line 250,300 1000,300" -stroke "$blue" "${branches[@]}" \
    -stroke "$red" -strokewidth 6 -draw "rectangle 220,100 280,150"

# 809: home-automation modules on a rail, linked one after the other.
modules=()
for i in 0 1 2 3 4; do
    x=$((230 + i * 200))
    modules+=(-fill "$grey" -stroke "$dark" -strokewidth 3 -draw "roundrectangle $x,280 $((x + 150)),520 10,10")
    for t in 0 1 2 3; do
        modules+=(-fill "$green" -stroke none -draw "circle $((x + 25 + t * 33)),300 $((x + 33 + t * 33)),300")
    done
done
save 809 -fill "$dark" -stroke none -draw "rectangle 180,385 1230,415" "${modules[@]}" \
    -fill none -stroke "$green" -strokewidth 5 \
    -draw "polyline 355,300 355,230 455,230 455,300" -draw "polyline 555,300 555,230 655,230 655,300" \
    -draw "polyline 755,300 755,230 855,230 855,300" -draw "polyline 955,300 955,230 1055,230 1055,300" \
    -fill "$red" -stroke none -draw "rectangle 240,420 370,500"

# 810: the modules' outputs in a single-line diagram.
outputs=()
for i in 0 1 2 3 4 5; do
    x=$((400 + i * 130))
    outputs+=(-draw "line $x,330 $x,600" -fill white -draw "circle $x,630 $((x + 26)),630" -fill none)
    outputs+=(-draw "line $((x - 18)),612 $((x + 18)),648" -draw "line $((x - 18)),648 $((x + 18)),612")
done
save 810 -fill "$grey" -stroke "$dark" -strokewidth 4 -draw "roundrectangle 330,150 1120,330 14,14" \
    -fill none -stroke "$green" -strokewidth 5 "${outputs[@]}" \
    -stroke "$blue" -strokewidth 5 -draw "line 200,240 330,240"
