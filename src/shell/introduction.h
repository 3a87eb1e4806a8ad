// The introduction page of the title menu.
#pragma once

#include "motion/app.h"

namespace rotolamento {

// Draws the page and waits for one key; KeyChar holds that key's character afterwards.
void ShowIntroduction(App& app);

}  // namespace rotolamento
