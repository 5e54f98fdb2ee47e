#!/usr/bin/env bash
# Checks the installation and the Debian package of a build.
#
#     check-package.sh install CMAKE BUILD_DIR APP_ID
#         installs into a temporary prefix: exactly the expected files, and
#         desktop-file-validate and appstreamcli accept the desktop entry and
#         the metainfo.
#     check-package.sh deb CPACK BUILD_DIR APP_ID
#         builds the Debian package in a temporary folder: dpkg-deb shows the
#         expected files, fields and a computed Depends on Qt 5 Widgets.
set -euo pipefail
mode="$1" command="$2" build="$3" id="$4"

work="$(mktemp -d)"
# Installing, also by cpack, writes the list of installed files into the build
# folder; put back the one a real install may have left there.
manifest="$build/install_manifest.txt"
if [ -f "$manifest" ]; then
    cp -p "$manifest" "$work/manifest"
fi
cleanup() {
    if [ -f "$work/manifest" ]; then
        cp -p "$work/manifest" "$manifest"
    else
        rm -f "$manifest"
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The installed files, relative to the prefix.
expected() {
    echo bin/corvelle
    echo "share/applications/$id.desktop"
    echo share/doc/corvelle/copyright
    echo share/doc/corvelle/CREDITS.md
    local size
    for size in 16 24 32 48 64 128 256; do
        echo "share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
    echo "share/icons/hicolor/scalable/apps/$id.svg"
    echo "share/metainfo/$id.metainfo.xml"
}

# Compares the file list on standard input with the expected one.
compare_files() {
    sort >"$work/actual"
    expected | sort >"$work/expected"
    diff -u "$work/expected" "$work/actual" || fail "$1 holds other files than expected"
}

case "$mode" in
install)
    "$command" --install "$build" --prefix "$work/prefix" >/dev/null
    (cd "$work/prefix" && find . -type f -o -type l | sed 's|^\./||') | compare_files install
    [ -x "$work/prefix/bin/corvelle" ] || fail "bin/corvelle is not executable"
    desktop-file-validate "$work/prefix/share/applications/$id.desktop" ||
        fail "desktop-file-validate"
    appstreamcli validate --no-net "$work/prefix/share/metainfo/$id.metainfo.xml" ||
        fail "appstreamcli validate"
    ;;
deb)
    "$command" --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" ||
        { cat "$work/cpack.log"; fail "cpack"; }
    packages=("$work"/corvelle_*.deb)
    [ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "no single corvelle_*.deb"
    package="${packages[0]}"

    dpkg-deb -c "$package" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' |
        compare_files "the package"

    field() { dpkg-deb -f "$package" "$1"; }
    [ "$(field Package)" = corvelle ] || fail "Package: $(field Package)"
    [ "$(field Version)" = 1.0.0 ] || fail "Version: $(field Version)"
    [ "$(field Section)" = text ] || fail "Section: $(field Section)"
    [ "$(field Homepage)" = https://corvelle.trellisant.example/ ] ||
        fail "Homepage: $(field Homepage)"
    [[ "$(field Maintainer)" == *"<dev@trellisant.example>" ]] ||
        fail "Maintainer: $(field Maintainer)"
    [[ "$(field Description)" == "desktop dictionary of medical terms"$'\n'" Corvelle shows"* ]] ||
        fail "Description: $(field Description)"
    depends="$(field Depends)"
    [[ ",$depends," =~ ,\ ?libqt5widgets5(\ \([^\)]*\))?, ]] || fail "Depends: $depends"
    [[ ",$depends," =~ ,\ ?libc6(\ \([^\)]*\))?, ]] || fail "Depends: $depends"

    dpkg-deb -x "$package" "$work/root"
    grep -q '^License: GPL-3.0-or-later$' "$work/root/usr/share/doc/corvelle/copyright" ||
        fail "copyright file"
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
echo "$mode: ok"
