#!/bin/sh
# `make install` then `make uninstall` into a staging root (tools/install-tree, as the Makefile
# runs it): everything the install wrote or made goes again, and what was there before stays,
# down to a directory that was empty.
#
#   check_uninstall.sh SOURCE_DIR BUILD_DIR STAGING_DIR
# Exit 77 (skipped) when the page has not been built (make web).
set -eu
source=$1
build=$2
root=$3
fail() { echo "uninstall check: $*" >&2; exit 1; }

for prefix in /opt/rotolamento /usr; do
  rm -rf "$root"
  # Someone else's: a file beside the install and an empty directory it installs into.
  mkdir -p "$root/opt/other" "$root/usr/share/applications"
  echo kept >"$root/opt/other/file"
  find "$root" | LC_ALL=C sort >"$root.before"
  list=$root.installed
  if ! DESTDIR="$root" "$source/tools/install-tree" install "$build" "$prefix" "$list" >"$root.log" 2>&1; then
    if grep -q "the page is installed too" "$root.log"; then
      echo "uninstall check: skipped, the page is not built (make web)"
      exit 77
    fi
    cat "$root.log"
    fail "the install under $prefix failed"
  fi
  [ -x "$root$prefix/bin/rotolamento" ] || fail "no program in $root$prefix/bin"
  [ -s "$root$prefix/share/doc/rotolamento/docs/setups.md" ] || fail "no docs/setups.md in $prefix/share/doc/rotolamento"
  "$source/tools/install-tree" uninstall "$list" || fail "the uninstall from $prefix failed"
  [ ! -e "$list" ] || fail "the uninstall left its list $list"
  find "$root" | LC_ALL=C sort >"$root.after"
  diff -u "$root.before" "$root.after" || fail "installing under $prefix and uninstalling left the differences above"
done
rm -rf "$root" "$root.before" "$root.after" "$root.log"
echo "uninstall check: passed"
