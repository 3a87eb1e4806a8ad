#include "shell/motion_state_csv.h"

#include <cstdint>
#include <string>

#include "motion/kinematics.h"
#include "motion/motion_readout.h"
#include "motion/page_flip.h"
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

std::vector<std::string> MotionColumnHeader() {
  return {"view", "DiscX_px", "DiscAngle_deg", "StepX_px", "StepAngle_deg", "PixelsPerFrame_px", "FrameDelay_ds",
          "CentreVelocity_px", "ContactVelocity_px", "IcrOffset_px", "icr_x_px", "icr_y_px", "point_x_px", "point_y_px",
          // What the motion is, as a lesson reads it; the rates at the pace the speed settings keep.
          "motion", "direction", "CentreSpeed_px_per_s", "ContactPointVelocity_px_per_s", "AngularVelocity_deg_per_s",
          "icr_place", "IcrFromCentre_px", "IcrFromGuide_px", "PointIcrDistance_px", "PointSpeed_px_per_s",
          // The traced point's height above the guide, as the graphs plot it.
          "PointHeight_px"};
}

std::vector<std::string> MotionRow(std::string_view view, const MotionState& m) {
  const MotionReadout r = ReadMotion(m);
  std::vector<std::string> row = {std::string(view),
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
}

RecordingColumns MotionRecordingColumns(const App& app) {
  RecordingColumns columns;
  columns.header = MotionColumnHeader();
  columns.row = [&app] {
    std::string_view view = "text";
    if (app.gfx.IsOpen()) view = app.gfx.Height() == 350 ? ViewName(app.view) : "menu";
    return MotionRow(view, app.m);
  };
  return columns;
}

RunCsvWriter::RunCsvWriter(MotionState& m) : m_(m), end_(m.History.Empty() ? 0 : m.History.OnView() + 1) {}

bool RunCsvWriter::Next(std::string& out, std::size_t bytes) {
  const std::size_t was = out.size();
  if (!header_written_) {
    std::vector<std::string> header{Recorder::kTimeColumn};
    const std::vector<std::string> motion_header = MotionColumnHeader();
    header.insert(header.end(), motion_header.begin(), motion_header.end());
    out += CsvRow(header);
    header_written_ = true;
  }
  if (next_ >= end_) return out.size() > was;
  // The frames are put into the state in turn, and the state put back as it was at the end.
  struct PutBack {
    MotionState& m;
    FrameRecord was;
    ~PutBack() { RunHistory::PutMotion(m, was); }
  } put_back{m_, RunHistory::Of(m_)};
  std::vector<std::string> cells;
  for (; next_ < end_ && out.size() < bytes; ++next_) {
    const FrameRecord& f = m_.History.At(next_);
    RunHistory::PutMotion(m_, f);
    // A row shows the motion as it stood while the frame was on screen: already moved on by a
    // step, and, in the stepping pause, already back at the start past an edge of the screen.
    m_.DiscAngle += m_.StepAngle;
    m_.DiscX += m_.StepX;
    const bool stepped = f.shown == FrameShown::kStep;
    if (stepped && (m_.DiscX < 0 || m_.DiscX > 639)) RestartMotion(m_);
    cells.assign(1, std::to_string(run_ms_));
    const std::vector<std::string> motion =
        MotionRow(ViewName(stepped ? ExecutionView::kStepping : ExecutionView::kAnimation), m_);
    cells.insert(cells.end(), motion.begin(), motion.end());
    AppendCsvRow(out, cells);
    run_ms_ += FrameWaitMs(m_);
  }
  return true;
}

std::string RunCsv(MotionState& m) {
  RunCsvWriter writer(m);
  std::string csv;
  writer.Next(csv, SIZE_MAX);  // every row at once
  return csv;
}

}  // namespace rotolamento
