#include "window_driver.h"

#include <png.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include "hosts/sdl/picture_scale.h"

namespace rotolamento::testing {

using namespace std::chrono_literals;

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

int CountInPicture(const Picture& shot, int picture_height, int x1, int y1, int x2, int y2, int colour,
                   const Palette& shown) {
  const SDL_Rect r = PictureRect(shot.width, shot.height);
  int count = 0;
  for (int y = r.y + y1 * r.h / picture_height; y < r.y + (y2 + 1) * r.h / picture_height; ++y) {
    for (int x = r.x + x1 * r.w / 640; x < r.x + (x2 + 1) * r.w / 640; ++x) {
      count += Near(shot.At(x, y), shown[static_cast<std::size_t>(colour)]) ? 1 : 0;
    }
  }
  return count;
}

namespace {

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

}  // namespace

PictureFaults TitleScreen(const Palette& shown, std::function<SDL_Rect(const Picture&)> rect) {
  return [shown, rect = std::move(rect)](const Picture& shot) {
    return TitleScreenFaults(shot, rect ? rect(shot) : PictureRect(shot.width, shot.height), shown);
  };
}

std::string Await(const Awaited& awaited, std::chrono::milliseconds limit) {
  std::string last;
  for (auto deadline = std::chrono::steady_clock::now() + limit;;) {
    last = awaited();
    if (last.empty() || std::chrono::steady_clock::now() >= deadline) return last;
    std::this_thread::sleep_for(50ms);
  }
}

// The GL driver is loaded from the start, so it stays loaded to the leak check and its
// allocations show whose they are; the system libraries' own are suppressed.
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

void WindowRun::SetUp() {
  if (!OnPath("Xvfb") || !OnPath("xdotool") || !OnPath("import")) {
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
  ASSERT_FALSE(number.empty()) << ReadFile((dir_ / "xvfb.log").string());
  display_ = ":" + number;
}

void WindowRun::TearDown() {
  program_.Kill();
  xvfb_.Kill();
  std::error_code ignored;
  if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
}

std::string WindowRun::StartProgram(std::vector<EnvChange> env, std::vector<std::string> args,
                                    const std::string& working_dir) {
  env.insert(env.begin(),
             {{"DISPLAY", display_}, {"SDL_VIDEODRIVER", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}});
  // The X and GL client libraries keep a few allocations to the end: unless the caller asks
  // for the leak check (and its suppressions), they are no leak of ours.
  if (std::none_of(env.begin(), env.end(), [](const EnvChange& c) { return c.first == "ASAN_OPTIONS"; })) {
    env.emplace_back("ASAN_OPTIONS", "detect_leaks=0");
  }
  args.insert(args.begin(), ROTOLAMENTO_PROGRAM);
  program_ = ChildProcess::Start(args, env, Output(), working_dir);
  return FindWindow();
}

std::string WindowRun::FindWindow() {
  window_ = "";
  if (!program_.Running()) return "";
  const auto found = RunCommand(X11("xdotool search --sync --name '^Rotolamento$'"), 10s);
  if (found) window_ = found->substr(0, found->find('\n'));
  return window_;
}

std::filesystem::path WindowRun::FreshRunFolder() const {
  const auto run = dir_ / "run";
  std::filesystem::remove_all(run);
  std::filesystem::create_directories(run);
  return run;
}

// The program may be gone before a key's release reaches the window, so xdotool's own
// outcome says nothing.
std::string WindowRun::Press(const std::string& key, const Awaited& awaited) {
  RunCommand(X11("xdotool key --window " + window_ + " " + key + " 2>/dev/null"), 10s);
  return Await(awaited);
}

std::string WindowRun::Point(const std::string& commands, const Awaited& awaited) {
  RunCommand(X11("xdotool " + commands + " 2>/dev/null"), 10s);
  return Await(awaited);
}

void WindowRun::EndWithU(const std::string& last_line) {
  RunCommand(X11("xdotool key --window " + window_ + " u 2>/dev/null"), 10s);
  EXPECT_EQ(program_.WaitFor(10s), std::optional<int>(0)) << ReadFile(Output() + ".err");
  EXPECT_EQ(ReadFile(Output()), last_line) << ReadFile(Output() + ".err");
}

std::optional<Picture> WindowRun::Screenshot(const std::string& what) {
  const std::string shot_path = (dir_ / "shot.png").string();
  if (!RunCommand(X11("import -window " + (what.empty() ? window_ : what) + " png:" + shot_path), 10s)) {
    return std::nullopt;
  }
  return ReadPng(shot_path);
}

Awaited WindowRun::Shows(PictureFaults faults, const std::string& what) {
  return [this, faults = std::move(faults), what] {
    const auto shot = Screenshot(what);
    return shot ? faults(*shot) : std::string("no screenshot");
  };
}

Awaited WindowRun::NewPicture() {
  auto before = Screenshot();
  return [this, before = std::move(before)] {
    const auto shot = Screenshot();
    if (!shot || !before) return std::string("no screenshot");
    return std::string(shot->rgb != before->rgb ? "" : "the picture before");
  };
}

Awaited WindowRun::Named(const std::string& part) {
  return [this, part] {
    const std::string name = Name();
    return name.find(part) != std::string::npos ? "" : "named \"" + name + "\"";
  };
}

std::string WindowRun::Name() const {
  auto name = RunCommand(X11("xdotool getwindowname " + window_), 10s);
  if (!name) return "";
  while (!name->empty() && name->back() == '\n') name->pop_back();
  return *name;
}

std::optional<SDL_Rect> WindowRun::Geometry() const {
  const auto text = RunCommand(X11("xdotool getwindowgeometry --shell " + window_), 10s);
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

}  // namespace rotolamento::testing
