#include "shell/motion_state_csv.h"

#include <cstdint>
#include <string>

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

RunCsvWriter::RunCsvWriter(MotionState& m) : m_(m), end_(m.History.Empty() ? 0 : m.History.OnView() + 1) {}

int GifFrameCounter::Next(long long shown_ms, long long lasts_ms, bool last) {
  // A picture starts a frame of its own when the frame before has been on view long enough.
  if (frame_ < 0 || shown_ms - frame_start_ms_ >= kShortestGifFrameMs) {
    ++frame_;
    frame_start_ms_ = shown_ms;
  }
  // A last frame too short is merged into the one before. Pictures of 10 ms or more make frames
  // of at most two, and one of two lasts 20 ms: only a last picture alone can be merged.
  if (last && frame_ > 0 && frame_start_ms_ == shown_ms && lasts_ms < kShortestGifFrameMs) return frame_ - 1;
  return frame_;
}

std::vector<int> GifFrameNumbers(const std::vector<long long>& shown_ms) {
  std::vector<int> numbers;
  GifFrameCounter counter;
  for (std::size_t i = 0; i + 1 < shown_ms.size(); ++i) {
    numbers.push_back(counter.Next(shown_ms[i], shown_ms[i + 1] - shown_ms[i], i + 2 == shown_ms.size()));
  }
  return numbers;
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
    // A row is the frame's own picture: the disc where that frame draws it.
    RunHistory::PutMotion(m_, f);
    m_.PictureDiscX = f.DiscX;
    m_.PictureDiscAngle = f.DiscAngle;
    const bool stepped = f.shown == FrameShown::kStep;
    cells.assign(1, std::to_string(run_ms_));
    const std::vector<std::string> motion =
        MotionRow(ViewName(stepped ? ExecutionView::kStepping : ExecutionView::kAnimation), m_);
    cells.insert(cells.end(), motion.begin(), motion.end());
    const int lasts_ms = FrameWaitMs(m_);
    cells.push_back(std::to_string(gif_frames_.Next(run_ms_, lasts_ms, next_ + 1 == end_)));
    AppendCsvRow(out, cells);
    run_ms_ += lasts_ms;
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
