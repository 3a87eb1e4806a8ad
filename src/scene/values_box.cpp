#include "scene/values_box.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "motion/motion_readout.h"
#include "platform/text_renderer.h"
#include "scene/motion_words.h"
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
  int decimals = 1;
  // A second measure of the same value after the first, where the line has room for it.
  std::optional<double> also = {};
  TextId also_unit = TextId::kValuesUnitAngular;
};

// Radians per second to three decimals: the slowest turn the speed settings give is a few
// thousandths of a radian per second.
constexpr int kRadianDecimals = 3;
constexpr double kLabelGap = 8.0;

// The lines of the box, in order, at most kMostLines.
struct BoxLines {
  std::array<BoxLine, kMostLines> line;
  std::size_t count = 0;
  void Add(const BoxLine& l) { line[count++] = l; }
};

BoxLines LinesOf(const MotionReadout& r) {
  BoxLines lines;
  // The way the centre moves, as an arrow of the code page, after the kind of motion.
  const std::string_view way = r.direction > 0 ? " \x1A" : (r.direction < 0 ? " \x1B" : "");
  lines.Add({KindWords(r.kind), kYellow, way});
  lines.Add({TextId::kValuesCentreSpeed, kWhite, {}, r.centre_velocity_px.per_second, TextId::kValuesUnitSpeed});
  lines.Add({TextId::kValuesSlipSpeed, kWhite, {}, r.contact_velocity_px.per_second, TextId::kValuesUnitSpeed});
  lines.Add({TextId::kValuesOmega,
             kWhite,
             {},
             r.angular_velocity_rad.per_second,
             TextId::kValuesUnitRadian,
             kRadianDecimals,
             r.angular_velocity_deg.per_second});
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
  lines.Add({TextId::kValuesSigns, kLightGrey});
  return lines;
}

// The same to the bit.
bool SameNumber(std::optional<double> a, std::optional<double> b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return *a == *b && std::signbit(*a) == std::signbit(*b);
}

// A line as it was last drawn at its place in the box, and its strip of pixels then: the
// same words and numbers give the same pixels, so a line is drawn again only when its number
// has changed (most stay the same for a whole run), and then only its number. Kept by content,
// so any table of texts or run may use it.
struct DrawnLine {
  std::string label;
  std::string_view after_label;
  int colour = -1;
  std::optional<double> value;
  std::optional<double> also;
  std::string unit;
  std::string decimal_mark;
  std::string value_text;  // as written, with its unit
  int label_end = 0;       // the first column right of the label's ink
  SavedImage strip;

  // The same words in the same colour: only the number may differ.
  bool SameWords(const TextTable& t, const BoxLine& l) const {
    if (colour != l.colour || after_label != l.after_label || value.has_value() != l.value.has_value() ||
        label != t(l.label)) {
      return false;
    }
    return !value || (unit == t(l.unit) && decimal_mark == t(TextId::kDecimalMark));
  }
};

std::array<DrawnLine, kMostLines>& DrawnLines() {
  static std::array<DrawnLine, kMostLines> drawn;  // the program draws from one thread
  return drawn;
}

// The value in its unit, and its second measure after it when the line has room for both.
std::string ValueText(const TextTable& t, const BoxLine& line) {
  std::string text = t.Decimal(*line.value, line.decimals) + " " + t(line.unit);
  if (!line.also) return text;
  // The degree sign is written close to its number.
  std::string both = text + " " + t.Decimal(*line.also, 1) + t(line.also_unit);
  const double words = TextAdvance(0, 1, t(line.label) + std::string(line.after_label));
  return words + kLabelGap + TextAdvance(0, 1, both) <= kValueRight - kTextLeft ? both : text;
}

int ValueLeft(const std::string& text) { return kValueRight - static_cast<int>(TextAdvance(0, 1, text)); }

void DrawValue(Graphics& g, const std::string& text, int y) {
  g.SetColor(kWhite);
  g.OutTextXY(ValueLeft(text), y, text);
}

// The whole line on a black strip, remembered as `drawn`.
void DrawLine(Graphics& g, const TextTable& t, const BoxLine& line, int y, DrawnLine& drawn) {
  g.SetFillStyle(1, kBlack);
  g.Bar(kStripLeft, y, kStripRight, y + kLineHeight - 1);
  g.SetColor(line.colour);
  const std::string words = t(line.label) + std::string(line.after_label);
  g.OutTextXY(kTextLeft, y, words);
  drawn.label = t(line.label);
  drawn.after_label = line.after_label;
  drawn.colour = line.colour;
  drawn.label_end = kTextLeft + static_cast<int>(TextAdvance(0, 1, words));
  drawn.value = line.value;
  drawn.also = line.also;
  drawn.unit = line.value ? t(line.unit) : std::string();
  drawn.decimal_mark = line.value ? t(TextId::kDecimalMark) : std::string();
  drawn.value_text = line.value ? ValueText(t, line) : std::string();
  if (line.value) DrawValue(g, drawn.value_text, y);
}

enum class Remembered { kAsItWas, kNumberRewritten, kNot };

// The line at y as remembered, with its number written again if that is all that changed.
Remembered ShowRemembered(Graphics& g, const TextTable& t, const BoxLine& line, int y, DrawnLine& drawn) {
  if (!drawn.SameWords(t, line)) return Remembered::kNot;
  if (SameNumber(drawn.value, line.value) && SameNumber(drawn.also, line.also)) {
    g.PutImage(kStripLeft, y, drawn.strip, 0);
    return Remembered::kAsItWas;
  }
  std::string text = ValueText(t, line);
  if (text == drawn.value_text) {  // the same when written
    g.PutImage(kStripLeft, y, drawn.strip, 0);
    drawn.value = line.value;
    drawn.also = line.also;
    return Remembered::kAsItWas;
  }
  // The old number and the new one are cleared right of the words, never over them.
  const int clear_from = std::min(ValueLeft(text), ValueLeft(drawn.value_text));
  if (clear_from < drawn.label_end) return Remembered::kNot;
  g.PutImage(kStripLeft, y, drawn.strip, 0);
  g.SetFillStyle(1, kBlack);
  g.Bar(clear_from, y, kValueRight, y + kLineHeight - 1);
  DrawValue(g, text, y);
  drawn.value = line.value;
  drawn.also = line.also;
  drawn.value_text = std::move(text);
  return Remembered::kNumberRewritten;
}

}  // namespace

std::vector<ValuesBoxLine> ValuesBoxText(const TextTable& t, const MotionReadout& r) {
  const BoxLines lines = LinesOf(r);
  std::vector<ValuesBoxLine> text;
  for (std::size_t i = 0; i < lines.count; ++i) {
    const BoxLine& l = lines.line[i];
    text.push_back({t(l.label) + std::string(l.after_label), l.value ? ValueText(t, l) : std::string(), l.colour});
  }
  return text;
}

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
    const Remembered shown = ShowRemembered(g, t, lines.line[i], y, drawn[i]);
    if (shown == Remembered::kAsItWas) continue;
    if (shown == Remembered::kNot) DrawLine(g, t, lines.line[i], y, drawn[i]);
    g.GetImage(kStripLeft, y, kStripRight, y + kLineHeight - 1, drawn[i].strip);
  }
}

}  // namespace rotolamento
