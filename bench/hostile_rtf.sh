#!/usr/bin/env bash
# Makes hostile RTF files (malformed \' escapes, plain text, paragraph marks, a long table) and
# runs `kartolist-cli resave` of each under /usr/bin/time -v: wall time, processor time and peak
# memory per file, the figures of docs/performance.md ("Rich-text bridge: hostile inputs").
# The files are made in a temporary folder (or $HOSTILE_DIR) and never committed.
# Usage: bench/hostile_rtf.sh [path/to/kartolist-cli] [megabytes-scale, default 1 = full size]
set -eu # no pipefail: `yes` ends by SIGPIPE when `head` has enough
root="$(cd "$(dirname "$0")/.." && pwd)"
cli="${1:-$root/build/src/kartolist-cli}"
scale="${2:-1}"
dir="${HOSTILE_DIR:-$(mktemp -d)}"
mkdir -p "$dir"

# Repeats a piece (taken as it is, without a line end) until `bytes` bytes, inside {\rtf1 ...}.
make_file() {
    local name="$1" piece="$2" bytes="$3"
    {
        printf '{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Arial;}}\r\n'
        yes "$piece" | tr -d '\n' | head -c "$bytes"
        printf '}\r\n'
    } >"$dir/$name"
}

mb=$((1024 * 1024))
make_file bad_hex_escapes.rtf $'\\\'zq' $((11 * mb / scale))
make_file plain_text_in_rtf.rtf 'Lorem ipsum dolor sit amet, consectetur adipiscing elit. ' $((50 * mb / scale))
yes 'Lorem ipsum dolor sit amet, consectetur adipiscing elit.' | head -c $((50 * mb / scale)) >"$dir/plain_text.txt"
make_file paragraph_marks.rtf '\par ' $((20 * mb / scale))
rows=$((40000 / scale))
{
    printf '{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\r\n'
    for ((r = 0; r < rows; ++r)); do
        printf '\\trowd\\cellx3000\\cellx6000\\pard\\intbl r%d\\cell c%d\\cell\\row\r\n' "$r" "$r"
    done
    printf '\\pard\\par}\r\n'
} >"$dir/long_table.rtf"

printf '%-24s %12s %10s %10s %12s\n' file bytes wall_s cpu_s peak_MiB
for file in bad_hex_escapes.rtf plain_text_in_rtf.rtf plain_text.txt paragraph_marks.rtf long_table.rtf; do
    log="$dir/$file.time"
    /usr/bin/time -v "$cli" resave "$dir/$file" -o "$dir/$file.out.rtf" 2>"$log" >/dev/null ||
        { echo "$file: resave failed"; tail -5 "$log"; continue; }
    wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$log")
    cpu=$(awk -F': ' '/User time/ {u=$2} /System time/ {s=$2} END {printf "%.2f", u + s}' "$log")
    peak=$(awk -F': ' '/Maximum resident/ {printf "%.0f", $2 / 1024}' "$log")
    printf '%-24s %12d %10s %10s %12s\n' "$file" "$(stat -c %s "$dir/$file")" "$wall" "$cpu" "$peak"
done
echo "files in $dir"
