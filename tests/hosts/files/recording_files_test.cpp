// The GIF clip and the CSV table of a recording, decoded back with giflib.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "hosts/files/csv_writer.h"
#include "hosts/files/gif_writer.h"
#include "hosts/files/recorder.h"
#include "support/gif_frames.h"

namespace rotolamento {
namespace {

using testing::DecodedGif;
using testing::DecodeGif;

// A black picture with a filled rectangle of `colour`.
IndexedPicture Picture(int colour, int left = 100, int top = 100, int width = 20, int height = 10) {
  IndexedPicture p;
  p.indices.assign(static_cast<std::size_t>(IndexedPicture::kWidth) * IndexedPicture::kHeight, 0);
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      p.indices[static_cast<std::size_t>(y * IndexedPicture::kWidth + x)] = static_cast<std::uint8_t>(colour);
    }
  }
  return p;
}

int ColourOf(const IndexedPicture& p) {
  return p.indices[static_cast<std::size_t>(105 * IndexedPicture::kWidth + 110)];
}

TEST(GifClip, KeepsEachPictureAsLongAsItWasShown) {
  struct Shown {
    int colour;
    long long ms;
  };
  struct Frame {
    int colour;
    int delay_cs;
  };
  struct Case {
    const char* what;
    std::vector<Shown> shown;
    long long end_ms;
    std::vector<Frame> frames;
  };
  const Case cases[] = {
      {"plain", {{1, 0}, {2, 100}, {3, 250}}, 400, {{1, 10}, {2, 15}, {3, 15}}},
      {"origin anywhere", {{1, 5000}, {2, 5100}}, 5300, {{1, 10}, {2, 20}}},
      {"a short picture gives its time to the next", {{1, 0}, {2, 100}, {3, 105}}, 300, {{1, 10}, {3, 20}}},
      {"several short ones in a row", {{1, 0}, {2, 100}, {3, 110}, {4, 119}}, 200, {{1, 10}, {4, 10}}},
      {"an equal picture only lengthens", {{1, 0}, {1, 50}, {2, 100}}, 200, {{1, 10}, {2, 10}}},
      {"a flicker merged away joins its neighbours", {{1, 0}, {2, 100}, {1, 110}}, 300, {{1, 30}}},
      {"a short last picture leaves its time to the one before", {{1, 0}, {2, 100}}, 105, {{1, 11}}},
      {"one picture alone", {{5, 0}}, 1234, {{5, 123}}},
      {"rounding carried on",
       {{1, 0}, {2, 33}, {3, 66}, {4, 99}, {5, 132}},
       165,
       {{1, 3}, {2, 4}, {3, 3}, {4, 3}, {5, 4}}},
      {"a picture held longer than one delay can say is several frames",
       {{1, 0}, {2, 700000}},
       701000,
       {{1, 65535}, {1, 4465}, {2, 100}}},
      {"no piece of a long picture is under 2", {{1, 0}, {2, 655360}}, 655400, {{1, 65534}, {1, 2}, {2, 4}}},
      {"frames of 10 ms become frames of 20 ms",
       {{1, 0}, {2, 10}, {3, 20}, {4, 30}, {5, 40}, {6, 50}},
       60,
       {{2, 2}, {4, 2}, {6, 2}}},
  };
  for (const Case& c : cases) {
    GifClip clip;
    for (const Shown& s : c.shown) clip.Show(Picture(s.colour), s.ms);
    const auto gif = DecodeGif(clip.Finish(c.end_ms));
    ASSERT_TRUE(gif.has_value()) << c.what;
    std::vector<std::pair<int, int>> got;
    for (const auto& f : gif->frames) got.emplace_back(ColourOf(f.picture), f.delay_cs);
    std::vector<std::pair<int, int>> want;
    for (const Frame& f : c.frames) want.emplace_back(f.colour, f.delay_cs);
    EXPECT_EQ(got, want) << c.what;
    const long long recorded = c.end_ms - c.shown.front().ms;
    EXPECT_LE(std::abs(gif->TotalCs() * 10 - recorded), 5) << c.what;
  }
}

TEST(GifClip, LongRunsKeepTheirLengthAndNoDelayIsUnderTwo) {
  GifClip clip;
  long long t = 0;
  int colour = 0;
  // Frames of 7 to 43 ms, as an uneven real clock gives them.
  for (int i = 0; i < 2000; ++i) {
    clip.Show(Picture(1 + colour++ % 15), t);
    t += 7 + (i * 13) % 37;
  }
  const auto gif = DecodeGif(clip.Finish(t));
  ASSERT_TRUE(gif.has_value());
  EXPECT_LE(std::abs(gif->TotalCs() * 10 - t), 5);
  for (const auto& f : gif->frames) ASSERT_GE(f.delay_cs, 2);
}

TEST(GifClip, StoresOnlyTheChangedRectangleAndLoops) {
  GifClip clip;
  clip.Show(Picture(4, 100, 100, 20, 10), 0);
  IndexedPicture moved = Picture(4, 100, 100, 20, 10);
  moved.indices[static_cast<std::size_t>(300 * IndexedPicture::kWidth + 500)] = 14;  // one more pixel
  moved.indices[static_cast<std::size_t>(100 * IndexedPicture::kWidth + 100)] = 0;   // one less
  clip.Show(moved, 100);
  IndexedPicture recoloured = moved;
  recoloured.palette[4] = {1, 2, 3};
  clip.Show(recoloured, 200);
  clip.Show(moved, 300);  // back to the first colours: no palette of its own, and none left over
  const auto gif = DecodeGif(clip.Finish(400));
  ASSERT_TRUE(gif.has_value());
  EXPECT_EQ(gif->width, 640);
  EXPECT_EQ(gif->height, 480);
  EXPECT_TRUE(gif->loops);
  ASSERT_EQ(gif->frames.size(), 4u);
  const auto& first = gif->frames[0];
  EXPECT_EQ(std::vector<int>({first.left, first.top, first.width, first.height}), std::vector<int>({0, 0, 640, 480}));
  const auto& second = gif->frames[1];
  EXPECT_EQ(std::vector<int>({second.left, second.top, second.width, second.height}),
            std::vector<int>({100, 100, 401, 201}));
  EXPECT_EQ(second.picture, moved);
  // Other colours: the whole picture again, through its own palette.
  EXPECT_EQ(gif->frames[2].width * gif->frames[2].height, 640 * 480);
  EXPECT_EQ(gif->frames[2].picture, recoloured);
  EXPECT_EQ(gif->frames[0].picture.palette, kDefaultPalette);
  EXPECT_EQ(gif->frames[3].picture, moved);
}

// A recording streamed to files is the one kept in memory, byte for byte; when the CSV's name is
// taken by a folder, no GIF is left either, nor any temporary file.
TEST(Recorder, StreamsTheSameFilesAndLeavesNoHalfPair) {
  const auto dir = std::filesystem::temp_directory_path() / ("rotolamento-recorder-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::vector<IndexedPicture> pictures;
  for (int i = 0; i < 20; ++i) pictures.push_back(Picture(1 + i % 15, 10 * i, 5 * i));
  const auto record = [&](Recorder& recorder, std::optional<RecordingTarget> target) {
    int n = 0;
    recorder.SetColumns({{"n"}, [&n] { return std::vector<std::string>{std::to_string(n++)}; }});
    EXPECT_EQ(recorder.Start(FrameView{}, 0, std::move(target)), std::nullopt);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      const FrameView frame{pictures[i].indices.data(), 640, 480, kDefaultPalette, i + 1};
      recorder.Shown(frame, static_cast<long long>(i + 1) * 40);
    }
  };
  const auto read = [](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  };
  Recorder in_memory;
  record(in_memory, std::nullopt);
  const Recorder::Stopped kept = in_memory.Stop(1000);
  Recorder streamed;
  record(streamed, RecordingTarget{(dir / "r.gif").string(), (dir / "r.csv").string(), Overwrite::kRefused});
  EXPECT_TRUE(std::filesystem::exists(dir / "r.gif.partial"));
  EXPECT_EQ(streamed.Stop(1000).error, std::nullopt);
  EXPECT_EQ(read(dir / "r.gif"), std::string(kept.files.gif.begin(), kept.files.gif.end()));
  EXPECT_EQ(read(dir / "r.csv"), kept.files.csv);

  Recorder blocked;
  record(blocked, RecordingTarget{(dir / "b.gif").string(), (dir / "b.csv").string(), Overwrite::kAllowed});
  std::filesystem::create_directory(dir / "b.csv");
  const Recorder::Stopped stopped = blocked.Stop(1000);
  EXPECT_EQ(stopped.error, "cannot write " + (dir / "b.csv").string() + ": Is a directory");
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"b.csv", "r.csv", "r.gif"}));
  std::filesystem::remove_all(dir);
}

TEST(PictureOf, StretchesTheAnimationModeAsTheWindowDoes) {
  std::vector<std::uint8_t> page(640 * 350);
  for (int y = 0; y < 350; ++y) page[static_cast<std::size_t>(y * 640 + 7)] = static_cast<std::uint8_t>(y % 16);
  const IndexedPicture p = PictureOf(FrameView{page.data(), 640, 350, kDefaultPalette, 1});
  for (int y : {0, 1, 2, 100, 479}) {
    EXPECT_EQ(p.indices[static_cast<std::size_t>(y * 640 + 7)], (y * 350 / 480) % 16) << y;
  }
  const IndexedPicture text = PictureOf(FrameView{});
  EXPECT_EQ(text.indices, std::vector<std::uint8_t>(640 * 480, 0));
}

TEST(CsvTable, QuotesWhatNeedsItAndEndsLinesWithCrLf) {
  CsvTable table({"t_ms", "view"});
  table.AddRow({"0", "a,b"});
  table.AddRow({"10", "say \"hi\""});
  table.AddRow({"20", ""});
  EXPECT_EQ(table.Text(), "t_ms,view\r\n0,\"a,b\"\r\n10,\"say \"\"hi\"\"\"\r\n20,\r\n");
}

TEST(CsvNumber, PointDecimalsWithoutTrailingZeros) {
  const std::pair<double, const char*> cases[] = {
      {3.0, "3"},      {-2.8648, "-2.8648"}, {216.5, "216.5"},   {-31.512680000000003, "-31.5127"},
      {-0.00001, "0"}, {1e6, "1000000"},     {0.1 + 0.2, "0.3"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(CsvNumber(value), text) << value;
}

// The integer rounding is the printed one everywhere: ties of binary fractions, numbers a hair
// from a half, large ones, every count of decimals, over the values a run's rows hold.
TEST(CsvNumber, RoundsAsTheCLibraryPrints) {
  std::vector<double> values = {0.03125, -0.03125, 2.5,  -2.5, 0.00005, 0.00015, 1.00005, 123456.78905,
                                1e11,    -1e11,    1e12, 4e15, 0.0,     -0.0,    1e-9,    -1e-9};
  std::mt19937_64 random(33);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (int i = 0; i < 200000; ++i) values.push_back(unit(random) * std::pow(10.0, i % 13 - 4));
  for (int k = -3000; k <= 3000; ++k) {  // halves of the fourth decimal, exact and one step off
    const double tie = (k + 0.5) / 10000.0;
    values.insert(values.end(), {tie, std::nextafter(tie, 1e9), std::nextafter(tie, -1e9), k / 64.0});
  }
  for (const double value : values) {
    for (int decimals = 0; decimals <= 6; ++decimals) {
      ASSERT_EQ(CsvNumber(value, decimals), PrintedCsvNumber(value, decimals)) << value << " " << decimals;
    }
  }
}

}  // namespace
}  // namespace rotolamento
