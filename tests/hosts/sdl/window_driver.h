// The program in a real window on an X server of its own, driven as a person would: a key,
// then a look at the window until what it leads to is there, and only then the next key. The
// program drops keys that pile up while it is busy with one (a held key acts once), so a key
// sent before the screen it is meant for would be lost, the more often the busier the machine.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "platform/palette.h"

namespace rotolamento::testing {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
  Rgb At(int x, int y) const {
    const auto at = static_cast<std::size_t>((y * width + x) * 3);
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
  }
};

std::optional<Picture> ReadPng(const std::string& path);
// Within the tolerance of a scaled screenshot.
bool Near(Rgb a, Rgb b);
// Window pixels of `colour`, as `shown` shows it, over a rectangle given in the pixels of the
// program's picture (640 wide, `picture_height` high), letterboxed in the shot.
int CountInPicture(const Picture& shot, int picture_height, int x1, int y1, int x2, int y2, int colour,
                   const Palette& shown = kDefaultPalette);

// What is wrong with a screenshot: "" when it shows what is waited for.
using PictureFaults = std::function<std::string(const Picture&)>;
// The title screen whole and 4:3 in the rectangle `rect` gives for the shot's size (the
// letterbox of the whole shot when none), in the colours `shown`.
PictureFaults TitleScreen(const Palette& shown = kDefaultPalette,
                          std::function<SDL_Rect(const Picture&)> rect = nullptr);

// What a test waits for: "" once it is there, else what is still missing.
using Awaited = std::function<std::string()>;
// The one wait of the window tests: `awaited` asked again every 50 ms until it answers "" or
// `limit` has passed; its last answer.
std::string Await(const Awaited& awaited, std::chrono::milliseconds limit = std::chrono::seconds(10));

// The program's environment on `display`; in the sanitizer build its leaks are checked.
std::vector<EnvChange> WindowEnvironment(const std::string& display);

class WindowRun : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string X11(const std::string& command) const { return "env DISPLAY=" + display_ + " " + command; }
  // Starts the program on the server with `env` (WindowEnvironment when leaks are to be
  // checked) and finds its window: window_, "" when there is none.
  std::string StartProgram(std::vector<EnvChange> env, std::vector<std::string> args = {},
                           const std::string& working_dir = "");
  // The window of program_, started some other way: window_, "" when there is none.
  std::string FindWindow();
  std::string Output() const { return (dir_ / "program.out").string(); }
  // An empty folder for a run's files.
  std::filesystem::path FreshRunFolder() const;

  // Sends `key` (xdotool's name, one key or combination) to the window, then waits for
  // `awaited`: its last answer.
  std::string Press(const std::string& key, const Awaited& awaited);
  // The same for xdotool's pointer commands in the window (mousemove, click, mousedown …).
  std::string Point(const std::string& commands, const Awaited& awaited);
  // U on the title menu: the program ends normally, with its closing line.
  void EndWithU(const std::string& last_line = "tesina terminata.\n");

  // Screenshots of the window (or of `what`: "root") until one shows no faults.
  Awaited Shows(PictureFaults faults, const std::string& what = "");
  // A picture other than the one on view when this is called (before the key is sent).
  Awaited NewPicture();
  // The window's name holding `part`.
  Awaited Named(const std::string& part);

  std::optional<Picture> Screenshot(const std::string& what = "");
  // The window's name, or "".
  std::string Name() const;
  // Where xdotool says the window is: x, y, width, height.
  std::optional<SDL_Rect> Geometry() const;

  std::filesystem::path dir_;
  std::string display_;
  std::string window_;
  ChildProcess xvfb_;
  ChildProcess program_;
};

}  // namespace rotolamento::testing
