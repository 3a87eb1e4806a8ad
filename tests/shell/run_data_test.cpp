// The run's values as the page downloads them, against a recording of the same keys: a row for
// each frame of the run, from its start (or last restart) to the frame on view, equal to the
// row the recording wrote when that frame first came on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "hosts/headless/key_script.h"
#include "shell/motion_state_csv.h"
#include "shell/motion_state_json.h"
#include "shell/program.h"
#include "support/gif_frames.h"

namespace rotolamento {
namespace {

using testing::CsvRows;
using Table = std::vector<std::vector<std::string>>;

struct RunWithData {
  std::vector<Table> data;  // the run's CSV at each shot
  Table recorded;           // the recording's rows of the animation and the stepping pause
};

// The CSV as the page makes it, in pieces of a few rows, each leaving the state as it was.
std::string InPieces(MotionState& m) {
  RunCsvWriter writer(m);
  std::string csv;
  std::string piece;
  const std::string state = MotionStateJson(m).dump();
  while (writer.Next(piece, 300)) {
    EXPECT_EQ(MotionStateJson(m).dump(), state);
    EXPECT_EQ(piece.substr(piece.size() - 2), "\r\n");  // whole rows
    csv += piece;
    piece.clear();
  }
  return csv;
}

RunWithData RunAndDownload(const std::string& script) {
  HeadlessHost host(ParseKeyScript(script), "", nullptr);
  ProgramOptions options;
  options.check_integrity = false;
  RunWithData run;
  options.on_start = [&](App& app) {
    host.SetStateProvider([&app, &run] {
      const std::string csv = InPieces(app.m);
      EXPECT_EQ(csv, RunCsv(app.m));
      run.data.push_back(CsvRows(csv));
      return MotionStateJson(app.m);
    });
    host.SetRecordingColumns(MotionRecordingColumns(app));
  };
  RunProgram(host, options);
  host.EndRecording();
  if (host.KeptRecordings().empty()) {
    ADD_FAILURE() << "no recording";
    return run;
  }
  const Table rows = CsvRows(host.KeptRecordings()[0].files.csv);
  for (const auto& row : rows) {
    if (row.size() > 1 && (row[1] == "animation" || row[1] == "step")) run.recorded.push_back(row);
  }
  return run;
}

// The rows without their time and GIF frame: the recording counts the clock and the frames of
// everything it recorded, the run's CSV the run's own time and frames.
Table WithoutTime(Table rows) {
  for (auto& row : rows) {
    row.erase(row.begin());
    row.pop_back();
  }
  return rows;
}

constexpr std::size_t kToTheEnd = ~std::size_t{0};

struct Case {
  const char* what;
  const char* script;
  std::size_t first;  // the slice of the recording's animation and stepping rows the CSV holds
  std::size_t count;
};

TEST(RunData, EqualsTheRowsARecordingWroteForEachFrameOfTheRun) {
  const Case cases[] = {
      {"steps on and back: the rows up to the frame on view", "rec:r E P*10 Enter [ x Right ] Right Right Left shot:s",
       0, 3},
      {"a traced point and speed changes, held in the freeze frame",
       "E P*10 Enter x wait:50 F5 Right*30 Up*7 Enter rec:r wait:100 + wait:100 PgUp wait:500 Space shot:s", 0,
       kToTheEnd},
      {"steps past the edge of the screen, where the disc starts again",
       "rec:r E P*10 Enter x wait:1700 Right*30 shot:s", 0, kToTheEnd},
      {"after a restart: from the restart on", "rec:r E P*10 Enter x wait:300 Home wait:200 Space shot:s", 31,
       kToTheEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunWithData run = RunAndDownload(c.script);
    ASSERT_EQ(run.data.size(), 1u);
    const Table& data = run.data[0];
    ASSERT_GE(data.size(), 2u);
    const std::size_t count = c.count == kToTheEnd ? run.recorded.size() - c.first : c.count;
    ASSERT_LE(c.first + count, run.recorded.size());
    const Table expected(run.recorded.begin() + static_cast<std::ptrdiff_t>(c.first),
                         run.recorded.begin() + static_cast<std::ptrdiff_t>(c.first + count));
    EXPECT_EQ(data[0][0], "t_ms");
    EXPECT_EQ(WithoutTime(Table(data.begin() + 1, data.end())), WithoutTime(expected));
    // The run's own time: each frame lasts what its speed settings give.
    EXPECT_EQ(data[1][0], "0");
    for (std::size_t i = 2; i < data.size(); ++i) {
      EXPECT_EQ(std::stoll(data[i][0]) - std::stoll(data[i - 1][0]), 100 * std::stoll(data[i - 1][7]) + 10) << i;
    }
  }
}

}  // namespace
}  // namespace rotolamento
