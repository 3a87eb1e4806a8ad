#include "velocity/arrow_drag.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "velocity/icr_construction.h"

namespace rotolamento {
namespace {

constexpr int kGrabReach = 12;

bool NearTip(int x, int y, int tip, int shaft_y) {
  return std::abs(x - std::clamp(tip, 0, 639)) <= kGrabReach &&
         std::abs(y - (kEntryViewportTop + shaft_y)) <= kGrabReach;
}

}  // namespace

HeldArrow ArrowAt(int x, int y, int tip_centre, int tip_contact) {
  // The shafts are 60 px apart: no point is near both tips.
  if (NearTip(x, y, tip_centre, kEntryCentreY)) return HeldArrow::kCentre;
  if (NearTip(x, y, tip_contact, kEntryContactY)) return HeldArrow::kContact;
  return HeldArrow::kNone;
}

int TipNearest(int x, int tip) {
  // Halfway between two tips, the right one: the same tip however the pointer came there.
  return tip + 2 * static_cast<int>(std::floor((x - tip + 1) / 2.0));
}

}  // namespace rotolamento
