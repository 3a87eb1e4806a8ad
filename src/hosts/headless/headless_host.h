// A host without a screen: keys and the pointer come from a script, time is virtual (a Delay
// advances the clock, nothing sleeps) and snapshots of the picture on view and of the motion state are
// written on request. The same script always gives the same pixels.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/files/recorder.h"
#include "hosts/files/snapshot_json.h"
#include "hosts/headless/key_script.h"
#include "platform/host.h"
#include "text/text_table.h"

namespace rotolamento {

// A snapshot kept in memory, for runs without an output directory.
struct HeadlessShot {
  std::string name;
  int width = 0;  // 0 when no graphics mode was open
  int height = 0;
  std::vector<std::uint8_t> pixels;         // palette indices, row by row
  Palette palette = kDefaultPalette;        // the program's, as on the page
  Palette shown_palette = kDefaultPalette;  // as the chosen palette shows it
  std::string json;
  std::uint8_t PixelAt(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
};

// A figure kept in memory: RGB pixels as the window shows them, scaled.
struct HeadlessFigure {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

// A recording kept in memory.
struct HeadlessRecording {
  std::string name;
  RecordingFiles files;
};

struct RecordedTone {
  int hz = 0;
  long long start_ms = 0;
  long long ms = 0;
};

class HeadlessHost final : public Host, public TakesRecordingColumns {
 public:
  // Where console lines also go, in UTF-8 with a line end: false when one could not be written,
  // which ends the run with exit code 1 once a recording on is kept.
  using LinePrinter = std::function<bool(std::string_view)>;

  // Snapshots go to `out_dir`, or are kept in memory when it is empty; console lines also
  // go to `console_out` (may be empty).
  HeadlessHost(KeyScript script, std::string out_dir, LinePrinter console_out);
  ~HeadlessHost() override;

  // The palette pictures for people are shown through: figures, recordings and saved
  // pictures. Shots keep the program's own palette, so they stay exact for tests.
  void SetPaletteChoice(PaletteChoice choice) { palette_choice_ = choice; }
  PaletteChoice ShownPaletteChoice() const { return palette_choice_; }
  // The picture on view through the chosen palette.
  FrameView ShownFrame() const;

  // The motion state as a JSON object, for the snapshots.
  void SetStateProvider(std::function<SnapshotJson()> provider) { state_json_ = std::move(provider); }
  // The program's columns of a recording's CSV.
  void SetRecordingColumns(RecordingColumns columns) override { recorder_.SetColumns(std::move(columns)); }
  void UseTexts(const TextTable& texts) override { texts_ = &texts; }
  // Ends a recording still on, as the end of the script does; throws SnapshotError when it cannot
  // be written.
  void EndRecording();

  bool OpenDisplay(int width, int height) override;
  void CloseDisplay() override;
  void Present(const FrameView& frame) override;
  void PollKeys(KeyboardBuffer& keys) override;
  void WaitForKey(KeyboardBuffer& keys) override;
  void Delay(int ms, KeyboardBuffer& keys) override;
  void WaitForKeyOrPointer(KeyboardBuffer& keys, PointerQueue& pointer) override;
  void TakePointerWhilePolling(PointerQueue* pointer) override { polled_pointer_ = pointer; }
  void StartTone(int hz) override;
  void StopTone() override;
  void WriteLine(std::string_view text) override;

  // The most tones a host keeps: the latest, so that a run of any length keeps to its memory.
  static constexpr std::size_t kKeptTones = 10'000;

  long long VirtualMs() const { return now_ms_; }
  // The tones sounded so far, the latest kKeptTones of them (and up to as many more before).
  const std::vector<RecordedTone>& Tones() const { return tones_; }
  const std::vector<std::string>& ConsoleLines() const { return console_; }
  const std::vector<HeadlessShot>& KeptShots() const { return kept_shots_; }
  const std::vector<HeadlessFigure>& KeptFigures() const { return kept_figures_; }
  const std::vector<HeadlessRecording>& KeptRecordings() const { return kept_recordings_; }
  // A display that cannot be opened, for trying the graphics error path.
  void RefuseDisplay() { refuse_display_ = true; }

 private:
  // One wait of the program: takes what the script has for this moment. The pointer goes
  // into `pointer`, or is lost when the program does not take it (null); `polled` when the
  // program reads it only after the wait.
  void Advance(KeyboardBuffer& keys, PointerQueue* pointer, bool polled = false);
  // The item of the script now running, read when the one before is done; null at the end.
  ScriptItem* CurrentItem();
  void NextRepetition();
  void TakeShot(const std::string& name);
  void TakeFigure(const ScriptFigure& figure);
  void StartRecording(const std::string& name);
  std::string ShotJson() const;
  // A message naming a file of the run, its folder shown as messages show outside text.
  std::string Told(std::string message) const;

  KeyScript script_;
  std::optional<ScriptItem> item_;
  long repetition_ = 0;  // of item_
  int event_ = 0;        // of item_'s pointer events, in this repetition
  long long now_ms_ = 0;
  long long hold_until_ms_ = 0;
  std::string out_dir_;
  std::string shown_out_dir_;
  LinePrinter console_out_;
  std::function<SnapshotJson()> state_json_;
  FrameView frame_;
  PaletteChoice palette_choice_ = PaletteChoice::kDefault;
  int display_height_ = 0;
  PointerQueue* polled_pointer_ = nullptr;  // takes the script's pointer in a Delay
  bool refuse_display_ = false;
  std::optional<RecordedTone> tone_;
  std::vector<RecordedTone> tones_;
  std::vector<std::string> console_;
  std::vector<HeadlessShot> kept_shots_;
  std::vector<HeadlessFigure> kept_figures_;
  Recorder recorder_;
  std::string recording_name_;
  std::vector<HeadlessRecording> kept_recordings_;
  const TextTable* texts_ = &TextTable::Italian();  // the program's, for the line a signal ends with
};

// Thrown when a snapshot cannot be written.
struct SnapshotError {
  std::string message;
};

}  // namespace rotolamento
