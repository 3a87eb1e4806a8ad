// The window driven by keys and the mouse: the velocity arrows dragged, the point chooser and
// the probe clicked, the recording and the picture named in the title, the set-up on view,
// and every way a run can end keeping its recording. Each key waits for the screen it leads to
// before the next is sent.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "hosts/sdl/picture_scale.h"
#include "platform/palette.h"
#include "scene/velocity_vectors.h"
#include "support/gif_frames.h"
#include "window_driver.h"
#include "x_window_destroyer.h"

namespace rotolamento {
namespace {

using namespace std::chrono_literals;
using testing::Await;
using testing::ChildProcess;
using testing::CountInPicture;
using testing::Picture;
using testing::PictureFaults;
using testing::TitleScreen;
using testing::WindowEnvironment;
using testing::WindowRun;

// The velocity entry, its cyan heading band across the top.
std::string VelocityEntryFaults(const Picture& p) {
  return CountInPicture(p, 480, 0, 0, 639, 50, kCyan) > 20000 ? "" : "no velocity entry";
}

// The animation's screen (its key bar across the foot), still showing the prompt for the
// first key or already moving.
PictureFaults Animation(bool waiting) {
  return [waiting](const Picture& p) -> std::string {
    if (CountInPicture(p, 350, 0, 325, 639, 349, kCyan) < 5000) return "no animation";
    const bool prompt = CountInPicture(p, 350, 0, 28, 220, 42, kWhite) > 100;
    if (prompt == waiting) return "";
    return waiting ? "no prompt for the first key" : "still waiting for the first key";
  };
}

TEST_F(WindowRun, TheMouseDragsAnArrowAndChoosesAPoint) {
  ASSERT_NE(StartProgram({{"SDL_AUDIODRIVER", "dummy"}}), "") << testing::ReadFile(Output() + ".err");
  // The picture 832x624 between bars of 84 px.
  ASSERT_TRUE(testing::RunCommand(X11("xdotool windowsize " + window_ + " 1000 624"), 10s));
  ASSERT_EQ(Await(Shows(TitleScreen())), "");
  // The centre of a picture pixel, in window coordinates.
  const SDL_Rect r = PictureRect(1000, 624);
  auto at = [&](int x, int y, int picture_height) {
    return std::to_string(r.x + (x * 2 + 1) * r.w / 1280) + " " +
           std::to_string(r.y + (y * 2 + 1) * r.h / (2 * picture_height));
  };
  ASSERT_EQ(Press("e", Shows(VelocityEntryFaults)), "");

  // The centre arrow's tip, at the disc's vertical diameter, dragged 80 px to the right.
  const std::string move = "mousemove --window " + window_ + " ";
  EXPECT_EQ(Point(move + at(320, 280, 480) + " mousedown 1 sleep 0.1 " + move + at(360, 282, 480) + " sleep 0.1 " +
                      move + at(400, 281, 480) + " sleep 0.1 mouseup 1",
                  Shows([](const Picture& p) -> std::string {
                    const int shaft = CountInPicture(p, 480, 330, 279, 390, 281, kYellow);
                    const int beyond = CountInPicture(p, 480, 404, 270, 639, 290, kYellow);
                    if (shaft < 60 || beyond > 0) {
                      return "shaft " + std::to_string(shaft) + ", beyond the tip " + std::to_string(beyond);
                    }
                    return "";
                  })),
            "");

  // The animation, the chooser, and a click at (350, 150): the cursor (30, 26) is drawn there.
  ASSERT_EQ(Press("Return", Shows(Animation(true))), "");
  ASSERT_EQ(Press("x", Shows(Animation(false))), "");
  auto cross_hairs = [](const Picture& p) { return CountInPicture(p, 350, 319, 95, 321, 105, kLightGrey); };
  ASSERT_EQ(Press("F5", Shows([&](const Picture& p) { return cross_hairs(p) > 10 ? "" : "no point chooser"; })), "");
  EXPECT_EQ(Point(move + at(350, 150, 350) + " click 1", Shows([](const Picture& p) -> std::string {
                    const int cursor = CountInPicture(p, 350, 346, 146, 354, 154, kWhite);
                    const int at_centre = CountInPicture(p, 350, 316, 166, 324, 174, kWhite);
                    if (cursor < 12 || at_centre > 0) {
                      return "cursor " + std::to_string(cursor) + ", at the centre " + std::to_string(at_centre);
                    }
                    return "";
                  })),
            "");
  // A second click on the cursor confirms: the animation goes on.
  EXPECT_EQ(Point("click 1", Shows([&](const Picture& p) { return cross_hairs(p) == 0 ? "" : "still choosing"; })), "");
  ASSERT_EQ(Press("Escape", Shows(TitleScreen())), "");
  EndWithU();
}

// In the running animation (a disc turning in place, so it stands where the click goes), a
// click on the disc places the probe and a click beside it removes it.
TEST_F(WindowRun, AClickOnTheTurningDiscPlacesTheProbe) {
  ASSERT_NE(StartProgram({{"SDL_AUDIODRIVER", "dummy"}}), "") << testing::ReadFile(Output() + ".err");
  ASSERT_TRUE(testing::RunCommand(X11("xdotool windowsize " + window_ + " 1000 624"), 10s));
  ASSERT_EQ(Await(Shows(TitleScreen())), "");
  const SDL_Rect r = PictureRect(1000, 624);
  auto at = [&](int x, int y) {
    return std::to_string(r.x + (x * 2 + 1) * r.w / 1280) + " " + std::to_string(r.y + (y * 2 + 1) * r.h / 700);
  };
  ASSERT_EQ(Press("e", Shows(VelocityEntryFaults)), "");
  // The contact point's velocity up to 20, the centre's left at 0: the disc turns in place.
  for (int i = 0; i < 10; ++i) ASSERT_EQ(Press("l", NewPicture()), "") << "press " << i + 1;
  ASSERT_EQ(Press("Return", Shows(Animation(true))), "");
  const auto probe_ink = [](const Picture& p) { return CountInPicture(p, 350, 250, 100, 390, 240, kProbeColour); };
  const auto disc_drawn = [](const Picture& p) { return CountInPicture(p, 350, 250, 100, 390, 240, kYellow); };
  ASSERT_EQ(Press("x", Shows([&](const Picture& p) -> std::string {
                    if (const std::string faults = Animation(false)(p); !faults.empty()) return faults;
                    return disc_drawn(p) > 100 && probe_ink(p) == 0 ? "" : "no turning disc alone";
                  })),
            "");
  const std::string move = "mousemove --window " + window_ + " ";
  EXPECT_EQ(Point(move + at(340, 160) + " click 1",
                  Shows([&](const Picture& p) { return probe_ink(p) > 5 ? "" : "no probe"; })),
            "");
  EXPECT_EQ(Point(move + at(60, 100) + " click 1",
                  Shows([&](const Picture& p) { return probe_ink(p) == 0 ? "" : "the probe stays"; })),
            "");
  ASSERT_EQ(Press("Escape", Shows(TitleScreen())), "");
  EndWithU();
}

TEST_F(WindowRun, ShiftF12RecordsAndTheTitleNamesEachFileWritten) {
  ASSERT_NE(StartProgram(WindowEnvironment(display_), {}, dir_.string()), "") << testing::ReadFile(Output() + ".err");
  ASSERT_EQ(Await(Shows(TitleScreen())), "");

  EXPECT_EQ(Press("shift+F12", Named("Rotolamento - registrazione 0:0")), "");
  // The velocity entry, a new picture in the recording, which then lasts a while longer.
  ASSERT_EQ(Press("e", Shows(VelocityEntryFaults)), "");
  std::this_thread::sleep_for(1500ms);
  EXPECT_EQ(Press("shift+F12", Named("Rotolamento - salvati rotolamento-001.gif e rotolamento-001.csv")), "");
  EXPECT_EQ(Press("F12", Named("Rotolamento - salvato rotolamento-001.png")), "");

  // Recording when the program ends: both files are still written.
  EXPECT_EQ(Press("shift+F12", Named("registrazione")), "");
  ASSERT_EQ(Press("Return", Shows(Animation(false))), "");  // still velocities
  ASSERT_EQ(Press("Escape", Shows(TitleScreen())), "");
  EndWithU();

  for (const char* name : {"rotolamento-001.gif", "rotolamento-001.csv", "rotolamento-001.png", "rotolamento-002.gif",
                           "rotolamento-002.csv"}) {
    EXPECT_TRUE(std::filesystem::exists(dir_ / name)) << name << "\n" << testing::ReadFile(Output() + ".err");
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
  ASSERT_NE(StartProgram(WindowEnvironment(display_), {"--setup", "cycloid"}, dir_.string()), "")
      << testing::ReadFile(Output() + ".err");
  ASSERT_EQ(Await(Shows(Animation(true))), "");
  EXPECT_EQ(Press("shift+F9", Named("Rotolamento - set-up: v=20,0 point=0,-60")), "");
  ASSERT_EQ(Press("x", Shows(Animation(false))), "");  // the first key starts the motion
  ASSERT_EQ(Press("w", Shows([](const Picture& p) {
                    return CountInPicture(p, 350, 0, 20, 639, 300, kLessonLine) > 20 ? "" : "no velocity vectors";
                  })),
            "");
  ASSERT_EQ(Press("shift+F11", Shows([](const Picture& p) {
                    return CountInPicture(p, 350, 0, 0, 639, 10, kCyan, kProjectorPalette) > 5000
                               ? ""
                               : "not the projector's";
                  })),
            "");
  EXPECT_EQ(Press("shift+F9", Named("Rotolamento - set-up: v=20,0 point=0,-60 vectors=on palette=projector")), "");
  ASSERT_EQ(Press("Escape", Shows(TitleScreen(kProjectorPalette))), "");
  testing::RunCommand(X11("xdotool key --window " + window_ + " u 2>/dev/null"), 10s);
  EXPECT_EQ(program_.WaitFor(10s), std::optional<int>(0)) << testing::ReadFile(Output() + ".err");
  EXPECT_EQ(testing::ReadFile(Output()),
            "v=20,0 point=0,-60\nv=20,0 point=0,-60 vectors=on palette=projector\ntesina terminata.\n");
}

// However the window's run ends, a recording on is finished and named, and the run ends with a
// line saying why.
TEST_F(WindowRun, EveryEndingKeepsTheRecording) {
  struct Case {
    const char* what;
    std::function<void()> end;
    int exit_code;
    const char* line;
  };
  const auto signal = [this](int signal_number) { return [this, signal_number] { program_.Signal(signal_number); }; };
  const Case cases[] = {
      {"SIGTERM", signal(SIGTERM), 128 + SIGTERM, "rotolamento: terminato da SIGTERM\n"},
      {"SIGINT", signal(SIGINT), 128 + SIGINT, "rotolamento: terminato da SIGINT\n"},
      {"SIGHUP", signal(SIGHUP), 128 + SIGHUP, "rotolamento: terminato da SIGHUP\n"},
      {"SIGQUIT", signal(SIGQUIT), 128 + SIGQUIT, "rotolamento: terminato da SIGQUIT\n"},
      {"the window destroyed by another client", [this] { EXPECT_TRUE(testing::DestroyXWindow(display_, window_)); }, 1,
       "rotolamento: lo schermo ha rifiutato la finestra (errore X 3)\n"},
      {"the connection killed", [this] { testing::RunCommand(X11("xdotool windowkill " + window_), 10s); }, 1,
       "rotolamento: la connessione allo schermo si è interrotta\n"},
      {"the X server gone", [this] { xvfb_.Kill(); }, 1, "rotolamento: la connessione allo schermo si è interrotta\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto run = FreshRunFolder();
    ASSERT_NE(StartProgram(WindowEnvironment(display_), {}, run.string()), "") << testing::ReadFile(Output() + ".err");
    ASSERT_EQ(Await(Shows(TitleScreen())), "");
    ASSERT_EQ(Press("shift+F12", Named("registrazione")), "");
    ASSERT_EQ(Press("e", Shows(VelocityEntryFaults)), "");
    std::this_thread::sleep_for(1000ms);  // a second of recording
    c.end();
    EXPECT_EQ(program_.WaitFor(15s), std::optional<int>(c.exit_code));
    // The program's own lines alone: none of Xlib's about the window gone.
    EXPECT_EQ(testing::ReadFile(Output() + ".err"),
              "rotolamento: salvati rotolamento-001.gif e rotolamento-001.csv\n" + std::string(c.line));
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
      {"a file-size limit", 1, ChildStream::File(Output()), false, 20000, 1, cut, ended},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto run = FreshRunFolder();
    const std::string out = Output();
    const std::string err = (dir_ / "program.err").string();
    ChildStream streams[3] = {ChildStream::File("/dev/null"), ChildStream::File(out), ChildStream::File(err)};
    streams[c.stream] = c.as;
    std::vector<std::string> argv;
    if (c.size_limit > 0) argv = {"prlimit", "--fsize=" + std::to_string(c.size_limit)};
    argv.emplace_back(ROTOLAMENTO_PROGRAM);
    for (const std::string& path : {out, err}) std::filesystem::remove(path);
    program_ = ChildProcess::StartWithStreams(argv, WindowEnvironment(display_), streams, run.string());
    ASSERT_NE(FindWindow(), "") << testing::ReadFile(err);
    ASSERT_EQ(Await(Shows(TitleScreen())), "");
    ASSERT_EQ(Press("shift+F12", Named("registrazione")), "");
    // The velocity entry, then the still picture, each recorded a while.
    ASSERT_EQ(Press("e", Shows(VelocityEntryFaults)), "");
    std::this_thread::sleep_for(700ms);
    ASSERT_EQ(Press("Return", Shows(Animation(false))), "");
    std::this_thread::sleep_for(700ms);
    if (c.print_setup) {
      EXPECT_EQ(Press("shift+F9", Named("impossibile scrivere sull'uscita standard")), "");
    }
    ASSERT_EQ(Press("Escape", Shows(TitleScreen())), "");
    testing::RunCommand(X11("xdotool key --window " + window_ + " u 2>/dev/null"), 10s);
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
  ASSERT_NE(StartProgram(WindowEnvironment(display_), {"--lang", "de"}, "/proc"), "")
      << testing::ReadFile(Output() + ".err");
  ASSERT_EQ(Await(Shows(TitleScreen())), "");
  EXPECT_EQ(Press("F12", Named("Rotolamento - das Bild kann im aktuellen Ordner nicht gespeichert werden: "
                               "rotolamento-001.png: No such file or directory")),
            "");
  EXPECT_EQ(Press("shift+F12", Named("Rotolamento - Schreiben nicht möglich: rotolamento-001.gif: No such file or "
                                     "directory")),
            "");
  EndWithU("Programm beendet.\n");
}

}  // namespace
}  // namespace rotolamento
