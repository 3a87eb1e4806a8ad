// The program's whole keyboard vocabulary: every key that means something becomes one of
// these command codes.
#pragma once

#include <cstdint>
#include <optional>

#include "motion/app.h"

namespace rotolamento {

enum CommandCode : std::uint8_t {
  CmdF1 = 1, CmdF2, CmdF3, CmdF4, CmdF5, CmdF6, CmdF7, CmdF8, CmdF9, CmdF10,
  CmdEnter = 11,
  CmdTab = 12,
  CmdShiftTab = 13,
  CmdBackspace = 14,
  CmdUp = 15,
  CmdDown = 16,
  CmdRight = 17,
  CmdLeft = 18,
  CmdDel = 19,
  CmdIns = 20,
  CmdHome = 21,
  CmdEsc = 22,
  CmdEnd = 24,
  CmdChar = 25,
  CmdDigit = 26,
  CmdSpace = 27,
  CmdPgUp = 28,
  CmdPgDn = 29,
  CmdMinus = 30,
  CmdPlus = 31,
};

// The command of a key, or nothing for a key without one.
std::optional<std::uint8_t> CommandForKey(bool extended, std::uint8_t character);

// A letter, as the screens compare them: a to z become A to Z, every other character stays.
std::uint8_t UpCase(std::uint8_t character);
// The key last read was that letter, in either case. A key without a command leaves the
// CmdChar of the letter before it standing, and an extended key's scan code may equal a
// letter's code (Alt+F8 is 111, 'o'): neither is the letter.
bool TypedLetter(const MotionState& m, bool extended, std::uint8_t character, char letter);

// Waits for one key, sets `Command` from it (a key without a command leaves it as it was),
// hands the key back through the two outputs and throws away every key still waiting.
void ReadCommand(App& app, bool& extended, std::uint8_t& character);

}  // namespace rotolamento
