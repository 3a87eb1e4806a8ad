// The numbers behind the picture, in a box at the top right of the scene, where the disc never
// goes: what kind of motion this is, the velocities, where the instantaneous centre lies and
// how fast the traced point moves, in the language's words and decimal mark.
#pragma once

#include <string>
#include <vector>

#include "motion/app.h"
#include "motion/motion_readout.h"

namespace rotolamento {

inline constexpr int kValuesBoxLeft = 392;
inline constexpr int kValuesBoxRight = 636;
inline constexpr int kValuesBoxTop = 22;

void DrawValuesBox(App& app);

// A line of the box as it is written: its words from the left, its value in its unit (if any)
// right-aligned, in the table's code page.
struct ValuesBoxLine {
  std::string words;
  std::string value;
  int colour = 0;
};
std::vector<ValuesBoxLine> ValuesBoxText(const TextTable& t, const MotionReadout& r);

}  // namespace rotolamento
