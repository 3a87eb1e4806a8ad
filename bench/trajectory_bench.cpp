// What a recorded path costs: one whole animation frame with a short and with a very long
// path of a rim point, and the storage a recorded position takes.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "input/commands.h"
#include "motion/execution.h"
#include "motion/frame_composition.h"
#include "motion/kinematics.h"
#include "scene/guide.h"
#include "shell/graphics_modes.h"
#include "shell/title_menu.h"
#include "trajectory/trajectory_recorder.h"

namespace rotolamento {
namespace {

// Nothing is shown and nothing waits: only the drawing is measured.
class QuietHost final : public Host {
 public:
  bool OpenDisplay(int, int) override { return true; }
  void CloseDisplay() override {}
  void Present(const FrameView&) override {}
  void PollKeys(KeyboardBuffer&) override {}
  void WaitForKey(KeyboardBuffer&) override { throw ProgramEnd{0}; }
  void Delay(int, KeyboardBuffer&) override {}
  void StartTone(int) override {}
  void StopTone() override {}
  void WriteLine(std::string_view) override {}
};

// A running animation of pure rolling to the right with the rim point chosen and every
// display switch on.
struct Scene {
  Scene() {
    SetStartUpConstants(m);
    OpenAnimationGraphics(app);
    m.CentreVelocity = 20;
    m.ContactVelocity = 0;
    m.IcrOffset = 60;
    DeriveMotion(m);
    BuildGuideImage(app);
    m.ActivePage = 1;
    m.VisualPage = 0;
    gfx.SetActivePage(m.ActivePage);
    gfx.SetVisualPage(m.VisualPage);
    m.DisplayOptions.SetAll(true);
    m.Started = true;
    m.PointChosen = true;
    m.PointRadius = 60;
    m.PointAngle = 0;
  }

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
  void Frame() {
    gfx.ClearDevice();
    gfx.SetColor(kCyan);
    gfx.Rectangle(0, 0, 639, 349);
    DrawScene(app);
    FlipPages(app);
  }

  QuietHost host;
  Graphics gfx{host};
  Console con{host, gfx};
  MotionState m;
  App app{m, gfx, con};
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
    scene.Frame();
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
    scene.Frame();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AnimationFrameWithWholeScreenPath)->Unit(benchmark::kMicrosecond);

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
