#include "trajectory/point_chooser.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "input/commands.h"
#include "legends/screen_legends.h"
#include "motion/arithmetic.h"
#include "motion/page_flip.h"
#include "motion/scene_geometry.h"
#include "scene/disc.h"
#include "scene/frame_composition.h"

namespace rotolamento {
namespace {

// The chooser's cross hairs reach this far from the disc centre (true px) each way.
constexpr int kAxisHalf = 100;

bool WithinReach(int dx, int dy) { return std::sqrt(static_cast<double>(dx * dx + dy * dy)) < 62.0; }

void DrawChooser(App& app, CursorOffset cursor) {
  Graphics& g = app.gfx;
  const double a = app.m.AspectRatio;
  g.ClearDevice();
  DrawDisc(g, kScreenCentreX, kCentreLineY, kDiscRadius, 0);
  g.SetColor(kLightGrey);
  g.Line(kScreenCentreX, Round(ScreenYOfDrop(-kAxisHalf, a)), kScreenCentreX, Round(ScreenYOfDrop(kAxisHalf, a)));
  g.Line(kScreenCentreX - kAxisHalf, kCentreLineY, kScreenCentreX + kAxisHalf, kCentreLineY);
  g.SetColor(kWhite);
  const int x = kScreenCentreX + cursor.dx;
  const double y = ScreenYOfDrop(-cursor.dy, a);
  g.Line(x, Round(y - 3), x, Round(y + 3));
  g.Line(x - 3, Round(y), x + 3, Round(y));
  // A host may draw it larger over the picture, where 7 pixels are too small to see.
  app.con.ShowCursor(CursorSpot{x - 3, Round(y) - 3, 7, 7, g.Height()});
  DrawStatusFrame(app);
  DrawLegend(g, app.text, legends::kPointChooser);
  g.SetTextStyle(0, 0, 0);
  g.OutTextXY(85, 324, "\x18");
  g.OutTextXY(85, 332, "\x19");
  g.OutTextXY(95, 332, "\x1A");
  g.OutTextXY(75, 332, "\x1B");
  FlipPages(app);
}

// The pointer over the chooser: held from a press to its release. A press on the cursor
// confirms when it is released where it was; a press elsewhere brings the cursor there, and
// while held the cursor follows the pointer.
struct ChooserPointer {
  bool held = false;
  bool confirm_on_release = false;
};

// Waits for a key, read into the motion state, or the pointer changing the cursor: true for
// a key, or for a click on the cursor itself, which confirms as RETURN does.
bool ReadKeyOrClick(App& app, CursorOffset& cursor, ChooserPointer& held) {
  MotionState& m = app.m;
  for (;;) {
    const auto pointer = ReadCommandOrPointer(app, m.KeyExtended, m.KeyChar);
    if (!pointer) return true;
    const auto target = CursorNearestTo(pointer->x, pointer->y, m.AspectRatio);
    switch (pointer->action) {
      case PointerAction::kPress:
        // On the cursor: a second click on it, or both clicks of a double click, the first
        // of which brought it there.
        held = {true, OnCursor(pointer->x, pointer->y, cursor, m.AspectRatio) || target == cursor};
        if (held.confirm_on_release || !target) continue;
        cursor = *target;
        return false;
      case PointerAction::kMove:
        if (!held.held || !target || *target == cursor) continue;
        held.confirm_on_release = false;  // a drag, not a click
        cursor = *target;
        return false;
      case PointerAction::kRelease:
        if (!std::exchange(held, {}).confirm_on_release) continue;
        m.Command = CmdEnter;
        m.KeyExtended = false;
        m.KeyChar = '\r';
        return true;
    }
  }
}

}  // namespace

CursorOffset MoveCursor(CursorOffset c, int command) {
  CursorOffset next = c;
  switch (command) {
    case CmdRight: next.dx += 2; break;
    case CmdLeft: next.dx -= 2; break;
    case CmdUp: next.dy += 2; break;
    case CmdDown: next.dy -= 2; break;
    default: return c;
  }
  return WithinReach(next.dx, next.dy) ? next : c;
}

double PointAngleOf(CursorOffset c, double previous) {
  if (c.dx == 0) {
    if (c.dy > 0) return kPi / 2;
    if (c.dy < 0) return -kPi / 2;
    return previous;
  }
  const double angle = std::atan(static_cast<double>(c.dy) / c.dx);
  return c.dx > 0 ? angle : angle + kPi;
}

std::optional<CursorOffset> CursorNearestTo(int x, int y, double aspect_ratio) {
  if (std::abs(x - kScreenCentreX) > kAxisHalf || y < Round(ScreenYOfDrop(-kAxisHalf, aspect_ratio)) ||
      y > Round(ScreenYOfDrop(kAxisHalf, aspect_ratio))) {
    return std::nullopt;
  }
  // Every even offset within reach can be reached by the keys, along one axis and then the other.
  CursorOffset best;
  double best_distance = std::numeric_limits<double>::infinity();
  for (int dy = -60; dy <= 60; dy += 2) {
    for (int dx = -60; dx <= 60; dx += 2) {
      if (!WithinReach(dx, dy)) continue;
      const double ex = kScreenCentreX + dx - x;
      const double ey = ScreenYOfDrop(-dy, aspect_ratio) - y;
      if (ex * ex + ey * ey < best_distance) {
        best_distance = ex * ex + ey * ey;
        best = {dx, dy};
      }
    }
  }
  return best;
}

bool OnCursor(int x, int y, CursorOffset cursor, double aspect_ratio) {
  return std::abs(x - (kScreenCentreX + cursor.dx)) <= 4 &&
         std::abs(y - Round(ScreenYOfDrop(-cursor.dy, aspect_ratio))) <= 4;
}

void ChoosePoint(App& app) {
  MotionState& m = app.m;
  CursorOffset cursor;
  ChooserPointer held;
  // Ctrl+F4 and Ctrl+F6 have the codes of 'a' and 'c' but must not cancel or erase every path.
  auto typed = [&m](char letter) { return TypedLetter(m, m.KeyExtended, m.KeyChar, letter); };
  app.con.Pointer().Clear();
  app.con.OfferKeys(OfferedKeysOf(app.text, legends::kPointChooser));
  for (;;) {
    DrawChooser(app, cursor);
    if (!ReadKeyOrClick(app, cursor, held)) continue;
    m.KeyChar = UpCase(m.KeyChar);
    cursor = MoveCursor(cursor, m.Command);
    if (m.Command == CmdEnter || m.Command == CmdEsc || typed('A') || typed('C')) break;
  }
  app.con.ShowCursor(std::nullopt);
  if (m.Command == CmdEnter) {
    m.PointRadius = std::sqrt(static_cast<double>(cursor.dx * cursor.dx + cursor.dy * cursor.dy));
    m.PointAngle = PointAngleOf(cursor, m.PointAngle);
    m.PointChosen = true;
  } else if (typed('C')) {
    m.TrajectoryList.Clear();
    m.PointChosen = false;
  }
}

}  // namespace rotolamento
