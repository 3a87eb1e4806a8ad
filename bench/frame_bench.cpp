// One animation frame as the loop draws it: clear the hidden page, the border, the whole
// scene with every element on and a traced point, then the page flip.
#include <benchmark/benchmark.h>

#include "motion/execution.h"
#include "motion/frame_composition.h"
#include "motion/kinematics.h"
#include "scene/guide.h"
#include "shell/graphics_modes.h"
#include "shell/title_menu.h"

namespace rotolamento {
namespace {

// A display that shows nothing and is never waited on.
class QuietHost final : public Host {
 public:
  bool OpenDisplay(int, int) override { return true; }
  void CloseDisplay() override {}
  void Present(const FrameView&) override {}
  void PollKeys(KeyboardBuffer&) override {}
  void WaitForKey(KeyboardBuffer&) override {}
  void Delay(int, KeyboardBuffer&) override {}
  void StartTone(int) override {}
  void StopTone() override {}
  void WriteLine(std::string_view) override {}
};

struct AnimationRun {
  QuietHost host;
  Graphics gfx{host};
  Console con{host, gfx};
  MotionState m;
  App app{m, gfx, con};

  AnimationRun(double centre, double contact, double icr_offset) {
    SetStartUpConstants(m);
    OpenAnimationGraphics(app);
    m.DisplayOptions.SetAll(true);
    m.CentreVelocity = centre;
    m.ContactVelocity = contact;
    m.IcrOffset = icr_offset;
    DeriveMotion(m);
    BuildGuideImage(app);
    m.ActivePage = 1;
    m.VisualPage = 0;
    gfx.SetActivePage(m.ActivePage);
    gfx.SetVisualPage(m.VisualPage);
    m.Started = true;
    m.PointChosen = true;  // a point on the rim, traced from the start
    m.PointRadius = 60;
    m.PointAngle = -1.5707963268;
  }

  void Frame() {
    gfx.ClearDevice();
    gfx.SetColor(kCyan);
    gfx.Rectangle(0, 0, 639, 349);
    DrawScene(app);
    m.DiscAngle += m.StepAngle;
    m.DiscX += m.StepX;
    FlipPages(app);
    if (m.DiscX < 0 || m.DiscX > 639) RestartMotion(m);
  }
};

void FrameOf(benchmark::State& state, double centre, double contact, double icr_offset) {
  AnimationRun run(centre, contact, icr_offset);
  for (int i = 0; i < 120; ++i) run.Frame();  // a path already recorded, the disc mid-run
  for (auto _ : state) run.Frame();
  state.counters["path"] = static_cast<double>(run.m.TrajectoryList.Size());
}

void BM_AnimationFrame_PureRolling(benchmark::State& state) {
  FrameOf(state, 20, 0, 60);
}
void BM_AnimationFrame_CentreOfRotationAbove(benchmark::State& state) {
  FrameOf(state, 10, 30, -30);
}
void BM_AnimationFrame_CentreOfRotationOffScreen(benchmark::State& state) {
  FrameOf(state, 10, 6, 150);
}

// For scale: clearing a page alone.
void BM_ClearDevice(benchmark::State& state) {
  AnimationRun run(20, 0, 60);
  for (auto _ : state) {
    run.gfx.ClearDevice();
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_AnimationFrame_PureRolling);
BENCHMARK(BM_AnimationFrame_CentreOfRotationAbove);
BENCHMARK(BM_AnimationFrame_CentreOfRotationOffScreen);
BENCHMARK(BM_ClearDevice);

}  // namespace
}  // namespace rotolamento
