// The window host: SDL2 window, keyboard, speaker.
#pragma once

#include <memory>

#include "platform/host.h"
#include "platform/palette.h"

namespace rotolamento {

// The window opens at the first OpenDisplay and stays for the whole run; until then the
// host has the speaker, the clock and the text console only. The pictures are shown, and
// saved, through `palette`; Shift+F11 switches between the two.
std::unique_ptr<Host> MakeWindowHost(PaletteChoice palette = PaletteChoice::kDefault);

}  // namespace rotolamento
