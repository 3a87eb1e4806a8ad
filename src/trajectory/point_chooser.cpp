#include "trajectory/point_chooser.h"

#include <cmath>

#include "input/commands.h"
#include "motion/arithmetic.h"
#include "motion/execution.h"
#include "motion/frame_composition.h"
#include "scene/disc.h"
#include "trajectory/trajectory_recorder.h"

namespace rotolamento {
namespace {

bool WithinReach(int dx, int dy) { return std::sqrt(static_cast<double>(dx * dx + dy * dy)) < 62.0; }

std::uint8_t UpCase(std::uint8_t c) { return c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 'a' + 'A') : c; }

void DrawChooser(App& app, CursorOffset cursor) {
  Graphics& g = app.gfx;
  const double a = app.m.AspectRatio;
  g.ClearDevice();
  DrawDisc(g, 320, 170, 60, 0);
  g.SetColor(kLightGrey);
  g.Line(320, Round(170 - 100 * a), 320, Round(100 * a + 170));
  g.Line(220, 170, 420, 170);
  g.SetColor(kWhite);
  const int x = 320 + cursor.dx;
  const double y = 170 - cursor.dy * a;
  g.Line(x, Round(y - 3), x, Round(y + 3));
  g.Line(x - 3, Round(y), x + 3, Round(y));
  DrawStatusFrame(app);
  g.SetColor(kBlue);
  g.SetTextStyle(2, 0, 4);
  g.OutTextXY(110, 326, "scelta punto           conferma scelta      annulla operazione      cancella traiettorie");
  g.SetColor(kWhite);
  g.OutTextXY(110, 326, "               RETURN                    A                       C");
  g.SetTextStyle(0, 0, 0);
  g.OutTextXY(85, 324, "\x18");
  g.OutTextXY(85, 332, "\x19");
  g.OutTextXY(95, 332, "\x1A");
  g.OutTextXY(75, 332, "\x1B");
  FlipPages(app);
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

void ChoosePoint(App& app) {
  MotionState& m = app.m;
  CursorOffset cursor;
  // A key without a command keeps the CmdChar of a letter typed before it; an extended key
  // whose scan code happens to be the code of 'a' or 'c' (Ctrl+F4, Ctrl+F6) is not that letter
  // and must not cancel, let alone erase every path.
  auto typed = [&m](std::uint8_t letter) { return m.Command == CmdChar && !m.KeyExtended && m.KeyChar == letter; };
  for (;;) {
    DrawChooser(app, cursor);
    ReadCommand(app, m.KeyExtended, m.KeyChar);
    m.KeyChar = UpCase(m.KeyChar);
    cursor = MoveCursor(cursor, m.Command);
    if (m.Command == CmdEnter || m.Command == CmdEsc || typed('A') || typed('C')) break;
  }
  if (m.Command == CmdEnter) {
    m.PointRadius = std::sqrt(static_cast<double>(cursor.dx * cursor.dx + cursor.dy * cursor.dy));
    m.PointAngle = PointAngleOf(cursor, m.PointAngle);
    m.PointChosen = true;
  } else if (typed('C')) {
    ClearTrajectories(m);
    m.PointChosen = false;
  }
}

}  // namespace rotolamento
