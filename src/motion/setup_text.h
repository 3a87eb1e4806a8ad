// A set-up: what the keys of a run can reach, as a short text a person can read and a link
// can carry, e.g. "v=20,0 speed=3,0 point=0,-60 hide=fixed-frame vectors=on".
//
// Fields are `name=value`, separated by blanks or `;`, in any order, each optional and at
// most once; a field left out keeps what a run starts with. Version 1 (`version=1`, the
// default) knows:
//   v=C,K          the centre's and the contact point's velocity, px of arrow, + to the
//                  right: even numbers from -600 to 600, as the entry's keys step them
//   speed=P,D      pixels per frame (1-99) and tenths of a second per frame (0-99)
//   hide=A,B,...   display switches off (the rest on): guide, disc, fixed-centrode,
//                  moving-centrode, icr-fixed, icr-moving, paths, point, moving-frame,
//                  fixed-frame; `hide=` hides none
//   point=DX,DY    the traced point, px from the disc centre (right, up) as the chooser's
//                  cursor reaches it: even numbers less than 62 px from the centre
//   vectors=on|off the velocity vectors
//   values=on|off  the box of the motion's values
//   graphs=on|off  the strip of graphs under the picture
//   palette=default|projector
//   lang=CODE      a language of the program: it, en, es, fr, de
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "motion/motion_state.h"

namespace rotolamento {

inline constexpr int kSetupVersion = 1;
inline constexpr int kMaxSetupVelocity = 600;

struct SetupPoint {
  int dx = 0;
  int dy = 0;  // upwards
  friend bool operator==(const SetupPoint&, const SetupPoint&) = default;
};

struct RunSetup {
  std::optional<int> centre_velocity;
  std::optional<int> contact_velocity;
  std::optional<int> pixels_per_frame;
  std::optional<int> frame_delay;
  std::optional<std::array<bool, kDisplaySwitchCount>> hidden;  // by switch number - 1
  std::optional<SetupPoint> point;
  std::optional<bool> vectors;
  std::optional<bool> values;
  std::optional<bool> graphs;
  std::optional<std::string> palette;
  std::optional<std::string> language;
  friend bool operator==(const RunSetup&, const RunSetup&) = default;
};

// What can be wrong with a set-up; the program words each from its language's table.
enum class SetupFault {
  kTooLong,    // over 1000 characters
  kNotAField,  // `value`: the part that is no field
  kGivenTwice,
  kVersion,          // `value`: not version 1
  kNotTwoNumbers,    // `value`; `form` names the two: "C,K"
  kNotEvenVelocity,  // `value`: the number, odd or past kMaxSetupVelocity
  kOutOfRange,       // `value`: the number, not in `low`..`high`
  kNotASwitch,       // `value`: the name
  kPointTooFar,      // `value`: odd, or 62 px or more from the centre
  kNotOnOff,
  kNotAPalette,
  kNotALanguage,
  kNotAnExample,  // `value`: a name that is no example
};

// What is wrong, naming the field and what it holds.
struct SetupError {
  std::string field;  // "" for the set-up as a whole
  SetupFault fault = SetupFault::kNotAField;
  std::string value;  // as given, quoted and cut to a line where it is text ("\"fast\""); a number as is
  std::string form;
  int low = 0;
  int high = 0;

  static SetupError Of(std::string field, SetupFault fault, std::string value = {}, std::string form = {}) {
    SetupError error;
    error.field = std::move(field);
    error.fault = fault;
    error.value = std::move(value);
    error.form = std::move(form);
    return error;
  }
};

std::variant<RunSetup, SetupError> ParseSetup(std::string_view text);
// The text form, fields in a fixed order, blanks between them; ParseSetup reads it back.
std::string FormatSetup(const RunSetup& setup);
// The switch's name in the form ("fixed-frame" for ShowFixedFrame).
std::string_view SwitchNameInSetup(int number);

}  // namespace rotolamento
