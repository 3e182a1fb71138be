#!/bin/sh
# Builds the window pictures (JPEG) from their SVG sources in ui/imagenes/.
# Needs rsvg-convert (librsvg2-bin), convert (imagemagick) and the
# Liberation fonts (fonts-liberation). Works from any folder; the output
# is the same byte for byte on every run with the same tools.
#
#   tools/dibujos.sh            build every picture
#   tools/dibujos.sh venteo     build only ui/imagenes/venteo.jpg
set -eu

raiz=$(CDPATH= cd -- "$(dirname -- "$0")/.." && pwd)
dir="$raiz/ui/imagenes"

for prog in rsvg-convert convert; do
    command -v "$prog" >/dev/null 2>&1 || {
        echo "dibujos.sh: falta el programa $prog" >&2
        exit 1
    }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM

# name width height
lista="venteo 800 650
coccion 800 650
enfriamiento 800 650
inicio 300 300"

quiero=${1:-}
echo "$lista" | while read -r nombre ancho alto; do
    if [ -n "$quiero" ] && [ "$quiero" != "$nombre" ]; then
        continue
    fi
    svg="$dir/$nombre.svg"
    [ -f "$svg" ] || { echo "dibujos.sh: no existe $svg" >&2; exit 1; }
    rsvg-convert --width "$ancho" --height "$alto" --format png \
        --background-color white --output "$tmp/$nombre.png" "$svg"
    convert "$tmp/$nombre.png" -alpha remove -alpha off -strip \
        -interlace none -sampling-factor 2x2,1x1,1x1 -quality 90 \
        "$tmp/$nombre.jpg"
    tam=$(identify -format '%wx%h' "$tmp/$nombre.jpg")
    if [ "$tam" != "${ancho}x${alto}" ]; then
        echo "dibujos.sh: $nombre.jpg mide $tam, se esperaba ${ancho}x${alto}" >&2
        exit 1
    fi
    mv "$tmp/$nombre.jpg" "$dir/$nombre.jpg"
    echo "$dir/$nombre.jpg ($tam)"
done
