// The page's "Scarica dati" on a full history (2^18 frames with a traced point) timed without
// the benchmark library, so that the same program runs natively and as WebAssembly (under
// node): the rows made in the pieces the page hands to its file (as WebAssembly each copied into
// a Blob of its own, as the page does), the whole time and the longest piece, as the least of a
// few runs of each; and the memory the program holds before and after.
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "animation_fixture.h"
#include "motion/run_history.h"
#include "shell/motion_state_csv.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

#ifdef __EMSCRIPTEN__
// The piece handed on into a part of the file, as the page does; natively it stays here.
EM_JS(void, HandOn, (const char* at, std::size_t size),
      { (globalThis.parts = globalThis.parts || []).push(new Blob([HEAPU8.subarray(at, at + size)])); });
EM_JS(void, DropParts, (), { globalThis.parts = []; });
std::size_t HeldBytes() { return static_cast<std::size_t>(mallinfo().uordblks); }
#else
void HandOn(const char* /*at*/, std::size_t /*size*/) {}
void DropParts() {}
std::size_t HeldBytes() { return mallinfo2().uordblks; }
#endif

double Megabytes(std::size_t bytes) { return static_cast<double>(bytes) / 1e6; }

}  // namespace

int main() {
  rotolamento::AnimationFixture run(20, 0, 60, -1.5707963268);
  rotolamento::MotionState& m = run.m;
  for (std::size_t i = 0; i < rotolamento::RunHistory::kMaxFrames; ++i) {
    m.History.Record(m);
    m.DiscAngle += m.StepAngle;
    m.DiscX += m.StepX;
    if (m.DiscX < 0 || m.DiscX > 639) rotolamento::RestartMotion(m);
  }
  double least_total = 1e9, least_longest = 1e9;
  std::size_t bytes = 0, pieces = 0;
  const std::size_t held_before = HeldBytes();
  std::size_t held_during = 0;
  for (int round = 0; round < 5; ++round) {
    DropParts();
    rotolamento::RunCsvWriter writer(m);
    std::string piece;
    piece.reserve(rotolamento::RunCsvWriter::kPieceBytes + 4096);
    double total = 0.0, longest = 0.0;
    bytes = pieces = 0;
    for (;;) {
      piece.clear();
      const auto start = Clock::now();
      const bool more = writer.Next(piece, rotolamento::RunCsvWriter::kPieceBytes);
      HandOn(piece.data(), piece.size());
      const double took = MillisecondsSince(start);
      held_during = std::max(held_during, HeldBytes());
      if (!more) break;
      total += took;
      longest = std::max(longest, took);
      bytes += piece.size();
      ++pieces;
    }
    least_total = std::min(least_total, total);
    least_longest = std::min(least_longest, longest);
  }
  DropParts();
  std::printf("RunCsv_FullHistory %zu bytes in %zu pieces: %8.1f ms, the longest piece %6.2f ms\n", bytes, pieces,
              least_total, least_longest);
  std::printf("  memory held: %.1f MB before, %.1f MB at most while writing, %.1f MB after\n", Megabytes(held_before),
              Megabytes(held_during), Megabytes(HeldBytes()));
}
