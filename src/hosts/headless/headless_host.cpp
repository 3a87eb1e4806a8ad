#include "hosts/headless/headless_host.h"

#include <algorithm>
#include <new>
#include <span>
#include <sstream>

#include "hosts/files/ending_signals.h"
#include "hosts/files/png_writer.h"
#include "hosts/files/snapshot_json.h"
#include "hosts/files/standard_streams.h"
#include "text/message.h"
#include "text/shown_token.h"
#include "text/utf8.h"

namespace rotolamento {

HeadlessHost::HeadlessHost(KeyScript script, std::string out_dir, LinePrinter console_out)
    : script_(std::move(script)),
      out_dir_(std::move(out_dir)),
      shown_out_dir_(ShownToken(out_dir_, kMaxShownPath)),
      console_out_(std::move(console_out)) {}

HeadlessHost::~HeadlessHost() {
  // Ending by an exception (no memory left): keep what was recorded, and say so if it cannot be.
  try {
    EndRecording();
  } catch (const SnapshotError& e) {
    PrintError(e.message);
  } catch (...) {
  }
}

std::string HeadlessHost::Told(std::string message) const {
  if (out_dir_.empty()) return message;
  if (const std::size_t at = message.find(out_dir_ + "/"); at != std::string::npos) {
    message.replace(at, out_dir_.size(), shown_out_dir_);
  }
  return message;
}

bool HeadlessHost::OpenDisplay(int /*width*/, int height) {
  if (refuse_display_) return false;
  display_height_ = height;
  return true;
}

FrameView HeadlessHost::ShownFrame() const {
  FrameView shown = frame_;
  shown.palette = ShownPalette(frame_.palette, palette_choice_);
  return shown;
}

void HeadlessHost::CloseDisplay() { display_height_ = 0; }

ScriptItem* HeadlessHost::CurrentItem() {
  if (!item_) {
    item_ = script_.Next();
    repetition_ = 0;
    event_ = 0;
  }
  return item_ ? &*item_ : nullptr;
}

void HeadlessHost::Advance(KeyboardBuffer& keys, PointerQueue* pointer, bool polled) {
  // A screen that polls reads its pointer events after the wait whatever comes next: they
  // hold up nothing, as a used-up event does not.
  const auto input_waiting = [&] { return !keys.Empty() || (pointer != nullptr && !polled && !pointer->Empty()); };
  if (const int signal_number = EndingSignal()) {
    EndRecording();
    PrintError(
        Worded(*texts_, {TextId::kCommandEndedBySignal, {{"signal", std::string(EndingSignalName(signal_number))}}}));
    throw ProgramEnd{ExitCodeAfterSignal(signal_number)};
  }
  while (ScriptItem* item = CurrentItem()) {
    if (now_ms_ < hold_until_ms_) return;
    if (auto* wait = std::get_if<ScriptWait>(&item->action)) {
      hold_until_ms_ = now_ms_ + wait->ms;
    } else if (auto* shot = std::get_if<ScriptShot>(&item->action)) {
      if (input_waiting()) return;  // a shot waits until every key before it has been read
      TakeShot(shot->name);
    } else if (auto* click = std::get_if<ScriptPointer>(&item->action)) {
      if (input_waiting()) return;  // one event at a time, as a hand moves
      const PointerEvent event = click->EventAt(event_);
      if (++event_ == click->EventCount()) {
        event_ = 0;
        NextRepetition();
      }
      if (pointer == nullptr) continue;  // used up: this screen does not take the pointer
      pointer->Push(event);
      if (polled) continue;
      return;
    } else if (auto* figure = std::get_if<ScriptFigure>(&item->action)) {
      if (input_waiting()) return;
      TakeFigure(*figure);
    } else if (auto* record = std::get_if<ScriptRecord>(&item->action)) {
      if (input_waiting()) return;
      if (record->name.empty()) {
        EndRecording();
      } else {
        StartRecording(record->name);
      }
    } else {
      if (input_waiting()) return;  // keys come one at a time, as a person types
      for (KeyStroke key : std::get<ScriptKeys>(item->action).keys) keys.Push(key);
      NextRepetition();
      return;
    }
    NextRepetition();
  }
  if (!input_waiting() && now_ms_ >= hold_until_ms_) {
    EndRecording();
    throw ProgramEnd{0};
  }
}

void HeadlessHost::Present(const FrameView& frame) {
  frame_ = frame;
  recorder_.Shown(ShownFrame(), now_ms_);
}

void HeadlessHost::StartRecording(const std::string& name) {
  EndRecording();  // a new recording ends the one before
  recording_name_ = name;
  const FrameView on_view = display_height_ != 0 ? ShownFrame() : FrameView{};
  std::optional<RecordingTarget> target;
  if (!out_dir_.empty()) {
    const std::string base = out_dir_ + "/" + name;
    target = RecordingTarget{base + ".gif", base + ".csv", Overwrite::kAllowed};
  }
  if (const auto error = recorder_.Start(on_view, now_ms_, target)) throw SnapshotError{Told(*error)};
}

void HeadlessHost::EndRecording() {
  if (!recorder_.On()) return;
  Recorder::Stopped stopped = recorder_.Stop(now_ms_);
  if (stopped.error) throw SnapshotError{Told(stopped.Line())};
  if (out_dir_.empty()) kept_recordings_.push_back({recording_name_, std::move(stopped.files)});
}

void HeadlessHost::NextRepetition() {
  if (++repetition_ < item_->times) return;
  item_.reset();
}

void HeadlessHost::PollKeys(KeyboardBuffer& /*keys*/) {
  // Looking at the keyboard takes no time, and a typist cannot type between the program
  // reading a key and looking for more in the same instant: keys come when the program
  // waits for one or lets time pass. Keys typed ahead are written as a group.
}

void HeadlessHost::WaitForKey(KeyboardBuffer& keys) {
  for (;;) {
    Advance(keys, nullptr);
    if (keys.CharacterWaiting()) return;
    now_ms_ = std::max(now_ms_, hold_until_ms_);
  }
}

void HeadlessHost::WaitForKeyOrPointer(KeyboardBuffer& keys, PointerQueue& pointer) {
  for (;;) {
    Advance(keys, &pointer);
    if (keys.CharacterWaiting() || !pointer.Empty()) return;
    now_ms_ = std::max(now_ms_, hold_until_ms_);
  }
}

void HeadlessHost::Delay(int ms, KeyboardBuffer& keys) {
  // Clicks come as the program lets time pass, as keys do; a poll alone takes none.
  Advance(keys, polled_pointer_, true);
  now_ms_ += ms;
  Advance(keys, polled_pointer_, true);
}

void HeadlessHost::StartTone(int hz) {
  StopTone();
  tone_ = RecordedTone{hz, now_ms_, 0};
}

void HeadlessHost::StopTone() {
  if (!tone_) return;
  tone_->ms = now_ms_ - tone_->start_ms;
  if (tones_.size() == 2 * kKeptTones) tones_.erase(tones_.begin(), tones_.begin() + kKeptTones);
  tones_.push_back(*tone_);
  tone_.reset();
}

void HeadlessHost::WriteLine(std::string_view text) {
  console_.emplace_back(text);
  if (!console_out_ || console_out_(Cp437ToUtf8(text) + "\n")) return;  // a terminal reads UTF-8
  // The line is lost: a write error like any other, told once the recording is kept.
  EndRecording();
  throw ProgramEnd{1};
}

std::string HeadlessHost::ShotJson() const {
  SnapshotJson json;
  json["mode"] = display_height_ == 480 ? "menu" : display_height_ == 350 ? "animation" : "text";
  json["virtual_ms"] = now_ms_;
  json["state"] = state_json_ ? state_json_() : SnapshotJson::object();
  json["sounds"] = SnapshotJson::array();
  auto tone = [&](const RecordedTone& t) {
    json["sounds"].push_back({{"hz", t.hz}, {"start_ms", t.start_ms}, {"ms", t.ms}});
  };
  const std::size_t first = tones_.size() - std::min(tones_.size(), kKeptTones - (tone_ ? 1 : 0));
  for (std::size_t i = first; i < tones_.size(); ++i) tone(tones_[i]);
  if (tone_) tone({tone_->hz, tone_->start_ms, now_ms_ - tone_->start_ms});
  json["console"] = SnapshotJson::array();
  for (const std::string& line : console_) json["console"].push_back(JsonText(line));
  return SnapshotText(json);
}

void HeadlessHost::TakeShot(const std::string& name) {
  const bool has_picture = frame_.pixels != nullptr && display_height_ != 0;
  if (out_dir_.empty()) {
    HeadlessShot shot;
    shot.name = name;
    if (has_picture) {
      shot.width = frame_.width;
      shot.height = frame_.height;
      shot.pixels.assign(frame_.pixels, frame_.pixels + static_cast<std::ptrdiff_t>(frame_.width) * frame_.height);
      shot.palette = frame_.palette;
      shot.shown_palette = ShownFrame().palette;
    }
    shot.json = ShotJson();
    kept_shots_.push_back(std::move(shot));
    return;
  }
  // Both files are made in memory first, so a shot that cannot be made leaves nothing behind.
  const std::string base = out_dir_ + "/" + name;
  std::vector<std::uint8_t> png;
  std::string json;
  try {
    if (has_picture) {
      png = EncodePng(frame_.width, frame_.height, FrameToRgb(frame_, frame_.height));
      if (png.empty()) throw std::bad_alloc();  // the encoder's one failure
    }
    json = ShotJson() + "\n";
  } catch (const std::bad_alloc&) {
    throw SnapshotError{"not enough memory for the shot " + name};
  }
  std::string why;
  const auto json_bytes =
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(json.data()), json.size());
  const bool written = has_picture
                           ? WriteFilePair(base + ".png", png, base + ".json", json_bytes, Overwrite::kAllowed, &why)
                           : WriteFileWhole(base + ".json", json, Overwrite::kAllowed, &why);
  if (!written) throw SnapshotError{Told("cannot write " + why)};
}

void HeadlessHost::TakeFigure(const ScriptFigure& figure) {
  if (frame_.pixels == nullptr || display_height_ == 0) {
    throw SnapshotError{"no picture on view for the figure " + figure.name};
  }
  HeadlessFigure out{figure.name, frame_.width * figure.scale, IndexedPicture::kHeight * figure.scale, {}};
  try {
    out.rgb = ScaleRgb(FrameToRgb(ShownFrame(), IndexedPicture::kHeight), frame_.width, IndexedPicture::kHeight,
                       figure.scale);
  } catch (const std::bad_alloc&) {
    throw SnapshotError{"not enough memory for the figure " + figure.name};
  }
  if (out_dir_.empty()) {
    kept_figures_.push_back(std::move(out));
    return;
  }
  const std::string path = out_dir_ + "/" + figure.name + ".png";
  std::string why;
  if (!WritePng(path, out.width, out.height, out.rgb, Overwrite::kAllowed, &why)) {
    throw SnapshotError{Told("cannot write " + why)};
  }
}

}  // namespace rotolamento
