// The run's values as the page downloads them, made at the press of the button from the frames
// kept: the time and the size of the CSV for a full history (its bound, 2^18 frames) with a
// traced point. Keeping them costs nothing beyond the history's own bytes a frame.
#include <benchmark/benchmark.h>

#include "animation_fixture.h"
#include "motion/run_history.h"
#include "shell/motion_state_csv.h"

namespace rotolamento {
namespace {

void BM_RunCsv_FullHistory(benchmark::State& state) {
  AnimationFixture run(20, 0, 60, -1.5707963268);
  MotionState& m = run.m;
  for (std::size_t i = 0; i < RunHistory::kMaxFrames; ++i) {
    m.History.Record(m);
    m.DiscAngle += m.StepAngle;
    m.DiscX += m.StepX;
    if (m.DiscX < 0 || m.DiscX > 639) RestartMotion(m);
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string csv = RunCsv(m);
    bytes = csv.size();
    benchmark::DoNotOptimize(csv.data());
  }
  state.counters["csv_bytes"] = static_cast<double>(bytes);
  state.counters["bytes_per_row"] = static_cast<double>(bytes) / static_cast<double>(RunHistory::kMaxFrames);
  state.counters["history_bytes_per_frame"] = static_cast<double>(RunHistory::BytesPerFrame());
}

BENCHMARK(BM_RunCsv_FullHistory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace rotolamento
