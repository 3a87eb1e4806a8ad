#include "hosts/sdl/display_watch.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <utility>

#include "hosts/files/standard_streams.h"

namespace rotolamento {
namespace {

void (*lost_handler)() noexcept = nullptr;
int first_error = 0;
std::string& LostLine() {
  static std::string line = "the connection to the display was lost";
  return line;
}

// Xlib ends the program when this returns, so it ends it itself, once the files are kept.
int OnConnectionLost(Display* /*display*/) {
  if (lost_handler != nullptr) lost_handler();
  PrintError(LostLine());
  std::_Exit(CheckedExitCode(1));
}

int OnError(Display* /*display*/, XErrorEvent* event) {
  if (first_error == 0) first_error = event->error_code;
  return 0;
}

}  // namespace

void WatchXDisplay(void (*on_lost)() noexcept) {
  lost_handler = on_lost;
  XSetIOErrorHandler(&OnConnectionLost);
  XSetErrorHandler(&OnError);
}

void SetDisplayLostLine(std::string line) { LostLine() = std::move(line); }

int XErrorNoted() { return first_error; }

}  // namespace rotolamento
