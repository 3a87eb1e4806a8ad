// The key script of a headless run: keys, groups typed ahead, pointer clicks and drags,
// waits, snapshots, figures and recordings.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/help_rows.h"
#include "platform/keyboard_buffer.h"
#include "platform/pointer_queue.h"

namespace rotolamento {

struct ScriptKeys {
  // One key, or a group entering the buffer together. A group keeps only the keys an empty
  // buffer can hold: the rest would be dropped as they came.
  std::vector<KeyStroke> keys;
};
struct ScriptWait {
  int ms = 0;
};
struct ScriptShot {
  std::string name;
};
// The picture as the window shows it, 640x480, `scale` times larger.
struct ScriptFigure {
  std::string name;
  int scale = 1;
};
// Starts recording into `name` (.gif and .csv), or ends the recording when `name` is empty.
struct ScriptRecord {
  std::string name;
};
// A click, or a drag from (x1, y1) to (x2, y2), in picture coordinates. Its pointer events
// are made one at a time as the run takes them: a press; for a drag the pointer along the way
// every 8 px or so; the release.
struct ScriptPointer {
  bool drag = false;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int EventCount() const;
  PointerEvent EventAt(int i) const;  // 0 <= i < EventCount()
};
using ScriptAction = std::variant<ScriptKeys, ScriptWait, ScriptShot, ScriptFigure, ScriptRecord, ScriptPointer>;

// One token of the script (or one group); a repeat stays a count.
struct ScriptItem {
  ScriptAction action;
  long times = 1;
};

// What a script may ask for, checked when it is read: a run always ends, in bounded memory.
inline constexpr long long kMaxScriptSteps = 10'000'000;           // keys, waits and shots, repeats counted
inline constexpr long long kMaxScriptWaitMs = 1000LL * 3'600'000;  // 1000 hours of virtual time
inline constexpr std::size_t kMaxFileName = 100;                   // of a shot, figure or recording
inline constexpr long kMaxRepeat = 100'000;
inline constexpr long kMaxWaitMs = 100'000'000;  // one wait

struct KeyScriptError {
  std::string message;  // names the offending token
};

// A script checked whole, kept as its text and read again item by item as the run takes
// it: its memory is that of the text, whatever its repeats and drags stand for.
class KeyScript {
 public:
  KeyScript() = default;
  // The next item, or nothing at the end of the script.
  std::optional<ScriptItem> Next();

 private:
  friend KeyScript ParseKeyScript(std::string text);
  ScriptItem ReadToken(std::string_view token, bool in_group);
  std::optional<std::string_view> NextToken();

  std::string text_;
  std::size_t at_ = 0;
  long long steps_ = 0;    // so far, repeats and pointer events counted
  long long wait_ms_ = 0;  // so far
};

// Checks whitespace-separated tokens against the forms and bounds; throws KeyScriptError.
KeyScript ParseKeyScript(std::string text);

// Every item of a script, for looking at a short one whole.
std::vector<ScriptItem> ScriptItems(std::string text);

// Every token form with what it means, from the reader's own table: for --help and the manual.
std::vector<HelpRow> ScriptForms();
// The same as two columns, for --help.
std::string ScriptFormsHelp();

}  // namespace rotolamento
