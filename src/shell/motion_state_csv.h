// The columns of a recording's CSV: the motion at the moment each picture comes on screen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/files/recorder.h"
#include "motion/app.h"

namespace rotolamento {

// The names of the motion's columns, each with its unit, after the recorder's time column.
std::vector<std::string> MotionColumnHeader();
// The motion's cells while a picture of `view` is on screen.
std::vector<std::string> MotionRow(std::string_view view, const MotionState& m);

// Rows read `app` whenever a picture is shown; it must outlive the recording.
RecordingColumns MotionRecordingColumns(const App& app);

// The run so far as a recording's CSV: a row for each frame kept, from the first to the one on
// view, as a recording writes it when that frame first comes on screen. Its time column counts
// the run's own time, each frame lasting what its speed settings give (not the time stood still
// in a pause). Its last column numbers the frames as a GIF recording of the run alone would. `m`
// is used to make the rows and put back as it was.
std::string RunCsv(MotionState& m);

// The GIF frame of each picture shown in turn, as a recording numbers them: a picture shown for
// less than the shortest GIF frame is merged into the next, a last one into the one before.
class GifFrameCounter {
 public:
  // The picture shown at `shown_ms` for `lasts_ms`, `last` when none follows it.
  int Next(long long shown_ms, long long lasts_ms, bool last);

 private:
  int frame_ = -1;
  long long frame_start_ms_ = 0;
};
// The same for pictures shown at `shown_ms` (in order, ending with the time the last one left the
// screen): one number fewer than the times.
std::vector<int> GifFrameNumbers(const std::vector<long long>& shown_ms);

// The same in pieces, for a page that hands each on before making the next: the header, then
// rows from the first frame to the one on view when the writer was made. Each call leaves `m`
// as it was, so the program may look at it in between; it must not record or drop frames
// meanwhile.
class RunCsvWriter {
 public:
  // The size of the pieces the page makes: about 7,000 rows, a few milliseconds of work.
  static constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

  explicit RunCsvWriter(MotionState& m);
  // Appends whole rows to `out` until it holds at least `bytes` or the rows end; false when none
  // were left to add.
  bool Next(std::string& out, std::size_t bytes);

 private:
  MotionState& m_;
  bool header_written_ = false;
  std::size_t next_ = 0;  // the next frame's row
  std::size_t end_ = 0;   // one past the frame on view
  long long run_ms_ = 0;  // the run's time at the next frame
  GifFrameCounter gif_frames_;
};

}  // namespace rotolamento
