// The window host: SDL2 window, keyboard, speaker.
#pragma once

#include <memory>

#include "platform/host.h"

namespace rotolamento {

// The window opens at the first OpenDisplay and stays for the whole run; until then the
// host has the speaker, the clock and the text console only.
std::unique_ptr<Host> MakeWindowHost();

}  // namespace rotolamento
