#!/bin/sh
# What the window costs on a machine without a GPU. Each program given (build/rotolamento when
# none is) runs on an X server of its own (Xvfb: software OpenGL, no window manager, a 1920x1080
# screen, so the window opens at its default 1280x960), twice: animating (keys E P*10 RETURN
# Space: the disc rolls at the fastest frame rate) and waiting for a key on the title screen.
# After a few seconds to settle, the CPU time of the program (all its threads) and of the X
# server are read from /proc over 20 s, and so are the pictures it put on the screen (calls of
# SDL_RenderPresent and SDL_UpdateWindowSurface[Rects], counted by a small preloaded library).
#
#   bench/window_cpu.sh [PROGRAM...]      MEASURE_SECONDS=20 SETTLE=3 to change the times
set -eu

SECONDS_MEASURED=${MEASURE_SECONDS:-20}
SETTLE=${SETTLE:-3}
[ $# -gt 0 ] || set -- build/rotolamento
for tool in Xvfb xdotool cc; do
  command -v $tool >/dev/null || { echo "window_cpu.sh: needs $tool" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
finish() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT INT TERM

# Counts the pictures shown in an 8-byte file the script reads while the program runs.
cat >"$work/count.c" <<'EOF'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

static volatile uint64_t* shown;

static void Count(void) {
  if (shown == NULL) {
    const int fd = open(getenv("WINDOW_CPU_COUNT"), O_RDWR);
    void* map = mmap(NULL, 8, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    shown = map == MAP_FAILED ? (volatile uint64_t*)calloc(1, 8) : (volatile uint64_t*)map;
  }
  __atomic_add_fetch(shown, 1, __ATOMIC_RELAXED);
}

void SDL_RenderPresent(void* renderer) {
  static void (*next)(void*);
  if (next == NULL) next = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  Count();
  next(renderer);
}

int SDL_UpdateWindowSurface(void* window) {
  static int (*next)(void*);
  if (next == NULL) next = (int (*)(void*))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
  Count();
  return next(window);
}

int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
  static int (*next)(void*, const void*, int);
  if (next == NULL) next = (int (*)(void*, const void*, int))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects");
  Count();
  return next(window, rects, count);
}
EOF
cc -O2 -shared -fPIC -o "$work/count.so" "$work/count.c" -ldl

ticks_per_second=$(getconf CLK_TCK)
# utime + stime of a process and all its threads, in clock ticks.
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
shown_count() { od -An -t u8 -N 8 "$work/count" | tr -d ' '; }
percent() { awk -v t="$1" -v hz="$ticks_per_second" -v s="$SECONDS_MEASURED" 'BEGIN { printf "%.1f %%", 100 * t / hz / s }'; }

# One measurement: $1 the program, $2 the state ("animating" or "waiting").
measure() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  display=":$(head -n 1 "$work/display")"
  head -c 8 /dev/zero >"$work/count"
  DISPLAY=$display WINDOW_CPU_COUNT="$work/count" LD_PRELOAD="$work/count.so" "$1" >"$work/program.out" 2>&1 &
  program_pid=$!
  window=$(DISPLAY=$display timeout 20 xdotool search --sync --name '^Rotolamento$' | head -n 1)
  sleep 1
  if [ "$2" = animating ]; then
    for key in e p p p p p p p p p p Return space; do
      DISPLAY=$display xdotool key --window "$window" $key
      sleep 0.3
    done
  fi
  size=$(DISPLAY=$display xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
  sleep "$SETTLE"
  p0=$(cpu_ticks $program_pid)
  x0=$(cpu_ticks $xvfb_pid)
  s0=$(shown_count)
  sleep "$SECONDS_MEASURED"
  p1=$(cpu_ticks $program_pid)
  x1=$(cpu_ticks $xvfb_pid)
  s1=$(shown_count)
  printf '%-40s %-10s %-10s %12s %12s %10s\n' "$1" "$2" "$size" "$(percent $((p1 - p0)))" \
    "$(percent $((x1 - x0)))" "$(awk -v n=$((s1 - s0)) -v s="$SECONDS_MEASURED" 'BEGIN { printf "%.1f", n / s }')"
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
}

printf '%-40s %-10s %-10s %12s %12s %10s\n' program state window "program CPU" "X server CPU" "shown/s"
for program in "$@"; do
  measure "$program" animating
  measure "$program" waiting
done
