// However a headless run ends, what it recorded is kept: the program run as a child process,
// ended by each signal, killed, held to a memory limit, or given an output folder it cannot use.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "../hosts/sdl/child_process.h"
#include "support/gif_frames.h"

namespace rotolamento {
namespace {

namespace fs = std::filesystem;
using testing::ChildProcess;
using testing::CsvRows;
using testing::DecodeGif;
using testing::ReadFile;
using namespace std::chrono_literals;

constexpr const char* kLongRecording = "E P*10 Enter x wait:50 F5 Right*30 Up*7 Enter rec:long wait:3600000";

std::vector<std::uint8_t> Bytes(const fs::path& path) {
  const std::string text = ReadFile(path.string());
  return {text.begin(), text.end()};
}

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class Endings : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("rotolamento-endings-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    run_ = dir_ / "run";
    fs::create_directories(run_ / "out");
  }
  void TearDown() override {
    std::error_code error;
    fs::permissions(run_ / "closed", fs::perms::owner_all, error);
    fs::remove_all(dir_);
  }

  ChildProcess Start(const std::vector<std::string>& args, const std::vector<std::string>& before = {}) const {
    std::vector<std::string> argv = before;
    argv.emplace_back(ROTOLAMENTO_PROGRAM);
    argv.insert(argv.end(), args.begin(), args.end());
    return ChildProcess::Start(argv, {}, (dir_ / "stdout").string(), run_.string());
  }
  // Runs to its end; its exit code.
  int Run(const std::vector<std::string>& args, const std::vector<std::string>& before = {}) const {
    ChildProcess child = Start(args, before);
    return child.WaitFor(120s).value_or(-2);
  }
  // Waits until the recording has written some frames.
  bool Recording() const {
    for (int i = 0; i < 400; ++i) {
      std::error_code error;
      if (fs::file_size(run_ / "out" / "long.gif.partial", error) > 100000 && !error) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }
  std::string Err() const { return ReadFile((dir_ / "stdout.err").string()); }
  std::string Out() const { return ReadFile((dir_ / "stdout").string()); }

  // Both files of the recording, complete: the GIF decodes and every CSV row has every column.
  void ExpectWhole(const std::vector<std::uint8_t>& gif_bytes, const std::string& csv, const std::string& what) const {
    const auto gif = DecodeGif(gif_bytes);
    ASSERT_TRUE(gif.has_value()) << what;
    EXPECT_GT(gif->frames.size(), 10u) << what;
    ASSERT_GE(csv.size(), 2u) << what;
    EXPECT_EQ(csv.substr(csv.size() - 2), "\r\n") << what;
    const auto rows = CsvRows(csv);
    ASSERT_GT(rows.size(), 10u) << what;
    for (const auto& row : rows) ASSERT_EQ(row.size(), rows[0].size()) << what;
  }

  fs::path dir_;
  fs::path run_;  // where the program runs
};

TEST_F(Endings, EachSignalToEndKeepsTheRecordingAndSaysSo) {
  struct Case {
    int signal_number;
    const char* language;
    const char* line;  // in the language of the run
  };
  const Case cases[] = {{SIGTERM, "it", "rotolamento: terminato da SIGTERM\n"},
                        {SIGINT, "en", "rotolamento: ended by SIGINT\n"},
                        {SIGHUP, "fr", "rotolamento: arrêté par SIGHUP\n"},
                        {SIGQUIT, "de", "rotolamento: beendet durch SIGQUIT\n"}};
  for (const Case& c : cases) {
    fs::remove_all(run_ / "out");
    ChildProcess child = Start({"--lang", c.language, "--headless", "--out", "out", "--keys", kLongRecording});
    ASSERT_TRUE(Recording()) << c.line;
    child.Signal(c.signal_number);
    EXPECT_EQ(child.WaitFor(60s), 128 + c.signal_number) << c.line;
    EXPECT_EQ(Err(), c.line);
    EXPECT_EQ(Names(run_ / "out"), (std::vector<std::string>{"long.csv", "long.gif"})) << c.line;
    ExpectWhole(Bytes(run_ / "out" / "long.gif"), ReadFile((run_ / "out" / "long.csv").string()), c.line);
  }
}

TEST_F(Endings, AKillLeavesPartialFilesThatStillPlay) {
  ChildProcess child = Start({"--headless", "--out", "out", "--keys", kLongRecording});
  ASSERT_TRUE(Recording());
  child.Signal(SIGKILL);
  child.WaitFor(60s);
  ASSERT_EQ(Names(run_ / "out"), (std::vector<std::string>{"long.csv.partial", "long.gif.partial"}));
  // Whole frames as they came: with the trailer a player supplies at the end of the file, it decodes.
  std::vector<std::uint8_t> gif = Bytes(run_ / "out" / "long.gif.partial");
  gif.push_back(0x3B);
  std::string csv = ReadFile((run_ / "out" / "long.csv.partial").string());
  csv.erase(csv.rfind("\r\n") + 2);  // a row being written at the kill may be cut
  ExpectWhole(gif, csv, "killed");
}

TEST_F(Endings, ARecordingOfFiveMinutesFitsInTheMemoryOfAShortOne) {
  if (!testing::OnPath("prlimit")) GTEST_SKIP() << "needs prlimit";
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's shadow memory takes more address space than any limit";
#endif
  // A run without recording needs about 26 MB of address space; kept in memory, five minutes of
  // recording took 36 MB more.
  EXPECT_EQ(Run({"--headless", "--out", "out", "--keys", "E P*10 Enter x wait:50 rec:long wait:300000"},
                {"prlimit", "--as=50000000"}),
            0)
      << Err();
  EXPECT_EQ(Names(run_ / "out"), (std::vector<std::string>{"long.csv", "long.gif"}));
  const auto gif = DecodeGif(Bytes(run_ / "out" / "long.gif"));
  ASSERT_TRUE(gif.has_value());
  EXPECT_EQ(gif->TotalCs(), 30000);
}

TEST_F(Endings, AnOutputFolderThatCannotBeUsedIsAUsageErrorAndMakesNothing) {
  fs::create_symlink("loop-b", run_ / "loop-a");
  fs::create_symlink("loop-a", run_ / "loop-b");
  std::ofstream(run_ / "plain") << "a file";
  fs::create_directory(run_ / "closed");
  fs::permissions(run_ / "closed", fs::perms::none);
  std::string deep;
  while (deep.size() < 5000) deep += "abcd/";
  struct Case {
    std::string out;
    std::string reason;
  };
  std::vector<Case> cases = {
      {"loop-a/x", "Too many levels of symbolic links"},
      {"new/" + std::string(256, 'n'), "File name too long"},
      {"new/" + deep, "File name too long"},
      // Short of the system's limit, but not with the longest name a run writes in it.
      {"new/" + deep.substr(0, 3990), "File name too long"},
      {"plain/x", "Not a directory"},
  };
  if (::geteuid() != 0) cases.push_back({"closed/x", "Permission denied"});  // root enters any folder
  const std::vector<std::string> before = Names(run_);
  for (const Case& c : cases) {
    EXPECT_EQ(Run({"--lang", "en", "--headless", "--out", c.out, "--keys", "E shot:a"}), 2) << c.out.substr(0, 40);
    const std::string err = Err();
    EXPECT_EQ(err.rfind("rotolamento: cannot use '", 0), 0u) << err;
    EXPECT_NE(err.find("as the output directory: " + c.reason + "\n"), std::string::npos) << err;
    EXPECT_EQ(Names(run_), before) << c.out.substr(0, 40);
  }
}

TEST_F(Endings, AFileThatCannotBeWrittenEndsTheRunWithItsReasonOnStandardError) {
  fs::create_directory(run_ / "out" / "clip.gif");
  fs::create_directory(run_ / "out" / "fig.png");
  fs::create_directory(run_ / "out" / "page.json");
  std::ofstream(run_ / "out" / "page.png") << "the old page";
  struct Case {
    const char* keys;
    const char* line;
  };
  const Case cases[] = {
      {"E P*10 Enter x wait:50 rec:clip wait:100 rec:end", "rotolamento: cannot write out/clip.gif: Is a directory\n"},
      {"E P*10 Enter x wait:50 rec:clip wait:100", "rotolamento: cannot write out/clip.gif: Is a directory\n"},
      {"E P*10 Enter x wait:50 figure:fig", "rotolamento: cannot write out/fig.png: Is a directory\n"},
      {"E P*10 Enter x wait:50 shot:page", "rotolamento: cannot write out/page.json: Is a directory\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run({"--headless", "--out", "out", "--keys", c.keys}), 1) << c.keys;
    EXPECT_EQ(Err(), c.line) << c.keys;
    EXPECT_EQ(Out().find("rotolamento:"), std::string::npos) << c.keys;
    EXPECT_EQ(Names(run_ / "out"), (std::vector<std::string>{"clip.gif", "fig.png", "page.json", "page.png"}))
        << c.keys;
  }
  EXPECT_EQ(ReadFile((run_ / "out" / "page.png").string()), "the old page");
}

}  // namespace
}  // namespace rotolamento
