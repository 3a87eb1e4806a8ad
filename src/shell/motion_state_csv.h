// The columns of a recording's CSV: the motion at the moment each picture comes on screen.
#pragma once

#include "hosts/files/recorder.h"
#include "motion/app.h"

namespace rotolamento {

// Rows read `app` whenever a picture is shown; it must outlive the recording.
RecordingColumns MotionRecordingColumns(const App& app);

}  // namespace rotolamento
