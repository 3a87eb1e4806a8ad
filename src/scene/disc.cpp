#include "scene/disc.h"

namespace rotolamento {

void DrawDisc(Graphics& g, int x, int y, int radius, int angle) {
  // Whole turns change nothing on the rim; dropping them keeps the sums below in range for
  // a disc that has spun on the spot for weeks.
  angle %= 360;
  g.SetColor(kLightGrey);
  g.Circle(x, y, radius);
  g.Circle(x, y, radius - 1);
  g.SetColor(kYellow);
  for (int i = 0; i <= 5; ++i) g.Arc(x, y, angle + 60 * i, angle + 60 * i + 30, radius);
  for (int i = 0; i <= 5; ++i) g.Arc(x, y, angle + 60 * i, angle + 60 * i + 30, radius - 1);
}

void DrawDiscFilled(Graphics& g, int x, int y, int radius, int angle) {
  if (angle > 360 || angle < -360) angle %= 360;
  if (angle < 0) angle += 360;
  g.SetFillStyle(1, kLightGrey);
  g.SetColor(kLightGrey);
  g.PieSlice(x, y, 0, 359, radius);
  g.SetFillStyle(1, kYellow);
  g.SetColor(kYellow);
  for (int i = 0; i <= 5; ++i) DrawSlice(g, x, y, angle + 60 * i, radius);
}

void DrawSlice(Graphics& g, int x, int y, int angle, int radius) {
  if (angle <= 331) {
    g.PieSlice(x, y, angle, angle + 29, radius);
  } else if (angle == 360) {
    g.PieSlice(x, y, 0, 29, radius);
  } else if (angle < 360) {
    g.PieSlice(x, y, angle, 360, radius);
    g.PieSlice(x, y, 0, angle - 331, radius);
  } else {
    g.PieSlice(x, y, angle - 360, angle - 331, radius);
  }
}

}  // namespace rotolamento
