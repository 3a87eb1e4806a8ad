#include "platform/ellipse.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <numbers>
#include <utility>

namespace rotolamento {
namespace {

// Midpoint algorithm over one quadrant (dx >= 0, dy <= 0 upwards), mirrored to all four.
std::vector<std::pair<int, int>> QuadrantPoints(int rx, int ry) {
  std::vector<std::pair<int, int>> pts;
  const double rx2 = static_cast<double>(rx) * rx;
  const double ry2 = static_cast<double>(ry) * ry;
  int x = 0;
  int y = ry;
  double p = ry2 - rx2 * ry + rx2 / 4.0;
  while (ry2 * x < rx2 * y) {
    pts.emplace_back(x, y);
    ++x;
    if (p < 0) {
      p += ry2 * (2.0 * x + 1.0);
    } else {
      --y;
      p += ry2 * (2.0 * x + 1.0) - 2.0 * rx2 * y;
    }
  }
  p = ry2 * (x + 0.5) * (x + 0.5) + rx2 * (y - 1.0) * (y - 1.0) - rx2 * ry2;
  while (y >= 0) {
    pts.emplace_back(x, y);
    --y;
    if (p > 0) {
      p += rx2 * (1.0 - 2.0 * y);
    } else {
      ++x;
      p += ry2 * 2.0 * x + rx2 * (1.0 - 2.0 * y);
    }
  }
  return pts;
}

EllipseOutline BuildOutline(int rx, int ry) {
  EllipseOutline shape;
  shape.rx = rx;
  shape.ry = ry;
  std::vector<std::pair<int, int>> all;
  if (ry == 0 || rx == 0) {
    for (int dx = -rx; dx <= rx; ++dx) all.emplace_back(dx, 0);
    for (int dy = -ry; dy <= ry; ++dy) all.emplace_back(0, dy);
  } else {
    for (auto [x, y] : QuadrantPoints(rx, ry)) {
      all.emplace_back(x, y);
      all.emplace_back(-x, y);
      all.emplace_back(x, -y);
      all.emplace_back(-x, -y);
    }
  }
  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  shape.row_min_dx.assign(static_cast<std::size_t>(2 * ry + 1), rx + 1);
  shape.row_max_dx.assign(static_cast<std::size_t>(2 * ry + 1), -rx - 1);
  shape.points.reserve(all.size());
  for (auto [dx, dy] : all) {
    shape.points.push_back({dx, dy, EllipseAngle(dx, dy, rx, ry)});
    const auto row = static_cast<std::size_t>(dy + ry);
    shape.row_min_dx[row] = std::min(shape.row_min_dx[row], dx);
    shape.row_max_dx[row] = std::max(shape.row_max_dx[row], dx);
  }
  std::stable_sort(shape.points.begin(), shape.points.end(),
                   [](const OutlinePoint& a, const OutlinePoint& b) { return a.angle < b.angle; });
  return shape;
}

}  // namespace

double EllipseAngle(int dx, int dy, int rx, int ry) {
  if (dx == 0 && dy == 0) return 0.0;
  const double up = ry > 0 ? -static_cast<double>(dy) / ry : -static_cast<double>(dy);
  const double right = rx > 0 ? static_cast<double>(dx) / rx : static_cast<double>(dx);
  double degrees = std::atan2(up, right) * 180.0 / std::numbers::pi;
  if (degrees < 0) degrees += 360.0;
  if (degrees >= 360.0) degrees -= 360.0;
  return degrees;
}

const EllipseOutline& OutlineOf(int rx, int ry) {
  // A handful of recent shapes: a frame uses the disc rims, the markers and one centrode.
  static std::list<EllipseOutline> recent;
  constexpr std::size_t kKept = 16;
  for (auto it = recent.begin(); it != recent.end(); ++it) {
    if (it->rx == rx && it->ry == ry) {
      if (it != recent.begin()) recent.splice(recent.begin(), recent, it);
      return recent.front();
    }
  }
  recent.push_front(BuildOutline(rx, ry));
  if (recent.size() > kKept) recent.pop_back();
  return recent.front();
}

bool ArcRange::Contains(double angle) const {
  double offset = angle - from;
  if (offset < 0) offset += 360.0;
  return offset <= sweep + 1e-9;
}

ArcRange ArcRangeOf(int start, int end) {
  const int from = ((start % 360) + 360) % 360;
  if (start == end) return {static_cast<double>(from), 0.0};
  int sweep = (((end - start) % 360) + 360) % 360;
  if (sweep == 0) sweep = 360;
  return {static_cast<double>(from), static_cast<double>(sweep)};
}

}  // namespace rotolamento
