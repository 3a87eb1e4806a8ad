// The motion in words, for a screen reader: the kind of motion, the way the centre moves and
// where the instantaneous centre lies, with the values box's numbers when the box is on.
#pragma once

#include <optional>
#include <string>

#include "motion/motion_readout.h"
#include "text/text_table.h"

namespace rotolamento {

// The name of a kind of motion, as the values box and the words read aloud give it.
TextId KindWords(MotionKind kind);

// One line in UTF-8, "; " between its parts.
std::string MotionInWords(const TextTable& text, const MotionReadout& r, bool with_values);

// What to say as the motion goes on: a line whenever the kind of motion, its way or the
// instantaneous centre's place changes, and when the values box is switched on; nothing
// otherwise, however often it is asked (every frame, every key).
class MotionAnnouncer {
 public:
  std::optional<std::string> Next(const TextTable& text, const MotionReadout& r, bool values_on);
  // Forgets what was said: the next call says it all again (after a screen that said other things).
  void Forget() {
    said_.reset();
    values_said_ = false;
  }

 private:
  struct Said {
    MotionKind kind;
    int direction;
    IcrPlace place;
    const TextTable* text;
    friend bool operator==(const Said&, const Said&) = default;
  };
  std::optional<Said> said_;
  bool values_said_ = false;
};

}  // namespace rotolamento
