#include "velocity/icr_construction.h"

#include "motion/arithmetic.h"

namespace rotolamento {

int IcrHeight(int centre_arrow, int contact_arrow) {
  if (centre_arrow == contact_arrow) return kEntryCentreY;
  const double offset = 60.0 * contact_arrow / static_cast<double>(centre_arrow - contact_arrow);
  return Round(offset + kEntryContactY);
}

ConstructionLine ConstructionLineFor(int centre, int contact, int icr_y) {
  const int centre_tip = centre + 320;
  const int contact_tip = contact + 320;
  if ((centre > 0 && contact < 0) || (centre < 0 && contact > 0)) {
    return {centre_tip, kEntryCentreY, contact_tip, kEntryContactY};
  }
  if (centre > 0 && contact > 0 && centre > contact) return {centre_tip, kEntryCentreY, 320, icr_y};
  if (centre > 0 && contact > 0 && centre < contact) return {contact_tip, kEntryContactY, 320, icr_y};
  if (centre < 0 && contact < 0 && centre < contact) return {centre_tip, kEntryCentreY, 320, icr_y};
  if (centre < 0 && contact < 0 && centre > contact) return {contact_tip, kEntryContactY, 320, icr_y};
  return {320, kEntryContactY, 320, kEntryContactY};
}

}  // namespace rotolamento
