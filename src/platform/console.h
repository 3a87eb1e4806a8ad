// The console services: keyboard, millisecond wait, speaker, text line and program end.
// Whenever the program waits, the page on view is handed to the host, so drawing on the
// visual page shows at once and drawing on the hidden page only after a flip.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/keyboard_buffer.h"
#include "platform/offered_keys.h"
#include "platform/pointer_queue.h"

namespace rotolamento {

class Console {
 public:
  Console(Host& host, Graphics& gfx) : host_(host), gfx_(gfx) {}

  // True when a character is waiting; never waits.
  bool KeyPressed();
  // Waits for and removes one character: an extended key gives 0, then its scan code.
  std::uint8_t ReadKey();
  // Waits until a character is waiting, without reading it.
  void WaitKeyPressed();
  // Waits until a character or a pointer event is waiting, without reading it.
  void WaitKeyOrPointer();
  void Delay(int ms);
  // Whether pointer events heard by KeyPressed and Delay go into Pointer(), for a screen that
  // runs without waiting for input; taking it starts from an empty queue.
  void TakePointerWhilePolling(bool take);
  // The keys the screen now shown takes, for hosts that offer them on screen; the host hears
  // of a list only when it changes.
  void OfferKeys(OfferedKeys keys);
  void Sound(int hz);
  void NoSound();
  void WriteLine(std::string_view text);
  void ReportProgress(std::string_view json) { host_.ReportProgress(json); }
  std::uint32_t Chance() { return host_.Chance(); }
  // A line for a screen reader; the host hears it only when it differs from the last one.
  void ReadAloud(std::string_view line);
  // The pointing cursor of the screen on view, or none; the host hears of changes only.
  void ShowCursor(std::optional<CursorSpot> spot);
  // The series of exercises on view, or none.
  void ShowExerciseSeries(std::optional<std::uint32_t> seed);
  // Ends the program with the exit code.
  [[noreturn]] void Halt(int exit_code);

  KeyboardBuffer& Keys() { return keys_; }
  PointerQueue& Pointer() { return pointer_; }

 private:
  void Present();

  Host& host_;
  Graphics& gfx_;
  KeyboardBuffer keys_;
  PointerQueue pointer_;
  const OfferedKey* offered_ = nullptr;
  bool pointer_polled_ = false;
  std::string read_aloud_;
  std::optional<CursorSpot> cursor_;
};

}  // namespace rotolamento
