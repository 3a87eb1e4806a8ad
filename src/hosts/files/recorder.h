// Recording a run: every picture shown goes into an animated GIF, and a row of values the
// program supplies for it into a CSV table beside it. Hosts call Shown when a picture comes on
// screen, with the time of their own clock (real in a window, virtual headless). A recording into
// files streams: each frame and row goes to the disk as it is made, so its memory stays the same
// however long it runs.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

// A host that records: the program hands it its columns for as long as it runs, and takes
// them back (empty columns) before what they read goes.
class TakesRecordingColumns {
 public:
  virtual void SetRecordingColumns(RecordingColumns columns) = 0;

 protected:
  ~TakesRecordingColumns() = default;
};

// A finished recording kept in memory.
struct RecordingFiles {
  std::vector<std::uint8_t> gif;  // empty when the encoder failed
  std::string csv;
};

// Where a recording goes: both files, given their names together when it stops.
struct RecordingTarget {
  std::string gif_path;
  std::string csv_path;
  Overwrite overwrite = Overwrite::kAllowed;
};

class Recorder {
 public:
  static constexpr const char* kTimeColumn = "t_ms";
  // Every error of Start and Stop begins so, followed by the file and the system's reason.
  static constexpr std::string_view kCannotWrite = "cannot write ";
  // The last column: the number from 0 of the GIF frame that shows the row's picture, as a
  // decoder counts them (pictures merged into one frame share its number).
  static constexpr const char* kGifFrameColumn = "gif_frame";

  Recorder() = default;
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  void SetColumns(RecordingColumns columns) { columns_ = std::move(columns); }

  bool On() const { return clip_ != nullptr; }
  // Starts with the picture on view, shown from `now_ms`: kept in memory without a target, else
  // streamed to `NAME.partial` files beside the target's names. The reason when those cannot be made.
  std::optional<std::string> Start(const FrameView& on_view, long long now_ms,
                                   std::optional<RecordingTarget> target = std::nullopt);
  // A picture handed over at `now_ms`; one already recorded (the same version) is ignored.
  void Shown(const FrameView& frame, long long now_ms);
  // Milliseconds since the start.
  long long ElapsedMs(long long now_ms) const { return On() ? now_ms - start_ms_ : 0; }

  struct Stopped {
    RecordingFiles files;              // a recording kept in memory
    std::optional<std::string> error;  // why the files could not be written ("cannot write ...")
    // After a write that failed while recording: the temporary files kept as far as they went whole.
    std::string kept_gif;
    std::string kept_csv;
    // The error and, when they are kept, where what was recorded before it is: one line.
    std::string Line() const;
  };
  // Ends the recording: a streamed one is finished, flushed to the disk and given both its names,
  // or, failing that, leaves both old files as they were and no temporary file; when a write failed
  // while recording, both temporary files are kept as far as their frames and rows went whole, and
  // the error says so. Never throws.
  Stopped Stop(long long now_ms) noexcept;

 private:
  void Take(const FrameView& frame, long long now_ms);
  void AddRow(const std::vector<std::string>& cells);
  // The rows waiting for their GIF frame's number: the clip holds a picture or two back.
  void Numbered(int pictures, const std::string& frame);

  RecordingColumns columns_;
  std::unique_ptr<GifClip> clip_;
  std::optional<RecordingTarget> target_;
  StagedFile gif_file_;
  StagedFile csv_file_;
  std::string csv_text_;  // kept in memory
  std::deque<std::vector<std::string>> unnumbered_;
  long long start_ms_ = 0;
  std::optional<std::uint64_t> last_version_;
  const std::uint8_t* last_pixels_ = nullptr;
};

// Writes both files whole, replacing an old pair only once both are made; returns the error,
// or nothing when both were written.
std::optional<std::string> WriteRecording(const RecordingFiles& files, const std::string& gif_path,
                                          const std::string& csv_path, Overwrite overwrite);

}  // namespace rotolamento
