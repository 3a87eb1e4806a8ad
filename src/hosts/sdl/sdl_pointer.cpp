#include "hosts/sdl/sdl_pointer.h"

#include <algorithm>
#include <cmath>

namespace rotolamento {

PicturePoint WindowToPicture(const PointerGeometry& g, double window_x, double window_y) {
  if (g.window_width <= 0 || g.window_height <= 0 || g.picture.w <= 0 || g.picture.h <= 0 || g.picture_width <= 0 ||
      g.picture_height <= 0) {
    return {};
  }
  const double area_x = window_x * g.area_width / g.window_width;
  const double area_y = window_y * g.area_height / g.window_height;
  const double x = std::floor((area_x - g.picture.x) * g.picture_width / g.picture.w);
  const double y = std::floor((area_y - g.picture.y) * g.picture_height / g.picture.h);
  PicturePoint point;
  point.inside = x >= 0 && x < g.picture_width && y >= 0 && y < g.picture_height;
  point.x = static_cast<int>(std::clamp(x, 0.0, g.picture_width - 1.0));
  point.y = static_cast<int>(std::clamp(y, 0.0, g.picture_height - 1.0));
  return point;
}

}  // namespace rotolamento
