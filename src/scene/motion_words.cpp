#include "scene/motion_words.h"

namespace rotolamento {
TextId KindWords(MotionKind kind) {
  switch (kind) {
    case MotionKind::kAtRest: return TextId::kValuesKindAtRest;
    case MotionKind::kPureRolling: return TextId::kValuesKindPureRolling;
    case MotionKind::kRollingAndSliding: return TextId::kValuesKindRollingSliding;
    case MotionKind::kPureSliding: return TextId::kValuesKindPureSliding;
    case MotionKind::kTurningAboutCentre: return TextId::kValuesKindTurning;
  }
  return TextId::kValuesKindAtRest;
}

namespace {

TextId PlaceWords(const MotionReadout& r) {
  switch (r.icr_place) {
    case IcrPlace::kBelowGuide: return TextId::kPageSayIcrBelowGuide;
    case IcrPlace::kAtContactPoint: return TextId::kPageSayIcrAtContact;
    case IcrPlace::kBetweenContactAndCentre: return TextId::kPageSayIcrBetween;
    case IcrPlace::kAtCentre: return TextId::kPageSayIcrAtCentre;
    case IcrPlace::kAboveCentre: return TextId::kPageSayIcrAboveCentre;
    case IcrPlace::kNone: break;
  }
  return r.kind == MotionKind::kAtRest ? TextId::kPageSayIcrUndefined : TextId::kPageSayIcrAtInfinity;
}

}  // namespace

std::string MotionInWords(const TextTable& text, const MotionReadout& r, bool with_values) {
  std::string line = text.Utf8(KindWords(r.kind));
  if (r.direction != 0) line += " " + text.Utf8(r.direction > 0 ? TextId::kPageSayToRight : TextId::kPageSayToLeft);
  line += "; " + text.Utf8(PlaceWords(r));
  if (!with_values) return line;
  // The values box's own labels and units, so the words match what the box shows.
  const auto value = [&](TextId label, double v, TextId unit, int decimals = 1) {
    line += "; " + text.Utf8(label) + " " + text.Decimal(v, decimals) + " " + text.Utf8(unit);
  };
  value(TextId::kValuesCentreSpeed, r.centre_velocity_px.per_second, TextId::kValuesUnitSpeed);
  value(TextId::kValuesSlipSpeed, r.contact_velocity_px.per_second, TextId::kValuesUnitSpeed);
  value(TextId::kValuesOmega, r.angular_velocity_rad.per_second, TextId::kValuesUnitRadian, 3);
  line += " (" + text.Decimal(r.angular_velocity_deg.per_second, 1) + " " + text.Utf8(TextId::kValuesUnitAngular) + ")";
  if (r.icr_from_centre_px && r.icr_from_guide_px) {
    value(TextId::kValuesIcrFromCentre, *r.icr_from_centre_px, TextId::kValuesUnitLength);
    value(TextId::kValuesIcrFromGuide, *r.icr_from_guide_px, TextId::kValuesUnitLength);
  }
  if (r.point_speed_px) {
    if (r.point_icr_distance_px)
      value(TextId::kValuesPointDistance, *r.point_icr_distance_px, TextId::kValuesUnitLength);
    value(TextId::kValuesPointSpeed, r.point_speed_px->per_second, TextId::kValuesUnitSpeed);
  }
  return line + "; " + text.Utf8(TextId::kValuesSigns);
}

std::optional<std::string> MotionAnnouncer::Next(const TextTable& text, const MotionReadout& r, bool values_on) {
  const Said now{r.kind, r.direction, r.icr_place, &text};
  const bool switched_on = values_on && !values_said_;
  values_said_ = values_on;
  if (said_ == now && !switched_on) return std::nullopt;
  said_ = now;
  return MotionInWords(text, r, values_on);
}

}  // namespace rotolamento
