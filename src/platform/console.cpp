#include "platform/console.h"

namespace rotolamento {

void Console::Present() { host_.Present(gfx_.VisualFrame()); }

bool Console::KeyPressed() {
  Present();
  host_.PollKeys(keys_);
  return keys_.CharacterWaiting();
}

std::uint8_t Console::ReadKey() {
  WaitKeyPressed();
  return keys_.PopCharacter();
}

void Console::WaitKeyPressed() {
  Present();
  while (!keys_.CharacterWaiting()) {
    host_.WaitForKey(keys_);
    Present();
  }
}

void Console::WaitKeyOrPointer() {
  Present();
  while (!keys_.CharacterWaiting() && pointer_.Empty()) {
    host_.WaitForKeyOrPointer(keys_, pointer_);
    Present();
  }
}

void Console::Delay(int ms) {
  Present();
  host_.Delay(ms < 0 ? 0 : ms, keys_);
}

void Console::TakePointerWhilePolling(bool take) {
  if (take == pointer_polled_) return;
  pointer_polled_ = take;
  pointer_.Clear();
  host_.TakePointerWhilePolling(take ? &pointer_ : nullptr);
}

void Console::OfferKeys(OfferedKeys keys) {
  if (keys.data() == offered_) return;
  offered_ = keys.data();
  host_.OfferKeys(keys);
}

void Console::Sound(int hz) { host_.StartTone(hz); }

void Console::NoSound() { host_.StopTone(); }

void Console::WriteLine(std::string_view text) { host_.WriteLine(text); }

void Console::ReadAloud(std::string_view line) {
  if (line == read_aloud_) return;
  read_aloud_ = line;
  host_.ReadAloud(line);
}

void Console::ShowCursor(std::optional<CursorSpot> spot) {
  const auto same = [](const CursorSpot& a, const CursorSpot& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
           a.picture_height == b.picture_height;
  };
  if (spot.has_value() == cursor_.has_value() && (!spot || same(*spot, *cursor_))) return;
  cursor_ = spot;
  host_.ShowCursor(spot);
}

void Console::ShowExerciseSeries(std::optional<std::uint32_t> seed) { host_.ShowExerciseSeries(seed); }

void Console::Halt(int exit_code) { throw ProgramEnd{exit_code}; }

}  // namespace rotolamento
