#include "views/stepping_pause.h"

#include <algorithm>
#include <cmath>

#include "input/commands.h"
#include "legends/screen_legends.h"
#include "motion/kinematics.h"
#include "motion/page_flip.h"
#include "scene/frame_composition.h"
#include "views/frame_passage.h"
#include "views/freeze_frame.h"

namespace rotolamento {
namespace {

void DrawTimeBar(Graphics& g, std::size_t at, std::size_t frames) {
  g.SetFillStyle(1, kDarkGrey);
  g.Bar(kTimeBarLeft, kTimeBarTop + 3, kTimeBarRight, kTimeBarBottom - 3);
  const double share = frames > 1 ? static_cast<double>(at) / static_cast<double>(frames - 1) : 1.0;
  const int x = kTimeBarLeft + static_cast<int>(std::lround(share * (kTimeBarRight - kTimeBarLeft)));
  g.SetFillStyle(1, kWhite);
  g.Bar(std::max(kTimeBarLeft, x - 2), kTimeBarTop, std::min(kTimeBarRight, x + 2), kTimeBarBottom);
}

// Frame `at` of the history drawn again on the hidden page and shown, the state then one step
// on, as the animation leaves it after showing a frame.
void ShowFrame(App& app, std::size_t at) {
  MotionState& m = app.m;
  m.History.Restore(m, at);
  DrawAnimationFrame(app);
  DrawHeldPictureBars(app, TextId::kStepTitle, legends::kSteppingPause);
  DrawTimeBar(app.gfx, at, m.History.Size());
  m.ShownDiscX = m.DiscX;
  m.ShownDiscAngle = m.DiscAngle;
  m.DiscAngle += m.StepAngle;
  m.DiscX += m.StepX;
  if (m.DiscX < 0 || m.DiscX > 639) RestartMotion(m);
  FlipPages(app);
}

}  // namespace

std::size_t FrameAtTimeBar(int x, std::size_t frames) {
  if (frames == 0) return 0;
  const double share =
      static_cast<double>(std::clamp(x, kTimeBarLeft, kTimeBarRight) - kTimeBarLeft) / (kTimeBarRight - kTimeBarLeft);
  return static_cast<std::size_t>(std::lround(share * static_cast<double>(frames - 1)));
}

void SteppingPause(App& app) {
  MotionState& m = app.m;
  RunHistory& history = m.History;
  if (history.Empty()) return;
  std::size_t at = history.Size() - 1;  // the frame on view
  app.con.OfferKeys(OfferedKeysOf(app.text, legends::kSteppingPause));
  app.con.Pointer().Clear();
  bool dragging = false;
  for (;;) {
    switch (m.Command) {
      case CmdRight:
        if (at + 1 == history.Size()) history.Record(m, FrameShown::kStep);  // a new frame of the run
        ++at;
        break;
      case CmdLeft:
        if (at > 0) --at;
        break;
      case CmdHome: at = 0; break;
      case CmdEnd: at = history.Size() - 1; break;
      default: break;
    }
    ShowFrame(app, at);
    for (;;) {
      const auto pointer = ReadCommandOrPointer(app, m.KeyExtended, m.KeyChar);
      if (!pointer) break;
      if (pointer->action == PointerAction::kPress) {
        dragging = pointer->y >= kTimeBarTop - 4 && pointer->y <= kTimeBarBottom + 4;
      }
      if (dragging) {
        at = FrameAtTimeBar(pointer->x, history.Size());
        ShowFrame(app, at);
      }
      if (pointer->action == PointerAction::kRelease) dragging = false;
    }
    const bool steps = m.Command == CmdRight || m.Command == CmdLeft || m.Command == CmdHome || m.Command == CmdEnd;
    if (steps) continue;
    // The run goes on from the frame on view.
    history.DropAfter(at);
    if (m.Command == CmdEnter) {
      FramePassage(app);
      return;
    }
    if (m.Command != CmdEsc) m.Command = CmdNone;
    return;
  }
}

}  // namespace rotolamento
