// Choosing the point of the disc whose path is traced: a cursor within 62 px of the
// centre, RETURN to confirm, A to cancel, C to erase every path. A click or tap puts the
// cursor where the keys could bring it nearest, and while the pointer is held the cursor
// follows it; a click on the cursor, or a double click, confirms.
#pragma once

#include <optional>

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
// The reachable cursor drawn nearest to a point of the 640x350 picture, or nothing for a
// point outside the square the cross-hairs span.
std::optional<CursorOffset> CursorNearestTo(int x, int y, double aspect_ratio);
// The picture point is on the cursor's cross, as drawn (or a pixel beyond its arms).
bool OnCursor(int x, int y, CursorOffset cursor, double aspect_ratio);

void ChoosePoint(App& app);

}  // namespace rotolamento
