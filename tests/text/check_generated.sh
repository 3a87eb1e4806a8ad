#!/bin/sh
# The text sources committed in src/text/ are the ones tools/texts-from-tsv makes from
# translations.tsv: a table edited without running the tool again fails here, naming the file.
# Usage: check_generated.sh SOURCE_ROOT WORK_DIR
set -e
root=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
"$root/tools/texts-from-tsv" --out "$work"
status=0
for made in "$work"/*; do
  name=$(basename "$made")
  if ! cmp -s "$made" "$root/src/text/$name"; then
    echo "src/text/$name differs from what tools/texts-from-tsv makes of translations.tsv"
    status=1
  fi
done
exit $status
