// The key script of a headless run: keys, groups typed ahead, pointer clicks and drags,
// waits, snapshots, figures and recordings.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/keyboard_buffer.h"
#include "platform/pointer_queue.h"

namespace rotolamento {

struct ScriptKeys {
  std::vector<KeyStroke> keys;  // one key, or a group entering the buffer together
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
// One pointer event, in picture coordinates; a click or a drag is a few of them in a row.
struct ScriptPointer {
  PointerEvent event;
};
using ScriptAction = std::variant<ScriptKeys, ScriptWait, ScriptShot, ScriptFigure, ScriptRecord, ScriptPointer>;

// One token of the script; a repeat stays one item, so a short script stays small in memory.
struct ScriptItem {
  ScriptAction action;
  long times = 1;
};

struct KeyScript {
  std::vector<ScriptItem> items;
};

// What a script may ask for, checked when it is read: a run always ends, in bounded memory.
inline constexpr long long kMaxScriptSteps = 10'000'000;           // keys, waits and shots, repeats counted
inline constexpr long long kMaxScriptWaitMs = 1000LL * 3'600'000;  // 1000 hours of virtual time
inline constexpr std::size_t kMaxFileName = 100;                   // of a shot, figure or recording

struct KeyScriptError {
  std::string message;  // names the offending token
};

// Parses whitespace-separated tokens; throws KeyScriptError.
KeyScript ParseKeyScript(std::string_view text);

}  // namespace rotolamento
