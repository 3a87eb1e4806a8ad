// The program's whole keyboard vocabulary: every key that means something becomes one of
// these codes, kept in MotionState::Command.
#pragma once

#include <cstdint>

namespace rotolamento {

// clang-format off
enum CommandCode : std::uint8_t {
  CmdNone = 0,  // a key without a command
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
// clang-format on

}  // namespace rotolamento
