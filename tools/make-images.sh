#!/usr/bin/env bash
# Renders the pictures and icons from their SVG sources in resources/artwork/
# into the resource collection (resources/images/) and the application icon
# into the PNG sizes of the hicolor icon theme (packaging/icons/). The results
# are committed; run this again after changing a source.
#
# Every picture that has no image of twice its size gets a double-size
# variant "NAME@2x.EXT" beside it, which Qt loads instead on a screen of
# twice the density.
#
# Needs Debian's librsvg2-bin (rsvg-convert), icoutils (icotool) and
# fonts-urw-base35 (the logo's letters).
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in rsvg-convert icotool fc-list; do
    command -v "$tool" >/dev/null || {
        echo "$tool is missing: apt-get install librsvg2-bin icoutils fontconfig" >&2
        exit 1
    }
done
for family in P052 "URW Gothic"; do
    fc-list ":family=$family" | grep -q . || {
        echo "font $family is missing: apt-get install fonts-urw-base35" >&2
        exit 1
    }
done

art=resources/artwork
images=resources/images
icons=packaging/icons
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$images" "$icons"

# render SOURCE WIDTH HEIGHT OUTPUT
render() {
    rsvg-convert --format=png --width="$2" --height="$3" "$art/$1.svg" --output="$4"
}

# Reads COUNT bytes at OFFSET of FILE as one little-endian unsigned number.
number() {
    od -An -tu"$3" -j"$2" -N"$3" "$1" | tr -d ' '
}

# Checks that an icon holds the given sizes in this order, the 256 one as PNG
# and every other one as a 32 bits per pixel bitmap.
check_icon() {
    local file="$1"
    shift
    [ "$(number "$file" 4 2)" -eq $# ] || {
        echo "$file: $(number "$file" 4 2) images, expected $#" >&2
        exit 1
    }
    local index=0 size entry offset
    for size in "$@"; do
        entry=$((6 + 16 * index))
        offset="$(number "$file" $((entry + 12)) 4)"
        local width="$(number "$file" "$entry" 1)"
        [ "$width" -eq 0 ] && width=256
        if [ "$size" -eq 256 ]; then
            [ "$(od -An -tx1 -j"$offset" -N8 "$file" | tr -d ' ')" = 89504e470d0a1a0a ] || {
                echo "$file: the 256 image is not stored as PNG" >&2
                exit 1
            }
        else
            [ "$(number "$file" "$offset" 4)" -eq 40 ] &&
                [ "$(number "$file" $((offset + 4)) 4)" -eq "$size" ] &&
                [ "$(number "$file" $((offset + 14)) 2)" -eq 32 ] || {
                echo "$file: image $((index + 1)) is not a $size pixel 32 bpp bitmap" >&2
                exit 1
            }
        fi
        [ "$width" -eq "$size" ] || {
            echo "$file: image $((index + 1)) is $width wide, expected $size" >&2
            exit 1
        }
        index=$((index + 1))
    done
}

# icon NAME SIZE...: resources/images/NAME.ico from resources/artwork/NAME.svg
# (NAME@2x.ico from NAME.svg too), with the images in the order given; a 256
# pixel image is stored as PNG.
icon() {
    local name="$1"
    shift
    local arguments=() size
    for size in "$@"; do
        render "${name%@2x}" "$size" "$size" "$work/$name-$size.png"
        if [ "$size" -eq 256 ]; then
            arguments+=(--raw="$work/$name-$size.png")
        else
            arguments+=("$work/$name-$size.png")
        fi
    done
    icotool --create --bit-depth=32 --output="$images/$name.ico" "${arguments[@]}"
    check_icon "$images/$name.ico" "$@"
}

render the_book 1024 728 "$images/the_book.png"
render the_book 2048 1456 "$images/the_book@2x.png"
render logo 322 40 "$images/logo.png"
render logo 644 80 "$images/logo@2x.png"
icon main_icon 256 128 96 64 48 32 24 16
icon Actions-help-about 256 128 96 72 64 48 32 24 16
icon Actions-page-zoom 256 128 96 72 64 48 32 24 16
for name in help exit minimize; do
    icon "$name" 32
    icon "$name@2x" 64
done

for size in 16 24 32 48 64 128 256; do
    render main_icon "$size" "$size" "$icons/${size}x${size}.png"
done

echo "Pictures written to $images/ and $icons/"
