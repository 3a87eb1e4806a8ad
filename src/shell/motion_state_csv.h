// The columns of a recording's CSV: the motion at the moment each picture comes on screen.
#pragma once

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
// in a pause). `m` is used to make the rows and put back as it was.
std::string RunCsv(MotionState& m);

}  // namespace rotolamento
