// Whether a window manager looks after the window. Full screen is asked of the window
// manager; on a bare X server nobody answers, and the window must cover the screen itself.
#pragma once

#include <SDL.h>

namespace rotolamento {

// False only on an X server where no window manager runs; true wherever it cannot be told.
bool HasWindowManager(SDL_Window* window);

}  // namespace rotolamento
