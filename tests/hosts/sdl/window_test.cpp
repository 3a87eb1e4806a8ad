// The real window: its size and letterbox, the program's title screen in it on an X server
// of its own, ending with the U key; full screen there without a window manager; every new
// picture shown once; the mouse on the velocity arrows and the point chooser; the graphics
// error when there is no display; no OpenGL without a GPU; and on standard error never a word
// of the libraries.
#include <gtest/gtest.h>
#include <png.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "hosts/sdl/sdl_host.h"
#include "hosts/sdl/sdl_window.h"
#include "platform/palette.h"
#include "scene/velocity_vectors.h"
#include "support/gif_frames.h"
#include "x_window_destroyer.h"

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

// The title screen as a screenshot shows it, whole and 4:3 in `r` with black all round, its
// colour c shown as shown[c], checked at places given in the program's own 640x480
// coordinates; the failures, one line each.
std::string TitleScreenFaults(const Picture& shot, const SDL_Rect& r, const Palette& shown) {
  auto window_x = [&](double x) { return r.x + static_cast<int>(x * r.w / 640.0); };
  auto window_y = [&](double y) { return r.y + static_cast<int>(y * r.h / 480.0); };
  std::string faults;
  const SDL_Point bars[] = {{r.x / 2, r.y / 2}, {shot.width - 1 - r.x / 2, shot.height - 1 - r.y / 2}};
  for (const SDL_Point bar : bars) {
    if ((r.x >= 2 || r.y >= 2) && !Near(shot.At(bar.x, bar.y), Rgb{0, 0, 0})) {
      faults += "no black bar beside the picture\n";
    }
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
    if (!Near(got, shown[static_cast<std::size_t>(s.colour)])) {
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
        count += Near(shot.At(x, y), shown[static_cast<std::size_t>(ink.colour)]) ? 1 : 0;
      }
    }
    if (count < ink.at_least) faults += std::string(ink.what) + ": " + std::to_string(count) + " pixels\n";
  }
  return faults;
}

// The sanitizer build's path of its runtime, from this test program's own mappings; "" in others.
std::string SanitizerRuntime() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    const auto at = line.find('/');
    if (at != std::string::npos && line.find("/libasan.so", at) != std::string::npos) return line.substr(at);
  }
  return "";
}

// The program on the test's X server; in the sanitizer build its leaks are checked, with the
// system libraries' own allocations suppressed. The GL driver is loaded from the start, so it
// stays loaded to the leak check and its allocations show whose they are.
std::vector<EnvChange> WindowEnvironment(const std::string& display) {
  std::vector<EnvChange> env = {
      {"DISPLAY", display},
      {"SDL_AUDIODRIVER", "dummy"},
      {"SDL_VIDEODRIVER", std::nullopt},
      {"WAYLAND_DISPLAY", std::nullopt},
      {"ASAN_OPTIONS", "detect_leaks=1"},
      {"LSAN_OPTIONS", "suppressions=" ROTOLAMENTO_LEAK_SUPPRESSIONS ":print_suppressions=0"}};
  const std::string runtime = SanitizerRuntime();
  const char* driver = "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so";
  if (!runtime.empty() && std::filesystem::exists(driver)) env.emplace_back("LD_PRELOAD", runtime + " " + driver);
  return env;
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

  // Starts the program on the server and finds its window.
  std::string StartProgram(std::vector<EnvChange> env, std::vector<std::string> args = {}) {
    // The X and GL client libraries keep a few allocations to the end; in a sanitizer build
    // they are no leak of ours.
    env.insert(env.end(), {{"DISPLAY", display_},
                           {"SDL_VIDEODRIVER", std::nullopt},
                           {"WAYLAND_DISPLAY", std::nullopt},
                           {"ASAN_OPTIONS", "detect_leaks=0"}});
    args.insert(args.begin(), ROTOLAMENTO_PROGRAM);
    program_ = ChildProcess::Start(args, env, Output());
    if (!program_.Running()) return "";
    const auto found = testing::RunCommand(X11("xdotool search --sync --name '^Rotolamento$'"), 10s);
    return found ? found->substr(0, found->find('\n')) : "";
  }

  std::string Output() const { return (dir_ / "program.out").string(); }

  // An empty folder for a run's files.
  std::filesystem::path FreshRunFolder() const {
    const auto run = dir_ / "run";
    std::filesystem::remove_all(run);
    std::filesystem::create_directories(run);
    return run;
  }
  // The program's window once the server has it, or "".
  std::string ProgramWindow() {
    const auto found = testing::RunCommand(X11("xdotool search --sync --name '^Rotolamento$'"), 10s);
    return found ? found->substr(0, found->find('\n')) : "";
  }
  // Types `keys` (xdotool's names) into `window`; the program may be gone before they are all read.
  void Keys(const std::string& window, const std::string& keys) {
    testing::RunCommand(X11("xdotool key --window " + window + " " + keys + " 2>/dev/null"), 10s);
  }

  // Screenshots of `what` (a window, or "root") until the title screen is seen whole in the
  // picture rectangle that `rect` gives for the screenshot's size, in the colours `shown`;
  // the faults of the last one.
  std::string TitleScreenSeen(const std::string& what, const std::function<SDL_Rect(const Picture&)>& rect,
                              const Palette& shown = kDefaultPalette) {
    const std::string shot_path = (dir_ / "shot.png").string();
    std::string faults = "no screenshot";
    for (auto deadline = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < deadline;) {
      if (testing::RunCommand(X11("import -window " + what + " png:" + shot_path), 10s)) {
        if (const auto shot = ReadPng(shot_path)) {
          faults = TitleScreenFaults(*shot, rect(*shot), shown);
          if (faults.empty()) break;
        }
      }
      std::this_thread::sleep_for(100ms);
    }
    return faults;
  }

  // Where xdotool says the window is: x, y, width, height.
  std::optional<SDL_Rect> Geometry(const std::string& window) {
    const auto text = testing::RunCommand(X11("xdotool getwindowgeometry --shell " + window), 10s);
    if (!text) return std::nullopt;
    SDL_Rect r{-1, -1, -1, -1};
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
      const auto eq = line.find('=');
      if (eq == std::string::npos) continue;
      const std::string name = line.substr(0, eq);
      const int value = std::atoi(line.c_str() + eq + 1);
      if (name == "X") r.x = value;
      if (name == "Y") r.y = value;
      if (name == "WIDTH") r.w = value;
      if (name == "HEIGHT") r.h = value;
    }
    return r;
  }

  // The program may be gone before the key's release reaches the window, so xdotool's own
  // outcome says nothing.
  void EndWithU(const std::string& window, const std::string& last_line = "tesina terminata.\n") {
    testing::RunCommand(X11("xdotool key --window " + window + " u 2>/dev/null"), 10s);
    EXPECT_EQ(program_.WaitFor(10s), std::optional<int>(0));
    EXPECT_EQ(testing::ReadFile(Output()), last_line) << testing::ReadFile(Output() + ".err");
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
  const std::string window = StartProgram({{"SDL_AUDIODRIVER", "dummy"}});
  ASSERT_NE(window, "") << testing::ReadFile(Output() + ".err");
  // Not 4:3 and no whole multiple of the picture: bars beside it, and a scale of 1.3.
  ASSERT_TRUE(testing::RunCommand(X11("xdotool windowsize " + window + " 1000 624"), 10s));
  // The window is black until the program has drawn and presented the title.
  EXPECT_EQ(TitleScreenSeen(window,
                            [](const Picture& shot) {
                              EXPECT_EQ(shot.width, 1000);
                              return PictureRect(shot.width, shot.height);
                            }),
            "");
  EndWithU(window);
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
  const std::string window = StartProgram({{"SDL_AUDIODRIVER", "dummy"}});
  ASSERT_NE(window, "") << testing::ReadFile(Output() + ".err");
  // The picture 832x624 between bars of 84 px.
  ASSERT_TRUE(testing::RunCommand(X11("xdotool windowsize " + window + " 1000 624"), 10s));
  const auto title_seen = [&] {
    return TitleScreenSeen(window, [](const Picture& shot) { return PictureRect(shot.width, shot.height); });
  };
  ASSERT_EQ(title_seen(), "");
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
  ASSERT_EQ(title_seen(), "");
  xdotool("key --window " + window + " u");
  EXPECT_EQ(program_.WaitFor(10s), std::optional<int>(0));
}

// In the running animation (a disc turning in place, so it stands where the click goes), a
// click on the disc places the probe and a click beside it removes it.
TEST_F(WindowRun, AClickOnTheTurningDiscPlacesTheProbe) {
  const std::string window = StartProgram({{"SDL_AUDIODRIVER", "dummy"}});
  ASSERT_NE(window, "") << testing::ReadFile(Output() + ".err");
  ASSERT_TRUE(testing::RunCommand(X11("xdotool windowsize " + window + " 1000 624"), 10s));
  ASSERT_EQ(TitleScreenSeen(window, [](const Picture& shot) { return PictureRect(shot.width, shot.height); }), "");
  const SDL_Rect r = PictureRect(1000, 624);
  auto at = [&](int x, int y) {
    return std::to_string(r.x + (x * 2 + 1) * r.w / 1280) + " " + std::to_string(r.y + (y * 2 + 1) * r.h / 700);
  };
  auto xdotool = [&](const std::string& commands) {
    testing::RunCommand(X11("xdotool " + commands + " 2>/dev/null"), 10s);
  };
  xdotool("key --window " + window + " e");
  std::this_thread::sleep_for(300ms);
  xdotool("key --window " + window + " l l l l l l l l l l Return");
  std::this_thread::sleep_for(300ms);
  xdotool("key --window " + window + " x");
  const auto probe_ink = [](const Picture& p) { return CountInPicture(p, 350, 250, 100, 390, 240, kProbeColour); };
  const auto disc_drawn = [](const Picture& p) { return CountInPicture(p, 350, 250, 100, 390, 240, kYellow); };
  ASSERT_EQ(AwaitPicture(window,
                         [&](const Picture& p) {
                           return disc_drawn(p) > 100 && probe_ink(p) == 0 ? "" : "no turning disc alone";
                         }),
            "");
  xdotool("mousemove --window " + window + " " + at(340, 160) + " click 1");
  EXPECT_EQ(AwaitPicture(window, [&](const Picture& p) { return probe_ink(p) > 5 ? "" : "no probe"; }), "");
  xdotool("mousemove --window " + window + " " + at(60, 100) + " click 1");
  EXPECT_EQ(AwaitPicture(window, [&](const Picture& p) { return probe_ink(p) == 0 ? "" : "the probe stays"; }), "");
  xdotool("key --window " + window + " Escape");
  xdotool("key --window " + window + " u");
  EXPECT_EQ(program_.WaitFor(10s), std::optional<int>(0));
}

// The title in the projector palette from the start, in the default one at Shift+F11 and in
// the projector one again; the program's own keys go on working.
TEST_F(WindowRun, ShiftF11SwitchesThePaletteAtOnce) {
  const std::string window = StartProgram({{"SDL_AUDIODRIVER", "dummy"}}, {"--palette", "projector"});
  ASSERT_NE(window, "") << testing::ReadFile(Output() + ".err");
  const auto whole_window = [](const Picture& shot) { return PictureRect(shot.width, shot.height); };
  EXPECT_EQ(TitleScreenSeen(window, whole_window, kProjectorPalette), "") << "from the start";
  for (const Palette* shown : {&kDefaultPalette, &kProjectorPalette}) {
    ASSERT_TRUE(testing::RunCommand(X11("xdotool key --window " + window + " shift+F11"), 10s));
    EXPECT_EQ(TitleScreenSeen(window, whole_window, *shown), "")
        << (shown == &kDefaultPalette ? "default" : "projector");
  }
  EndWithU(window);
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
  program_ = ChildProcess::Start({ROTOLAMENTO_PROGRAM}, WindowEnvironment(display_), out, dir_.string());
  ASSERT_TRUE(program_.Running());
  const auto found = testing::RunCommand(X11("xdotool search --sync --name '^Rotolamento$'"), 10s);
  ASSERT_TRUE(found.has_value()) << testing::ReadFile(out);
  const std::string window = found->substr(0, found->find('\n'));
  auto key = [&](const std::string& keys) {
    testing::RunCommand(X11("xdotool key --window " + window + " " + keys + " 2>/dev/null"), 10s);
  };
  std::this_thread::sleep_for(500ms);

  key("shift+F12");
  EXPECT_NE(AwaitName(display_, window, "registrazione 0:0").find("Rotolamento - registrazione 0:0"),
            std::string::npos);
  key("e");  // the velocity entry: a new picture in the recording
  std::this_thread::sleep_for(1500ms);
  key("shift+F12");
  const std::string saved = AwaitName(display_, window, "salvati");
  EXPECT_EQ(saved, "Rotolamento - salvati rotolamento-001.gif e rotolamento-001.csv");
  key("F12");
  EXPECT_EQ(AwaitName(display_, window, ".png"), "Rotolamento - salvato rotolamento-001.png");

  // Recording when the program ends: both files are still written.
  key("shift+F12");
  AwaitName(display_, window, "registrazione");
  for (const char* k : {"Return", "Escape", "u"}) {  // still velocities, back to the title, end
    std::this_thread::sleep_for(300ms);
    key(k);
  }
  EXPECT_EQ(program_.WaitFor(10s), std::optional<int>(0)) << testing::ReadFile(out + ".err");
  EXPECT_EQ(testing::ReadFile(out), "tesina terminata.\n") << testing::ReadFile(out + ".err");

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

// Started in a set-up, the window says on Shift+F9 the set-up on view, as the keys change it,
// to standard output and in its title; a set-up written out starts the same way.
TEST_F(WindowRun, ShiftF9WritesTheSetUpOnView) {
  const std::string out = (dir_ / "program.out").string();
  program_ =
      ChildProcess::Start({ROTOLAMENTO_PROGRAM, "--setup", "cycloid"}, WindowEnvironment(display_), out, dir_.string());
  ASSERT_TRUE(program_.Running());
  const auto found = testing::RunCommand(X11("xdotool search --sync --name '^Rotolamento$'"), 10s);
  ASSERT_TRUE(found.has_value()) << testing::ReadFile(out);
  const std::string window = found->substr(0, found->find('\n'));
  auto key = [&](const std::string& keys) {
    std::this_thread::sleep_for(300ms);
    testing::RunCommand(X11("xdotool key --window " + window + " " + keys + " 2>/dev/null"), 10s);
  };
  key("shift+F9");
  EXPECT_EQ(AwaitName(display_, window, "set-up"), "Rotolamento - set-up: v=20,0 point=0,-60");
  key("x");  // the first key starts the motion
  key("w");
  key("shift+F11");
  key("shift+F9");
  EXPECT_EQ(AwaitName(display_, window, "vectors"),
            "Rotolamento - set-up: v=20,0 point=0,-60 vectors=on palette=projector");
  for (const char* k : {"Escape", "u"}) key(k);  // the title menu, then the end
  EXPECT_EQ(program_.WaitFor(10s), std::optional<int>(0)) << testing::ReadFile(out + ".err");
  EXPECT_EQ(testing::ReadFile(out),
            "v=20,0 point=0,-60\nv=20,0 point=0,-60 vectors=on palette=projector\ntesina terminata.\n");
}

// However the window's run ends, a recording on is finished and named, and the run ends with a
// line saying why.
TEST_F(WindowRun, EveryEndingKeepsTheRecording) {
  struct Case {
    const char* what;
    std::function<void(const std::string& window)> end;
    int exit_code;
    const char* line;
  };
  const auto signal = [this](int signal_number) {
    return [this, signal_number](const std::string& /*window*/) { program_.Signal(signal_number); };
  };
  const Case cases[] = {
      {"SIGTERM", signal(SIGTERM), 128 + SIGTERM, "rotolamento: terminato da SIGTERM\n"},
      {"SIGINT", signal(SIGINT), 128 + SIGINT, "rotolamento: terminato da SIGINT\n"},
      {"SIGHUP", signal(SIGHUP), 128 + SIGHUP, "rotolamento: terminato da SIGHUP\n"},
      {"SIGQUIT", signal(SIGQUIT), 128 + SIGQUIT, "rotolamento: terminato da SIGQUIT\n"},
      {"the window destroyed by another client",
       [this](const std::string& window) { EXPECT_TRUE(testing::DestroyXWindow(display_, window)); }, 1,
       "rotolamento: lo schermo ha rifiutato la finestra (errore X 3)\n"},
      {"the connection killed",
       [this](const std::string& window) { testing::RunCommand(X11("xdotool windowkill " + window), 10s); }, 1,
       "rotolamento: la connessione allo schermo si è interrotta\n"},
      {"the X server gone", [this](const std::string& /*window*/) { xvfb_.Kill(); }, 1,
       "rotolamento: la connessione allo schermo si è interrotta\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto run = FreshRunFolder();
    const std::string out = (dir_ / "program.out").string();
    program_ = ChildProcess::Start({ROTOLAMENTO_PROGRAM}, WindowEnvironment(display_), out, run.string());
    const std::string window = ProgramWindow();
    ASSERT_NE(window, "") << testing::ReadFile(out + ".err");
    auto key = [&](const std::string& keys) {
      testing::RunCommand(X11("xdotool key --window " + window + " " + keys + " 2>/dev/null"), 10s);
    };
    std::this_thread::sleep_for(500ms);
    key("shift+F12");
    ASSERT_NE(AwaitName(display_, window, "registrazione").find("registrazione"), std::string::npos);
    key("e");
    std::this_thread::sleep_for(1000ms);
    c.end(window);
    EXPECT_EQ(program_.WaitFor(15s), std::optional<int>(c.exit_code));
    const std::string err = testing::ReadFile(out + ".err");
    // The program's own lines alone: none of Xlib's about the window gone.
    EXPECT_EQ(err, "rotolamento: salvati rotolamento-001.gif e rotolamento-001.csv\n" + std::string(c.line));
    const std::string file = testing::ReadFile((run / "rotolamento-001.gif").string());
    const auto gif = testing::DecodeGif(std::vector<std::uint8_t>(file.begin(), file.end()));
    ASSERT_TRUE(gif.has_value());
    EXPECT_GE(gif->frames.size(), 2u);
    EXPECT_GE(testing::CsvRows(testing::ReadFile((run / "rotolamento-001.csv").string())).size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(run / "rotolamento-001.gif.partial"));
  }
}

// The streams around the window failing while it records: a closed stream is never taken by the
// display's connection, a lost line or a recording cut short by a size limit ends the run with exit
// code 1 and a line saying why, and every file finished decodes.
TEST_F(WindowRun, AStreamFailingAroundARecordingLosesNothingAndFails) {
  using testing::ChildStream;
  const std::string saved = "rotolamento: salvati rotolamento-001.gif e rotolamento-001.csv\n";
  const std::string lost = "rotolamento: impossibile scrivere sull'uscita standard: ";
  const std::string cut =
      "rotolamento: impossibile scrivere rotolamento-001.gif: File too large; quanto registrato prima resta in "
      "rotolamento-001.gif.partial e rotolamento-001.csv.partial\n";
  struct Case {
    const char* what;
    int stream;  // the one changed
    ChildStream as;
    bool print_setup;  // Shift+F9 while recording
    long size_limit;   // bytes, or 0
    int exit_code;
    std::string err;
    std::string out;
  };
  const std::string ended = "tesina terminata.\n";
  const Case cases[] = {
      {"stdin closed", 0, ChildStream::Closed(), false, 0, 0, saved, ended},
      {"stdout closed", 1, ChildStream::Closed(), false, 0, 1, saved + lost + "Bad file descriptor\n", ""},
      {"stderr closed", 2, ChildStream::Closed(), false, 0, 1, "", ended},
      {"the reader gone", 1, ChildStream::ReaderGone(), true, 0, 1,
       lost + "Broken pipe\n" + saved + lost + "Broken pipe\n", ""},
      {"a full device", 1, ChildStream::File("/dev/full"), true, 0, 1,
       lost + "No space left on device\n" + saved + lost + "No space left on device\n", ""},
      {"a file-size limit", 1, ChildStream::File((dir_ / "program.out").string()), false, 20000, 1, cut, ended},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto run = FreshRunFolder();
    const std::string out = (dir_ / "program.out").string();
    const std::string err = (dir_ / "program.err").string();
    ChildStream streams[3] = {ChildStream::File("/dev/null"), ChildStream::File(out), ChildStream::File(err)};
    streams[c.stream] = c.as;
    std::vector<std::string> argv;
    if (c.size_limit > 0) argv = {"prlimit", "--fsize=" + std::to_string(c.size_limit)};
    argv.emplace_back(ROTOLAMENTO_PROGRAM);
    for (const std::string& path : {out, err}) std::filesystem::remove(path);
    program_ = ChildProcess::StartWithStreams(argv, WindowEnvironment(display_), streams, run.string());
    const std::string window = ProgramWindow();
    ASSERT_NE(window, "") << testing::ReadFile(err);
    auto key = [&](const std::string& keys) { Keys(window, keys); };
    std::this_thread::sleep_for(500ms);
    key("shift+F12");
    ASSERT_NE(AwaitName(display_, window, "registrazione").find("registrazione"), std::string::npos);
    for (const char* k : {"e", "Return", "Return"}) {  // the velocity entry, then the animation
      key(k);
      std::this_thread::sleep_for(700ms);
    }
    if (c.print_setup) {
      key("shift+F9");
      EXPECT_NE(AwaitName(display_, window, "uscita standard").find("impossibile scrivere sull'uscita standard"),
                std::string::npos);
    }
    for (const char* k : {"Escape", "Escape", "u"}) {
      key(k);
      std::this_thread::sleep_for(300ms);
    }
    EXPECT_EQ(program_.WaitFor(15s), std::optional<int>(c.exit_code));
    EXPECT_EQ(testing::ReadFile(err), c.err);
    if (c.stream != 1 || c.size_limit > 0) {
      EXPECT_EQ(testing::ReadFile(out), c.out);
    }
    const bool partial = c.size_limit > 0;
    std::string file =
        testing::ReadFile((run / (partial ? "rotolamento-001.gif.partial" : "rotolamento-001.gif")).string());
    if (partial) file.push_back(0x3B);  // the trailer a player supplies
    const auto gif = testing::DecodeGif(std::vector<std::uint8_t>(file.begin(), file.end()));
    ASSERT_TRUE(gif.has_value());
    EXPECT_GE(gif->frames.size(), 2u);
    const auto rows = testing::CsvRows(
        testing::ReadFile((run / (partial ? "rotolamento-001.csv.partial" : "rotolamento-001.csv")).string()));
    ASSERT_GE(rows.size(), 3u);
    for (const auto& row : rows) EXPECT_EQ(row.size(), rows[0].size());
  }
}

// A folder where no file can be made: F12 and Shift+F12 say so, with the system's reason, in the
// language of the run.
TEST_F(WindowRun, FilesThatCannotBeMadeAreAnnouncedWithTheReason) {
  const std::string out = (dir_ / "program.out").string();
  program_ = ChildProcess::Start({ROTOLAMENTO_PROGRAM, "--lang", "de"}, WindowEnvironment(display_), out, "/proc");
  const auto found = testing::RunCommand(X11("xdotool search --sync --name '^Rotolamento$'"), 10s);
  ASSERT_TRUE(found.has_value()) << testing::ReadFile(out + ".err");
  const std::string window = found->substr(0, found->find('\n'));
  std::this_thread::sleep_for(500ms);
  testing::RunCommand(X11("xdotool key --window " + window + " F12"), 10s);
  EXPECT_EQ(AwaitName(display_, window, "Bild kann"),
            "Rotolamento - das Bild kann im aktuellen Ordner nicht gespeichert werden: rotolamento-001.png: No such "
            "file or directory");
  testing::RunCommand(X11("xdotool key --window " + window + " shift+F12"), 10s);
  EXPECT_EQ(AwaitName(display_, window, "Schreiben"),
            "Rotolamento - Schreiben nicht möglich: rotolamento-001.gif: No such file or directory");
  EndWithU(window, "Programm beendet.\n");
}

// No window manager answers a request for full screen: the window must cover the screen by
// itself, and come back as it was. The sound card asked for does not exist: ALSA stays quiet.
TEST_F(WindowRun, FullScreenWithoutAWindowManagerAndNothingOnStandardError) {
  const std::string window = StartProgram({{"SDL_AUDIODRIVER", "alsa"}, {"AUDIODEV", "hw:99"}});
  ASSERT_NE(window, "") << testing::ReadFile(Output() + ".err");
  const auto start = Geometry(window);
  ASSERT_TRUE(start.has_value());
  // The server's screen is 1280x1024: the picture 1280x960 between bars above and below.
  const auto screen = [](const Picture& shot) {
    EXPECT_EQ(shot.width, 1280);
    EXPECT_EQ(shot.height, 1024);
    return SDL_Rect{0, 32, 1280, 960};
  };
  const auto whole_window = [](const Picture& shot) { return PictureRect(shot.width, shot.height); };
  EXPECT_EQ(TitleScreenSeen(window, whole_window), "") << "before full screen";
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_TRUE(testing::RunCommand(X11("xdotool key --window " + window + " F11"), 10s));
    EXPECT_EQ(TitleScreenSeen("root", screen), "") << "full screen";
    ASSERT_TRUE(testing::RunCommand(X11("xdotool key --window " + window + " F11"), 10s));
    EXPECT_EQ(TitleScreenSeen(window, whole_window), "") << "back in the window";
    const auto back = Geometry(window);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->w, start->w);
    EXPECT_EQ(back->h, start->h);
    EXPECT_EQ(back->x, start->x);
    EXPECT_EQ(back->y, start->y);
  }
  EndWithU(window);
  EXPECT_EQ(testing::ReadFile(Output() + ".err"), "");
}

// Without a GPU (Xvfb has no direct rendering) the window draws without OpenGL: no GL driver
// or LLVM is ever loaded, so a missing or broken Mesa driver changes nothing. An unusable home
// folder makes the sound server's library complain, and none of it reaches standard error.
TEST_F(WindowRun, WithoutAGpuNoOpenGlIsLoadedAndNoLibrarySpeaks) {
  const std::string home_file = (dir_ / "home-is-a-file").string();
  std::ofstream(home_file) << "not a folder\n";
  const std::pair<const char*, std::vector<EnvChange>> cases[] = {
      {"an unusable home, every sound driver tried", {{"HOME", home_file}, {"SDL_AUDIODRIVER", std::nullopt}}},
      {"no Mesa drivers where they are looked for", {{"LIBGL_DRIVERS_PATH", "/nonexistent"}}},
      {"a Mesa driver that does not exist", {{"MESA_LOADER_DRIVER_OVERRIDE", "nonexistent"}}},
  };
  for (const auto& [what, changes] : cases) {
    SCOPED_TRACE(what);
    std::vector<EnvChange> env = {{"SDL_AUDIODRIVER", "dummy"}, {"LIBGL_ALWAYS_SOFTWARE", std::nullopt}};
    env.insert(env.end(), changes.begin(), changes.end());
    const std::string window = StartProgram(env);
    ASSERT_NE(window, "") << testing::ReadFile(Output() + ".err");
    EXPECT_EQ(TitleScreenSeen(window, [](const Picture& shot) { return PictureRect(shot.width, shot.height); }), "");
    const auto pid = testing::RunCommand(X11("xdotool getwindowpid " + window), 10s);
    ASSERT_TRUE(pid.has_value());
    const std::string maps = testing::ReadFile("/proc/" + pid->substr(0, pid->find('\n')) + "/maps");
    ASSERT_NE(maps, "");
    for (const char* library : {"libGL", "libGLX", "libEGL", "libLLVM", "_dri.so", "libgallium"}) {
      EXPECT_EQ(maps.find(library), std::string::npos) << library << " loaded";
    }
    EndWithU(window);
    EXPECT_EQ(testing::ReadFile(Output() + ".err"), "");
  }
}

#if defined(__SANITIZE_ADDRESS__)
using LibraryAllocations = __lsan::ScopedDisabler;
#else
struct LibraryAllocations {};
#endif

// Scoped environment changes for this process.
class ProcessEnv {
 public:
  explicit ProcessEnv(const std::vector<EnvChange>& changes) {
    for (const auto& [name, value] : changes) {
      const char* old = std::getenv(name.c_str());
      saved_.push_back({name, old == nullptr ? std::nullopt : std::optional<std::string>(old)});
      Set(name, value);
    }
  }
  ~ProcessEnv() {
    for (const auto& [name, value] : saved_) Set(name, value);
  }
  ProcessEnv(const ProcessEnv&) = delete;
  ProcessEnv& operator=(const ProcessEnv&) = delete;

 private:
  static void Set(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
  std::vector<EnvChange> saved_;
};

// The animation's loop at its fastest, through the window host of this process: every new
// picture reaches the screen once, a picture already there is never drawn again, and what the
// window shows in the end is the last picture, nothing left of those before.
TEST_F(WindowRun, ShowsEveryNewPictureOnce) {
  const ProcessEnv env({{"DISPLAY", display_},
                        {"SDL_VIDEODRIVER", std::nullopt},
                        {"WAYLAND_DISPLAY", std::nullopt},
                        {"SDL_AUDIODRIVER", "dummy"}});
  ShowCounts counts;
  auto host = MakeWindowHost(&counts);
  {
    // The D-Bus and GL client libraries keep a few allocations to the end; in a sanitizer
    // build they are no leak of ours.
    [[maybe_unused]] const LibraryAllocations libraries;
    ASSERT_TRUE(host->OpenDisplay(640, 480));
  }
  std::vector<std::uint8_t> page(640u * 480u, 0);
  FrameView frame;
  frame.pixels = page.data();
  frame.width = 640;
  frame.height = 480;
  frame.version = 1;
  KeyboardBuffer keys;
  host->Present(frame);
  host->Delay(500, keys);  // time for the window to settle on the screen
  const ShowCounts settled = counts;
  EXPECT_EQ(settled.pictures, 1u);

  // As the animation does: present, wait 10 ms, present again and look at the keyboard.
  const auto next_frame = [&] {
    host->Present(frame);
    host->Delay(10, keys);
    host->Present(frame);
    host->PollKeys(keys);
  };
  // A trail of dots that stays, and a square that moves all over the picture.
  auto square = [&page](int i, std::uint8_t colour) {
    const int x0 = i * 53 % 630;
    const int y0 = i * 37 % 470;
    for (int y = y0; y < y0 + 6; ++y) {
      for (int x = x0; x < x0 + 6; ++x) page[static_cast<std::size_t>(y * 640 + x)] = colour;
    }
  };
  const int frames = 50;
  for (int i = 1; i <= frames; ++i) {
    square(i - 1, kBlack);
    square(i, kYellow);
    page[static_cast<std::size_t>(i * 9 * 640 + i * 12)] = kWhite;
    ++frame.version;
    next_frame();
  }
  EXPECT_EQ(counts.pictures - settled.pictures, static_cast<std::uint64_t>(frames));
  EXPECT_EQ(counts.draws - settled.draws, static_cast<std::uint64_t>(frames));

  // The same picture again, under its version or a new one: nothing to draw.
  for (int i = 0; i < 10; ++i) {
    frame.version += static_cast<std::uint64_t>(i % 2);
    next_frame();
  }
  EXPECT_EQ(counts.pictures - settled.pictures, static_cast<std::uint64_t>(frames));
  EXPECT_EQ(counts.draws - settled.draws, static_cast<std::uint64_t>(frames));

  const auto found = testing::RunCommand(X11("xdotool search --name '^Rotolamento$'"), 10s);
  ASSERT_TRUE(found.has_value());
  const std::string shot_path = (dir_ / "shot.png").string();
  const std::string window = found->substr(0, found->find('\n'));
  ASSERT_TRUE(testing::RunCommand(X11("import -window " + window + " png:" + shot_path), 10s));
  const auto shot = ReadPng(shot_path);
  ASSERT_TRUE(shot.has_value());
  const SDL_Rect r = PictureRect(shot->width, shot->height);
  int wrong = 0;
  for (int y = 0; y < r.h; ++y) {
    for (int x = 0; x < r.w; ++x) {
      const auto at = static_cast<std::size_t>(SourceIndex(y, r.h, 480) * 640 + SourceIndex(x, r.w, 640));
      wrong += shot->At(r.x + x, r.y + y) == kDefaultPalette[page[at]] ? 0 : 1;
    }
  }
  EXPECT_EQ(wrong, 0) << "window pixels not showing the last picture, of " << r.w << "x" << r.h;

  // Only the palette changes: a new picture.
  frame.palette[0] = kDefaultPalette[kBlue];
  ++frame.version;
  next_frame();
  EXPECT_EQ(counts.pictures - settled.pictures, static_cast<std::uint64_t>(frames + 1));
}

// Without a display server to reach: the graphics error line, and not a word more.
TEST(NoDisplay, GivesTheGraphicsErrorLineAlone) {
  const auto dir = std::filesystem::temp_directory_path();
  // Library allocations kept to the end are no leak of ours.
  const std::vector<EnvChange> nothing = {{"DISPLAY", std::nullopt},
                                          {"WAYLAND_DISPLAY", std::nullopt},
                                          {"XDG_RUNTIME_DIR", std::nullopt},
                                          {"ASAN_OPTIONS", "detect_leaks=0"}};
  auto with = [&nothing](std::vector<EnvChange> changes) {
    changes.insert(changes.begin(), nothing.begin(), nothing.end());
    return changes;
  };
  const std::pair<const char*, std::vector<EnvChange>> cases[] = {
      // Invisible: refused even where there is a display.
      {"offscreen", {{"SDL_VIDEODRIVER", "offscreen"}, {"ASAN_OPTIONS", "detect_leaks=0"}}},
      {"dummy", {{"SDL_VIDEODRIVER", "dummy"}, {"ASAN_OPTIONS", "detect_leaks=0"}}},
      {"nothing set", with({{"SDL_VIDEODRIVER", std::nullopt}})},
      {"x11 asked for, no display", with({{"SDL_VIDEODRIVER", "x11"}})},
      {"an X server nobody runs", with({{"SDL_VIDEODRIVER", std::nullopt}, {"DISPLAY", ":97"}})},
      {"Wayland without its runtime directory", with({{"SDL_VIDEODRIVER", std::nullopt}, {"WAYLAND_DISPLAY", "w-9"}})},
      // The Wayland client library would complain of the missing directory itself.
      {"Wayland asked for, without its runtime directory",
       with({{"SDL_VIDEODRIVER", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}})},
  };
  for (const auto& [what, env] : cases) {
    const std::string out = (dir / ("rotolamento-nodisplay-" + std::to_string(getpid()))).string();
    auto program = ChildProcess::Start({ROTOLAMENTO_PROGRAM}, env, out);
    EXPECT_EQ(program.WaitFor(10s), std::optional<int>(1)) << what << ": a failure, not a normal end";
    const std::string text = testing::ReadFile(out);
    const std::string errors = testing::ReadFile(out + ".err");
    std::filesystem::remove(out);
    std::filesystem::remove(out + ".err");
    const std::string prefix = " errore grafico: ";
    EXPECT_EQ(text.rfind(prefix, 0), 0u) << what << ": " << text;
    EXPECT_GT(text.size(), prefix.size() + 1) << text;
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line: " << text;
    EXPECT_EQ(errors, "") << what;
  }
}

}  // namespace
}  // namespace rotolamento
