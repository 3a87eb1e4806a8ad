// The freeze frame: a title and a legend over the picture on view, then one key.
#pragma once

#include "motion/app.h"

namespace rotolamento {

void FreezeFrame(App& app);

}  // namespace rotolamento
