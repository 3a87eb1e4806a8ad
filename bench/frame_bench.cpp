// One animation frame as the loop draws it: clear the hidden page, the border, the whole
// scene with every element on and a traced point, then the page flip.
#include <benchmark/benchmark.h>

#include "animation_fixture.h"
#include "scene/values_box.h"
#include "scene/velocity_vectors.h"

namespace rotolamento {
namespace {

void FrameOf(benchmark::State& state, double centre, double contact, double icr_offset, bool lesson = false) {
  AnimationFixture run(centre, contact, icr_offset, -1.5707963268);  // the rim point at the bottom
  run.m.ShowVelocityVectors = lesson;
  run.m.ShowValues = lesson;
  for (int i = 0; i < 120; ++i) run.Frame();  // a path already recorded, the disc mid-run
  for (auto _ : state) run.Frame();
  state.counters["path"] = static_cast<double>(run.m.TrajectoryList.Size());
}

void BM_AnimationFrame_PureRolling(benchmark::State& state) { FrameOf(state, 20, 0, 60); }
void BM_AnimationFrame_CentreOfRotationAbove(benchmark::State& state) { FrameOf(state, 10, 30, -30); }
void BM_AnimationFrame_CentreOfRotationOffScreen(benchmark::State& state) { FrameOf(state, 10, 6, 150); }
// The same frames with the lesson's overlays on: the velocity vectors and the values box.
void BM_AnimationFrame_PureRolling_Vectors(benchmark::State& state) { FrameOf(state, 20, 0, 60, true); }
void BM_AnimationFrame_CentreOfRotationAbove_Vectors(benchmark::State& state) { FrameOf(state, 10, 30, -30, true); }

// The two overlays alone, the disc turning a step between draws so that the traced point's
// numbers change as in a run.
template <void (*Draw)(App&)>
void OverlayAlone(benchmark::State& state) {
  AnimationFixture run(10, 30, -30, -1.5707963268);
  for (int i = 0; i < 120; ++i) run.Frame();
  for (auto _ : state) {
    run.m.DiscAngle += run.m.StepAngle;
    Draw(run.app);
    benchmark::ClobberMemory();
  }
}
void BM_ValuesBox(benchmark::State& state) { OverlayAlone<DrawValuesBox>(state); }
void BM_VelocityVectors(benchmark::State& state) { OverlayAlone<DrawVelocityVectors>(state); }

// For scale: clearing a page alone.
void BM_ClearDevice(benchmark::State& state) {
  AnimationFixture run(20, 0, 60, 0);
  for (auto _ : state) {
    run.gfx.ClearDevice();
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_AnimationFrame_PureRolling);
BENCHMARK(BM_AnimationFrame_CentreOfRotationAbove);
BENCHMARK(BM_AnimationFrame_CentreOfRotationOffScreen);
BENCHMARK(BM_AnimationFrame_PureRolling_Vectors);
BENCHMARK(BM_AnimationFrame_CentreOfRotationAbove_Vectors);
BENCHMARK(BM_ValuesBox);
BENCHMARK(BM_VelocityVectors);
BENCHMARK(BM_ClearDevice);

}  // namespace
}  // namespace rotolamento
