// The streams around the program failing: a standard stream closed, a reader gone, a full
// device, a file-size limit. Whatever fails, the run says so and ends with exit code 1, and every
// file it finished decodes; nothing it writes lands in a stream that took a closed one's place.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../hosts/sdl/child_process.h"
#include "support/gif_frames.h"

namespace rotolamento {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ChildProcess;
using testing::ChildStream;
using testing::ReadFile;

constexpr const char* kRecording = "E P*10 Enter x wait:50 rec:r wait:3000 Esc U";

enum class Fault { kNone, kStdinClosed, kStdoutClosed, kStderrClosed, kReaderGone, kFullDevice, kSizeLimit };

struct Outcome {
  int exit_code = -2;
  std::string out;
  std::string err;
};

class StreamFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("rotolamento-streams-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "run");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The program run with `fault` around it; a size limit of `limit` bytes for kSizeLimit.
  Outcome Run(Fault fault, const std::vector<std::string>& args, long limit = 0) const {
    fs::remove_all(dir_ / "run");
    fs::create_directories(dir_ / "run" / "o" / "blocked.json");  // a shot that cannot be written
    const std::string out = (dir_ / "out").string();
    const std::string err = (dir_ / "err").string();
    ChildStream streams[3] = {ChildStream::File("/dev/null"), ChildStream::File(out), ChildStream::File(err)};
    if (fault == Fault::kStdinClosed) streams[0] = ChildStream::Closed();
    if (fault == Fault::kStdoutClosed) streams[1] = ChildStream::Closed();
    if (fault == Fault::kStderrClosed) streams[2] = ChildStream::Closed();
    if (fault == Fault::kReaderGone) streams[1] = ChildStream::ReaderGone();
    if (fault == Fault::kFullDevice) streams[1] = ChildStream::File("/dev/full");
    std::vector<std::string> argv;
    if (fault == Fault::kSizeLimit) argv = {"prlimit", "--fsize=" + std::to_string(limit)};
    argv.emplace_back(ROTOLAMENTO_PROGRAM);
    argv.insert(argv.end(), args.begin(), args.end());
    for (const std::string& path : {out, err}) fs::remove(path);
    ChildProcess child = ChildProcess::StartWithStreams(argv, {}, streams, (dir_ / "run").string());
    Outcome outcome;
    outcome.exit_code = child.WaitFor(120s).value_or(-2);
    outcome.out = ReadFile(out);
    outcome.err = ReadFile(err);
    return outcome;
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_ / "run" / "o")) {
      if (e.path().filename() != "blocked.json") names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // The recording's two files under `gif` and `csv`, each whole: the GIF decodes (with the trailer a
  // player supplies when `add_trailer`), and every CSV row has every column.
  void ExpectWhole(const std::string& gif, const std::string& csv, bool add_trailer) const {
    std::string bytes = ReadFile((dir_ / "run" / "o" / gif).string());
    if (add_trailer) bytes.push_back(0x3B);
    const auto decoded = testing::DecodeGif({bytes.begin(), bytes.end()});
    ASSERT_TRUE(decoded.has_value()) << gif;
    EXPECT_GT(decoded->frames.size(), 3u) << gif;
    const std::string text = ReadFile((dir_ / "run" / "o" / csv).string());
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    const auto rows = testing::CsvRows(text);
    ASSERT_GT(rows.size(), 3u);
    for (const auto& row : rows) ASSERT_EQ(row.size(), rows[0].size()) << csv;
  }

  fs::path dir_;
};

// In Italian, the language of a run without --lang.
const std::string kLost = "rotolamento: impossibile scrivere sull'uscita standard: ";

TEST_F(StreamFaults, AHeadlessRecordingIsKeptAndALostLineIsAFailure) {
  struct Case {
    const char* what;
    Fault fault;
    int exit_code;
    std::string err;
    std::string out;
    bool partial;  // the recording kept under its temporary names
    const char* keys = kRecording;
  };
  const std::string ended = "tesina terminata.\n";
  const std::string kept =
      "rotolamento: cannot write o/r.gif: File too large; what was recorded before is kept in o/r.gif.partial and "
      "o/r.csv.partial\n";
  const Case cases[] = {
      {"stdin closed", Fault::kStdinClosed, 0, "", ended, false},
      {"stdout closed", Fault::kStdoutClosed, 1, kLost + "Bad file descriptor\n", "", false},
      {"stderr closed", Fault::kStderrClosed, 0, "", ended, false},
      // The message of a shot that cannot be written, said while the recording's files are open.
      {"stderr closed, a shot failing", Fault::kStderrClosed, 1, "", "", false,
       "E P*10 Enter x wait:50 rec:r wait:3000 shot:blocked"},
      {"the reader gone", Fault::kReaderGone, 1, kLost + "Broken pipe\n", "", false},
      {"a full device", Fault::kFullDevice, 1, kLost + "No space left on device\n", "", false},
      {"a file-size limit", Fault::kSizeLimit, 1, kept, ended, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome got = Run(c.fault, {"--headless", "--out", "o", "--keys", c.keys}, 100000);
    EXPECT_EQ(got.exit_code, c.exit_code);
    EXPECT_EQ(got.err, c.err);
    EXPECT_EQ(got.out, c.out);
    if (c.partial) {
      EXPECT_EQ(Names(), (std::vector<std::string>{"r.csv.partial", "r.gif.partial"}));
      ExpectWhole("r.gif.partial", "r.csv.partial", true);
    } else {
      EXPECT_EQ(Names(), (std::vector<std::string>{"r.csv", "r.gif"}));
      ExpectWhole("r.gif", "r.csv", false);
    }
  }
}

TEST_F(StreamFaults, APrintOptionWhoseOutputIsLostFails) {
  struct Case {
    const char* what;
    Fault fault;
    const char* option;
    int exit_code;
    std::string err;
  };
  const Case cases[] = {
      {"stdin closed", Fault::kStdinClosed, "--list-setups", 0, ""},
      {"stdout closed", Fault::kStdoutClosed, "--list-setups", 1, kLost + "Bad file descriptor\n"},
      {"stdout closed", Fault::kStdoutClosed, "--version", 1, kLost + "Bad file descriptor\n"},
      {"stderr closed", Fault::kStderrClosed, "--help", 0, ""},
      {"the reader gone", Fault::kReaderGone, "--lang-template", 1, kLost + "Broken pipe\n"},
      {"a full device", Fault::kFullDevice, "--help", 1, kLost + "No space left on device\n"},
      {"a full device", Fault::kFullDevice, "--list-setups", 1, kLost + "No space left on device\n"},
      {"a file-size limit", Fault::kSizeLimit, "--lang-template", 1, kLost + "File too large\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + c.option);
    const Outcome got = Run(c.fault, {c.option}, 8192);
    EXPECT_EQ(got.exit_code, c.exit_code);
    EXPECT_EQ(got.err, c.err);
    if (c.exit_code == 0) {
      EXPECT_GT(got.out.size(), 10u);
    }
  }
  // Where standard error is gone too, nothing more is said, but the exit code still tells.
  const std::string program = ROTOLAMENTO_PROGRAM;
  ChildStream streams[3] = {ChildStream::File("/dev/null"), ChildStream::File("/dev/full"), ChildStream::Closed()};
  ChildProcess child = ChildProcess::StartWithStreams({program, "--help"}, {}, streams);
  EXPECT_EQ(child.WaitFor(30s), std::optional<int>(1));
}

}  // namespace
}  // namespace rotolamento
