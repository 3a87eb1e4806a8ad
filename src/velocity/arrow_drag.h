// Dragging the velocity arrows with the pointer, as pure values: which tip a press takes
// hold of, and the tip the keys could reach nearest to the pointer.
#pragma once

namespace rotolamento {

// The top of the entry's viewport on the 640x480 picture: the shafts lie at picture y
// kEntryViewportTop + kEntryCentreY and kEntryViewportTop + kEntryContactY.
inline constexpr int kEntryViewportTop = 104;

enum class HeldArrow { kNone, kCentre, kContact };

// The arrow whose tip is within 12 px of a picture point, across and down. A tip beyond the
// picture's edge is taken hold of at the edge.
HeldArrow ArrowAt(int x, int y, int tip_centre, int tip_contact);
// The tip nearest to picture x among those the keys reach from `tip` in steps of 2; the one
// to the right when two are as near.
int TipNearest(int x, int tip);

}  // namespace rotolamento
