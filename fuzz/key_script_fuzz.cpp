// Coverage-guided fuzzing of the key script reader: any text is either a script within its
// bounds or an error that names a token; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <string>

#include "hosts/headless/key_script.h"
#include "text/utf8.h"

namespace {

bool InPicture(const rotolamento::PointerEvent& e) { return e.x >= 0 && e.x <= 639 && e.y >= 0 && e.y <= 479; }

// No control character, bidirectional control, line separator or invisible character.
bool Harmless(char32_t c) {
  if (c < 0x20 || (c >= 0x7f && c <= 0x9f)) return false;
  if (c == 0x061c || (c >= 0x200b && c <= 0x200f) || c == 0x2028 || c == 0x2029) return false;
  if ((c >= 0x202a && c <= 0x202e) || (c >= 0x2060 && c <= 0x2069) || c == 0xfeff) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  try {
    rotolamento::KeyScript script = rotolamento::ParseKeyScript(std::move(text));
    long long steps = 0;
    long long wait_ms = 0;
    while (const auto item = script.Next()) {
      if (item->times < 1) __builtin_trap();
      steps += item->times;
      if (const auto* wait = std::get_if<rotolamento::ScriptWait>(&item->action)) wait_ms += wait->ms * item->times;
      if (const auto* shot = std::get_if<rotolamento::ScriptShot>(&item->action)) {
        if (shot->name.empty() || shot->name.size() > rotolamento::kMaxFileName ||
            shot->name.find_first_of("/\\") != std::string::npos || shot->name.find("..") != std::string::npos) {
          __builtin_trap();
        }
      }
      if (const auto* keys = std::get_if<rotolamento::ScriptKeys>(&item->action)) {
        if (keys->keys.empty() || keys->keys.size() > rotolamento::KeyboardBuffer::kCapacity) __builtin_trap();
      }
      if (const auto* pointer = std::get_if<rotolamento::ScriptPointer>(&item->action)) {
        // A press first, a release last, moves between, all inside the picture.
        const int count = pointer->EventCount();
        steps += item->times * (count - 1);
        for (int i = 0; i < count; ++i) {
          const rotolamento::PointerEvent e = pointer->EventAt(i);
          const auto expected = i == 0           ? rotolamento::PointerAction::kPress
                                : i == count - 1 ? rotolamento::PointerAction::kRelease
                                                 : rotolamento::PointerAction::kMove;
          if (e.action != expected || !InPicture(e)) __builtin_trap();
        }
      }
    }
    if (steps > rotolamento::kMaxScriptSteps || wait_ms > rotolamento::kMaxScriptWaitMs) __builtin_trap();
  } catch (const rotolamento::KeyScriptError& e) {
    if (e.message.find('\'') == std::string::npos) __builtin_trap();  // the message names the token
    // and shows it escaped: well-formed UTF-8 with nothing a terminal would act on
    const auto shown = rotolamento::DecodeUtf8(e.message);
    if (!shown) __builtin_trap();
    for (const char32_t c : *shown) {
      if (!Harmless(c)) __builtin_trap();
    }
  }
  return 0;
}
