// Recording a run: every picture shown goes into an animated GIF, and a row of values the
// program supplies for it into a CSV table beside it. Hosts call Shown when a picture comes on
// screen, with the time of their own clock (real in a window, virtual headless).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hosts/files/csv_writer.h"
#include "hosts/files/gif_writer.h"
#include "hosts/files/safe_file.h"
#include "platform/host.h"

namespace rotolamento {

// The program's columns of the CSV, after the time column the recorder writes itself.
struct RecordingColumns {
  std::vector<std::string> header;                // each name with its unit
  std::function<std::vector<std::string>()> row;  // the values for the picture now shown
};

// A finished recording in memory.
struct RecordingFiles {
  std::vector<std::uint8_t> gif;  // empty when the encoder failed
  std::string csv;
};

class Recorder {
 public:
  static constexpr const char* kTimeColumn = "t_ms";

  void SetColumns(RecordingColumns columns) { columns_ = std::move(columns); }

  bool On() const { return clip_ != nullptr; }
  // Starts with the picture on view, shown from `now_ms`.
  void Start(const FrameView& on_view, long long now_ms);
  // A picture handed over at `now_ms`; one already recorded (the same version) is ignored.
  void Shown(const FrameView& frame, long long now_ms);
  // Milliseconds since the start.
  long long ElapsedMs(long long now_ms) const { return On() ? now_ms - start_ms_ : 0; }
  // Ends the recording.
  RecordingFiles Stop(long long now_ms);

 private:
  void Take(const FrameView& frame, long long now_ms);

  RecordingColumns columns_;
  std::unique_ptr<GifClip> clip_;
  std::optional<CsvTable> table_;
  long long start_ms_ = 0;
  std::optional<std::uint64_t> last_version_;
  const std::uint8_t* last_pixels_ = nullptr;
};

// Writes both files whole (a failure leaves nothing under either name); returns the error,
// or nothing when both were written.
std::optional<std::string> WriteRecording(const RecordingFiles& files, const std::string& gif_path,
                                          const std::string& csv_path, Overwrite overwrite);

}  // namespace rotolamento
