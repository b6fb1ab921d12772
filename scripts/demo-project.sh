# Sourced by run.sh and screenshots.sh: makes the demo project in a settings folder of its own
# (templates and Kartolist.ini of examples/demo) under the build folder, and sets
#   home     the settings folder (KARTOLIST_HOME)
#   work     the folder of the project and its letters
#   project  the project file, made from Demo.ktl.in with the full path of the demo GML file
# Needs: root (the repository) and build (the build folder).
demo="$root/examples/demo"
home="$build/demo-home"
work="$build/demo"
rm -rf "$home" "$work"
mkdir -p "$home" "$work/Pisma"
cp -R "$demo/Wzory" "$home/Wzory"
cp "$demo/Kartolist.ini" "$home/Kartolist.ini"

# Project files are Windows-1250; a path that code page cannot hold makes the file UTF-8
# with a byte order mark, which the program reads as well.
project="$work/Demo.ktl"
gml="$demo/dane.gml"
fill_in_gml_path() {
    local escaped
    escaped="$(printf '%s' "$1" | LC_ALL=C sed 's/[\\&|]/\\&/g')"
    LC_ALL=C sed "s|@DEMO_GML@|$escaped|"
}
if gml_1250="$(printf '%s' "$gml" | iconv -f UTF-8 -t WINDOWS-1250 2>/dev/null)"; then
    fill_in_gml_path "$gml_1250" <"$demo/Demo.ktl.in" >"$project"
else
    { printf '\xef\xbb\xbf'; iconv -f WINDOWS-1250 -t UTF-8 "$demo/Demo.ktl.in" |
        fill_in_gml_path "$gml"; } >"$project"
fi
