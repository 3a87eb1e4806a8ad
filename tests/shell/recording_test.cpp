// Recording a headless run: the GIF shows the snapshots' pictures at their moments and lasts
// as long as the recording, the CSV agrees with the snapshots' motion state and traces the
// path the recorder draws; figures show the picture as the window does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <sstream>
#include <string>

#include "hosts/files/gif_writer.h"
#include "platform/frame_convert.h"
#include "shell/motion_state_csv.h"
#include "shell/program.h"
#include "support/gif_frames.h"
#include "support/headless_run.h"

namespace rotolamento {
namespace {

using testing::CsvRows;
using testing::DecodeGif;
using testing::RunHeadless;
using testing::StateNumber;

using Table = std::vector<std::vector<std::string>>;

std::size_t Column(const Table& rows, const std::string& name) {
  for (std::size_t i = 0; i < rows[0].size(); ++i) {
    if (rows[0][i] == name) return i;
  }
  ADD_FAILURE() << "no column " << name;
  return 0;
}

// A shot at a moment shows the picture shown until then; the moment just before it, from the
// start of the recording.
long long ShownBefore(const HeadlessShot& shot, long long origin) {
  return static_cast<long long>(StateNumber(shot, "virtual_ms")) - origin - 1;
}

// The last row shown at or before `ms` after the start.
const std::vector<std::string>& RowAt(const Table& rows, long long ms) {
  std::size_t found = 1;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    if (std::stoll(rows[r][0]) <= ms) found = r;
  }
  return rows[found];
}

IndexedPicture PictureOfShot(const HeadlessShot& shot) {
  return PictureOf(FrameView{shot.pixels.data(), shot.width, shot.height, shot.palette, 1});
}

// Slow frames (a tenth of a second more each), a point of the rim traced, then faster ones.
constexpr const char* kTracedRun =
    "E P*10 Enter x PgUp wait:50 F5 Right*30 Up*7 Enter rec:run shot:start "
    "wait:700 shot:a wait:1234 shot:b F1 Down Space Enter wait:400 shot:c PgDn + wait:300 shot:d rec:end "
    "wait:200 shot:after";

TEST(Recording, TheClipShowsTheSnapshotsAtTheirMoments) {
  const auto run = RunHeadless(kTracedRun);
  ASSERT_EQ(run.recordings.size(), 1u);
  EXPECT_EQ(run.recordings[0].name, "run");
  const auto gif = DecodeGif(run.recordings[0].files.gif);
  ASSERT_TRUE(gif.has_value());
  EXPECT_TRUE(gif->loops);
  const auto origin = static_cast<long long>(StateNumber(run.Shot("start"), "virtual_ms"));
  const auto end = static_cast<long long>(StateNumber(run.Shot("d"), "virtual_ms"));
  EXPECT_LE(std::abs(gif->TotalCs() * 10 - (end - origin)), 5);
  for (const char* name : {"start", "a", "b", "c"}) {
    const HeadlessShot& shot = run.Shot(name);
    const long long at = ShownBefore(shot, origin);
    EXPECT_TRUE(gif->PictureAt(at) == PictureOfShot(shot)) << name << " at " << at << " ms";
  }
  // Frames of 110 ms are kept one by one; of the last ones, shown for 10 ms each, every other
  // gives its time to the next.
  const Table rows = CsvRows(run.recordings[0].files.csv);
  std::size_t fast_rows = 0;
  for (std::size_t r = 1; r < rows.size(); ++r) fast_rows += rows[r][Column(rows, "FrameDelay_ds")] == "0" ? 1u : 0u;
  std::size_t fast_frames = 0;
  for (const auto& f : gif->frames) fast_frames += f.delay_cs < 11 ? 1u : 0u;
  EXPECT_GT(fast_rows, 20u);
  EXPECT_NEAR(static_cast<double>(fast_frames), static_cast<double>(fast_rows) / 2, 1.0);
}

TEST(Recording, RowsAgreeWithTheMotionStateAndFollowTheTracedPath) {
  const auto run = RunHeadless(kTracedRun);
  ASSERT_EQ(run.recordings.size(), 1u);
  const Table rows = CsvRows(run.recordings[0].files.csv);
  ASSERT_GT(rows.size(), 30u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"t_ms",
                                               "view",
                                               "DiscX_px",
                                               "DiscAngle_deg",
                                               "StepX_px",
                                               "StepAngle_deg",
                                               "PixelsPerFrame_px",
                                               "FrameDelay_ds",
                                               "CentreVelocity_px",
                                               "ContactVelocity_px",
                                               "IcrOffset_px",
                                               "icr_x_px",
                                               "icr_y_px",
                                               "point_x_px",
                                               "point_y_px",
                                               "motion",
                                               "direction",
                                               "CentreSpeed_px_per_s",
                                               "ContactPointVelocity_px_per_s",
                                               "AngularVelocity_deg_per_s",
                                               "icr_place",
                                               "IcrFromCentre_px",
                                               "IcrFromGuide_px",
                                               "PointIcrDistance_px",
                                               "PointSpeed_px_per_s",
                                               "PointHeight_px",
                                               "gif_frame"}));
  for (const auto& row : rows) ASSERT_EQ(row.size(), rows[0].size());
  const auto origin = static_cast<long long>(StateNumber(run.Shot("start"), "virtual_ms"));
  // A row is the picture on view, not the state already moved on to the next frame.
  const std::pair<const char*, const char*> fields[] = {
      {"ShownDiscX", "DiscX_px"},
      {"ShownDiscAngle", "DiscAngle_deg"},
      {"StepX", "StepX_px"},
      {"StepAngle", "StepAngle_deg"},
      {"PixelsPerFrame", "PixelsPerFrame_px"},
      {"FrameDelay", "FrameDelay_ds"},
      {"CentreVelocity", "CentreVelocity_px"},
      {"ContactVelocity", "ContactVelocity_px"},
      {"IcrOffset", "IcrOffset_px"},
  };
  for (const char* name : {"start", "a", "b", "c", "d"}) {
    const HeadlessShot& shot = run.Shot(name);
    const auto& row = RowAt(rows, ShownBefore(shot, origin));
    for (const auto& [field, column] : fields) {
      EXPECT_NEAR(std::stod(row[Column(rows, column)]), StateNumber(shot, field), 1e-4) << name << " " << field;
    }
    EXPECT_NEAR(std::stod(row[Column(rows, "icr_y_px")]), 170 + 60 * StateNumber(shot, "AspectRatio"), 1e-4);
  }
  // The traced rim point turns about the contact point: |v| = |omega| * IP on every row.
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const auto& row = rows[r];
    ASSERT_EQ(row[Column(rows, "motion")], "pure-rolling");
    EXPECT_EQ(row[Column(rows, "icr_place")], "contact-point");
    EXPECT_EQ(row[Column(rows, "IcrFromGuide_px")], "0");
    if (row[Column(rows, "PointSpeed_px_per_s")].empty()) continue;
    const double omega = std::stod(row[Column(rows, "AngularVelocity_deg_per_s")]) * 3.141592653589793 / 180;
    EXPECT_NEAR(std::stod(row[Column(rows, "PointSpeed_px_per_s")]),
                std::fabs(omega) * std::stod(row[Column(rows, "PointIcrDistance_px")]), 1e-3 * std::fabs(omega) + 1e-6)
        << r;
  }
  EXPECT_EQ(RowAt(rows, 0)[1], "animation");
  EXPECT_EQ(RowAt(rows, ShownBefore(run.Shot("c"), origin))[1], "animation");
  bool options_seen = false;
  for (const auto& row : rows) options_seen = options_seen || row[1] == "options";
  EXPECT_TRUE(options_seen);

  // Each traced position is one the path shows at the end; the rim touches the guide
  // (a cycloid's cusps) at the top of the guide strip.
  const HeadlessShot& last = run.Shot("d");
  const std::size_t px = Column(rows, "point_x_px");
  const std::size_t py = Column(rows, "point_y_px");
  int lowest = 0;
  for (std::size_t r = 1; r + 1 < rows.size(); ++r) {
    if (rows[r][1] != "animation") continue;
    const int x = std::stoi(rows[r][px]);
    const int y = std::stoi(rows[r][py]);
    EXPECT_EQ(last.PixelAt(x, y), kWhite) << "row " << r << " at " << x << "," << y;
    lowest = std::max(lowest, y);
  }
  EXPECT_NEAR(lowest, 170 + 60 * 0.775, 1.5);
}

// Row N and the GIF frame it names show the same picture: the traced rim point where the row
// says, slow frames one by one and fast ones (10 ms) two to a GIF frame.
TEST(Recording, EachRowNamesTheGifFrameThatShowsItsPicture) {
  const auto run =
      RunHeadless("E P*10 Enter x PgUp wait:50 F5 Right*30 Up*7 Enter rec:run wait:1500 PgDn wait:300 rec:end");
  ASSERT_EQ(run.recordings.size(), 1u);
  const Table rows = CsvRows(run.recordings[0].files.csv);
  const auto gif = DecodeGif(run.recordings[0].files.gif);
  ASSERT_TRUE(gif.has_value());
  const std::size_t frame_column = Column(rows, "gif_frame");
  ASSERT_EQ(frame_column + 1, rows[0].size()) << "the last column";
  const std::size_t px = Column(rows, "point_x_px");
  const std::size_t py = Column(rows, "point_y_px");
  int before = -1;
  std::size_t slow = 0;
  std::size_t fast = 0;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const int frame = std::stoi(rows[r][frame_column]);
    ASSERT_TRUE(frame == before || frame == before + 1) << "row " << r << ": frames in order, none skipped";
    const bool slow_row = rows[r][Column(rows, "FrameDelay_ds")] == "1";
    if (slow_row) {
      EXPECT_EQ(frame, before + 1) << "row " << r << ": 110 ms is a frame of its own";
      ++slow;
    } else if (frame == before) {
      ++fast;
    }
    before = frame;
    ASSERT_LT(static_cast<std::size_t>(frame), gif->frames.size());
    const IndexedPicture& picture = gif->frames[static_cast<std::size_t>(frame)].picture;
    const int x = std::stoi(rows[r][px]);
    const int y = std::stoi(rows[r][py]);
    int white = 0;
    int shown_rows = 0;
    for (int gy = 0; gy < IndexedPicture::kHeight; ++gy) {
      if (SourceRowShownAt(gy, 350, IndexedPicture::kHeight) != y) continue;
      ++shown_rows;
      white += picture.indices[static_cast<std::size_t>(gy * IndexedPicture::kWidth + x)] == kWhite ? 1 : 0;
    }
    EXPECT_EQ(white, shown_rows) << "row " << r << ": the point at " << x << "," << y << " in frame " << frame;
  }
  EXPECT_GT(slow, 10u);
  EXPECT_GT(fast, 10u) << "fast pictures merged in pairs";
  EXPECT_EQ(static_cast<std::size_t>(before) + 1, gif->frames.size());
}

TEST(GifFrameNumbers, MergesWhatIsShownTooShortlyAsTheClipDoes) {
  // Pictures at 0, 10, 20, 30, 140 ms, the last gone at 150: two by two, then a long one, and
  // the last, too short, merged into the one before.
  EXPECT_EQ(GifFrameNumbers({0, 10, 20, 30, 140, 150}), (std::vector<int>{0, 0, 1, 1, 1}));
  EXPECT_EQ(GifFrameNumbers({0, 110, 220, 330}), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(GifFrameNumbers({0, 10}), (std::vector<int>{0}));
  EXPECT_EQ(GifFrameNumbers({0, 25, 35, 60}), (std::vector<int>{0, 1, 1})) << "10 ms at 25 goes into 35";
}

TEST(Recording, PointColumnsAreEmptyUntilAPointIsChosenAndTheScriptEndEndsIt) {
  const auto run = RunHeadless("E P*10 Enter x wait:100 rec:plain wait:200");
  ASSERT_EQ(run.recordings.size(), 1u);
  const Table rows = CsvRows(run.recordings[0].files.csv);
  ASSERT_GT(rows.size(), 10u);
  EXPECT_EQ(rows.back()[13], "");
  EXPECT_EQ(rows.back()[14], "");
  EXPECT_EQ(rows.back()[0], "190");  // a frame every 10 ms
  const auto gif = DecodeGif(run.recordings[0].files.gif);
  ASSERT_TRUE(gif.has_value());
  EXPECT_EQ(gif->TotalCs(), 20);
  EXPECT_EQ(gif->frames.size(), 10u);
}

TEST(Recording, AFolderThatCannotBeWrittenEndsTheRunSayingWhy) {
  const auto dir = std::filesystem::temp_directory_path() / ("rotolamento-rec-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto blocked = dir / "not-a-folder";
  { std::ofstream(blocked) << "x"; }
  HeadlessHost host(ParseKeyScript("E P*10 Enter x wait:50 rec:clip wait:100 rec:end Esc U"), blocked.string(),
                    nullptr);
  ProgramOptions options;
  options.check_integrity = false;
  options.recording = &host;
  options.recording_columns = &MotionRecordingColumns;
  try {
    RunProgram(host, options);
    ADD_FAILURE() << "the run went on";
  } catch (const SnapshotError& e) {
    EXPECT_EQ(e.message, "cannot write " + (blocked / "clip.gif").string() + ": Not a directory");
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
  std::filesystem::remove_all(dir);
}

// Memory running out while recording unwinds through the host, which finishes both files.
TEST(Recording, RunningOutOfMemoryKeepsWhatWasRecorded) {
  const auto dir = std::filesystem::temp_directory_path() / ("rotolamento-oom-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    HeadlessHost host(ParseKeyScript("E P*10 Enter x wait:50 rec:clip wait:10000"), dir.string(), nullptr);
    ProgramOptions options;
    options.check_integrity = false;
    int rows = 0;
    options.on_start = [&](App& /*app*/) {
      host.SetRecordingColumns({{"n"}, [&rows]() -> std::vector<std::string> {
                                  if (++rows == 200) throw std::bad_alloc();
                                  return {std::to_string(rows)};
                                }});
    };
    EXPECT_THROW(RunProgram(host, options), std::bad_alloc);
  }
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"clip.csv", "clip.gif"}));
  std::ifstream csv_file(dir / "clip.csv");
  std::stringstream csv;
  csv << csv_file.rdbuf();
  const Table table = CsvRows(csv.str());
  ASSERT_EQ(table.size(), 200u);  // the header and the 199 rows made
  EXPECT_EQ(table.back()[1], "199");
  std::ifstream gif_file(dir / "clip.gif", std::ios::binary);
  const std::vector<std::uint8_t> gif_bytes{std::istreambuf_iterator<char>(gif_file), {}};
  const auto gif = DecodeGif(gif_bytes);
  ASSERT_TRUE(gif.has_value());
  EXPECT_GT(gif->frames.size(), 50u);
  std::filesystem::remove_all(dir);
}

TEST(Figure, ShowsThePictureAsTheWindowDoesScaledSharply) {
  const auto run = RunHeadless("E P*10 Enter x wait:300 shot:page figure:one figure:three@3 F3 figure:menu@2");
  const HeadlessShot& page = run.Shot("page");
  ASSERT_EQ(page.height, 350);
  ASSERT_EQ(run.figures.size(), 3u);
  struct Expect {
    int scale, source_height;
  };
  const Expect expects[] = {{1, 350}, {3, 350}, {2, 480}};
  for (std::size_t i = 0; i < 2; ++i) {
    const HeadlessFigure& f = run.figures[i];
    const int n = expects[i].scale;
    ASSERT_EQ(f.width, 640 * n);
    ASSERT_EQ(f.height, 480 * n);
    int wrong = 0;
    for (int y = 0; y < f.height; ++y) {
      for (int x = 0; x < f.width; ++x) {
        const Rgb want = page.palette[page.PixelAt(x / n, (y / n) * 350 / 480)];
        const auto at = static_cast<std::size_t>((y * f.width + x) * 3);
        wrong += Rgb{f.rgb[at], f.rgb[at + 1], f.rgb[at + 2]} == want ? 0 : 1;
      }
    }
    EXPECT_EQ(wrong, 0) << f.name;
  }
  EXPECT_EQ(run.figures[2].width, 1280);
  EXPECT_EQ(run.figures[2].height, 960);
}

}  // namespace
}  // namespace rotolamento
