// The window host: SDL2 window, keyboard, speaker. F12 saves the picture, Shift+F12 starts
// and stops a recording; both go to the current directory and are announced in the title. A
// recording on is kept however the run ends: the program's end, the window closed, a signal to end
// (SIGTERM, SIGINT, SIGHUP, SIGQUIT), the display lost or refusing the window, no memory left.
// Shift+F11 switches the palette the pictures are shown, saved and recorded in. Shift+F9
// writes the set-up on view to standard output and the title.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "hosts/files/recorder.h"
#include "platform/host.h"
#include "platform/palette.h"

namespace rotolamento {

// What the window has shown so far, for measurements: the different pictures, and the times
// the window was drawn (a new picture, or the same one again for the window's sake).
struct ShowCounts {
  std::uint64_t pictures = 0;
  std::uint64_t draws = 0;
};

// The window opens at the first OpenDisplay and stays for the whole run; until then the
// host has the speaker, the clock and the text console only.
// It takes the program's columns of a recording's CSV (Shift+F12).
class WindowHost : public Host, public TakesRecordingColumns {
 public:
  // The set-up on view in its text form, without the palette, which the host adds; held only
  // while the run whose state it reads lives (an empty function lets it go).
  virtual void SetSetupProvider(std::function<std::string()> provider) = 0;
  // Ends a recording still on, as the end of the run does; false when a recording of the run could
  // not be written whole (a full disk, a size limit), so that the run does not end as a success.
  virtual bool FinishRecordings() = 0;
};

// `counts`, when given, is kept up to date for as long as the host lives; the pictures are
// shown through `palette` until Shift+F11.
std::unique_ptr<WindowHost> MakeWindowHost(ShowCounts* counts = nullptr,
                                           PaletteChoice palette = PaletteChoice::kDefault);

}  // namespace rotolamento
