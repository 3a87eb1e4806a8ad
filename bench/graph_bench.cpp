// What the graph strip adds to a frame: the same animation frames, as the loop records and
// draws them, with the strip off and on, side by side in one run. BM_GraphStripSideBySide
// alternates blocks of frames without and with the strip and reports their ratio
// (`on_over_off`, at most 1.5), so a busy machine slows both alike.
#include <benchmark/benchmark.h>

#include <chrono>

#include "animation_fixture.h"
#include "scene/graph_strip.h"

namespace rotolamento {
namespace {

// A rolling disc with its rim point traced, past the strip's five seconds of frames.
struct GraphScene : AnimationFixture {
  GraphScene() : AnimationFixture(20, 0, 60, -1.5707963268) {
    for (int i = 0; i < 800; ++i) LoopFrame();
  }
  void LoopFrame() {
    m.History.Record(m);
    Frame();
  }
};

void BM_GraphStripSideBySide(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  constexpr int kBlock = 200;
  GraphScene run;
  Clock::duration off{};
  Clock::duration on{};
  long long frames = 0;
  for (auto _ : state) {
    for (const bool graph : {false, true}) {
      run.m.ShowGraph = graph;
      const auto start = Clock::now();
      for (int i = 0; i < kBlock; ++i) run.LoopFrame();
      (graph ? on : off) += Clock::now() - start;
    }
    frames += kBlock;
  }
  const auto us = [frames](Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count() / static_cast<double>(frames);
  };
  state.counters["off_us"] = us(off);
  state.counters["on_us"] = us(on);
  state.counters["on_over_off"] = us(on) / us(off);
}

// The strip's two parts alone: the curves with their marks and values, and the kept axes.
void BM_GraphCurves(benchmark::State& state) {
  GraphScene run;
  run.m.ShowGraph = true;
  run.LoopFrame();
  for (auto _ : state) DrawGraphCurves(run.app);
}
void BM_GraphAxes(benchmark::State& state) {
  GraphScene run;
  run.m.ShowGraph = true;
  run.LoopFrame();
  for (auto _ : state) DrawGraphAxes(run.app);
}

BENCHMARK(BM_GraphStripSideBySide);
BENCHMARK(BM_GraphCurves);
BENCHMARK(BM_GraphAxes);

}  // namespace
}  // namespace rotolamento
