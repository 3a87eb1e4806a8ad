// The graphic construction of the instantaneous centre on the velocity entry screen, as
// pure values: where the centre lies and which construction line is drawn.
#pragma once

#include <array>

#include "motion/scene_geometry.h"

namespace rotolamento {

// End points x1, y1, x2, y2 of the construction line.
using ConstructionLine = std::array<int, 4>;
ConstructionLine ConstructionLineFor(int centre_arrow, int contact_arrow, int icr_y);

// The instantaneous centre lies outside the part of the screen the viewport shows.
inline bool IcrOffScreen(int icr_y) { return icr_y > 270 || icr_y < 82; }

}  // namespace rotolamento
