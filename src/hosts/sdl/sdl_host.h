// The window host: SDL2 window, keyboard, speaker.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/host.h"

namespace rotolamento {

// What the window has shown so far, for measurements: the different pictures, and the times
// the window was drawn (a new picture, or the same one again for the window's sake).
struct ShowCounts {
  std::uint64_t pictures = 0;
  std::uint64_t draws = 0;
};

// The window opens at the first OpenDisplay and stays for the whole run; until then the
// host has the speaker, the clock and the text console only. `counts`, when given, is kept
// up to date for as long as the host lives.
std::unique_ptr<Host> MakeWindowHost(ShowCounts* counts = nullptr);

}  // namespace rotolamento
