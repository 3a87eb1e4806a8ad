// The velocity entry screen: two arrows set with O/P and K/L while the instantaneous
// centre is constructed after every key; RETURN hands the velocities back.
#pragma once

#include "motion/app.h"
#include "motion/scene_geometry.h"
#include "velocity/icr_construction.h"

namespace rotolamento {

// What the construction last drew, so the next key can erase it.
struct VelocityEntry {
  int CentreArrow = 0;
  int ContactArrow = 0;
  int IcrY = 280;
  rotolamento::ConstructionLine ConstructionLine{kScreenCentreX, 280, kScreenCentreX, 280};
};

// Expects the 640x480 mode freshly opened; leaves the construction viewport set.
void EnterVelocities(App& app, double& centre_velocity, double& contact_velocity, double& icr_offset);
// Draws the arrows and the construction for the current tips.
void ConstructIcr(App& app, VelocityEntry& entry);

}  // namespace rotolamento
