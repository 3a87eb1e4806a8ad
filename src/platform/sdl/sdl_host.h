// The window host: SDL2 window, keyboard, speaker.
#pragma once

#include <memory>

#include "platform/host.h"

namespace rotolamento {

std::unique_ptr<Host> MakeWindowHost();

}  // namespace rotolamento
