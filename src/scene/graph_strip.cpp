#include "scene/graph_strip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "motion/arithmetic.h"
#include "motion/motion_readout.h"
#include "platform/text_renderer.h"

namespace rotolamento {
namespace {

constexpr int kPanelWidth = 203;
constexpr int kPanelPitch = 210;
constexpr int kFirstPanelLeft = 8;
constexpr int kTitleY = kGraphStripTop;
constexpr int kPlotTop = kGraphStripTop + 10;
constexpr int kPlotBottom = kGraphStripBottom - 11;
constexpr int kTimeLabelY = kGraphStripBottom - 7;
// Within a panel: the value labels end before the axis, the mark stands just inside the right.
constexpr int kAxisFromLeft = 44;
constexpr int kMarkFromLeft = kPanelWidth - 4;
constexpr int kGlyph = 8;

enum class Quantity { kPointHeight, kPointSpeed, kCentreX };

struct Panel {
  Quantity quantity;
  TextId title;
  int colour;
};

constexpr Panel kPointHeight{Quantity::kPointHeight, TextId::kGraphPointHeight, kLightCyan};
constexpr Panel kPointSpeed{Quantity::kPointSpeed, TextId::kGraphPointSpeed, kWhite};
constexpr Panel kCentreX{Quantity::kCentreX, TextId::kGraphCentreX, kYellow};

double ValueOf(const GraphSample& s, Quantity q) {
  switch (q) {
    case Quantity::kPointHeight: return s.point_height_px;
    case Quantity::kPointSpeed: return s.point_speed_px_per_s;
    case Quantity::kCentreX: return s.centre_x_px;
  }
  return 0.0;
}

int YOf(double value, double top) {
  const double share = std::clamp(value / top, 0.0, 1.0);
  return kPlotBottom - Round(share * (kPlotBottom - kPlotTop));
}

void RightAligned(Graphics& g, int right, int y, const std::string& text) {
  g.OutTextXY(right - static_cast<int>(TextAdvance(0, 1, text)), y, text);
}

void DrawAxes(App& app, int left, double top) {
  Graphics& g = app.gfx;
  const int axis = left + kAxisFromLeft;
  const int mark = left + kMarkFromLeft;
  g.SetColor(kLightGrey);
  g.Line(axis, kPlotTop, axis, kPlotBottom);
  g.Line(axis, kPlotBottom, mark, kPlotBottom);
  RightAligned(g, axis - 2, kPlotTop, std::to_string(Round(top)));
  RightAligned(g, axis - 2, kPlotBottom - kGlyph + 1, "0");
  g.OutTextXY(left, kTimeLabelY, app.text(TextId::kGraphTimeAxis));
  for (int second = 0; second * 1000.0 < kGraphSpanMs; ++second) {
    const int x = mark - second * kGraphPxPerSecond;
    g.Line(x, kPlotBottom, x, kPlotBottom + 2);
    const std::string label = std::to_string(-second);
    g.OutTextXY(x - static_cast<int>(TextAdvance(0, 1, label)) / 2, kTimeLabelY, label);
  }
  // The frame on view.
  g.SetColor(kDarkGrey);
  g.Line(mark, kPlotTop, mark, kPlotBottom - 1);
}

void DrawPanel(App& app, const Panel& panel, int left, const GraphWindow& w) {
  Graphics& g = app.gfx;
  const MotionState& m = app.m;
  const RunHistory& history = m.History;
  double top = 120.0;  // a point within reach stands at most 122 px above the guide
  if (panel.quantity == Quantity::kCentreX) top = 640.0;
  if (panel.quantity == Quantity::kPointSpeed) {
    double highest = 0.0;
    for (std::size_t k = 0; k < w.count; ++k) {
      highest = std::max(highest, history.SampleAt(m, w.newest - k).point_speed_px_per_s);
    }
    top = GraphScaleTop(highest);
  }
  DrawAxes(app, left, top);
  g.SetTextStyle(0, 0, 1);
  g.SetColor(panel.colour);
  g.OutTextXY(left + 1, kTitleY, app.text(panel.title));
  if (w.count == 0) return;

  // Newest first, from the mark leftwards; a run of samples on one pixel is drawn once.
  const int mark = left + kMarkFromLeft;
  const double px_per_ms = kGraphPxPerSecond / 1000.0;
  const GraphSample now = history.SampleAt(m, w.newest);
  const double now_value = ValueOf(now, panel.quantity);
  int last_x = mark;
  int last_y = YOf(now_value, top);
  const int now_y = last_y;
  double elapsed = 0.0;
  for (std::size_t k = 1; k < w.count; ++k) {
    const GraphSample s = history.SampleAt(m, w.newest - k);
    elapsed += s.frame_ms;
    const int x = mark - Round(elapsed * px_per_ms);
    const int y = YOf(ValueOf(s, panel.quantity), top);
    if (x == last_x && y == last_y) continue;
    g.Line(last_x, last_y, x, y);
    last_x = x;
    last_y = y;
  }
  if (w.count == 1) g.PutPixel(mark, now_y, panel.colour);
  g.SetFillStyle(1, panel.colour);
  g.Bar(mark - 1, now_y - 1, mark + 1, now_y + 1);
  const std::string value = app.text.Decimal(now_value, std::fabs(now_value) >= 1000 ? 0 : 1);
  g.SetColor(kWhite);
  RightAligned(g, left + kPanelWidth, kTitleY, value);
}

}  // namespace

GraphWindow GraphWindowOf(const MotionState& m) {
  const RunHistory& history = m.History;
  if (history.Empty()) return {};
  GraphWindow w{std::min(history.OnView(), history.Size() - 1), 1};
  double elapsed = 0.0;
  while (w.count <= w.newest) {
    elapsed += FrameMs(history.At(w.newest - w.count).FrameDelay);
    if (elapsed > kGraphSpanMs) break;
    ++w.count;
  }
  return w;
}

double GraphScaleTop(double highest) {
  if (!(highest <= 1e9)) return 1e9;
  double top = 1.0;
  for (;;) {
    for (const double step : {1.0, 2.0, 5.0}) {
      if (step * top >= highest) return step * top;
    }
    top *= 10.0;
  }
}

void DrawGraphStrip(App& app) {
  Graphics& g = app.gfx;
  g.SetTextStyle(0, 0, 1);
  const GraphWindow w = GraphWindowOf(app.m);
  std::array<const Panel*, 3> panels{&kCentreX, nullptr, nullptr};
  if (app.m.PointChosen) panels = {&kPointHeight, &kPointSpeed, &kCentreX};
  int left = kFirstPanelLeft;
  for (const Panel* panel : panels) {
    if (panel == nullptr) continue;
    DrawPanel(app, *panel, left, w);
    left += kPanelPitch;
  }
}

}  // namespace rotolamento
