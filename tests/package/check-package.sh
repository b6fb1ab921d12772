#!/usr/bin/env bash
# Builds the Debian package of a build folder, unpacks it into a temporary root and checks what
# a machine gets from it: the files in place, the dependencies, the desktop entry and the
# AppStream file valid, and both programs starting from the unpacked files.
# Usage: check-package.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack could not make the package"; }
deb="$(find "$work/package" -maxdepth 1 -name 'kartolist_*.deb' | head -n 1)"
[ -n "$deb" ] || fail "no kartolist_*.deb in $work/package"
echo "package: $(basename "$deb")"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for library in libqt6widgets6 libqt6network6 libqt6svg6 libpugixml1v5 libgeos-c1v5; do
    grep -q "\b$library\b" <<<"$depends" || fail "Depends does not name $library"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
usr="$root/usr"
for file in bin/kartolist bin/kartolist-cli \
    share/kartolist/manual/index.html share/kartolist/manual/kody.html \
    share/kartolist/manual/images/main-window.png \
    share/icons/hicolor/scalable/apps/kartolist.svg \
    share/icons/hicolor/16x16/apps/kartolist.png share/icons/hicolor/256x256/apps/kartolist.png \
    share/applications/pl.tesmar.Kartolist.desktop share/mime/packages/kartolist.xml \
    share/metainfo/pl.tesmar.Kartolist.metainfo.xml; do
    [ -s "$usr/$file" ] || fail "the package lacks /usr/$file"
done
# Every page a window's help opens.
for page in index dzialki parametry generujrtf opcje edytor-wzorow; do
    [ -s "$usr/share/kartolist/manual/$page.html" ] || fail "the manual lacks $page.html"
done

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$usr/share/applications/pl.tesmar.Kartolist.desktop" ||
        fail "desktop-file-validate"
    echo "desktop entry: valid"
else
    echo "SKIPPED: desktop-file-validate is not installed (scripts/deps.sh installs it)"
fi

if command -v appstreamcli >/dev/null; then
    metainfo="$usr/share/metainfo/pl.tesmar.Kartolist.metainfo.xml"
    status=0
    appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 || status=$?
    cat "$work/appstream.log"
    if [ "$status" -ne 0 ]; then
        # Without a web site (KARTOLIST_WEB_ADDRESS) the screenshot is the installed file,
        # which AppStream wants as a web address: that one error is expected, no other.
        errors="$(grep '^E:' "$work/appstream.log" || true)"
        others="$(grep -v ': web-url-expected' <<<"$errors" || true)"
        [ -n "$errors" ] && [ -z "$others" ] && grep -q "<image>file:///usr/" "$metainfo" ||
            fail "appstreamcli validate"
        echo "AppStream: valid but for the screenshot's local address (no web site configured)"
    else
        echo "AppStream: valid"
    fi
else
    echo "SKIPPED: appstreamcli is not installed (scripts/deps.sh installs it)"
fi

if command -v update-mime-database >/dev/null; then
    update-mime-database "$usr/share/mime" >/dev/null 2>&1 || fail "update-mime-database"
    grep -q 'application/x-kartolist-project' "$usr/share/mime/globs2" ||
        fail "the MIME type of *.ktl is not in the database"
    echo "MIME type: *.ktl is application/x-kartolist-project"
else
    echo "SKIPPED: update-mime-database is not installed"
fi

# A double-click in a file manager: the desktop's MIME lookup (GIO, as file managers use it)
# must take a *.ktl file for a project and name the program's desktop entry to open it. GIO
# counts an entry only when its program is on the PATH. Only the unpacked root is searched.
if command -v gio >/dev/null && command -v update-desktop-database >/dev/null; then
    update-desktop-database "$usr/share/applications" || fail "update-desktop-database"
    printf '[Projekt]\n' >"$work/Projekt.ktl"
    export_dirs=(XDG_DATA_DIRS="$usr/share" XDG_DATA_HOME="$work/data-home"
        XDG_CONFIG_HOME="$work/config-home" PATH="$usr/bin:$PATH")
    type="$(env "${export_dirs[@]}" gio info -a standard::content-type "$work/Projekt.ktl" |
        sed -n 's/^ *standard::content-type: //p')"
    [ "$type" = application/x-kartolist-project ] ||
        fail "a .ktl file is taken for '$type', not for a project"
    default="$(env "${export_dirs[@]}" gio mime application/x-kartolist-project | awk 'NR == 1')"
    [[ "$default" == *pl.tesmar.Kartolist.desktop* ]] ||
        fail "the desktop does not open a project with Kartolist: $default"
    echo "double-click: a .ktl file opens in pl.tesmar.Kartolist.desktop"
else
    echo "SKIPPED: gio or update-desktop-database is not installed (scripts/deps.sh installs them)"
fi

version="$("$usr/bin/kartolist-cli" --version)" || fail "kartolist-cli --version"
echo "kartolist-cli --version: $version"
[[ "$version" == Kartolist\ * ]] || fail "unexpected version text"

# The desktop program on the offscreen platform with a settings folder of its own: it must
# still run after a few seconds (a failed start ends at once), having made its folders.
home="$work/home"
status=0
KARTOLIST_HOME="$home" QT_QPA_PLATFORM=offscreen \
    timeout 8 "$usr/bin/kartolist" >"$work/kartolist.log" 2>&1 || status=$?
if [ "$status" -ne 124 ]; then
    cat "$work/kartolist.log" >&2
    fail "kartolist ended with status $status instead of running"
fi
[ -d "$home/Wzory" ] || fail "kartolist did not make its templates folder"
echo "kartolist: started offscreen and ran until stopped"
