// Coverage-guided fuzzing of the key script reader: any text is either a script within its
// bounds or an error that names a token; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "hosts/headless/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const rotolamento::KeyScript script = rotolamento::ParseKeyScript(text);
    long long steps = 0;
    long long wait_ms = 0;
    for (const rotolamento::ScriptItem& item : script.items) {
      if (item.times < 1) __builtin_trap();
      steps += item.times;
      if (const auto* wait = std::get_if<rotolamento::ScriptWait>(&item.action)) wait_ms += wait->ms * item.times;
      if (const auto* shot = std::get_if<rotolamento::ScriptShot>(&item.action)) {
        if (shot->name.empty() || shot->name.size() > rotolamento::kMaxFileName ||
            shot->name.find_first_of("/\\") != std::string::npos || shot->name.find("..") != std::string::npos) {
          __builtin_trap();
        }
      }
    }
    if (steps > rotolamento::kMaxScriptSteps || wait_ms > rotolamento::kMaxScriptWaitMs) __builtin_trap();
  } catch (const rotolamento::KeyScriptError& e) {
    if (e.message.find('\'') == std::string::npos) __builtin_trap();  // the message names the token
  }
  return 0;
}
