// The pixels of a straight line from one end point to the other, both included.
#pragma once

#include <cstdlib>

namespace rotolamento {

template <typename Plot>
void ForEachLinePoint(int x1, int y1, int x2, int y2, Plot&& plot) {
  // Bresenham's algorithm, with the error term over both axes.
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    plot(x1, y1);
    if (x1 == x2 && y1 == y2) return;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

}  // namespace rotolamento
