// The real window: its size and letterbox, the program's title screen in it on an X server
// of its own, ending with the U key; full screen there without a window manager; the palette
// switched at once; every new picture shown once; the graphics error when there is no display;
// no OpenGL without a GPU; and on standard error never a word of the libraries.
#include <gtest/gtest.h>
#include <signal.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "hosts/sdl/sdl_host.h"
#include "hosts/sdl/sdl_window.h"
#include "platform/palette.h"
#include "window_driver.h"

namespace rotolamento {
namespace {

using namespace std::chrono_literals;
using testing::Await;
using testing::ChildProcess;
using testing::EnvChange;
using testing::Picture;
using testing::TitleScreen;
using testing::WindowRun;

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

TEST_F(WindowRun, ShowsTheTitleScreenAndEndsWithU) {
  ASSERT_NE(StartProgram({{"SDL_AUDIODRIVER", "dummy"}}), "") << testing::ReadFile(Output() + ".err");
  // Not 4:3 and no whole multiple of the picture: bars beside it, and a scale of 1.3.
  ASSERT_TRUE(testing::RunCommand(X11("xdotool windowsize " + window_ + " 1000 624"), 10s));
  // The window is black until the program has drawn and presented the title.
  EXPECT_EQ(Await(Shows(TitleScreen(kDefaultPalette,
                                    [](const Picture& shot) {
                                      EXPECT_EQ(shot.width, 1000);
                                      return PictureRect(shot.width, shot.height);
                                    }))),
            "");
  EndWithU();
}

// The title in the projector palette from the start, in the default one at Shift+F11 and in
// the projector one again; the program's own keys go on working.
TEST_F(WindowRun, ShiftF11SwitchesThePaletteAtOnce) {
  ASSERT_NE(StartProgram({{"SDL_AUDIODRIVER", "dummy"}}, {"--palette", "projector"}), "")
      << testing::ReadFile(Output() + ".err");
  EXPECT_EQ(Await(Shows(TitleScreen(kProjectorPalette))), "") << "from the start";
  for (const Palette* shown : {&kDefaultPalette, &kProjectorPalette}) {
    EXPECT_EQ(Press("shift+F11", Shows(TitleScreen(*shown))), "")
        << (shown == &kDefaultPalette ? "default" : "projector");
  }
  EndWithU();
}

// No window manager answers a request for full screen: the window must cover the screen by
// itself, and come back as it was. The sound card asked for does not exist: ALSA stays quiet.
TEST_F(WindowRun, FullScreenWithoutAWindowManagerAndNothingOnStandardError) {
  ASSERT_NE(StartProgram({{"SDL_AUDIODRIVER", "alsa"}, {"AUDIODEV", "hw:99"}}), "")
      << testing::ReadFile(Output() + ".err");
  const auto start = Geometry();
  ASSERT_TRUE(start.has_value());
  // The server's screen is 1280x1024: the picture 1280x960 between bars above and below.
  const auto screen = [](const Picture& shot) {
    EXPECT_EQ(shot.width, 1280);
    EXPECT_EQ(shot.height, 1024);
    return SDL_Rect{0, 32, 1280, 960};
  };
  EXPECT_EQ(Await(Shows(TitleScreen())), "") << "before full screen";
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    EXPECT_EQ(Press("F11", Shows(TitleScreen(kDefaultPalette, screen), "root")), "") << "full screen";
    EXPECT_EQ(Press("F11", Shows(TitleScreen())), "") << "back in the window";
    const auto back = Geometry();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->w, start->w);
    EXPECT_EQ(back->h, start->h);
    EXPECT_EQ(back->x, start->x);
    EXPECT_EQ(back->y, start->y);
  }
  EndWithU();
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
    ASSERT_NE(StartProgram(env), "") << testing::ReadFile(Output() + ".err");
    EXPECT_EQ(Await(Shows(TitleScreen())), "");
    const auto pid = testing::RunCommand(X11("xdotool getwindowpid " + window_), 10s);
    ASSERT_TRUE(pid.has_value());
    const std::string maps = testing::ReadFile("/proc/" + pid->substr(0, pid->find('\n')) + "/maps");
    ASSERT_NE(maps, "");
    for (const char* library : {"libGL", "libGLX", "libEGL", "libLLVM", "_dri.so", "libgallium"}) {
      EXPECT_EQ(maps.find(library), std::string::npos) << library << " loaded";
    }
    EndWithU();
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
  window_ = found->substr(0, found->find('\n'));
  const auto shot = Screenshot();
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
