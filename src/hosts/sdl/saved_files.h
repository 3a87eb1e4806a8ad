// The files the window writes beside the program: each under the first free numbered name, so
// that nothing already there is overwritten.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/host.h"
#include "text/message.h"

namespace rotolamento {

// The first name rotolamento-NNN.<each extension> free for all of them; empty when none is.
std::string FreeBaseName(std::initializer_list<const char*> extensions);

// The picture as a 4:3 PNG in the current directory, under the first free name; what became of
// it, for the window's title.
Message SaveScreenshot(const FrameView& frame);

}  // namespace rotolamento
