// The real window: its size and letterbox, the program's title screen in it on an X server
// of its own, ending with the U key, the mouse on the velocity arrows and the point chooser,
// and the graphics error when there is no display.
#include <gtest/gtest.h>
#include <png.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "hosts/sdl/sdl_window.h"
#include "platform/palette.h"
#include "support/gif_frames.h"

namespace rotolamento {
namespace {

using namespace std::chrono_literals;
using testing::ChildProcess;
using testing::EnvChange;

TEST(WindowGeometry, StartsLargeAndKeepsThePicture4By3) {
  struct SizeCase {
    int usable_w, usable_h, w, h;
  };
  const SizeCase sizes[] = {
      {1280, 1024, 960, 720},   {1920, 1050, 1280, 960}, {2560, 1400, 1600, 1200},
      {3840, 2100, 2560, 1920}, {1366, 740, 640, 480},   {640, 480, 576, 432},
  };
  for (const SizeCase& c : sizes) {
    const SDL_Point got = InitialWindowSize(c.usable_w, c.usable_h);
    EXPECT_EQ(got.x, c.w) << c.usable_w << "x" << c.usable_h;
    EXPECT_EQ(got.y, c.h) << c.usable_w << "x" << c.usable_h;
  }
  struct RectCase {
    int area_w, area_h;
    SDL_Rect rect;
  };
  const RectCase rects[] = {
      {960, 720, {0, 0, 960, 720}},
      {1100, 700, {83, 0, 933, 700}},   // bars left and right
      {800, 1000, {0, 200, 800, 600}},  // bars above and below
      {1921, 1080, {240, 0, 1440, 1080}},
  };
  for (const RectCase& c : rects) {
    const SDL_Rect got = PictureRect(c.area_w, c.area_h);
    EXPECT_EQ(got.x, c.rect.x) << c.area_w << "x" << c.area_h;
    EXPECT_EQ(got.y, c.rect.y) << c.area_w << "x" << c.area_h;
    EXPECT_EQ(got.w, c.rect.w) << c.area_w << "x" << c.area_h;
    EXPECT_EQ(got.h, c.rect.h) << c.area_w << "x" << c.area_h;
  }
}

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
  Rgb At(int x, int y) const {
    const auto at = static_cast<std::size_t>((y * width + x) * 3);
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
  }
};

std::optional<Picture> ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  Picture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) == 0) return std::nullopt;
  return picture;
}

bool Near(Rgb a, Rgb b) {
  auto close = [](int x, int y) { return std::abs(x - y) <= 40; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

// The title screen as the window shows it, letterboxed, checked at places given in the
// program's own 640x480 coordinates; the failures, one line each.
std::string TitleScreenFaults(const Picture& shot) {
  const SDL_Rect r = PictureRect(shot.width, shot.height);
  auto window_x = [&](double x) { return r.x + static_cast<int>(x * r.w / 640.0); };
  auto window_y = [&](double y) { return r.y + static_cast<int>(y * r.h / 480.0); };
  std::string faults;
  if (r.x < 2 && r.y < 2) faults += "the window is not the letterboxing size the test asked for\n";
  const SDL_Point bars[] = {{r.x / 2, r.y / 2}, {shot.width - 1 - r.x / 2, shot.height - 1 - r.y / 2}};
  for (const SDL_Point bar : bars) {
    if (!Near(shot.At(bar.x, bar.y), Rgb{0, 0, 0})) faults += "no black bar beside the picture\n";
  }
  struct Solid {
    const char* what;
    double x, y;
    int colour;
  };
  // clang-format off
  const Solid solids[] = {
      {"white margin left", 1.5, 240, kWhite},         {"white margin top", 320, 1.5, kWhite},
      {"white margin right", 638.5, 240, kWhite},      {"white margin bottom", 320, 478.5, kWhite},
      {"dark grey field", 5, 240, kDarkGrey},          {"dark grey gap", 320, 135, kDarkGrey},
      {"menu box border", 160.5, 250, kDarkGrey},      {"title panel", 20, 60, kLightGrey},
      {"menu panel", 20, 250, kLightGrey},             {"credits panel", 15, 395, kLightGrey},
      {"menu box", 170, 300, kWhite},                  {"menu box corner", 450, 200, kWhite},
      {"upper white stripe", 320, 138.5, kWhite},      {"lower white stripe", 320, 378.5, kWhite},
  };
  // clang-format on
  for (const Solid& s : solids) {
    const Rgb got = shot.At(window_x(s.x), window_y(s.y));
    if (!Near(got, kDefaultPalette[static_cast<std::size_t>(s.colour)])) {
      faults += std::string(s.what) + ": " + std::to_string(got.r) + "," + std::to_string(got.g) + "," +
                std::to_string(got.b) + "\n";
    }
  }
  struct Ink {
    const char* what;
    int x1, y1, x2, y2;
    int colour;
    int at_least;  // window pixels
  };
  const Ink inks[] = {
      {"light red key letters", 180, 210, 200, 290, kLightRed, 30},
      {"dark grey menu words", 195, 213, 420, 290, kDarkGrey, 60},
      {"light cyan title", 50, 13, 600, 110, kLightCyan, 300},
      {"blue relief of the title", 50, 13, 600, 110, kBlue, 150},
  };
  for (const Ink& ink : inks) {
    int count = 0;
    for (int y = window_y(ink.y1); y <= window_y(ink.y2); ++y) {
      for (int x = window_x(ink.x1); x <= window_x(ink.x2); ++x) {
        count += Near(shot.At(x, y), kDefaultPalette[static_cast<std::size_t>(ink.colour)]) ? 1 : 0;
      }
    }
    if (count < ink.at_least) faults += std::string(ink.what) + ": " + std::to_string(count) + " pixels\n";
  }
  return faults;
}

class WindowRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::OnPath("Xvfb") || !testing::OnPath("xdotool") || !testing::OnPath("import")) {
      GTEST_SKIP() << "needs Xvfb, xdotool and ImageMagick's import";
    }
    dir_ = std::filesystem::temp_directory_path() / ("rotolamento-window-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    // The server picks a free display itself and writes its number down the pipe.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    xvfb_ = ChildProcess::Start(
        {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, {},
        (dir_ / "xvfb.log").string());
    close(fds[1]);
    std::string number;
    pollfd wait_for{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&wait_for, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    ASSERT_FALSE(number.empty()) << testing::ReadFile((dir_ / "xvfb.log").string());
    display_ = ":" + number;
  }

  void TearDown() override {
    program_.Kill();
    xvfb_.Kill();
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }

  std::string X11(const std::string& command) { return "env DISPLAY=" + display_ + " " + command; }

  // Starts the program and gives its window, resized to `size` ("W H").
  std::string StartProgram(const std::string& size) {
    const std::string out = (dir_ / "program.out").string();
    // The X and GL client libraries keep a few allocations to the end; in a sanitizer build
    // they are no leak of ours.
    program_ = ChildProcess::Start({ROTOLAMENTO_PROGRAM},
                                   {{"DISPLAY", display_},
                                    {"SDL_AUDIODRIVER", "dummy"},
                                    {"SDL_VIDEODRIVER", std::nullopt},
                                    {"WAYLAND_DISPLAY", std::nullopt},
                                    {"ASAN_OPTIONS", "detect_leaks=0"}},
                                   out);
    EXPECT_TRUE(program_.Running());
    const auto found = testing::RunCommand(X11("xdotool search --sync --name '^Rotolamento$'"), 10s);
    if (!found) {
      ADD_FAILURE() << testing::ReadFile(out);
      return "";
    }
    const std::string window = found->substr(0, found->find('\n'));
    EXPECT_TRUE(testing::RunCommand(X11("xdotool windowsize " + window + " " + size), 10s));
    return window;
  }

  // Screenshots of the window until one shows no faults, for up to 10 s: the last faults.
  std::string AwaitPicture(const std::string& window, const std::function<std::string(const Picture&)>& faults) {
    const std::string shot_path = (dir_ / "shot.png").string();
    std::string last = "no screenshot";
    for (auto deadline = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < deadline;) {
      if (testing::RunCommand(X11("import -window " + window + " png:" + shot_path), 10s)) {
        if (const auto shot = ReadPng(shot_path)) {
          last = faults(*shot);
          if (last.empty()) break;
        }
      }
      std::this_thread::sleep_for(100ms);
    }
    return last;
  }

  std::filesystem::path dir_;
  std::string display_;
  ChildProcess xvfb_;
  ChildProcess program_;
};

TEST_F(WindowRun, ShowsTheTitleScreenAndEndsWithU) {
  // Not 4:3 and no whole multiple of the picture: bars beside it, and a scale of 1.3.
  const std::string window = StartProgram("1000 624");
  ASSERT_FALSE(window.empty());
  // The window is black until the program has drawn and presented the title.
  EXPECT_EQ(AwaitPicture(window, TitleScreenFaults), "");

  // The program may be gone before the key's release reaches the window, so xdotool's own
  // outcome says nothing.
  testing::RunCommand(X11("xdotool key --window " + window + " u 2>/dev/null"), 10s);
  EXPECT_EQ(program_.WaitFor(10s), std::optional<int>(0));
  const std::string out = (dir_ / "program.out").string();
  EXPECT_EQ(testing::ReadFile(out), "tesina terminata.\n") << testing::ReadFile(out + ".err");
}

// Window pixels of `colour` over a rectangle given in the picture's own pixels.
int CountInPicture(const Picture& shot, int picture_height, int x1, int y1, int x2, int y2, int colour) {
  const SDL_Rect r = PictureRect(shot.width, shot.height);
  int count = 0;
  for (int y = r.y + y1 * r.h / picture_height; y < r.y + (y2 + 1) * r.h / picture_height; ++y) {
    for (int x = r.x + x1 * r.w / 640; x < r.x + (x2 + 1) * r.w / 640; ++x) {
      count += Near(shot.At(x, y), kDefaultPalette[static_cast<std::size_t>(colour)]) ? 1 : 0;
    }
  }
  return count;
}

TEST_F(WindowRun, TheMouseDragsAnArrowAndChoosesAPoint) {
  const std::string window = StartProgram("1000 624");  // the picture 832x624 between bars of 84 px
  ASSERT_FALSE(window.empty());
  ASSERT_EQ(AwaitPicture(window, TitleScreenFaults), "");
  // The centre of a picture pixel, in window coordinates.
  const SDL_Rect r = PictureRect(1000, 624);
  auto at = [&](int x, int y, int picture_height) {
    return std::to_string(r.x + (x * 2 + 1) * r.w / 1280) + " " +
           std::to_string(r.y + (y * 2 + 1) * r.h / (2 * picture_height));
  };
  auto xdotool = [&](const std::string& commands) {
    testing::RunCommand(X11("xdotool " + commands + " 2>/dev/null"), 10s);
  };
  xdotool("key --window " + window + " e");
  ASSERT_EQ(AwaitPicture(window,
                         [](const Picture& p) {
                           return CountInPicture(p, 480, 0, 0, 639, 50, kCyan) > 20000 ? "" : "no velocity entry";
                         }),
            "");

  // The centre arrow's tip, at the disc's vertical diameter, dragged 80 px to the right.
  xdotool("mousemove --window " + window + " " + at(320, 280, 480) + " mousedown 1 sleep 0.1 mousemove --window " +
          window + " " + at(360, 282, 480) + " sleep 0.1 mousemove --window " + window + " " + at(400, 281, 480) +
          " sleep 0.1 mouseup 1");
  EXPECT_EQ(AwaitPicture(window,
                         [](const Picture& p) -> std::string {
                           const int shaft = CountInPicture(p, 480, 330, 279, 390, 281, kYellow);
                           const int beyond = CountInPicture(p, 480, 404, 270, 639, 290, kYellow);
                           if (shaft < 60 || beyond > 0) {
                             return "shaft " + std::to_string(shaft) + ", beyond the tip " + std::to_string(beyond);
                           }
                           return "";
                         }),
            "");

  // The animation, the chooser, and a click at (350, 150): the cursor (30, 26) is drawn there.
  xdotool("key --window " + window + " Return");
  std::this_thread::sleep_for(300ms);
  xdotool("key --window " + window + " x");
  std::this_thread::sleep_for(300ms);
  xdotool("key --window " + window + " F5");
  auto cross_hairs = [](const Picture& p) { return CountInPicture(p, 350, 319, 95, 321, 105, kLightGrey); };
  ASSERT_EQ(AwaitPicture(window, [&](const Picture& p) { return cross_hairs(p) > 10 ? "" : "no point chooser"; }), "");
  xdotool("mousemove --window " + window + " " + at(350, 150, 350) + " click 1");
  EXPECT_EQ(AwaitPicture(window,
                         [](const Picture& p) -> std::string {
                           const int cursor = CountInPicture(p, 350, 346, 146, 354, 154, kWhite);
                           const int at_centre = CountInPicture(p, 350, 316, 166, 324, 174, kWhite);
                           if (cursor < 12 || at_centre > 0) {
                             return "cursor " + std::to_string(cursor) + ", at the centre " + std::to_string(at_centre);
                           }
                           return "";
                         }),
            "");
  // A second click on the cursor confirms: the animation goes on.
  xdotool("click 1");
  EXPECT_EQ(AwaitPicture(window, [&](const Picture& p) { return cross_hairs(p) == 0 ? "" : "still choosing"; }), "");

  xdotool("key --window " + window + " Escape");
  ASSERT_EQ(AwaitPicture(window, TitleScreenFaults), "");
  xdotool("key --window " + window + " u");
  EXPECT_EQ(program_.WaitFor(10s), std::optional<int>(0));
}

// The window's name, or empty.
std::string WindowName(const std::string& display, const std::string& window) {
  auto name = testing::RunCommand("env DISPLAY=" + display + " xdotool getwindowname " + window, 10s);
  if (!name) return "";
  while (!name->empty() && name->back() == '\n') name->pop_back();
  return *name;
}

// Waits until the window's name contains `part`; the last name seen.
std::string AwaitName(const std::string& display, const std::string& window, const std::string& part) {
  std::string name;
  for (auto deadline = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < deadline;) {
    name = WindowName(display, window);
    if (name.find(part) != std::string::npos) break;
    std::this_thread::sleep_for(50ms);
  }
  return name;
}

TEST_F(WindowRun, ShiftF12RecordsAndTheTitleNamesEachFileWritten) {
  const std::string out = (dir_ / "program.out").string();
  program_ = ChildProcess::Start({ROTOLAMENTO_PROGRAM},
                                 {{"DISPLAY", display_},
                                  {"SDL_AUDIODRIVER", "dummy"},
                                  {"SDL_VIDEODRIVER", std::nullopt},
                                  {"WAYLAND_DISPLAY", std::nullopt},
                                  {"ASAN_OPTIONS", "detect_leaks=0"}},
                                 out, dir_.string());
  ASSERT_TRUE(program_.Running());
  const auto found = testing::RunCommand(X11("xdotool search --sync --name '^Rotolamento$'"), 10s);
  ASSERT_TRUE(found.has_value()) << testing::ReadFile(out);
  const std::string window = found->substr(0, found->find('\n'));
  auto key = [&](const std::string& keys) {
    testing::RunCommand(X11("xdotool key --window " + window + " " + keys + " 2>/dev/null"), 10s);
  };
  std::this_thread::sleep_for(500ms);

  key("shift+F12");
  EXPECT_NE(AwaitName(display_, window, "recording 0:0").find("Rotolamento - recording 0:0"), std::string::npos);
  key("e");  // the velocity entry: a new picture in the recording
  std::this_thread::sleep_for(1500ms);
  key("shift+F12");
  const std::string saved = AwaitName(display_, window, "saved");
  EXPECT_EQ(saved, "Rotolamento - saved rotolamento-001.gif and rotolamento-001.csv");
  key("F12");
  EXPECT_EQ(AwaitName(display_, window, ".png"), "Rotolamento - saved rotolamento-001.png");

  // Recording when the program ends: both files are still written.
  key("shift+F12");
  AwaitName(display_, window, "recording");
  for (const char* k : {"Return", "Escape", "u"}) {  // still velocities, back to the title, end
    std::this_thread::sleep_for(300ms);
    key(k);
  }
  EXPECT_EQ(program_.WaitFor(10s), std::optional<int>(0));
  EXPECT_EQ(testing::ReadFile(out), "tesina terminata.\n");

  for (const char* name : {"rotolamento-001.gif", "rotolamento-001.csv", "rotolamento-001.png", "rotolamento-002.gif",
                           "rotolamento-002.csv"}) {
    EXPECT_TRUE(std::filesystem::exists(dir_ / name)) << name << "\n" << testing::ReadFile(out + ".err");
  }
  const std::string file = testing::ReadFile((dir_ / "rotolamento-001.gif").string());
  const auto gif = testing::DecodeGif(std::vector<std::uint8_t>(file.begin(), file.end()));
  ASSERT_TRUE(gif.has_value());
  EXPECT_GE(gif->frames.size(), 2u);  // the title menu, then the velocity entry
  EXPECT_GT(gif->TotalCs(), 150);
  EXPECT_LT(gif->TotalCs(), 600);
  const auto rows = testing::CsvRows(testing::ReadFile((dir_ / "rotolamento-001.csv").string()));
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0][0], "t_ms");
  EXPECT_EQ(rows[1][1], "menu");
}

TEST(NoDisplay, GivesTheGraphicsErrorLine) {
  const auto dir = std::filesystem::temp_directory_path();
  const std::vector<EnvChange> cases[] = {
      {{"SDL_VIDEODRIVER", "offscreen"}},  // invisible: refused even where there is a display
      {{"SDL_VIDEODRIVER", "dummy"}},
      {{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}},
  };
  for (const auto& env : cases) {
    const std::string out = (dir / ("rotolamento-nodisplay-" + std::to_string(getpid()))).string();
    auto program = ChildProcess::Start({ROTOLAMENTO_PROGRAM}, env, out);
    EXPECT_EQ(program.WaitFor(10s), std::optional<int>(1)) << *env[0].second << ": a failure, not a normal end";
    const std::string text = testing::ReadFile(out);
    std::filesystem::remove(out);
    std::filesystem::remove(out + ".err");
    const std::string prefix = " errore grafico: ";
    EXPECT_EQ(text.rfind(prefix, 0), 0u) << *env[0].second << ": " << text;
    EXPECT_GT(text.size(), prefix.size() + 1) << text;
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line: " << text;
  }
}

}  // namespace
}  // namespace rotolamento
