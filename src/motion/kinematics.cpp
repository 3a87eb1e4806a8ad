#include "motion/kinematics.h"

#include <cmath>

#include "motion/arithmetic.h"
#include "motion/command_codes.h"

namespace rotolamento {
namespace {

void SetSignOf(int& sign, double quantity) {
  if (quantity > 0) sign = 1;
  if (quantity < 0) sign = -1;
}

}  // namespace

double TurnDistance(const MotionState& m) {
  const double distance = std::fabs(m.IcrOffset);
  if (distance != 0.0) return distance;
  // The entry rounds the offset to whole pixels; when the true offset is below half a
  // pixel it is 0, and the exact distance from the velocities keeps the step finite.
  const double centre = m.CentreVelocity;
  return std::fabs(60.0 * centre / (centre - m.ContactVelocity));
}

double RotationStep(const MotionState& m) {
  const double centre = m.CentreVelocity;
  const double contact = m.ContactVelocity;
  if (centre == contact) return 0.0;
  if (centre == 0.0) return 5.0 * m.ContactSign;
  return ((std::fabs(m.StepX) * 180.0) / TurnDistance(m)) / kPi * m.SpinSign;
}

void DeriveMotion(MotionState& m) {
  const double centre = m.CentreVelocity;
  const double contact = m.ContactVelocity;
  SetSignOf(m.ContactSign, contact);
  SetSignOf(m.IcrSign, m.IcrOffset);
  SetSignOf(m.CentreSign, centre);
  if (centre != 0 && contact != 0 && centre != contact) {
    // With a rounded offset of 0 the kept IcrSign says nothing: the disc turns the way the
    // contact point overtakes the centre.
    m.SpinSign = m.IcrOffset != 0 ? -(m.IcrSign * m.CentreSign) : (contact > centre ? 1 : -1);
  } else if (contact == 0 && centre != 0) {
    m.SpinSign = -m.CentreSign;
  } else if (centre == 0 && contact != 0) {
    m.SpinSign = m.ContactSign;
  }
  if (centre > 0) {
    m.DiscX = 94;
    m.StepX = m.CentreSign * m.PixelsPerFrame;
  } else if (centre < 0) {
    m.DiscX = 533;
    m.StepX = m.CentreSign * m.PixelsPerFrame;
  } else {
    m.DiscX = 320;
    m.StepX = 0;
  }
  m.StartX = m.DiscX;
  m.StepAngle = RotationStep(m);
}

void ChangePixelStep(MotionState& m) {
  if (m.Command == CmdPlus) {
    if (m.PixelsPerFrame < kMaxPixelsPerFrame) ++m.PixelsPerFrame;
  } else if (m.PixelsPerFrame > 1 && m.Command == CmdMinus) {
    --m.PixelsPerFrame;
  }
  if (m.CentreVelocity != 0) m.StepX = m.CentreSign * m.PixelsPerFrame;
  m.StepAngle = RotationStep(m);
}

void ChangeFrameDelay(MotionState& m) {
  if (m.Command == CmdPgUp) {
    if (m.FrameDelay < kMaxFrameDelay) ++m.FrameDelay;
  } else if (m.FrameDelay > 0 && m.Command == CmdPgDn) {
    --m.FrameDelay;
  }
}

void StepOn(MotionState& m) {
  m.ShownDiscX = m.DiscX;
  m.ShownDiscAngle = m.DiscAngle;
  StepPictureOn(m);
}

void StepPictureOn(MotionState& m) {
  m.PictureDiscX = m.DiscX;
  m.PictureDiscAngle = m.DiscAngle;
  m.DiscAngle += m.StepAngle;
  m.DiscX += m.StepX;
}

void RestartMotion(MotionState& m) {
  m.DiscX = m.StartX;
  m.DiscAngle = 0;
}

}  // namespace rotolamento
