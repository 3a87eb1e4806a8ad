#include "scene/values_box.h"

#include <string>
#include <string_view>
#include <vector>

#include "motion/motion_readout.h"
#include "platform/text_renderer.h"
#include "scene/motion_words.h"

namespace rotolamento {
namespace {

constexpr int kLineHeight = 10;
constexpr int kTextLeft = kValuesBoxLeft + 6;
constexpr int kValueRight = kValuesBoxRight - 6;

struct BoxLine {
  TextId label;
  std::string value;  // right-aligned; empty for a line of words alone
  int colour;
  std::string_view after_label = {};
};

std::vector<BoxLine> LinesOf(const App& app, const MotionReadout& r) {
  const TextTable& t = app.text;
  const auto value = [&](double v, TextId unit) { return t.Decimal(v, 1) + " " + t(unit); };
  std::vector<BoxLine> lines;
  // The way the centre moves, as an arrow of the code page, after the kind of motion.
  const std::string_view way = r.direction > 0 ? " \x1A" : (r.direction < 0 ? " \x1B" : "");
  lines.push_back({KindWords(r.kind), "", kYellow, way});
  lines.push_back(
      {TextId::kValuesCentreSpeed, value(r.centre_velocity_px.per_second, TextId::kValuesUnitSpeed), kWhite});
  lines.push_back(
      {TextId::kValuesSlipSpeed, value(r.contact_velocity_px.per_second, TextId::kValuesUnitSpeed), kWhite});
  lines.push_back({TextId::kValuesOmega, value(r.angular_velocity_deg.per_second, TextId::kValuesUnitAngular), kWhite});
  if (r.icr_from_centre_px && r.icr_from_guide_px) {
    lines.push_back(
        {TextId::kValuesIcrFromCentre, value(*r.icr_from_centre_px, TextId::kValuesUnitLength), kLightMagenta});
    lines.push_back(
        {TextId::kValuesIcrFromGuide, value(*r.icr_from_guide_px, TextId::kValuesUnitLength), kLightMagenta});
  } else {
    const bool at_rest = r.kind == MotionKind::kAtRest;
    lines.push_back({at_rest ? TextId::kValuesIcrUndefined : TextId::kValuesIcrAtInfinity, "", kLightMagenta});
  }
  if (r.point_speed_px) {
    if (r.point_icr_distance_px) {
      lines.push_back(
          {TextId::kValuesPointDistance, value(*r.point_icr_distance_px, TextId::kValuesUnitLength), kLightGrey});
    }
    lines.push_back(
        {TextId::kValuesPointSpeed, value(r.point_speed_px->per_second, TextId::kValuesUnitSpeed), kLightGrey});
  }
  return lines;
}

}  // namespace

void DrawValuesBox(App& app) {
  Graphics& g = app.gfx;
  const std::vector<BoxLine> lines = LinesOf(app, ReadMotion(app.m));
  const int bottom = kValuesBoxTop + 5 + static_cast<int>(lines.size()) * kLineHeight;
  g.SetFillStyle(1, kBlack);
  g.Bar(kValuesBoxLeft, kValuesBoxTop, kValuesBoxRight, bottom);
  g.SetColor(kCyan);
  g.Rectangle(kValuesBoxLeft, kValuesBoxTop, kValuesBoxRight, bottom);
  g.SetTextStyle(0, 0, 1);
  int y = kValuesBoxTop + 5;
  for (const BoxLine& line : lines) {
    g.SetColor(line.colour);
    g.OutTextXY(kTextLeft, y, app.text(line.label) + std::string(line.after_label));
    if (!line.value.empty()) {
      g.SetColor(kWhite);
      g.OutTextXY(kValueRight - static_cast<int>(TextAdvance(0, 1, line.value)), y, line.value);
    }
    y += kLineHeight;
  }
}

}  // namespace rotolamento
