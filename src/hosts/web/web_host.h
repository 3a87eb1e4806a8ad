// The browser host: a canvas, the page's keyboard and pointer (mouse, pen and touch alike), the
// screen's keys as buttons for touch screens, a WebAudio speaker and console lines under the
// picture. Built with Asyncify, so every wait of the program gives the browser its turn.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/frame_convert.h"
#include "platform/host.h"
#include "platform/palette.h"
#include "platform/picture_changes.h"

namespace rotolamento {

// The page's play/pause and step buttons on a screen that has them: the keys they send.
struct TimeControls {
  OfferedKeys screen;    // the keys that screen offers, which tell it from the others
  bool running = false;  // the motion goes on there: the first button pauses it, else it plays
  KeyStroke play_pause;
  std::optional<KeyStroke> back;  // none on a screen without steps
  std::optional<KeyStroke> forward;
};

class WebHost final : public Host {
 public:
  WebHost();
  ~WebHost() override;
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  bool OpenDisplay(int width, int height) override;
  void CloseDisplay() override;
  void Present(const FrameView& frame) override;
  void PollKeys(KeyboardBuffer& keys) override;
  void WaitForKey(KeyboardBuffer& keys) override;
  void Delay(int ms, KeyboardBuffer& keys) override;
  void WaitForKeyOrPointer(KeyboardBuffer& keys, PointerQueue& pointer) override;
  void TakePointerWhilePolling(PointerQueue* pointer) override;
  void OfferKeys(OfferedKeys keys) override;
  void StartTone(int hz) override;
  void StopTone() override;
  void WriteLine(std::string_view text) override;
  void UseTexts(const TextTable& texts) override;
  void ReadAloud(std::string_view line) override;
  void ShowCursor(std::optional<CursorSpot> spot) override;
  void ReportProgress(std::string_view json) override;
  std::uint32_t Chance() override;
  void ShowExerciseSeries(std::optional<std::uint32_t> seed) override;

  // The screens with time buttons, for the runs to come; the others hide them.
  static void UseTimeControls(std::vector<TimeControls> screens);

  // The labels of the longest row of keys a screen offers: the page keeps room for it.
  void KeepRoomForKeys(OfferedKeys keys);
  // Whether the page has asked for the program to start anew in another language: every wait
  // then ends the run (ProgramEnd), and WaitForRestart returns at once.
  static bool LanguageSwitchWanted();
  // Whether it had, forgetting it.
  static bool TakeLanguageSwitch();

  // The program has ended: the page says so and this returns once the user asks for a new run
  // (or for another language).
  void WaitForRestart();
  // Forgets the run that ended: the next one starts on a clean canvas.
  void Reset();

  // The latest picture on the canvas unless it is there already (in its palette).
  void ShowIfChanged();

 private:
  FrameView latest_;
  std::uint64_t shown_version_ = ~std::uint64_t{0};
  PaletteChoice shown_palette_ = PaletteChoice::kDefault;
  bool text_mode_shown_ = false;
  std::vector<std::uint32_t> rgba_;         // the canvas, 4:3
  PictureChanges changes_;                  // the picture on the canvas, to show only what changes
  ArgbPalette words_{};                     // its palette as canvas pixels
  std::vector<int> rects_;                  // the canvas rectangles shown last
  double last_deadline_ = -1e9;             // where the last Delay ended, by the page's clock
  PointerQueue* polled_pointer_ = nullptr;  // takes the pointer while the program polls
};

}  // namespace rotolamento
