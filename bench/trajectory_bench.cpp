// What a recorded path costs: one whole animation frame with a short and with a very long
// path of a rim point, and the storage a recorded position takes.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "animation_fixture.h"
#include "input/commands.h"
#include "scene/trajectory_recorder.h"

namespace rotolamento {
namespace {

// A running animation of pure rolling to the right with the rim point chosen and every
// display switch on.
struct Scene : AnimationFixture {
  Scene() : AnimationFixture(20, 0, 60, 0) {}

  // The rim point's positions over as many runs as it takes, at speeds from 1 to 5 px per
  // frame changed at every restart, as a user trying the speed keys would record them.
  void Record(std::size_t positions) {
    while (m.TrajectoryList.Size() < positions) {
      m.TrajectoryList.Append(ChosenPointPosition(m));
      m.DiscAngle += m.StepAngle;
      m.DiscX += m.StepX;
      if (m.DiscX < 0 || m.DiscX > 639) {
        RestartMotion(m);
        m.Command = m.PixelsPerFrame == 5 ? CmdMinus : CmdPlus;
        if (m.PixelsPerFrame == 5) {
          while (m.PixelsPerFrame > 1) ChangePixelStep(m);
        } else {
          ChangePixelStep(m);
        }
      }
    }
    RestartMotion(m);
    m.DiscX = 300;  // mid-screen, where the disc, the centrodes and the path all show
  }

  // One frame exactly as the animation loop draws it. The state is not stepped, so the
  // position the frame records is one pixel already on the path.
  void FrameInPlace() {
    DrawAnimationFrame(app);
    FlipPages(app);
  }
};

// The path as recorded before the frames are timed (each timed frame adds one repeat).
void CountPath(benchmark::State& state, const RecordedPath& path) {
  state.counters["positions"] = static_cast<double>(path.Size());
  state.counters["distinct_pixels"] = static_cast<double>(path.VisibleCount());
  state.counters["bytes_per_position"] = static_cast<double>(path.StorageBytes()) / static_cast<double>(path.Size());
}

void BM_AnimationFrameWithRecordedPath(benchmark::State& state) {
  Scene scene;
  scene.Record(static_cast<std::size_t>(state.range(0)));
  CountPath(state, scene.m.TrajectoryList);
  for (auto _ : state) {
    scene.FrameInPlace();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AnimationFrameWithRecordedPath)->Arg(100)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// The bound of the cost: a path that has passed over every pixel of the screen.
void BM_AnimationFrameWithWholeScreenPath(benchmark::State& state) {
  Scene scene;
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x)
      scene.m.TrajectoryList.Append({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
  }
  CountPath(state, scene.m.TrajectoryList);
  for (auto _ : state) {
    scene.FrameInPlace();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AnimationFrameWithWholeScreenPath)->Unit(benchmark::kMicrosecond);

// A step back in the stepping pause and the step on again, as the path takes them: one frame's
// position dropped and brought back. Ten seconds of path at the fastest pace (1,000 frames) and
// five virtual hours (1,800,000): the cost goes with the frames moved over, not the path.
void BM_PathStepBackAndOn(benchmark::State& state) {
  Scene scene;
  scene.Record(static_cast<std::size_t>(state.range(0)));
  RecordedPath& path = scene.m.TrajectoryList;
  const std::size_t size = path.Size();
  CountPath(state, path);
  for (auto _ : state) {
    path.ResizeTo(size - 1);
    path.ResizeTo(size);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PathStepBackAndOn)->Arg(1000)->Arg(1800000)->Unit(benchmark::kNanosecond);

// For comparison: plotting every recorded position, repeats included, as a walk over the
// list would.
void BM_PlotEveryRecordedPosition(benchmark::State& state) {
  Scene scene;
  scene.Record(static_cast<std::size_t>(state.range(0)));
  const RecordedPath& path = scene.m.TrajectoryList;
  for (auto _ : state) {
    for (std::size_t i = 0; i < path.Size(); ++i) {
      const TrajectoryNode n = path.At(i);
      scene.gfx.PutPixel(n.x, n.y, kWhite);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlotEveryRecordedPosition)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rotolamento
