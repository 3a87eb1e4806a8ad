// The X server gone or refusing a request. Xlib's own handlers end the program at once; these
// keep the program's files first.
#pragma once

#include <string>

namespace rotolamento {

// From now on: a lost connection runs `on_lost` (which must not throw nor talk to the display),
// then ends the program with a line and exit code 1; an error on a request is noted for the
// host's loop. Harmless without an X display.
void WatchXDisplay(void (*on_lost)() noexcept);
// The line a lost connection ends with (after "rotolamento: "), in the program's language, made
// before it is needed.
void SetDisplayLostLine(std::string line);
// The code of the first X error noted, or 0.
int XErrorNoted();

}  // namespace rotolamento
