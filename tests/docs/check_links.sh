#!/bin/sh
# Every link of README.md and docs/*.md that points inside the tree reaches a file that exists,
# and a #part of it a heading there; every file path named in backquotes (`docs/...`,
# `tools/...`, `src/...`) exists too. Names each fault as FILE:LINE and fails when there is one.
#
#   check_links.sh SOURCE_DIR
set -eu
cd "$1"
faults=$(mktemp)
trap 'rm -f "$faults"' EXIT

# A heading's anchor as the hosting site makes it: lower case, punctuation dropped, blanks as -.
anchors() {
  sed -n 's/^#\{1,6\} \{1,\}//p' "$1" | tr 'A-Z' 'a-z' | LC_ALL=C sed 's/[^a-z0-9 _-]//g; s/ /-/g'
}

for page in README.md docs/*.md; do
  [ -f "$page" ] || continue
  base=$(dirname "$page")
  # Links outside code spans and blocks: ](target) and ](target "title").
  awk '/^```/ { code = !code; next } !code { gsub(/`[^`]*`/, ""); print NR ":" $0 }' "$page" |
    grep -o '^[0-9]*:\|](\([^) ]*\)' | awk '/^[0-9]*:$/ { line = $0; next } { print line substr($0, 3) }' |
    while IFS=: read -r line target; do
      case $target in
        http://* | https://* | mailto:*) continue ;;
      esac
      file=${target%%#*}
      part=
      case $target in *'#'*) part=${target#*#} ;; esac
      if [ -z "$file" ]; then file=$page; else file=$base/$file; fi
      if [ ! -e "$file" ]; then
        echo "$page:$line: the link to $target: no such file" >>"$faults"
      elif [ -n "$part" ] && ! anchors "$file" | grep -qxF -- "$part"; then
        echo "$page:$line: the link to $target: no such heading" >>"$faults"
      fi
    done
  # Paths in backquotes, in text and in code alike; a * in a path stands for any name.
  grep -n -o '`\(docs\|src\|tools\|tests\|bench\|web\|packaging\|fuzz\|cmake\|\.ci\)/[^` ]*`' "$page" |
    tr -d '`' | while IFS=: read -r line path; do
      # shellcheck disable=SC2086
      set -- $path
      [ -e "$1" ] || echo "$page:$line: $path does not exist" >>"$faults"
    done
done

if [ -s "$faults" ]; then
  cat "$faults" >&2
  echo "$(wc -l <"$faults") broken link(s) or path(s)" >&2
  exit 1
fi
echo "links check: passed"
