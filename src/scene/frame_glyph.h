// The reference-frame glyph: two perpendicular axes with arrowheads.
#pragma once

#include <array>

#include "motion/app.h"

namespace rotolamento {

// The arrowhead geometry, computed once at start-up.
void ComputeArrowheadConstants(MotionState& m);

struct GlyphLine {
  int x1, y1, x2, y2;
  friend bool operator==(const GlyphLine&, const GlyphLine&) = default;
};
// The six lines of a glyph at (x, y) turned by `angle` degrees.
std::array<GlyphLine, 6> FrameGlyphLines(const MotionState& m, double x, double y, double angle);
// Draws them in light grey, which stays the drawing colour.
void DrawFrameGlyph(App& app, double x, double y, double angle);

}  // namespace rotolamento
