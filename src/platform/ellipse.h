// The pixel outline of an axis-aligned ellipse, ordered by angle, shared by Circle, Arc
// and PieSlice so that an arc is exactly a part of the circle with the same radii.
#pragma once

#include <cstdint>
#include <vector>

namespace rotolamento {

struct OutlinePoint {
  int dx = 0;
  int dy = 0;          // screen direction: positive downwards
  double angle = 0.0;  // degrees in [0, 360), counter-clockwise as seen on screen
};

struct EllipseOutline {
  int rx = 0;
  int ry = 0;
  std::vector<OutlinePoint> points;  // sorted by angle
  std::vector<int> row_min_dx;       // per row dy + ry: leftmost outline pixel
  std::vector<int> row_max_dx;       // per row dy + ry: rightmost outline pixel
};

// The parametric angle of the offset (dx, dy) on an ellipse with radii rx and ry, in
// degrees [0, 360): the angle t with dx = rx cos t and dy = -ry sin t.
double EllipseAngle(int dx, int dy, int rx, int ry);

// Outline of the ellipse with radii rx and ry (both >= 0). Recent shapes are kept, since
// a frame draws the same few circles over and over.
const EllipseOutline& OutlineOf(int rx, int ry);

// Angle range of an arc from `start` to `end` degrees, counter-clockwise: `from` in
// [0, 360) and `sweep` in [0, 360]. Equal angles give sweep 0, angles a whole number of
// turns apart a full turn.
struct ArcRange {
  double from = 0.0;
  double sweep = 0.0;
  bool Contains(double angle) const;
};
ArcRange ArcRangeOf(int start, int end);

}  // namespace rotolamento
