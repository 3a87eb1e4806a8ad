#include "velocity/velocity_entry.h"

#include <string>

#include "input/commands.h"
#include "legends/screen_legends.h"
#include "motion/scene_geometry.h"
#include "velocity/arrow_drag.h"

namespace rotolamento {
namespace {

const std::string kRightArrow(1, '\x1A');
const std::string kLeftArrow(1, '\x1B');

void DrawArrowHead(Graphics& g, int length, int tip, int y) {
  if (length > 0) g.OutTextXY(tip - 6, y, kRightArrow);
  if (length < 0) g.OutTextXY(tip, y, kLeftArrow);
}

// Erases one arrow, with the construction line that ends at its tip.
void EraseArrow(Graphics& g, const VelocityEntry& entry, int tip, int last_length, int shaft_y, int head_y) {
  g.SetColor(kBlack);
  const auto& line = entry.ConstructionLine;
  g.Line(line[0], line[1], line[2], line[3]);
  g.Line(kScreenCentreX, shaft_y, tip, shaft_y);
  if (last_length > 0) {
    g.OutTextXY(tip - 6, head_y, kRightArrow);
  } else {
    g.OutTextXY(tip, head_y, kLeftArrow);
  }
}

void DrawEntryFrame(Graphics& g, const TextTable& text) {
  g.ClearDevice();
  g.Circle(kScreenCentreX, 280, kDiscRadius);
  g.SetColor(kBlue);
  g.SetFillStyle(1, kCyan);
  g.Bar(0, 0, 639, 55);
  g.SetTextStyle(2, 0, 6);
  g.OutTextXY(10, 10, text(TextId::kEntryTitle1));
  g.OutTextXY(10, 30, text(TextId::kEntryTitle2));
  g.SetColor(kWhite);
  g.SetTextStyle(0, 0, 0);
  g.OutTextXY(50, 70, text(TextId::kEntryKeysCentre));
  g.OutTextXY(50, 90, text(TextId::kEntryKeysContact));
  g.OutTextXY(100, 465, text(TextId::kEntryConfirm));
  g.SetColor(kLightGrey);
  g.Rectangle(0, 65, 639, 103);
  g.Rectangle(0, 460, 639, 479);
  g.SetViewPort(0, kEntryViewportTop, 639, 459, true);
}

// One tip moved as a key moves it: the old arrow erased and the disc outline mended; the
// construction follows.
void MoveTip(App& app, const VelocityEntry& entry, HeldArrow arrow, int tip) {
  Graphics& g = app.gfx;
  MotionState& m = app.m;
  if (arrow == HeldArrow::kCentre) {
    EraseArrow(g, entry, m.VelocityTipCentre, entry.CentreArrow, kEntryCentreY, 173);
    m.VelocityTipCentre = tip;
  } else {
    EraseArrow(g, entry, m.VelocityTipContact, entry.ContactArrow, kEntryContactY, 233);
    m.VelocityTipContact = tip;
  }
  g.SetColor(kWhite);
  g.Circle(kScreenCentreX, kEntryCentreY, kDiscRadius);
}

// A press takes hold of the arrow whose tip it is on; while held, the tip follows the pointer
// along the shaft to the nearest length the keys could give.
void FollowPointer(App& app, VelocityEntry& entry, HeldArrow& held, const PointerEvent& event) {
  const MotionState& m = app.m;
  if (event.action == PointerAction::kPress) {
    held = ArrowAt(event.x, event.y, m.VelocityTipCentre, m.VelocityTipContact);
    return;
  }
  const HeldArrow arrow = held;
  if (event.action == PointerAction::kRelease) held = HeldArrow::kNone;
  if (arrow == HeldArrow::kNone) return;
  const int tip = arrow == HeldArrow::kCentre ? m.VelocityTipCentre : m.VelocityTipContact;
  const int next = TipNearest(event.x, tip);
  if (next == tip) return;
  MoveTip(app, entry, arrow, next);
  ConstructIcr(app, entry);
}

}  // namespace

void ConstructIcr(App& app, VelocityEntry& entry) {
  Graphics& g = app.gfx;
  const TextTable& text = app.text;
  const MotionState& m = app.m;
  entry.CentreArrow = m.VelocityTipCentre - kScreenCentreX;
  entry.ContactArrow = m.VelocityTipContact - kScreenCentreX;
  g.SetFillStyle(1, kBlack);

  g.SetColor(kYellow);
  g.Line(kScreenCentreX, kEntryCentreY, m.VelocityTipCentre, kEntryCentreY);
  DrawArrowHead(g, entry.CentreArrow, m.VelocityTipCentre, 173);
  g.SetColor(kLightGreen);
  g.Line(kScreenCentreX, kEntryContactY, m.VelocityTipContact, kEntryContactY);
  DrawArrowHead(g, entry.ContactArrow, m.VelocityTipContact, 233);

  g.SetColor(kBlack);
  g.Line(kScreenCentreX, kEntryCentreY, kScreenCentreX, entry.IcrY);
  g.Circle(kScreenCentreX, entry.IcrY, 2);

  entry.IcrY = IcrHeight(entry.CentreArrow, entry.ContactArrow);
  g.SetColor(kLightRed);
  if (IcrOffScreen(entry.IcrY)) {
    g.OutTextXY(480, 20, text(TextId::kEntryIcrOffScreen));
  } else {
    g.Bar(480, 20, 640, 30);
  }
  entry.ConstructionLine = ConstructionLineFor(entry.CentreArrow, entry.ContactArrow, entry.IcrY);
  if (entry.CentreArrow == entry.ContactArrow) {
    g.OutTextXY(480, 300, text(TextId::kEntryIcrUndetermined));
    return;
  }
  g.Bar(480, 300, 640, 310);
  g.SetColor(kLightRed);
  const auto& line = entry.ConstructionLine;
  g.Line(line[0], line[1], line[2], line[3]);
  g.Line(kScreenCentreX, kEntryCentreY, kScreenCentreX, entry.IcrY);
  g.SetColor(kLightCyan);
  g.Circle(kScreenCentreX, entry.IcrY, 2);
}

void EnterVelocities(App& app, double& centre_velocity, double& contact_velocity, double& icr_offset) {
  MotionState& m = app.m;
  Graphics& g = app.gfx;
  VelocityEntry entry;
  m.Started = false;
  DrawEntryFrame(g, app.text);
  ConstructIcr(app, entry);
  bool extended = false;
  std::uint8_t key = 0;
  HeldArrow held = HeldArrow::kNone;
  app.con.OfferKeys(OfferedKeysOf(app.text, legends::kVelocityEntry));
  app.con.Pointer().Clear();
  for (;;) {
    if (const auto pointer = ReadCommandOrPointer(app, extended, key)) {
      FollowPointer(app, entry, held, *pointer);
      continue;
    }
    const bool centre = TypedLetter(m, extended, key, 'o') || TypedLetter(m, extended, key, 'p');
    const bool contact = TypedLetter(m, extended, key, 'k') || TypedLetter(m, extended, key, 'l');
    if (centre || contact) {
      const int step = TypedLetter(m, extended, key, 'o') || TypedLetter(m, extended, key, 'k') ? -2 : 2;
      if (centre) {
        MoveTip(app, entry, HeldArrow::kCentre, m.VelocityTipCentre + step);
      } else {
        MoveTip(app, entry, HeldArrow::kContact, m.VelocityTipContact + step);
      }
    }
    ConstructIcr(app, entry);
    if (m.Command == CmdEnter) break;
  }
  centre_velocity = entry.CentreArrow;
  contact_velocity = entry.ContactArrow;
  icr_offset = static_cast<double>(entry.IcrY) - kEntryCentreY;
}

}  // namespace rotolamento
