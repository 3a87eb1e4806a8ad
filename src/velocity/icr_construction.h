// The graphic construction of the instantaneous centre on the velocity entry screen, as
// pure values: where the centre lies and which construction line is drawn.
#pragma once

#include <array>

namespace rotolamento {

// Viewport y of the disc centre and of the contact point.
inline constexpr int kEntryCentreY = 176;
inline constexpr int kEntryContactY = 236;

// Viewport y of the instantaneous centre for two arrow lengths (px, + to the right).
int IcrHeight(int centre_arrow, int contact_arrow);

// End points x1, y1, x2, y2 of the construction line.
using ConstructionLine = std::array<int, 4>;
ConstructionLine ConstructionLineFor(int centre_arrow, int contact_arrow, int icr_y);

// The instantaneous centre lies outside the part of the screen the viewport shows.
inline bool IcrOffScreen(int icr_y) { return icr_y > 270 || icr_y < 82; }

}  // namespace rotolamento
