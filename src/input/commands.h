// The keyboard command reader: every key that means something becomes one of the command
// codes.
#pragma once

#include <cstdint>
#include <optional>

#include "motion/app.h"
#include "motion/command_codes.h"
#include "platform/pointer_queue.h"

namespace rotolamento {

// The command of a key, or nothing for a key without one.
std::optional<std::uint8_t> CommandForKey(bool extended, std::uint8_t character);

// A letter, as the screens compare them: a to z become A to Z, every other character stays.
std::uint8_t UpCase(std::uint8_t character);
// The key last read was that letter, in either case. An extended key's scan code may equal
// a letter's code (Alt+F8 is 111, 'o'): that is not the letter.
bool TypedLetter(const MotionState& m, bool extended, std::uint8_t character, char letter);

// Waits for one key, sets `Command` from it (CmdNone for a key without a command), hands
// the key back through the two outputs and throws away every key still waiting.
void ReadCommand(App& app, bool& extended, std::uint8_t& character);

// ReadCommand for the screens that also take the pointer: waits for a key or a pointer event.
// A key is read exactly as ReadCommand reads it; a pointer event is handed back instead,
// leaving `Command` and `character` as they were and `extended` false.
std::optional<PointerEvent> ReadCommandOrPointer(App& app, bool& extended, std::uint8_t& character);

}  // namespace rotolamento
