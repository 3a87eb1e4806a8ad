#include "shell/motion_state_csv.h"

#include <cstdint>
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

RunCsvWriter::RunCsvWriter(MotionState& m) : m_(m), end_(m.History.Empty() ? 0 : m.History.OnView() + 1) {
  // Each frame's time on the run's own clock, and the end of the last: the GIF frames need them all.
  run_ms_.assign(1, 0);
  for (std::size_t i = 0; i < end_; ++i) {
    run_ms_.push_back(run_ms_.back() + 100LL * m.History.At(i).FrameDelay + 10);  // FrameMs, in whole ms
  }
  gif_frames_ = GifFrameNumbers(run_ms_);
}

bool RunCsvWriter::Next(std::string& out, std::size_t bytes) {
  const std::size_t was = out.size();
  if (!header_written_) {
    std::vector<std::string> header{Recorder::kTimeColumn};
    const std::vector<std::string> motion_header = MotionColumnHeader();
    header.insert(header.end(), motion_header.begin(), motion_header.end());
    header.emplace_back(Recorder::kGifFrameColumn);
    out += CsvRow(header);
    header_written_ = true;
  }
  if (next_ >= end_) return out.size() > was;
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
  } put_back{m_, RunHistory::Of(m_), m_.PictureDiscX, m_.PictureDiscAngle};
  std::vector<std::string> cells;
  for (; next_ < end_ && out.size() < bytes; ++next_) {
    const FrameRecord& f = m_.History.At(next_);
    // A row is the frame's own picture, the disc where that frame draws it.
    RunHistory::PutMotion(m_, f);
    m_.PictureDiscX = f.DiscX;
    m_.PictureDiscAngle = f.DiscAngle;
    const bool stepped = f.shown == FrameShown::kStep;
    cells.assign(1, std::to_string(run_ms_[next_]));
    const std::vector<std::string> motion =
        MotionRow(ViewName(stepped ? ExecutionView::kStepping : ExecutionView::kAnimation), m_);
    cells.insert(cells.end(), motion.begin(), motion.end());
    cells.push_back(std::to_string(gif_frames_[next_]));
    AppendCsvRow(out, cells);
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
