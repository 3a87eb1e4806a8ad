// The motion state as JSON, every field under its own name, for headless snapshots.
#pragma once

#include "hosts/files/snapshot_json.h"
#include "motion/motion_state.h"

namespace rotolamento {

SnapshotJson MotionStateJson(const MotionState& m);

}  // namespace rotolamento
