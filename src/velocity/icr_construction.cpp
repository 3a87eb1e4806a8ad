#include "velocity/icr_construction.h"

namespace rotolamento {

ConstructionLine ConstructionLineFor(int centre, int contact, int icr_y) {
  const int centre_tip = centre + kScreenCentreX;
  const int contact_tip = contact + kScreenCentreX;
  if ((centre > 0 && contact < 0) || (centre < 0 && contact > 0)) {
    return {centre_tip, kEntryCentreY, contact_tip, kEntryContactY};
  }
  if (centre > 0 && contact > 0 && centre > contact) return {centre_tip, kEntryCentreY, kScreenCentreX, icr_y};
  if (centre > 0 && contact > 0 && centre < contact) return {contact_tip, kEntryContactY, kScreenCentreX, icr_y};
  if (centre < 0 && contact < 0 && centre < contact) return {centre_tip, kEntryCentreY, kScreenCentreX, icr_y};
  if (centre < 0 && contact < 0 && centre > contact) return {contact_tip, kEntryContactY, kScreenCentreX, icr_y};
  return {kScreenCentreX, kEntryContactY, kScreenCentreX, kEntryContactY};
}

}  // namespace rotolamento
