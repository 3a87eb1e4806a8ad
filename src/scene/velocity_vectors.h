// The velocities of the disc's points as arrows, each at right angles to its line to the
// instantaneous centre and as long as the velocity entry draws an arrow of that velocity.
#pragma once

#include "motion/app.h"

namespace rotolamento {

// The probe's mark, its arrow and its speed in the values box.
inline constexpr int kProbeColour = kLightGreen;

// The centre, eight points of the rim turning with the disc, and the traced point if any.
void DrawVelocityVectors(App& app);
// One point of the disc, (dx, dy) true px from its centre with y downwards: its faint line to
// the instantaneous centre and its velocity arrow in `colour`.
void DrawPointVelocity(App& app, double dx, double dy, int colour);
// An arrow from (x, y) of the picture along (vx, vy) in true px with y downwards, flattened on
// screen by `aspect`, in the colour chosen.
void DrawVelocityArrow(Graphics& g, double x, double y, double vx, double vy, double aspect);

// A lesson's arrow in `colour`, as DrawVelocityArrow draws it; one from a point at the guide's
// edge (the contact point's) is lifted above the guide on a black border a pixel wide, so that it
// stands out from the guide's dashes and the disc's outline on either palette.
void DrawLessonArrow(Graphics& g, double x, double y, double vx, double vy, double aspect, int colour);
// Where a lifted arrow is drawn: its head's lowest stroke and its border stay above the guide.
inline constexpr int kLiftedArrowY = 213;

// The probe, if placed: a cross on its point of the disc, its faint line to the instantaneous
// centre and its velocity arrow, whether or not the other vectors are on.
void DrawProbe(App& app);

}  // namespace rotolamento
