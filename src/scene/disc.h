// The disc in its two styles: a grey rim with six turning yellow arcs, and a solid grey
// disc with six yellow sectors.
#pragma once

#include "motion/app.h"

namespace rotolamento {

void DrawDisc(Graphics& g, int x, int y, int radius, int angle);
void DrawDiscFilled(Graphics& g, int x, int y, int radius, int angle);
// One yellow 29-degree sector from `angle` (0..660), split where it would cross 0 degrees.
void DrawSlice(Graphics& g, int x, int y, int angle, int radius);

}  // namespace rotolamento
