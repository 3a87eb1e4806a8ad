#!/bin/sh
# The manual page as man shows it at 80 columns: no warning, and the options and script tokens
# of --help, every one with the very words --help gives it, and no option --help does not know.
# The documentation names every option, and the headless page every token prefix.
#
#   check_manual.sh PROGRAM MANUAL_TEMPLATE SOURCE_DIR
set -eu
program=$1
template=$2
source=$3
fail() { echo "manual check: $*" >&2; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# The values filled in at install time do not change the page's lists.
sed 's/@[A-Z_]*@/1/g' "$template" >"$dir/rotolamento.1"
warnings=$(LC_ALL=C MANWIDTH=80 man --warnings -l "$dir/rotolamento.1" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns on the page: $warnings"
LC_ALL=C MANWIDTH=80 man -l "$dir/rotolamento.1" >"$dir/page.txt" 2>/dev/null
section() { sed -n "/^$1\$/,/^[A-Z][A-Z ]*\$/p" "$dir/page.txt" | sed '1d;$d' | tr -s ' \n' '  '; }
section OPTIONS >"$dir/options.txt"
section 'SCRIPT TOKENS' >"$dir/tokens.txt"
[ -s "$dir/options.txt" ] || fail "the page has no OPTIONS"
[ -s "$dir/tokens.txt" ] || fail "the page has no SCRIPT TOKENS"

"$program" --help >"$dir/help.txt" || fail "--help fails"
# --help's rows as "FORM MEANING" on one line each: a form starts in column 3, its meaning in
# column 23, and a line indented to column 23 goes on with the meaning before it.
rows() {
  sed -n "/^$1/,/^\$/p" "$dir/help.txt" | sed '1d' | awk '
    /^  [^ ]/ { if (row != "") print row; row = substr($0, 3) }
    /^                      [^ ]/ { row = row " " substr($0, 23) }
    END { if (row != "") print row }' | tr -s ' ' ' '
}
rows 'Options:' >"$dir/help-options.txt"
rows 'Script tokens' >"$dir/help-tokens.txt"
[ -s "$dir/help-options.txt" ] && [ -s "$dir/help-tokens.txt" ] || fail "--help lists no options or no tokens"

while IFS= read -r row; do
  grep -qF -- "$row" "$dir/options.txt" || fail "the page's OPTIONS lack --help's \"$row\""
done <"$dir/help-options.txt"
while IFS= read -r row; do
  grep -qF -- "$row" "$dir/tokens.txt" || fail "the page's SCRIPT TOKENS lack --help's \"$row\""
done <"$dir/help-tokens.txt"

# Every option the page names anywhere is one --help lists.
cut -d' ' -f1 "$dir/help-options.txt" >"$dir/help-names.txt"
for option in $(grep -o -- '--[a-z][a-z-]*' "$dir/page.txt" | sort -u); do
  grep -qxF -- "$option" "$dir/help-names.txt" || fail "the page names $option, which --help does not list"
done
for option in $(cat "$dir/help-names.txt"); do
  grep -rqF -- "$option" "$source/README.md" "$source/docs" || fail "no page of the documentation names $option"
done
# The headless page's table of tokens has every prefix the reader knows.
for prefix in $(grep -o '^[a-z]*:' "$dir/help-tokens.txt"); do
  grep '^|' "$source/docs/headless.md" | grep -qF -- "\`$prefix" || fail "docs/headless.md has no row for $prefix"
done
echo "manual check: passed"
