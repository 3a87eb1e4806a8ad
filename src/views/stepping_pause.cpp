#include "views/stepping_pause.h"

#include <algorithm>
#include <cmath>

#include "input/commands.h"
#include "legends/screen_legends.h"
#include "motion/kinematics.h"
#include "motion/motion_readout.h"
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

// Frame `at` of the history shown again with the time bar.
void ShowFrame(App& app, std::size_t at) {
  ShowHistoryFrame(app, at, TextId::kStepTitle, legends::kSteppingPause,
                   [](App& a, std::size_t i) { DrawTimeBar(a.gfx, i, a.m.History.Size()); });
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
        // Off the time bar a press is the probe's, on the disc of the frame on view.
        if (!dragging && ProbeAtPress(m, *pointer, m.ShownDiscX, m.ShownDiscAngle)) ShowFrame(app, at);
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
