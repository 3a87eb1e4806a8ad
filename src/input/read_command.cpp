#include "input/commands.h"

namespace rotolamento {

std::optional<std::uint8_t> CommandForKey(bool extended, std::uint8_t c) {
  if (extended) {
    if (c >= 59 && c <= 68) return static_cast<std::uint8_t>(CmdF1 + (c - 59));
    switch (c) {
      case 15: return CmdShiftTab;
      case 71: return CmdHome;
      case 72: return CmdUp;
      case 73: return CmdPgUp;
      case 75: return CmdLeft;
      case 77: return CmdRight;
      case 79: return CmdEnd;
      case 80: return CmdDown;
      case 81: return CmdPgDn;
      case 82: return CmdIns;
      case 83: return CmdDel;
      default: return std::nullopt;
    }
  }
  switch (c) {
    case 8: return CmdBackspace;
    case 9: return CmdTab;
    case 13: return CmdEnter;
    case 27: return CmdEsc;
    case 32: return CmdSpace;
    case 43: return CmdPlus;
    case 45: return CmdMinus;
    case 46: return CmdDigit;
    default: break;
  }
  if (c >= '0' && c <= '9') return CmdDigit;
  if (c >= 33 && c <= 254) return CmdChar;
  return std::nullopt;
}

std::uint8_t UpCase(std::uint8_t c) { return c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 'a' + 'A') : c; }

bool TypedLetter(const MotionState& m, bool extended, std::uint8_t character, char letter) {
  return m.Command == CmdChar && !extended && UpCase(character) == UpCase(static_cast<std::uint8_t>(letter));
}

void ReadCommand(App& app, bool& extended, std::uint8_t& character) {
  extended = false;
  character = app.con.ReadKey();
  if (character == 0) {
    extended = true;
    character = app.con.ReadKey();
  }
  // A key without a command is none: left standing, the previous command would act again.
  app.m.Command = CommandForKey(extended, character).value_or(CmdNone);
  // Keys that piled up meanwhile are dropped, so a held key acts once per call.
  while (app.con.KeyPressed()) app.con.ReadKey();
}

std::optional<PointerEvent> ReadCommandOrPointer(App& app, bool& extended, std::uint8_t& character) {
  extended = false;  // as ReadCommand holds it while waiting
  app.con.WaitKeyOrPointer();
  if (!app.con.Keys().CharacterWaiting()) return app.con.Pointer().Pop();
  ReadCommand(app, extended, character);
  return std::nullopt;
}

}  // namespace rotolamento
