#include "scene/guide.h"

#include "motion/arithmetic.h"
#include "motion/motion_readout.h"

namespace rotolamento {

void BuildGuideImage(App& app) {
  Graphics& g = app.gfx;
  const double dash = app.m.GuideDash;
  g.SetFillStyle(1, kLightGrey);
  g.Bar(0, kGuideTop, 639, kGuideBottom);
  double p = 0.0;
  do {
    g.SetFillStyle(1, kYellow);
    g.Bar(Round(p), kGuideTop, Round(p + dash - 1), kGuideBottom);
    p += dash + dash;
  } while (p <= 640);
  g.GetImage(1, kGuideTop, 638, kGuideBottom, app.m.GuideImage);
}

void DrawGuide(App& app, int mode) {
  Graphics& g = app.gfx;
  const MotionState& m = app.m;
  g.PutImage(1, kGuideTop, m.GuideImage, 0);
  if (mode != 2 || m.IcrOffset == 0) return;
  const int y = Round(IcrDrop(m)) + 170;
  const double dash = m.TrackDash;
  // A track of zero dash length would never end; such a centre of rotation draws no track.
  if (!(dash > 0)) return;
  const bool below = m.IcrOffset > 0;
  if (m.StartX == 94) {
    g.SetColor(below ? kLightGrey : kYellow);
    g.Line(Round(m.StartX), y, 639, y);
    g.SetColor(below ? kYellow : kLightGrey);
    double p = m.StartX;
    do {
      g.Line(Round(p + dash), y, Round(p + 2 * dash - 1), y);
      p += 2 * dash;
    } while (p <= 640);
  } else if (m.StartX == 533) {
    g.SetColor(below ? kYellow : kLightGrey);
    g.Line(0, y, Round(m.StartX), y);
    g.SetColor(below ? kLightGrey : kYellow);
    double p = m.StartX;
    do {
      g.Line(Round(p - dash), y, Round(p - 2 * dash + 1), y);
      p -= 2 * dash;
    } while (p >= 0);
  }
}

}  // namespace rotolamento
