#include "hosts/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "hosts/files/ending_signals.h"
#include "hosts/files/standard_streams.h"
#include "hosts/sdl/display_watch.h"
#include "hosts/sdl/saved_files.h"
#include "hosts/sdl/sdl_audio.h"
#include "hosts/sdl/sdl_keymap.h"
#include "hosts/sdl/sdl_pointer.h"
#include "hosts/sdl/sdl_window.h"
#include "platform/picture_changes.h"
#include "text/message.h"
#include "text/text_table.h"
#include "text/utf8.h"

namespace rotolamento {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kNoticeTime = std::chrono::seconds(4);
// The longest a wait goes without looking for a signal to end.
constexpr int kEndingLookMs = 250;
constexpr auto kEventAskingInterval = std::chrono::milliseconds(16);
constexpr int kSleptWaitMs = 16;

// The host whose window is on the X display, for the display's end.
class SdlHost;
SdlHost* host_on_display = nullptr;
void KeepRecordingOnDisplayLost() noexcept;

class SdlHost final : public WindowHost {
 public:
  SdlHost(ShowCounts* counts, PaletteChoice palette) : counts_(counts), palette_(palette) {
    // The program catches the signals to end itself, to keep a recording on.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  ~SdlHost() override {
    try {
      if (recorder_.On()) StopRecording();  // closing the window or ending keeps what was recorded
    } catch (...) {                         // a line that could not be made: nothing more to do on the way out
    }
    if (host_on_display == this) host_on_display = nullptr;
    speaker_.Close();
    window_.reset();
    SDL_Quit();
  }

  void SetRecordingColumns(RecordingColumns columns) override { recorder_.SetColumns(std::move(columns)); }
  void UseTexts(const TextTable& texts) override {
    texts_ = &texts;
    SetDisplayLostLine(texts.Utf8(TextId::kWindowDisplayLost));
  }
  void SetSetupProvider(std::function<std::string()> provider) override { setup_provider_ = std::move(provider); }
  bool FinishRecordings() override {
    if (recorder_.On()) StopRecording();
    return !recording_failed_;
  }

  bool OpenDisplay(int /*width*/, int /*height*/) override {
    // One window for the whole run, so that changing mode never makes it flash.
    if (window_) return true;
    // The handlers go in before the display is opened too: the video driver puts back the ones
    // it found when it lets the display go, and Xlib's own would print the errors of a window
    // destroyed by another client.
    host_on_display = this;
    WatchXDisplay(&KeepRecordingOnDisplayLost);
    window_ = SdlWindow::Open();
    if (!window_) return false;
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") WatchXDisplay(&KeepRecordingOnDisplayLost);
    // The device takes a moment to open: better now, beside the first picture, than at the
    // first beep.
    speaker_.Open();
    return true;
  }

  void CloseDisplay() override {
    latest_ = FrameView{};
    maybe_changed_ = true;
  }

  // The picture is shown by the wait that always follows, where its cost is part of the wait.
  void Present(const FrameView& frame) override {
    if (!window_) return;
    latest_ = frame;
    if (frame.version != seen_version_) {
      seen_version_ = frame.version;
      maybe_changed_ = true;
    }
  }

  void PollKeys(KeyboardBuffer& keys) override {
    if (!window_) return;
    const PointerTaker taking(pointer_, polled_pointer_);
    DrainEvents(keys);
    // The wait that follows shows the picture; only a loop that never waits gets it shown
    // here, once a refresh.
    if (Clock::now() >= last_drawn_ + window_->RefreshInterval()) ShowIfNeeded();
  }

  void WaitForKey(KeyboardBuffer& keys) override { WaitForInput(keys, nullptr); }

  void WaitForKeyOrPointer(KeyboardBuffer& keys, PointerQueue& pointer) override { WaitForInput(keys, &pointer); }

  void TakePointerWhilePolling(PointerQueue* pointer) override { polled_pointer_ = pointer; }

  void Delay(int ms, KeyboardBuffer& keys) override {
    const PointerTaker taking(pointer_, polled_pointer_);
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(ms);
    if (window_) {
      DrainEvents(keys);
      ShowIfNeeded();
    }
    // Waiting on the display for events costs rounds of system calls: a wait as short as a
    // frame of a 60 Hz display only sleeps, and its events are taken after it.
    for (;;) {
      if (Clock::now() >= deadline) return;
      const int whole_ms = WholeMsUntil(deadline);
      SDL_Event event;
      if (window_ && whole_ms > kSleptWaitMs) {
        if (SDL_WaitEventTimeout(&event, std::min(whole_ms, kEndingLookMs)) == 1) {
          HandleEvent(event, keys);
          DrainEvents(keys);
          ShowIfNeeded();
        }
      } else {
        // The last few milliseconds, or a run without a window.
        std::this_thread::sleep_until(std::min(deadline, Clock::now() + std::chrono::milliseconds(kEndingLookMs)));
        EndIfAsked();
      }
    }
  }

  void StartTone(int hz) override { speaker_.Start(hz); }
  void StopTone() override { speaker_.Stop(); }

  // A line lost is told at the end, by the exit code.
  void WriteLine(std::string_view text) override { PrintOut(Cp437ToUtf8(text) + "\n"); }
  std::uint32_t Chance() override { return std::random_device{}(); }

 private:
  // Points pointer events at `taker` for as long as it lives, then at none.
  struct PointerTaker {
    PointerTaker(PointerQueue*& target, PointerQueue* taker) : target_(target) { target_ = taker; }
    ~PointerTaker() { target_ = nullptr; }
    PointerTaker(const PointerTaker&) = delete;
    PointerTaker& operator=(const PointerTaker&) = delete;
    PointerQueue*& target_;
  };

  // Waits for a key, or a pointer event when `pointer` takes them.
  void WaitForInput(KeyboardBuffer& keys, PointerQueue* pointer) {
    if (!window_) throw ProgramEnd{0};  // no window, no keyboard: the wait could never end
    const PointerTaker taking(pointer_, pointer);
    for (;;) {
      DrainEvents(keys);
      ShowIfNeeded();
      if (keys.CharacterWaiting() || (pointer_ != nullptr && !pointer_->Empty())) return;
      SDL_Event event;
      if (TitleTicking()) {
        if (SDL_WaitEventTimeout(&event, 200) == 1) HandleEvent(event, keys);
      } else if (SDL_WaitEventTimeout(&event, kEndingLookMs) == 1) {
        HandleEvent(event, keys);
      }
    }
  }

  static int WholeMsUntil(Clock::time_point t) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(t - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
  }

  // Shows the picture handed over last if it is not the one on the screen, and draws the
  // window again if it asked for it: every picture once, and nothing when nothing changed.
  void ShowIfNeeded() {
    if (maybe_changed_) {
      maybe_changed_ = false;
      const FrameView shown = Shown(latest_);
      const PictureChange change = shown_.Take(shown);
      if (change.Any()) {
        window_->Upload(shown, change);
        repaint_ = true;
        if (counts_ != nullptr) ++counts_->pictures;
      }
    }
    if (!repaint_) return;
    repaint_ = false;
    window_->Draw();
    recorder_.Shown(Shown(latest_), NowMs());
    last_drawn_ = Clock::now();
    if (counts_ != nullptr) ++counts_->draws;
  }

  // The picture as the chosen palette shows it.
  FrameView Shown(FrameView frame) const {
    frame.palette = ShownPalette(frame.palette, palette_);
    return frame;
  }

  // Every event the display has sent. Asking it costs rounds of system calls, so it is asked
  // at most once a frame of a 60 Hz display however often the animation looks at the keyboard.
  void DrainEvents(KeyboardBuffer& keys) {
    const Clock::time_point now = Clock::now();
    if (now - last_asked_ >= kEventAskingInterval) {
      last_asked_ = now;
      SDL_PumpEvents();
    }
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) HandleEvent(event, keys);
    EndIfAsked();
    UpdateTitle();
  }

 public:
  // A signal to end, or the display refusing the window: the recording on is kept, then the
  // program ends with a line saying why.
  void EndIfAsked() {
    const int signal_number = EndingSignal();
    const int x_error = XErrorNoted();
    if (signal_number == 0 && x_error == 0) return;
    if (recorder_.On()) StopRecording();
    if (signal_number != 0) {
      PrintError(
          Worded(*texts_, {TextId::kCommandEndedBySignal, {{"signal", std::string(EndingSignalName(signal_number))}}}));
      throw ProgramEnd{ExitCodeAfterSignal(signal_number)};
    }
    PrintError(Worded(*texts_, {TextId::kWindowDisplayRefused, {{"code", std::to_string(x_error)}}}));
    throw ProgramEnd{1};
  }

  // The display is gone: only the files are left to finish, without a word to the display.
  void KeepRecordingWithoutDisplay() noexcept {
    if (!recorder_.On()) return;
    try {
      const Recorder::Stopped stopped = recorder_.Stop(NowMs());
      recording_failed_ = recording_failed_ || stopped.error.has_value();
      PrintError(Worded(*texts_, Outcome(stopped)));
    } catch (...) {  // the files are written; only the line could not be made
    }
  }

 private:
  static long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
  }

  // The title changes by itself while recording or announcing a file.
  bool TitleTicking() const { return recorder_.On() || notice_until_ > Clock::now(); }

  // How a recording ended, to tell.
  Message Outcome(const Recorder::Stopped& stopped) const {
    if (stopped.error) return RecordingFault(stopped);
    return {TextId::kWindowSavedRecording, {{"gif", recording_base_ + ".gif"}, {"csv", recording_base_ + ".csv"}}};
  }

  // The recorder names the file it could not write and the system's reason after its own words,
  // and the files that keep what was recorded before a failed write.
  Message RecordingFault(const Recorder::Stopped& stopped) const {
    std::string_view error = *stopped.error;
    if (error.starts_with(Recorder::kCannotWrite)) error.remove_prefix(Recorder::kCannotWrite.size());
    Message fault{TextId::kWindowCannotWrite, {{"file", std::string(error)}}};
    if (stopped.kept_gif.empty()) return fault;
    return {TextId::kWindowRecordingKept,
            {{"error", Worded(*texts_, fault)}, {"gif", stopped.kept_gif}, {"csv", stopped.kept_csv}}};
  }

  void Announce(const Message& message) { Announce(Worded(*texts_, message)); }
  void Announce(const std::string& worded) {
    PrintError(worded);
    notice_ = worded;
    notice_until_ = Clock::now() + kNoticeTime;
    UpdateTitle();
  }

  // The set-up on view, to standard output for a script or a lesson's notes, and to the title.
  void PrintSetup() {
    if (!setup_provider_) return;
    std::string text = setup_provider_();
    if (palette_ == PaletteChoice::kProjector) text += std::string(text.empty() ? "" : " ") + "palette=projector";
    if (!PrintOut(text + "\n")) {
      Announce(StandardOutputLost().value_or("cannot write the standard output"));
      return;
    }
    notice_ = Worded(*texts_, {TextId::kWindowSetup, {{"setup", text}}});
    notice_until_ = Clock::now() + kNoticeTime;
    UpdateTitle();
  }

  void UpdateTitle() {
    if (!window_) return;
    std::string title = "Rotolamento";
    if (recorder_.On()) {
      const long long s = recorder_.ElapsedMs(NowMs()) / 1000;
      char clock[32];
      std::snprintf(clock, sizeof clock, "%lld:%02lld", s / 60, s % 60);
      title += " - " + Worded(*texts_, {TextId::kWindowRecording, {{"clock", clock}}});
    }
    if (notice_until_ > Clock::now()) title += " - " + notice_;
    if (title != title_) window_->SetTitle(title_ = title);
  }

  void ToggleRecording() {
    if (recorder_.On()) {
      StopRecording();
      return;
    }
    // The names are taken now, so the files grow under them (as NAME.gif.partial) while recording.
    recording_base_ = FreeBaseName({".gif", ".csv", ".gif.partial", ".csv.partial"});
    if (recording_base_.empty()) {
      Announce({TextId::kWindowNoFreeName, {}});
      return;
    }
    const RecordingTarget target{recording_base_ + ".gif", recording_base_ + ".csv", Overwrite::kRefused};
    if (const auto error = recorder_.Start(window_ ? Shown(latest_) : FrameView{}, NowMs(), target)) {
      Recorder::Stopped failed;
      failed.error = *error;
      Announce(RecordingFault(failed));
      return;
    }
    UpdateTitle();
  }

  void StopRecording() {
    const Recorder::Stopped stopped = recorder_.Stop(NowMs());
    recording_failed_ = recording_failed_ || stopped.error.has_value();
    Announce(Outcome(stopped));
  }

  void HandleEvent(const SDL_Event& event, KeyboardBuffer& keys) {
    switch (event.type) {
      case SDL_QUIT: throw ProgramEnd{0};
      case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
      case SDL_KEYDOWN:
        key_mods_ = event.key.keysym.mod;
        ShowMousePointer(false);  // typing: the pointer would only hide the picture
        HandleKeyDown(event.key, keys);
        break;
      case SDL_KEYUP:
        // A press's text comes before its release; later text belongs to no press of ours
        // (xdotool types characters the keyboard has no key for that way).
        key_mods_ = event.key.keysym.mod;
        text_from_scancode_ = false;
        break;
      case SDL_TEXTINPUT:
        if (TextAllowed(key_mods_) && !text_from_scancode_) {
          for (KeyStroke key : TextToKeyStrokes(event.text.text)) keys.Push(key);
        }
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // fingers come as finger events
        ShowMousePointer(true);
        Point(PointerAction::kMove, event.motion.x, event.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        Point(event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::kPress : PointerAction::kRelease, event.button.x,
              event.button.y);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: HandleFinger(event.tfinger); break;
      case SDL_RENDER_TARGETS_RESET:
        if (window_) window_->TargetsLost();
        repaint_ = true;
        break;
      case SDL_RENDER_DEVICE_RESET:
        if (window_) window_->DeviceLost();
        shown_.Forget();
        maybe_changed_ = repaint_ = true;
        break;
      default: break;
    }
  }

  void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_CLOSE: throw ProgramEnd{0};
      case SDL_WINDOWEVENT_FOCUS_LOST:
        // Keys released elsewhere never come back as releases here.
        SDL_ResetKeyboard();
        key_mods_ = static_cast<Uint16>(key_mods_ & (KMOD_NUM | KMOD_CAPS));
        text_from_scancode_ = false;
        break;
      case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        if (window_) window_->UpdateRefreshInterval();
        repaint_ = true;
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (window_) window_->Resized();
        repaint_ = true;
        break;
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_RESTORED: repaint_ = true; break;
      default: break;
    }
  }

  // One finger acts as the mouse button; others on the screen meanwhile are ignored.
  void HandleFinger(const SDL_TouchFingerEvent& event) {
    if (!window_) return;
    if (event.type == SDL_FINGERDOWN) {
      if (finger_) return;
      finger_ = event.fingerId;
    } else if (finger_ != event.fingerId) {
      return;
    }
    if (event.type == SDL_FINGERUP) finger_.reset();
    const PointerGeometry g = window_->Geometry();
    const PointerAction action = event.type == SDL_FINGERDOWN ? PointerAction::kPress
                                 : event.type == SDL_FINGERUP ? PointerAction::kRelease
                                                              : PointerAction::kMove;
    Point(action, static_cast<double>(event.x) * g.window_width, static_cast<double>(event.y) * g.window_height);
  }

  // A pointer event at a window point, for the program if it takes the pointer now; a press
  // beside the picture is none of its business.
  void Point(PointerAction action, double window_x, double window_y) {
    if (pointer_ == nullptr || !window_) return;
    const PicturePoint at = WindowToPicture(window_->Geometry(), window_x, window_y);
    if (action == PointerAction::kPress && !at.inside) return;
    pointer_->Push({action, at.x, at.y});
  }

  static void ShowMousePointer(bool show) {
    if ((SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE) != show) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
  }

  void HandleKeyDown(const SDL_KeyboardEvent& event, KeyboardBuffer& keys) {
    const SDL_Keysym& k = event.keysym;
    const bool makes_text = PressMakesText(k.sym, k.scancode, k.mod);
    const KeyDown down = MapKeyDown(k.sym, k.scancode, k.mod, makes_text);
    // Whatever text this press still brings is not its character: it came from the scancode.
    text_from_scancode_ = !makes_text;
    switch (down.host_key) {
      case HostKey::kToggleFullscreen:
        if (event.repeat == 0 && window_) {
          window_->ToggleFullscreen();
          repaint_ = true;
        }
        return;
      case HostKey::kScreenshot:
        if (event.repeat == 0) Announce(SaveScreenshot(Shown(latest_)));
        return;
      case HostKey::kTogglePalette:
        if (event.repeat == 0) {
          palette_ = palette_ == PaletteChoice::kDefault ? PaletteChoice::kProjector : PaletteChoice::kDefault;
          maybe_changed_ = true;
        }
        return;
      case HostKey::kRecord:
        if (event.repeat == 0) ToggleRecording();
        return;
      case HostKey::kPrintSetup:
        if (event.repeat == 0) PrintSetup();
        return;
      case HostKey::kNone: break;
    }
    if (down.stroke) keys.Push(*down.stroke);
  }

  ShowCounts* counts_;
  std::unique_ptr<SdlWindow> window_;
  Speaker speaker_;
  PaletteChoice palette_;
  std::function<std::string()> setup_provider_;
  FrameView latest_;  // the picture handed over last
  std::uint64_t seen_version_ = ~std::uint64_t{0};
  bool maybe_changed_ = false;  // `latest_` may differ from the picture shown
  PictureChanges shown_;        // the picture on the screen
  bool repaint_ = false;        // the window must be drawn again
  Clock::time_point last_drawn_{};
  Clock::time_point last_asked_{};          // when the display was last asked for events
  PointerQueue* pointer_ = nullptr;         // while the program takes the pointer
  PointerQueue* polled_pointer_ = nullptr;  // takes it while the program polls or lets time pass
  std::optional<SDL_FingerID> finger_;      // the finger down, acting as the mouse button
  Uint16 key_mods_ = 0;                     // as of the last key event, in event order
  bool text_from_scancode_ = false;
  Recorder recorder_;
  std::string recording_base_;  // the names the recording on takes
  bool recording_failed_ = false;
  std::string title_ = "Rotolamento";               // as the window has it
  const TextTable* texts_ = &TextTable::Italian();  // the program's, for the notices
  std::string notice_;                              // the last file written, or why it was not
  Clock::time_point notice_until_{};
};

void KeepRecordingOnDisplayLost() noexcept {
  if (host_on_display != nullptr) host_on_display->KeepRecordingWithoutDisplay();
}

}  // namespace

std::unique_ptr<WindowHost> MakeWindowHost(ShowCounts* counts, PaletteChoice palette) {
  return std::make_unique<SdlHost>(counts, palette);
}

}  // namespace rotolamento
