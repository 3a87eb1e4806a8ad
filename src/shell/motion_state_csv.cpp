#include "shell/motion_state_csv.h"

#include <string>

#include "motion/motion_readout.h"
#include "scene/trajectory_recorder.h"
#include "shell/view_name.h"

namespace rotolamento {
namespace {

const char* KindName(MotionKind kind) {
  switch (kind) {
    case MotionKind::kAtRest: return "at-rest";
    case MotionKind::kPureRolling: return "pure-rolling";
    case MotionKind::kRollingAndSliding: return "rolling-and-sliding";
    case MotionKind::kPureSliding: return "pure-sliding";
    case MotionKind::kTurningAboutCentre: return "turning-about-centre";
  }
  return "";
}

const char* PlaceName(IcrPlace place) {
  switch (place) {
    case IcrPlace::kNone: return "";
    case IcrPlace::kBelowGuide: return "below-guide";
    case IcrPlace::kAtContactPoint: return "contact-point";
    case IcrPlace::kBetweenContactAndCentre: return "between-contact-and-centre";
    case IcrPlace::kAtCentre: return "centre";
    case IcrPlace::kAboveCentre: return "above-centre";
  }
  return "";
}

std::string Optional(const std::optional<double>& value) { return value ? CsvNumber(*value) : ""; }

}  // namespace

RecordingColumns MotionRecordingColumns(const App& app) {
  RecordingColumns columns;
  columns.header = {
      "view", "DiscX_px", "DiscAngle_deg", "StepX_px", "StepAngle_deg", "PixelsPerFrame_px", "FrameDelay_ds",
      "CentreVelocity_px", "ContactVelocity_px", "IcrOffset_px", "icr_x_px", "icr_y_px", "point_x_px", "point_y_px",
      // What the motion is, as a lesson reads it; the rates at the pace the speed settings keep.
      "motion", "direction", "CentreSpeed_px_per_s", "ContactPointVelocity_px_per_s", "AngularVelocity_deg_per_s",
      "icr_place", "IcrFromCentre_px", "IcrFromGuide_px", "PointIcrDistance_px", "PointSpeed_px_per_s",
      // The traced point's height above the guide, as the graphs plot it.
      "PointHeight_px"};
  columns.row = [&app] {
    const MotionState& m = app.m;
    std::string view = "text";
    if (app.gfx.IsOpen()) view = app.gfx.Height() == 350 ? std::string(ViewName(app.view)) : "menu";
    const MotionReadout r = ReadMotion(m);
    std::vector<std::string> row = {view,
                                    CsvNumber(m.DiscX),
                                    CsvNumber(m.DiscAngle),
                                    CsvNumber(m.StepX),
                                    CsvNumber(m.StepAngle),
                                    std::to_string(m.PixelsPerFrame),
                                    std::to_string(m.FrameDelay),
                                    CsvNumber(m.CentreVelocity),
                                    CsvNumber(m.ContactVelocity),
                                    CsvNumber(m.IcrOffset),
                                    r.icr_screen ? CsvNumber(r.icr_screen->x) : "",
                                    r.icr_screen ? CsvNumber(r.icr_screen->y) : "",
                                    "",
                                    "",
                                    KindName(r.kind),
                                    std::to_string(r.direction),
                                    CsvNumber(r.centre_velocity_px.per_second),
                                    CsvNumber(r.contact_velocity_px.per_second),
                                    CsvNumber(r.angular_velocity_deg.per_second),
                                    PlaceName(r.icr_place),
                                    Optional(r.icr_from_centre_px),
                                    Optional(r.icr_from_guide_px),
                                    Optional(r.point_icr_distance_px),
                                    r.point_speed_px ? CsvNumber(r.point_speed_px->per_second) : "",
                                    Optional(r.point_height_px)};
    if (m.PointChosen) {
      const PixelPoint p = ChosenPointPosition(m);
      row[12] = std::to_string(p.x);
      row[13] = std::to_string(p.y);
    }
    return row;
  };
  return columns;
}

}  // namespace rotolamento
