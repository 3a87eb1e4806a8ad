// The menu of the ten display switches.
#pragma once

#include "motion/app.h"

namespace rotolamento {

// The highlighted line after a key: Up and Down move it, wrapping between 1 and 10.
int MoveHighlight(int line, int command);
void OptionsMenu(App& app);

}  // namespace rotolamento
