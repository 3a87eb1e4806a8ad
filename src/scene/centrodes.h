// The instantaneous centre of rotation and its two loci: the fixed centrode (a line) and
// the moving centrode (an arc about the start position). All draw in light magenta.
#pragma once

#include "motion/app.h"

namespace rotolamento {

void DrawIcrMarker(App& app, double x, double y);
void DrawFixedCentrode(App& app);
void DrawMovingCentrode(App& app, double angle);

}  // namespace rotolamento
