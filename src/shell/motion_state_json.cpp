#include "shell/motion_state_json.h"

#include <array>

namespace rotolamento {
namespace {

constexpr std::array<const char*, kDisplaySwitchCount> kSwitchNames = {
    "ShowGuide",         "ShowDisc",         "ShowFixedCentrode",   "ShowMovingCentrode", "ShowIcrFromFixed",
    "ShowIcrFromMoving", "ShowTrajectories", "ShowGeneratingPoint", "ShowMovingFrame",    "ShowFixedFrame"};

}  // namespace

SnapshotJson MotionStateJson(const MotionState& m) {
  SnapshotJson json;
  auto number = [&](const char* name, double value) { json[name] = JsonNumber(value); };
  auto boolean = [&](const char* name, bool value) { json[name] = value; };
  number("CentreVelocity", m.CentreVelocity);
  number("ContactVelocity", m.ContactVelocity);
  number("IcrOffset", m.IcrOffset);
  number("CentreSign", m.CentreSign);
  number("ContactSign", m.ContactSign);
  number("IcrSign", m.IcrSign);
  number("SpinSign", m.SpinSign);
  number("StartX", m.StartX);
  number("DiscX", m.DiscX);
  number("StepX", m.StepX);
  number("DiscAngle", m.DiscAngle);
  number("StepAngle", m.StepAngle);
  number("ShownDiscX", m.ShownDiscX);
  number("ShownDiscAngle", m.ShownDiscAngle);
  number("PixelsPerFrame", m.PixelsPerFrame);
  number("FrameDelay", m.FrameDelay);
  number("DegToRad", m.DegToRad);
  number("GuideDash", m.GuideDash);
  number("AspectRatio", m.AspectRatio);
  number("ArrowBack", m.ArrowBack);
  number("ArrowSide", m.ArrowSide);
  number("ArrowBaseX", m.ArrowBaseX);
  number("ArrowBaseY", m.ArrowBaseY);
  number("ArrowRadiusX", m.ArrowRadiusX);
  number("ArrowRadiusY", m.ArrowRadiusY);
  number("ArrowAngleX", m.ArrowAngleX);
  number("ArrowAngleY", m.ArrowAngleY);
  number("TrackDash", m.TrackDash);
  number("ActivePage", m.ActivePage);
  number("VisualPage", m.VisualPage);
  boolean("Started", m.Started);
  number("GuideImage", static_cast<double>(m.GuideImage.size()));
  number("VelocityTipCentre", m.VelocityTipCentre);
  number("VelocityTipContact", m.VelocityTipContact);
  SnapshotJson& options = json["DisplayOptions"] = SnapshotJson::object();
  for (int n = 1; n <= kDisplaySwitchCount; ++n) {
    options[kSwitchNames[static_cast<std::size_t>(n - 1)]] = m.DisplayOptions[n];
  }
  boolean("PointChosen", m.PointChosen);
  number("PointRadius", m.PointRadius);
  number("PointAngle", m.PointAngle);
  if (m.ProbeOn) {  // absent until a probe is placed, so that the states before it stay as they were
    number("ProbeRadius", m.ProbeRadius);
    number("ProbeAngle", m.ProbeAngle);
  }
  number("TrajectoryList", static_cast<double>(m.TrajectoryList.Size()));
  number("HeapMark", static_cast<double>(m.TrajectoryList.HeapMark()));
  number("Command", m.Command);
  number("KeyChar", m.KeyChar);
  boolean("KeyExtended", m.KeyExtended);
  return json;
}

}  // namespace rotolamento
