// Choosing the point of the disc whose path is traced: a cursor within 62 px of the
// centre, RETURN to confirm, A to cancel, C to erase every path.
#pragma once

#include "motion/app.h"

namespace rotolamento {

struct CursorOffset {
  int dx = 0;  // to the right
  int dy = 0;  // upwards
  friend bool operator==(const CursorOffset&, const CursorOffset&) = default;
};

// The cursor after a key: moved by 2 px where it stays strictly within 62 px, else unmoved.
CursorOffset MoveCursor(CursorOffset cursor, int command);
// Polar angle of the offset in [-pi/2, 3pi/2); `previous` at the centre itself.
double PointAngleOf(CursorOffset cursor, double previous);

void ChoosePoint(App& app);

}  // namespace rotolamento
