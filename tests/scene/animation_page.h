// A motion state with its constants on an open 640x350 page, for drawing tests that never
// wait; and the parametric angle of a pixel about a centre, to tell where arcs fall.
#pragma once

#include <gtest/gtest.h>

#include "motion/app.h"
#include "platform/ellipse.h"
#include "platform/null_host.h"
#include "shell/graphics_modes.h"
#include "shell/title_menu.h"

namespace rotolamento::testing {

class AnimationPage : public ::testing::Test {
 protected:
  AnimationPage() {
    SetStartUpConstants(m);
    OpenAnimationGraphics(app);
  }
  int Pixel(int x, int y) const { return gfx.PixelOf(gfx.ActivePage(), x, y); }
  int Count(int colour, int x1, int y1, int x2, int y2) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) n += Pixel(x, y) == colour ? 1 : 0;
    }
    return n;
  }
  // Degrees in [0, 360) of pixel (x, y) seen from (cx, cy) on the flattened circle of radius r.
  double AngleOf(int x, int y, int cx, int cy, int r) const {
    return EllipseAngle(x - cx, y - cy, r, gfx.VerticalRadius(r));
  }

  NullHost host;
  Graphics gfx{host};
  Console con{host, gfx};
  MotionState m;
  App app{m, gfx, con};
};

}  // namespace rotolamento::testing
