// Outside input a message echoes (an option's value, a path, a script token, a set-up's value, a
// translation file's text) reaches the terminal escaped, in UTF-8 and cut: never a byte a terminal
// acts on, never a line that reverses the rest.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../hosts/sdl/child_process.h"
#include "text/utf8.h"

namespace rotolamento {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A terminal's title changed, its screen cleared, the rest of the line reversed, then 5,000 letters.
const std::string kHostile = "\x1b]0;pwned\x07\x1b[2J\xe2\x80\xae" + std::string(5000, 'x');
const std::string kShownStart = "\\x1b]0;pwned\\x07\\x1b[2J\\u202e";

std::string Shown(std::size_t characters) {
  return kShownStart + std::string(characters - kShownStart.size() - 3, 'x') + "...";
}

TEST(EchoedInput, EveryKindIsEscapedInUtf8AndCut) {
  const fs::path dir = fs::temp_directory_path() / ("rotolamento-echo-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "unknown.txt") << "NO_SUCH_KEY" << std::string(200, 'Y') << "=x\n";
  std::ofstream(dir / "outside.txt") << "STATUS_FREEZE=a\x1b[2Jb\n";
  std::ofstream(dir / "override.txt") << "STATUS_FREEZE=a\xe2\x80\xae"
                                         "b\n";
  // Each inside its room, the three together longer than their line of the bar, in letters of code page 437.
  std::string accented;
  for (int i = 0; i < 36; ++i) accented += "\xc3\xa4";
  std::ofstream(dir / "wide.txt") << "STATUS_OPTIONS=" << std::string(23, 'a')
                                  << "\nSTATUS_VELOCITIES=" << std::string(24, 'a') << "\nSTATUS_POINTS=" << accented
                                  << "\n";
  struct Case {
    const char* kind;
    std::vector<std::string> args;
    std::string says;  // a part of the message
  };
  const std::string file = (dir / "f").string();
  const Case cases[] = {
      {"an option", {kHostile}, "unknown option '" + Shown(60) + "'"},
      {"a language", {"--lang", kHostile}, "lingua sconosciuta '" + Shown(60) + "'"},  // no language to word it in
      {"a palette", {"--palette", kHostile}, "unknown palette '" + Shown(60) + "'"},
      {"a series", {"--exercise", kHostile}, "not '" + Shown(60) + "'"},
      {"a set-up's value",
       {"--setup", "lang=\x1b[2J\xe2\x80\xae" + std::string(900, 'x')},
       "lang: \"\\x1b[2J\\u202e" + std::string(44, 'x') + "...\" is not"},
      {"a key file", {"--headless", "--keys-file", kHostile}, "cannot read the file '" + Shown(100) + "'"},
      {"a translation file", {"--lang-file", kHostile}, Shown(100) + ": cannot read the file"},
      {"an output folder", {"--headless", "--out", kHostile}, "cannot use '" + Shown(100) + "'"},
      {"a key token", {"--headless", "--keys", kHostile}, "bad key token '" + Shown(60) + "'"},
      {"a translation's key",
       {"--lang-file", (dir / "unknown.txt").string()},
       ", line 1: unknown key NO_SUCH_KEY" + std::string(46, 'Y') + "...\n"},
      {"a translation's character", {"--lang-file", (dir / "outside.txt").string()}, "the character \\x1b (U+001B)"},
      {"a translation's override", {"--lang-file", (dir / "override.txt").string()}, "the character \\u202e (U+202E)"},
      {"a translation's legend line", {"--lang-file", (dir / "wide.txt").string()}, "bar with \"" + accented + "\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // In English, but where the language itself is what is echoed.
    std::vector<std::string> argv{ROTOLAMENTO_PROGRAM};
    if (c.args.front() != "--lang") argv.insert(argv.end(), {"--lang", "en"});
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    testing::ChildProcess child = testing::ChildProcess::Start(argv, {}, (dir / "out").string(), dir.string());
    EXPECT_EQ(child.WaitFor(30s), std::optional<int>(2));
    const std::string err = testing::ReadFile((dir / "out.err").string());
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    const auto characters = DecodeUtf8(err);
    ASSERT_TRUE(characters.has_value()) << err;
    for (const char32_t ch : *characters) {
      EXPECT_TRUE((ch >= 0x20 && ch != 0x7f && !(ch >= 0x80 && ch < 0xa0) && ch != 0x202e) || ch == '\n')
          << static_cast<unsigned>(ch);
    }
    EXPECT_LT(err.size(), 400u);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace rotolamento
