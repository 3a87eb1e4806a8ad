#include "scene/values_box.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "motion/motion_readout.h"
#include "platform/text_renderer.h"
#include "scene/velocity_vectors.h"

namespace rotolamento {
namespace {

constexpr int kLineHeight = 10;
constexpr int kTextLeft = kValuesBoxLeft + 6;
constexpr int kValueRight = kValuesBoxRight - 6;
// The lines start below a margin inside the frame; each is a strip of kLineHeight rows
// between the frame's sides, all of it drawn by the line.
constexpr int kFirstLineY = kValuesBoxTop + 5;
constexpr int kStripLeft = kValuesBoxLeft + 1;
constexpr int kStripRight = kValuesBoxRight - 1;
constexpr std::size_t kMostLines = 10;

struct BoxLine {
  TextId label;
  int colour;
  std::string_view after_label = {};
  std::optional<double> value = {};  // right-aligned in its unit; none for a line of words alone
  TextId unit = TextId::kValuesUnitLength;
};

// The lines of the box, in order, at most kMostLines.
struct BoxLines {
  std::array<BoxLine, kMostLines> line;
  std::size_t count = 0;
  void Add(const BoxLine& l) { line[count++] = l; }
};

TextId KindText(MotionKind kind) {
  switch (kind) {
    case MotionKind::kAtRest: return TextId::kValuesKindAtRest;
    case MotionKind::kPureRolling: return TextId::kValuesKindPureRolling;
    case MotionKind::kRollingAndSliding: return TextId::kValuesKindRollingSliding;
    case MotionKind::kPureSliding: return TextId::kValuesKindPureSliding;
    case MotionKind::kTurningAboutCentre: return TextId::kValuesKindTurning;
  }
  return TextId::kValuesKindAtRest;
}

BoxLines LinesOf(const MotionReadout& r) {
  BoxLines lines;
  // The way the centre moves, as an arrow of the code page, after the kind of motion.
  const std::string_view way = r.direction > 0 ? " \x1A" : (r.direction < 0 ? " \x1B" : "");
  lines.Add({KindText(r.kind), kYellow, way});
  lines.Add({TextId::kValuesCentreSpeed, kWhite, {}, r.centre_velocity_px.per_second, TextId::kValuesUnitSpeed});
  lines.Add({TextId::kValuesSlipSpeed, kWhite, {}, r.contact_velocity_px.per_second, TextId::kValuesUnitSpeed});
  lines.Add({TextId::kValuesOmega, kWhite, {}, r.angular_velocity_deg.per_second, TextId::kValuesUnitAngular});
  if (r.icr_from_centre_px && r.icr_from_guide_px) {
    lines.Add({TextId::kValuesIcrFromCentre, kLightMagenta, {}, *r.icr_from_centre_px});
    lines.Add({TextId::kValuesIcrFromGuide, kLightMagenta, {}, *r.icr_from_guide_px});
  } else {
    const bool at_rest = r.kind == MotionKind::kAtRest;
    lines.Add({at_rest ? TextId::kValuesIcrUndefined : TextId::kValuesIcrAtInfinity, kLightMagenta});
  }
  if (r.point_speed_px) {
    if (r.point_icr_distance_px) lines.Add({TextId::kValuesPointDistance, kLightGrey, {}, *r.point_icr_distance_px});
    lines.Add({TextId::kValuesPointSpeed, kLightGrey, {}, r.point_speed_px->per_second, TextId::kValuesUnitSpeed});
  }
  if (r.probe_speed_px) {
    lines.Add({TextId::kValuesProbeSpeed, kProbeColour, {}, r.probe_speed_px->per_second, TextId::kValuesUnitSpeed});
  }
  return lines;
}

// The same to the bit: -0 is written with its sign.
bool SameNumber(std::optional<double> a, std::optional<double> b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b);
}

// A line as it was last drawn at its place in the box, and its strip of pixels then: the
// same words and numbers give the same pixels, so only a line whose number has changed is
// drawn again (most stay the same for a whole run). Kept by content, so any table of texts
// or run may use it.
struct DrawnLine {
  std::string label;
  std::string_view after_label;
  int colour = -1;
  std::optional<double> value;
  std::string unit;
  std::string decimal_mark;
  SavedImage strip;

  bool Shows(const TextTable& t, const BoxLine& l) const {
    if (colour != l.colour || after_label != l.after_label || !SameNumber(value, l.value) || label != t(l.label)) {
      return false;
    }
    return !value || (unit == t(l.unit) && decimal_mark == t(TextId::kDecimalMark));
  }
  void Take(const TextTable& t, const BoxLine& l) {
    label = t(l.label);
    after_label = l.after_label;
    colour = l.colour;
    value = l.value;
    unit = value ? t(l.unit) : std::string();
    decimal_mark = value ? t(TextId::kDecimalMark) : std::string();
  }
};

std::array<DrawnLine, kMostLines>& DrawnLines() {
  thread_local std::array<DrawnLine, kMostLines> drawn;
  return drawn;
}

void DrawLine(Graphics& g, const TextTable& t, const BoxLine& line, int y) {
  g.SetFillStyle(1, kBlack);
  g.Bar(kStripLeft, y, kStripRight, y + kLineHeight - 1);
  g.SetColor(line.colour);
  if (line.after_label.empty()) {
    g.OutTextXY(kTextLeft, y, t(line.label));
  } else {
    g.OutTextXY(kTextLeft, y, t(line.label) + std::string(line.after_label));
  }
  if (line.value) {
    const std::string value = t.Decimal(*line.value, 1) + " " + t(line.unit);
    g.SetColor(kWhite);
    g.OutTextXY(kValueRight - static_cast<int>(TextAdvance(0, 1, value)), y, value);
  }
}

}  // namespace

void DrawValuesBox(App& app) {
  Graphics& g = app.gfx;
  const TextTable& t = app.text;
  const BoxLines lines = LinesOf(ReadMotion(app.m));
  const int bottom = kFirstLineY + static_cast<int>(lines.count) * kLineHeight;
  g.SetFillStyle(1, kBlack);
  g.Bar(kStripLeft, kValuesBoxTop + 1, kStripRight, kFirstLineY - 1);
  g.SetColor(kCyan);
  g.Rectangle(kValuesBoxLeft, kValuesBoxTop, kValuesBoxRight, bottom);
  g.SetTextStyle(0, 0, 1);
  auto& drawn = DrawnLines();
  for (std::size_t i = 0; i < lines.count; ++i) {
    const int y = kFirstLineY + static_cast<int>(i) * kLineHeight;
    DrawnLine& before = drawn[i];
    if (before.Shows(t, lines.line[i])) {
      g.PutImage(kStripLeft, y, before.strip, 0);
      continue;
    }
    DrawLine(g, t, lines.line[i], y);
    before.Take(t, lines.line[i]);
    g.GetImage(kStripLeft, y, kStripRight, y + kLineHeight - 1, before.strip);
  }
}

}  // namespace rotolamento
