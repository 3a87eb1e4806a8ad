// The moving centrode rolling without sliding on the fixed one, together with the disc.
#pragma once

#include "motion/app.h"

namespace rotolamento {

void CentrodeRolling(App& app);

}  // namespace rotolamento
