// The graphs of the last few seconds, in the strip under the guide where neither the disc nor a
// traced path ever goes: the traced point's height above the guide and its speed, and the disc
// centre's place, against time, the frame on view marked at the right end of each.
#pragma once

#include <cstddef>

#include "motion/app.h"

namespace rotolamento {

// The strip: below the guide (its lowest row 220) and the traced point's marker (3 px under
// the lowest place a point within reach of the disc can have, 170 + 62 × 0.775), above the
// stepping pause's time bar.
inline constexpr int kGraphStripTop = 223;
inline constexpr int kGraphStripBottom = 296;
// How far back the graphs reach, and at what scale.
inline constexpr double kGraphSpanMs = 5000.0;
inline constexpr int kGraphPxPerSecond = 31;

// The frames a graph plots: the frame on view and those before it within the span, newest
// first, as indices of the run's history.
struct GraphWindow {
  std::size_t newest = 0;
  std::size_t count = 0;  // 0 with no frame kept
};
GraphWindow GraphWindowOf(const MotionState& m);

// The top of a speed axis: the least of 1, 2 and 5 times a power of ten not under `highest`.
double GraphScaleTop(double highest);

// The strip's axes, titles and fixed scales, drawn first so that the scene goes over them; the
// image is kept in the state and drawn again as long as the language and the graphs stay.
void DrawGraphAxes(App& app);
// The curves, the marks of the frame on view with its values, and the speed's scale.
void DrawGraphCurves(App& app);

}  // namespace rotolamento
