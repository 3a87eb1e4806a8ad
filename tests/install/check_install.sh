#!/bin/sh
# Installs the build into a staging root, as a package would (prefix /usr), and checks the tree:
# the program file as built (it checks its own seal) and running, a menu entry and an AppStream
# file their validators accept, a manual page groff and man read without a warning and naming every
# option of --help, an icon at each size cut inside the screen's frame, the page the menu entry's
# action opens, the documents, and a stripped install that still passes its integrity check.
#
#   check_install.sh BUILD_DIR STAGING_DIR
# Exit 77 (skipped) when the page has not been built (make web).
set -eu
build=$1
root=$2
fail() { echo "install check: $*" >&2; exit 1; }

rm -rf "$root"
if ! DESTDIR="$root" cmake --install "$build" --prefix /usr >"$root.log" 2>&1; then
  # CMake wraps a long message where the path lengths make it; the words are read joined again.
  if tr -s ' \n' '  ' <"$root.log" | grep -q "the page is installed too"; then
    echo "install check: skipped, the page is not built (make web)"
    exit 77
  fi
  cat "$root.log"
  fail "cmake --install failed"
fi
usr=$root/usr

program=$usr/bin/rotolamento
cmp -s "$build/src/rotolamento" "$program" || fail "the installed program differs from the built one"
version=$("$program" --version) || fail "the installed program does not run"
[ "$version" = "rotolamento $(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")" ] ||
  fail "--version prints '$version'"

set -- "$usr"/share/applications/*.desktop
[ $# = 1 ] && [ -f "$1" ] || fail "not one desktop entry in share/applications"
desktop=$1
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses $desktop"
id=$(basename "$desktop" .desktop)
metainfo=$usr/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses $metainfo"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the AppStream file does not launch $id.desktop"

grep -qx 'Exec="/usr/bin/rotolamento"' "$desktop" || fail "the menu entry does not start /usr/bin/rotolamento"
# The browser action opens the installed page.
page=$(sed -n 's/^Exec=xdg-open "\(.*\)"$/\1/p' "$desktop")
[ "$page" = /usr/share/rotolamento/web/rotolamento.html ] || fail "the browser action opens '$page'"
for file in rotolamento.html index.html rotolamento.js rotolamento.wasm; do
  [ -s "$usr/share/rotolamento/web/$file" ] || fail "share/rotolamento/web/$file missing"
done

icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 16 22 24 32 48 64 128 256; do
  png=$usr/share/icons/hicolor/${size}x$size/apps/$icon.png
  # The PNG header: width and height as 4-byte numbers, then bit depth 8 and colour type 6 (RGBA).
  header=$(od -An -tu1 -j16 -N10 "$png" | tr -s ' \n' ' ')
  edge="0 0 $((size / 256)) $((size % 256))"
  [ "$header" = " $edge $edge 8 6 " ] || fail "$png is not an RGBA picture of $size x $size:$header"
  # Cut from inside the screen's frame: no frame colour (cyan) down the left or right edge.
  for box in 2x$size+0+0 2x$size+$((size - 2))+0; do
    cyan=$(convert "$png" -crop "$box" +repage -alpha off -fuzz 25% -fill '#FF0000' -opaque '#00AAAA' txt:- |
      grep -c '#FF0000' || true)
    [ "$cyan" = 0 ] || fail "$png has the frame's cyan in $cyan pixels of its edge $box"
  done
done

manual=$usr/share/man/man1/rotolamento.1.gz
warnings=$(zcat "$manual" | groff -man -z -ww 2>&1) || fail "groff fails on the manual page"
[ -z "$warnings" ] || fail "groff warns on the manual page: $warnings"
warnings=$(MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns on the manual page: $warnings"
text=$(zcat "$manual" | sed 's/\\-/-/g')
for option in $("$program" --help | grep -o '^  --[a-z-]*'); do
  printf '%s\n' "$text" | grep -q -- "$option" || fail "the manual page does not name $option"
done
# Compressed as Debian does: gzip at its best level (XFL 2), no file name, no time.
for gz in "$manual" "$usr/share/doc/rotolamento/changelog.gz"; do
  [ "$(od -An -tu1 -N9 "$gz" | tr -s ' ')" = " 31 139 8 0 0 0 0 0 2" ] ||
    fail "$gz is not compressed with gzip -9n"
done
for doc in copyright README.md docs/setups.md docs/headless.md; do
  [ -s "$usr/share/doc/rotolamento/$doc" ] || fail "share/doc/rotolamento/$doc missing"
done

# Installed stripped (cmake --install --strip, as the package is): no symbols left, and the
# seal made again, so the program still passes its check and runs.
stripped=$root-stripped
rm -rf "$stripped"
DESTDIR="$stripped" cmake --install "$build" --prefix /usr --strip >"$stripped.log" 2>&1 ||
  { cat "$stripped.log"; fail "cmake --install --strip failed"; }
program=$stripped/usr/bin/rotolamento
! readelf -S "$program" | grep -q '\.symtab' || fail "the stripped install keeps its symbol table"
"$program" --headless --keys "E" || fail "the stripped program does not pass its integrity check"
rm -rf "$stripped" "$stripped.log"
echo "install check: passed"
