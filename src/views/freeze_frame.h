// The freeze frame: a title and a legend over the picture on view, then one key.
#pragma once

#include <cstddef>

#include "legends/legend.h"
#include "motion/app.h"

namespace rotolamento {

// The bars of a held picture, on the active page: the empty status frame, the view's title from
// x 230 of the top bar and its legend.
void DrawHeldPictureBars(App& app, TextId title, const Legend& legend);

// Frame `at` of the run's history drawn again on the hidden page under the bars of a held
// picture, then `extra` on it (if given), and shown; the state is then one step on, as the
// animation leaves it after showing a frame.
void ShowHistoryFrame(App& app, std::size_t at, TextId title, const Legend& legend,
                      void (*extra)(App&, std::size_t at) = nullptr);

// A click on the disc places the probe, elsewhere removes it: the frame is drawn again.
void FreezeFrame(App& app);

}  // namespace rotolamento
