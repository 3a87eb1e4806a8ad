// Random key scripts through every screen, with clicks, drags, shots, figures and recordings: the program must
// end each one normally, with no crash, hang, escaped exception, broken snapshot or (in the
// sanitizer build) leak. Each script runs in a child process, so a crash is seen and its script
// shrunk to the shortest that still fails.
//
//   ROTOLAMENTO_KEYS_SEED=N   replay the scripts of seed N (printed by every run)
//   ROTOLAMENTO_KEYS=N        type about N keys in all (the default keeps the test short)
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "shell/program.h"
#include "shell/state_loan.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define ROTOLAMENTO_CHECK_LEAKS 1
#endif

namespace rotolamento {
namespace {

// Every key token the script reader accepts, in one spelling each.
std::vector<std::string> AllKeyTokens() {
  std::vector<std::string> candidates;
  for (int c = 33; c < 127; ++c) {
    if (c != '[' && c != ']') candidates.emplace_back(1, static_cast<char>(c));
  }
  for (int n = 0; n < 256; ++n) {
    candidates.push_back("code:" + std::to_string(n));
    candidates.push_back("ext:" + std::to_string(n));
  }
  const char* names[] = {"Enter", "Esc",  "Space", "Tab",  "Backspace", "F1",   "F2",   "F3",  "F4",
                         "F5",    "F6",   "F7",    "F8",   "F9",        "F10",  "F11",  "F12", "Up",
                         "Down",  "Left", "Right", "Home", "End",       "PgUp", "PgDn", "Ins", "Del"};
  for (const char* modifier : {"", "Shift+", "Ctrl+", "Alt+"}) {
    for (const char* name : names) candidates.push_back(std::string(modifier) + name);
    if (*modifier == '\0') continue;
    for (char c = 'A'; c <= 'Z'; ++c) candidates.push_back(std::string(modifier) + c);
    for (char c = '0'; c <= '9'; ++c) candidates.push_back(std::string(modifier) + c);
  }
  std::vector<std::string> accepted;
  for (const std::string& token : candidates) {
    try {
      ParseKeyScript(token);
      accepted.push_back(token);
    } catch (const KeyScriptError&) {
      // a combination the keyboard does not have
    }
  }
  return accepted;
}

// The keys the screens answer to, drawn more often than the rest so the scripts move around.
const std::vector<std::string> kScreenKeys = {"Enter", "Esc",   "Space", "F1", "F3", "F5", "F7", "Home", "PgUp",
                                              "PgDn",  "+",     "-",     "O",  "P",  "K",  "L",  "Up",   "Down",
                                              "Left",  "Right", "A",     "C",  "E",  "I",  "x"};

// Ways into each screen, with the keys that screen answers to: a script starts with a few of
// them, so it goes deep into that screen before it wanders off.
struct ScreenPath {
  const char* keys;
  std::vector<std::string> own_keys;
};
const std::vector<ScreenPath> kScreenPaths = {
    {"", {"I", "E", "i", "e", "x"}},  // title menu
    {"I", {"x", "Enter", "I"}},       // introduction
    {"E", {"O", "P", "K", "L", "o", "p", "Enter", "drag:320,280,340,280", "drag:320,280,200,300"}},
    {"E Enter", {"+", "-", "PgUp", "PgDn", "Home", "Space", "Enter", "F1", "F5", "F7", "F3"}},
    {"E Enter x wait:300", {"+", "-", "PgUp", "PgDn", "Home", "Space", "Enter", "F1", "F5", "F7", "F3"}},
    {"E Enter x F1", {"Up", "Down", "Space", "Enter"}},
    {"E Enter x wait:300 F5",
     {"Up", "Down", "Left", "Right", "Enter", "A", "C", "F5", "click:370,140", "click:320,170"}},
    {"E Enter x wait:300 Space", {"Enter", "Space", "x"}},
    {"E Enter x wait:300 Enter", {"x", "Enter", "wait:2000"}},
    {"E Enter x wait:300 Space Enter", {"x", "Enter", "wait:2000"}},
    {"E Enter x F7", {"Space", "Home", "wait:500", "x"}},
    {"E Enter x wait:300 F3", {"O", "P", "K", "L", "Enter"}},
};

class ScriptMaker {
 public:
  explicit ScriptMaker(std::uint64_t seed) : random_(seed), tokens_(AllKeyTokens()) {}

  // A script as separate parts, each valid alone: any subset is a script too.
  std::vector<std::string> Make(int key_count) {
    std::vector<std::string> parts;
    const ScreenPath& screen = kScreenPaths[static_cast<std::size_t>(Below(static_cast<int>(kScreenPaths.size())))];
    std::string path = screen.keys;
    if (path.size() > 1) {
      // Velocities of every kind: both arrows lengthened or shortened before the start.
      std::string velocities;
      for (const char* key : {"O", "P", "K", "L"}) {
        if (const int n = Below(12); n > 0) velocities += std::string(" ") + key + "*" + std::to_string(n);
      }
      path.insert(1, velocities);
    }
    for (std::size_t at = 0; at < path.size();) {
      const std::size_t end = std::min(path.find(' ', at), path.size());
      parts.push_back(path.substr(at, end - at));
      at = end + 1;
    }
    for (int n = Below(12); n > 0; --n) parts.push_back(Pick(screen.own_keys));
    for (int keys = 0; keys < key_count;) {
      const int roll = Below(100);
      if (roll < 45) {
        parts.push_back(Pick(kScreenKeys));
        ++keys;
      } else if (roll < 75) {
        parts.push_back(Pick(tokens_));
        ++keys;
      } else if (roll < 87) {
        parts.push_back("wait:" + std::to_string(Below(10) == 0 ? Below(20000) : Below(1500)));
      } else if (roll < 93) {
        std::string group = "[";
        const int n = 2 + Below(16);  // up to more than the keyboard buffer holds
        for (int i = 0; i < n; ++i) group += " " + (Below(2) == 0 ? Pick(kScreenKeys) : Pick(tokens_));
        parts.push_back(group + " ]");
        keys += n;
      } else if (roll < 96) {
        const int n = 2 + Below(20);
        parts.push_back(Pick(kScreenKeys) + "*" + std::to_string(n));
        keys += n;
      } else if (roll < 98) {
        parts.push_back(Pointer());
        ++keys;
      } else {
        const char* files[] = {"shot:s", "figure:f", "rec:r", "rec:end"};
        std::string part = files[Below(4)];
        if (part != "rec:end") part += std::to_string(Below(3));
        if (part.starts_with("figure:") && Below(2) == 0) part += "@" + std::to_string(1 + Below(4));
        parts.push_back(part);
      }
    }
    return parts;
  }

 private:
  // A click or a drag, anywhere on the picture or around the disc and its arrows, where the
  // screens that take the pointer look; sometimes repeated, as a double click is.
  std::string Pointer() {
    const auto point = [this] {
      if (Below(2) == 0) return std::to_string(Below(640)) + "," + std::to_string(Below(480));
      return std::to_string(220 + Below(201)) + "," + std::to_string(90 + Below(211));
    };
    std::string token = Below(2) == 0 ? "click:" + point() : "drag:" + point() + "," + point();
    if (Below(4) == 0) token += "*" + std::to_string(2 + Below(3));
    return token;
  }

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  const std::string& Pick(const std::vector<std::string>& from) {
    return from[static_cast<std::size_t>(Below(static_cast<int>(from.size())))];
  }

  std::mt19937_64 random_;
  std::vector<std::string> tokens_;
};

std::string Join(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& p : parts) text += (text.empty() ? "" : " ") + p;
  return text;
}

// Child exit codes for the faults it can see itself; anything else is a crash or a sanitizer.
enum ChildCode { kPassed = 0, kWrongExitCode = 3, kEscapedException = 4, kLeaked = 5, kBadSnapshot = 6 };

[[noreturn]] void RunInChild(const std::string& script) {
  alarm(60);  // a run that never ends is a fault too: SIGALRM
  int code = kPassed;
  try {
    HeadlessHost host(ParseKeyScript(script), "", nullptr);
    ProgramOptions options;
    options.check_integrity = false;
    options.lend = [&host](App& app) { return LendState(host, app); };
    if (RunProgram(host, options) != 0) code = kWrongExitCode;
    for (const HeadlessShot& shot : host.KeptShots()) {
      if (!SnapshotJson::accept(shot.json)) code = kBadSnapshot;
    }
  } catch (const SnapshotError&) {
    // a figure asked for with no picture on view: the run's own error, exit code 1
  } catch (...) {
    code = kEscapedException;
  }
#ifdef ROTOLAMENTO_CHECK_LEAKS
  if (code == kPassed && __lsan_do_recoverable_leak_check() != 0) code = kLeaked;
#endif
  std::fflush(nullptr);
  _exit(code);
}

// What went wrong with the script, or "" when it ran as it should.
std::string Fault(const std::string& script, bool quiet) {
  const pid_t child = fork();
  if (child == 0) {
    if (quiet) {
      if (std::freopen("/dev/null", "w", stderr) == nullptr) _exit(kPassed);
    }
    RunInChild(script);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return "cannot start a child process";
  if (WIFSIGNALED(status)) {
    return WTERMSIG(status) == SIGALRM ? "no end within a minute"
                                       : "killed by signal " + std::to_string(WTERMSIG(status));
  }
  switch (WEXITSTATUS(status)) {
    case kPassed: return "";
    case kWrongExitCode: return "ended with an exit code other than 0";
    case kEscapedException: return "an exception escaped the program";
    case kLeaked: return "leaked memory";
    case kBadSnapshot: return "a shot's JSON does not parse";
    default: return "died with exit code " + std::to_string(WEXITSTATUS(status)) + " (a sanitizer report?)";
  }
}

// Simpler forms of one part: a group with a member fewer, a repeat typed once.
std::vector<std::string> SimplerForms(const std::string& part) {
  std::vector<std::string> forms;
  if (part.starts_with("[ ")) {
    std::vector<std::string> members;
    for (std::size_t at = 2; at + 1 < part.size();) {
      const std::size_t end = part.find(' ', at);
      members.push_back(part.substr(at, end - at));
      at = end + 1;
    }
    for (std::size_t drop = 0; members.size() > 1 && drop < members.size(); ++drop) {
      std::string fewer = "[";
      for (std::size_t i = 0; i < members.size(); ++i) fewer += i == drop ? "" : " " + members[i];
      forms.push_back(fewer + " ]");
    }
    if (members.size() == 1) forms.push_back(members[0]);
  } else if (const auto star = part.rfind('*'); star != std::string::npos && star > 0 && star + 1 < part.size()) {
    forms.push_back(part.substr(0, star));
  }
  return forms;
}

// The fewest and simplest parts that still fail the same way: drop ever smaller runs of parts,
// then simplify each part that is left, while the fault stays.
std::vector<std::string> Shrink(std::vector<std::string> parts, const std::string& fault) {
  for (std::size_t chunk = parts.size() / 2; chunk >= 1; chunk /= 2) {
    for (std::size_t at = 0; at + chunk <= parts.size();) {
      std::vector<std::string> fewer(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(at));
      fewer.insert(fewer.end(), parts.begin() + static_cast<std::ptrdiff_t>(at + chunk), parts.end());
      if (Fault(Join(fewer), true) == fault) {
        parts = std::move(fewer);
      } else {
        at += chunk;
      }
    }
  }
  for (std::string& part : parts) {
    for (bool simpler = true; simpler;) {
      simpler = false;
      for (const std::string& form : SimplerForms(part)) {
        const std::string kept = part;
        part = form;
        if (Fault(Join(parts), true) == fault) {
          simpler = true;
          break;
        }
        part = kept;
      }
    }
  }
  return parts;
}

std::uint64_t EnvNumber(const char* name, std::uint64_t otherwise) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : otherwise;
}

TEST(RandomKeys, EveryScriptEndsNormally) {
  const std::uint64_t seed = EnvNumber(
      "ROTOLAMENTO_KEYS_SEED", static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  const std::uint64_t total_keys = EnvNumber("ROTOLAMENTO_KEYS", 10000);
  std::cout << "random keys: seed " << seed << " (ROTOLAMENTO_KEYS_SEED=" << seed << " replays it), " << total_keys
            << " keys" << std::endl;
  ScriptMaker maker(seed);
  constexpr int kKeysPerScript = 60;
  for (std::uint64_t typed = 0; typed < total_keys; typed += kKeysPerScript) {
    const std::vector<std::string> parts = maker.Make(kKeysPerScript);
    const std::string fault = Fault(Join(parts), true);
    if (fault.empty()) continue;
    const std::string shortest = Join(Shrink(parts, fault));
    Fault(shortest, false);  // once more with its report on stderr
    FAIL() << fault << "; seed " << seed << "; the shortest script that does it:\n  --keys '" << shortest << "'";
  }
}

}  // namespace
}  // namespace rotolamento
