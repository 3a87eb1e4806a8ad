// The one seam between the program and the machine it runs on: a window, a headless runner
// or a browser canvas. Every wait of the program happens inside a Host call.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/keyboard_buffer.h"
#include "platform/offered_keys.h"
#include "platform/palette.h"
#include "platform/pointer_queue.h"
#include "text/text_table.h"

namespace rotolamento {

// A picture to show: one page of palette indices and the palette to show it through.
// `pixels` is null in text mode.
struct FrameView {
  const std::uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  Palette palette = kDefaultPalette;
  std::uint64_t version = 0;  // changes whenever the picture may have changed
};

// A cursor's place in the picture and its size (pixels of the picture's own mode).
struct CursorSpot {
  int x = 0;
  int y = 0;
  int width = 1;
  int height = 1;
  int picture_height = 0;  // of the mode the place is in (350 or 480)
};

class Host {
 public:
  virtual ~Host() = default;

  // A graphics mode of this size is being opened; false when there is no display to show it.
  virtual bool OpenDisplay(int width, int height) = 0;
  // Back to text mode.
  virtual void CloseDisplay() = 0;
  // The picture on view, handed over whenever the program waits.
  virtual void Present(const FrameView& frame) = 0;

  // The program looks at the keyboard without waiting. The host may add keys to `keys`.
  virtual void PollKeys(KeyboardBuffer& keys) = 0;
  // The program waits for a key: returns once `keys` is not empty.
  virtual void WaitForKey(KeyboardBuffer& keys) = 0;
  // The program waits `ms` milliseconds; keys typed meanwhile go into `keys`.
  virtual void Delay(int ms, KeyboardBuffer& keys) = 0;
  // The program waits for a key or the pointer: returns once `keys` is not empty or `pointer`
  // holds an event. Only here and while polling for a screen that asks for it (below) does the
  // pointer reach the program, so everywhere else a click is ignored; a host without a pointer
  // just waits for a key.
  virtual void WaitForKeyOrPointer(KeyboardBuffer& keys, PointerQueue& /*pointer*/) { WaitForKey(keys); }
  // From now until the next call, pointer events heard while the program polls the keys or
  // lets time pass (PollKeys, Delay) go into `pointer`; null: they are ignored again. A plain
  // WaitForKey never takes them. A host without a pointer takes none.
  virtual void TakePointerWhilePolling(PointerQueue* /*pointer*/) {}

  // The keys the screen now shown takes, until the next call; hosts with a keyboard need not
  // show them.
  virtual void OfferKeys(OfferedKeys /*keys*/) {}

  // The texts the program runs with, from before the first screen until the next call; a host
  // that shows texts of its own (a page's buttons and notices) takes them from here. The table
  // outlives the program's run.
  virtual void UseTexts(const TextTable& /*texts*/) {}

  // A line about the picture for those who cannot see it (a screen reader's live region), in
  // UTF-8; said only when something it tells has changed. Hosts without one ignore it.
  virtual void ReadAloud(std::string_view /*line*/) {}

  // Where the pointing cursor of a screen that moves one stands, in the picture's pixels, until
  // the next call; none (nullopt) when no screen shows one. A host may draw it larger over the
  // picture for small screens; the picture itself does not change.
  virtual void ShowCursor(std::optional<CursorSpot> /*spot*/) {}

  // A series' progress for a host that passes results on (a page launched by a learning
  // platform), one JSON object; hosts without one ignore it.
  virtual void ReportProgress(std::string_view /*json*/) {}
  // A number that differs from one run to the next, to tell two devices' results apart; a host
  // that must repeat itself (the headless one) gives 0.
  virtual std::uint32_t Chance() { return 0; }
  // The series of exercises on view (its seed), until the next call; none once the exercises are
  // left. A host that can hand out an address opening that series (a page's link) takes it.
  virtual void ShowExerciseSeries(std::optional<std::uint32_t> /*seed*/) {}

  // The speaker.
  virtual void StartTone(int hz) = 0;
  virtual void StopTone() = 0;

  // A line on the text console.
  virtual void WriteLine(std::string_view text) = 0;
};

// Thrown to end the program from wherever it is; caught by the program's entry.
struct ProgramEnd {
  int exit_code = 0;
};

}  // namespace rotolamento
