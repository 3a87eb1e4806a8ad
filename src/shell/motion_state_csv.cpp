#include "shell/motion_state_csv.h"

#include <string>

#include "motion/kinematics.h"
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
  // The picture on view, not the state already moved on to the next frame.
  FrameRecord shown = RunHistory::Of(m);
  shown.DiscX = m.PictureDiscX;
  shown.DiscAngle = m.PictureDiscAngle;
  const MotionReadout r = ReadMotion(m, shown);
  std::vector<std::string> row = {std::string(view),
                                  CsvNumber(shown.DiscX),
                                  CsvNumber(shown.DiscAngle),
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
    const PixelPoint p = ChosenPointPositionAt(m, shown.DiscX, shown.DiscAngle);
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

std::vector<int> GifFrameNumbers(const std::vector<long long>& shown_ms) {
  std::vector<int> numbers(shown_ms.size());
  int frame = -1;
  long long frame_start = 0;
  std::size_t frame_first = 0;  // the first picture of the frame being made
  for (std::size_t i = 0; i + 1 < shown_ms.size(); ++i) {
    // A picture comes as a frame of its own when the one before has been on view long enough.
    if (frame < 0 || shown_ms[i] - frame_start >= kShortestGifFrameMs) {
      ++frame;
      frame_start = shown_ms[i];
      frame_first = i;
    }
    numbers[i] = frame;
  }
  // The last time is when the last picture left the screen; too short a last frame is merged
  // into the one before.
  if (shown_ms.size() >= 2 && frame > 0 && shown_ms.back() - frame_start < kShortestGifFrameMs) {
    for (std::size_t i = frame_first; i + 1 < shown_ms.size(); ++i) numbers[i] = frame - 1;
  }
  numbers.pop_back();
  return numbers;
}

std::string RunCsv(MotionState& m) {
  std::vector<std::string> header{Recorder::kTimeColumn};
  const std::vector<std::string> motion_header = MotionColumnHeader();
  header.insert(header.end(), motion_header.begin(), motion_header.end());
  header.emplace_back(Recorder::kGifFrameColumn);
  CsvTable table(header);
  const RunHistory& history = m.History;
  if (history.Empty()) return table.Text();
  // The frames are put into the state in turn, and the state put back as it was at the end.
  struct PutBack {
    MotionState& m;
    FrameRecord was;
    double picture_x, picture_angle;
    ~PutBack() {
      RunHistory::PutMotion(m, was);
      m.PictureDiscX = picture_x;
      m.PictureDiscAngle = picture_angle;
    }
  } put_back{m, RunHistory::Of(m), m.PictureDiscX, m.PictureDiscAngle};
  // Each frame's time on the run's own clock, and the end of the last.
  std::vector<long long> run_ms{0};
  for (std::size_t i = 0; i <= history.OnView(); ++i) {
    run_ms.push_back(run_ms.back() + 100LL * history.At(i).FrameDelay + 10);  // FrameMs, in whole ms
  }
  const std::vector<int> gif_frames = GifFrameNumbers(run_ms);
  for (std::size_t i = 0; i <= history.OnView(); ++i) {
    const FrameRecord& f = history.At(i);
    // A row is the frame's own picture, the disc where that frame draws it.
    RunHistory::PutMotion(m, f);
    m.PictureDiscX = f.DiscX;
    m.PictureDiscAngle = f.DiscAngle;
    std::vector<std::string> cells{std::to_string(run_ms[i])};
    const bool stepped = f.shown == FrameShown::kStep;
    const std::vector<std::string> motion =
        MotionRow(ViewName(stepped ? ExecutionView::kStepping : ExecutionView::kAnimation), m);
    cells.insert(cells.end(), motion.begin(), motion.end());
    cells.push_back(std::to_string(gif_frames[i]));
    table.AddRow(cells);
  }
  return table.Text();
}

}  // namespace rotolamento
