// The graph strip over the whole program: G switches it in the animation, the freeze frame
// keeps it, and what it plots at each frame is what the recording's rows say of that frame.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "hosts/files/csv_writer.h"
#include "hosts/headless/headless_host.h"
#include "scene/graph_strip.h"
#include "shell/motion_state_csv.h"
#include "shell/program.h"
#include "support/gif_frames.h"
#include "support/headless_run.h"

namespace rotolamento {
namespace {

using testing::HeadlessRun;
using testing::RunHeadless;
using Table = std::vector<std::vector<std::string>>;

constexpr const char* kRimPointRun = "E P*10 Enter x wait:50 F5 Right*30 Enter";

int StripInk(const HeadlessShot& shot) {
  return (kGraphStripBottom - kGraphStripTop + 1) * 638 -
         testing::CountColour(shot, kBlack, 1, kGraphStripTop, 638, kGraphStripBottom);
}

int StripDifference(const HeadlessShot& a, const HeadlessShot& b) {
  int n = 0;
  for (int y = kGraphStripTop; y <= kGraphStripBottom; ++y) {
    for (int x = 0; x < 640; ++x) n += a.PixelAt(x, y) != b.PixelAt(x, y) ? 1 : 0;
  }
  return n;
}

TEST(GraphRun, GSwitchesTheStripAndTheFreezeFrameKeepsIt) {
  const std::string run = kRimPointRun;
  const HeadlessRun plain = RunHeadless(run + " wait:1000 shot:a");
  const HeadlessRun on = RunHeadless(run + " wait:500 G wait:500 shot:a Space wait:20 shot:f");
  const HeadlessRun off = RunHeadless(run + " wait:500 g wait:200 G wait:300 shot:a");
  EXPECT_EQ(StripInk(plain.Shot("a")), 0);
  EXPECT_GT(StripInk(on.Shot("a")), 1000);
  EXPECT_EQ(StripDifference(on.Shot("a"), on.Shot("f")), 0) << "the freeze frame holds the strip as it was";
  EXPECT_EQ(StripInk(off.Shot("a")), 0);
}

// What the strip plots at the frame on view, taken whenever a picture comes on screen.
struct Mark {
  FrameRecord frame;
  GraphSample sample;
};

std::size_t Column(const Table& rows, const std::string& name) {
  for (std::size_t i = 0; i < rows[0].size(); ++i) {
    if (rows[0][i] == name) return i;
  }
  ADD_FAILURE() << "no column " << name;
  return 0;
}

// A row gives the motion one step on from the picture it goes with, the frame the loop draws
// next: each frame on view is found by its turn and pace among the rows of the animation and the
// stepping pause. Two frames have none: the first after the point is chosen (the row before it
// is the chooser's, or the animation's before F5 without the point) and the first after PgUp (the row before it has the
// old pace).
TEST(GraphRun, PlotsWhatTheRecordingSaysOfEachFrame) {
  const std::string script =
      "E P*10 Enter x wait:50 rec:g F5 Right*30 Enter G wait:700 Right Right Right Left*9 Home Right*4 End x wait:500 "
      "PgUp wait:600 rec:end";
  HeadlessHost host(ParseKeyScript(script), "", nullptr);
  std::vector<Mark> marks;
  ProgramOptions options;
  options.check_integrity = false;
  options.lend = [&host, &marks](App& app) {
    RecordingColumns columns = MotionRecordingColumns(app);
    columns.row = [&app, &marks, row = columns.row] {
      const MotionState& m = app.m;
      const bool runs = app.view == ExecutionView::kAnimation || app.view == ExecutionView::kStepping;
      if (runs && m.ShowGraph && !m.History.Empty()) {
        const std::size_t at = m.History.OnView();
        marks.push_back({m.History.At(at), m.History.SampleAt(m, at)});
      }
      return row();
    };
    host.SetRecordingColumns(std::move(columns));
    return [&host] { host.SetRecordingColumns({}); };
  };
  ASSERT_EQ(RunProgram(host, options), 0);
  host.EndRecording();
  const auto recordings = host.KeptRecordings();
  ASSERT_EQ(recordings.size(), 1u);
  const Table rows = testing::CsvRows(recordings[0].files.csv);
  ASSERT_GT(marks.size(), 100u);

  const std::size_t angle = Column(rows, "DiscAngle_deg");
  const std::size_t delay = Column(rows, "FrameDelay_ds");
  std::map<std::pair<std::string, std::string>, std::size_t> row_of;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const bool runs = rows[r][1] == "animation" || rows[r][1] == "step";
    if (runs && !rows[r][Column(rows, "PointHeight_px")].empty()) row_of[{rows[r][angle], rows[r][delay]}] = r;
  }
  std::size_t slow = 0;
  std::vector<std::size_t> without_row;
  for (std::size_t k = 0; k < marks.size(); ++k) {
    const Mark& mark = marks[k];
    const auto found = row_of.find({CsvNumber(mark.frame.DiscAngle), std::to_string(mark.frame.FrameDelay)});
    if (found == row_of.end()) {
      without_row.push_back(k);
      continue;
    }
    const auto& row = rows[found->second];
    ASSERT_TRUE(mark.sample.has_point);
    EXPECT_EQ(CsvNumber(mark.sample.centre_x_px), row[Column(rows, "DiscX_px")]) << k;
    EXPECT_EQ(CsvNumber(mark.sample.point_height_px), row[Column(rows, "PointHeight_px")]) << k;
    EXPECT_EQ(CsvNumber(mark.sample.point_speed_px_per_s), row[Column(rows, "PointSpeed_px_per_s")]) << k;
    slow += mark.frame.FrameDelay > 0 ? 1u : 0u;
  }
  EXPECT_GT(slow, 2u) << "frames at the slower pace are among them";
  EXPECT_LE(without_row.size(), 2u) << ::testing::PrintToString(without_row);
}

}  // namespace
}  // namespace rotolamento
