#include "scene/graph_strip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "motion/motion_readout.h"
#include "platform/text_renderer.h"

namespace rotolamento {
namespace {

constexpr int kPanelWidth = 203;
constexpr int kPanelPitch = 210;
constexpr int kFirstPanelLeft = 8;
constexpr int kStripLeft = kFirstPanelLeft;
constexpr int kStripRight = kFirstPanelLeft + 2 * kPanelPitch + kPanelWidth + 4;
constexpr int kTitleY = kGraphStripTop;
constexpr int kPlotTop = kGraphStripTop + 10;
constexpr int kPlotBottom = kGraphStripBottom - 11;
constexpr int kTimeLabelY = kGraphStripBottom - 7;
// Within a panel: the value labels end before the axis, the mark stands just inside the right.
constexpr int kAxisFromLeft = 44;
constexpr int kMarkFromLeft = kPanelWidth - 4;
constexpr int kGlyph = 8;

// In the order of the values gathered from each sample.
enum Quantity : int { kPointHeight, kPointSpeed, kCentreX, kQuantities };

struct Panel {
  Quantity quantity;
  TextId title;
  int colour;
  double top;  // of the axis; 0 for a scale that follows the values
};

// A point within reach stands at most 122 px above the guide.
constexpr Panel kPanels[] = {{kPointHeight, TextId::kGraphPointHeight, kLessonLine, 120.0},
                             {kPointSpeed, TextId::kGraphPointSpeed, kWhite, 0.0},
                             {kCentreX, TextId::kGraphCentreX, kYellow, 640.0}};

// The graphs on view: with a traced point all three, without one the centre's alone.
std::span<const Panel> PanelsOf(const MotionState& m) {
  return m.PointChosen ? std::span<const Panel>(kPanels) : std::span<const Panel>(kPanels).subspan(2);
}

int LeftOf(std::size_t panel) { return kFirstPanelLeft + static_cast<int>(panel) * kPanelPitch; }

// The row of a value on an axis whose top is 1 / `per_top`.
int YOf(double value, double per_top) {
  const double share = std::clamp(value * per_top, 0.0, 1.0);
  // Rounded half up, without a call: twice the rows, halved upwards.
  const int half_rows = static_cast<int>(share * (2 * (kPlotBottom - kPlotTop)));
  return kPlotBottom - (half_rows + 1) / 2;
}

void RightAligned(Graphics& g, int right, int y, const std::string& text) {
  g.OutTextXY(right - static_cast<int>(TextAdvance(0, 1, text)), y, text);
}

void DrawPanelAxes(App& app, const Panel& panel, int left) {
  Graphics& g = app.gfx;
  const int axis = left + kAxisFromLeft;
  const int mark = left + kMarkFromLeft;
  g.SetColor(kLightGrey);
  g.Line(axis, kPlotTop, axis, kPlotBottom);
  g.Line(axis, kPlotBottom, mark, kPlotBottom);
  if (panel.top > 0) RightAligned(g, axis - 2, kPlotTop, std::to_string(static_cast<int>(panel.top)));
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
  g.SetColor(panel.colour);
  g.OutTextXY(left + 1, kTitleY, app.text(panel.title));
}

// What falls on each pixel column of a graph, from the mark (column 0) leftwards: the values
// of the newest and the oldest sample on it and their range, for each quantity.
constexpr int kColumns = kGraphPxPerSecond * static_cast<int>(kGraphSpanMs / 1000.0) + 1;

// Single precision is plenty for a pixel and keeps the columns small beside the frame's pages.
struct ColumnValues {
  float newest;
  float oldest;
  float low;
  float high;
};

struct Columns {
  // Left as they are until a sample falls on them: a frame fills only the columns it uses.
  std::array<std::array<ColumnValues, kColumns>, kQuantities> of;
  std::array<int, kColumns> filled;  // the columns that have samples, from the mark leftwards
  int count = 0;
  std::array<double, kQuantities> now{};
  double highest_speed = 0.0;
};

// One pass over the samples in the window, newest first; a frame lasts a whole number of ms.
// The column being filled is kept aside and stored when the samples move on to the next.
void GatherColumns(const MotionState& m, Columns& c) {
  long long elapsed_ms = 0;
  int col = -1;
  std::array<ColumnValues, kQuantities> here{};
  // Field by field: the fields were just written one by one, and read back so they come
  // straight from those writes.
  const auto store = [&c, &col, &here] {
    for (std::size_t q = 0; q < kQuantities; ++q) {
      ColumnValues& to = c.of[q][static_cast<std::size_t>(col)];
      to.newest = here[q].newest;
      to.oldest = here[q].oldest;
      to.low = here[q].low;
      to.high = here[q].high;
    }
  };
  m.History.ForEachSampleBack(m, m.History.OnView(), [&](const GraphSample& s) {
    if (col >= 0) elapsed_ms += static_cast<long long>(s.frame_ms);
    if (elapsed_ms > static_cast<long long>(kGraphSpanMs)) return false;
    const int at = static_cast<int>(std::min<long long>((elapsed_ms * kGraphPxPerSecond + 500) / 1000, kColumns - 1));
    const std::array<float, kQuantities> values = {static_cast<float>(s.point_height_px),
                                                   static_cast<float>(s.point_speed_px_per_s),
                                                   static_cast<float>(s.centre_x_px)};
    c.highest_speed = std::max(c.highest_speed, s.point_speed_px_per_s);
    if (at == col) {
      for (std::size_t q = 0; q < kQuantities; ++q) {
        here[q].oldest = values[q];
        here[q].low = std::min(here[q].low, values[q]);
        here[q].high = std::max(here[q].high, values[q]);
      }
      return true;
    }
    if (col < 0) {
      c.now = {s.point_height_px, s.point_speed_px_per_s, s.centre_x_px};
    } else {
      // The column before, one pixel on, reaches to this value: the curve goes on unbroken.
      if (at == col + 1) {
        for (std::size_t q = 0; q < kQuantities; ++q) {
          here[q].low = std::min(here[q].low, values[q]);
          here[q].high = std::max(here[q].high, values[q]);
        }
      }
      store();
    }
    col = at;
    c.filled[static_cast<std::size_t>(c.count++)] = col;
    for (std::size_t q = 0; q < kQuantities; ++q) here[q] = {values[q], values[q], values[q], values[q]};
    return true;
  });
  if (col >= 0) store();
}

void DrawPanelCurve(App& app, const Panel& panel, int left, const Columns& c) {
  Graphics& g = app.gfx;
  const auto q = static_cast<std::size_t>(panel.quantity);
  const double scale_top = panel.top > 0 ? panel.top : GraphScaleTop(c.highest_speed);
  const double per_top = 1.0 / scale_top;
  g.SetTextStyle(0, 0, 1);
  if (panel.top == 0) {
    g.SetColor(kLightGrey);
    RightAligned(g, left + kAxisFromLeft - 2, kPlotTop, std::to_string(static_cast<long long>(scale_top)));
  }
  if (c.count == 0) return;
  // Column by column from the mark leftwards: each column's range, which reaches to the next
  // column's newest value one pixel on, or a line to it across a gap.
  const int mark = left + kMarkFromLeft;
  const auto& columns = c.of[q];
  g.SetColor(panel.colour);
  std::array<ColumnRun, kColumns> runs;
  std::size_t n = 0;
  for (int k = 0; k < c.count; ++k) {
    const int col = c.filled[static_cast<std::size_t>(k)];
    const ColumnValues& cv = columns[static_cast<std::size_t>(col)];
    const int x = mark - col;
    const int high = YOf(cv.high, per_top);
    const int low = YOf(cv.low, per_top);
    if (k + 1 < c.count) {
      const int next = c.filled[static_cast<std::size_t>(k + 1)];
      if (next != col + 1) {
        const int next_y = YOf(columns[static_cast<std::size_t>(next)].newest, per_top);
        g.Line(x, YOf(cv.oldest, per_top), mark - next, next_y);
      }
    }
    runs[n++] = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(high), static_cast<std::int16_t>(low)};
  }
  g.VerticalLines(std::span<const ColumnRun>(runs.data(), n));
  const int now_y = YOf(c.now[q], per_top);
  g.SetFillStyle(1, panel.colour);
  g.Bar(mark - 1, now_y - 1, mark + 1, now_y + 1);
  const std::string value = app.text.Decimal(c.now[q], std::fabs(c.now[q]) >= 1000 ? 0 : 1);
  g.SetColor(kWhite);
  RightAligned(g, left + kPanelWidth, kTitleY, value);
}

}  // namespace

GraphWindow GraphWindowOf(const MotionState& m) {
  GraphWindow w{m.History.OnView(), 0};
  double elapsed = 0.0;
  m.History.ForEachSampleBack(m, w.newest, [&](const GraphSample& s) {
    if (w.count > 0) elapsed += s.frame_ms;
    if (elapsed > kGraphSpanMs) return false;
    ++w.count;
    return true;
  });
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

void DrawGraphAxes(App& app) {
  Graphics& g = app.gfx;
  GraphBackdrop& axes = app.m.GraphAxes;
  if (axes.image.empty() || axes.texts != app.text.Fingerprint() || axes.with_point != app.m.PointChosen) {
    // Drawn once on the page, still black in these rows, and kept.
    g.SetTextStyle(0, 0, 1);
    const auto panels = PanelsOf(app.m);
    for (std::size_t k = 0; k < panels.size(); ++k) DrawPanelAxes(app, panels[k], LeftOf(k));
    g.GetImage(kStripLeft, kGraphStripTop, kStripRight, kGraphStripBottom, axes.image);
    axes.texts = app.text.Fingerprint();
    axes.with_point = app.m.PointChosen;
    return;
  }
  g.PutImage(kStripLeft, kGraphStripTop, axes.image, 0);
}

void DrawGraphCurves(App& app) {
  Columns columns;  // NOLINT(cppcoreguidelines-pro-type-member-init): filled before it is read
  GatherColumns(app.m, columns);
  const auto panels = PanelsOf(app.m);
  for (std::size_t k = 0; k < panels.size(); ++k) DrawPanelCurve(app, panels[k], LeftOf(k), columns);
}

}  // namespace rotolamento
