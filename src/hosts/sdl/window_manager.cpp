#include "hosts/sdl/window_manager.h"

#include <SDL_syswm.h>

namespace rotolamento {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

int IgnoreError(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

// The window named by the _NET_SUPPORTING_WM_CHECK property of `window`, or None.
Window CheckWindow(Display* display, Window window, Atom check) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  Window named = None;
  if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
          Success &&
      type == XA_WINDOW && format == 32 && count == 1 && data != nullptr) {
    named = *reinterpret_cast<Window*>(data);
  }
  if (data != nullptr) XFree(data);
  return named;
}

}  // namespace

bool HasWindowManager(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  // A running window manager names a window of its own on the root window, and that window
  // names itself; one that has gone leaves the first name behind, pointing at nothing.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, info.info.x11.window, &attributes);
  const Window root = attributes.root != None ? attributes.root : DefaultRootWindow(display);
  const Window named = CheckWindow(display, root, check);
  if (named == None) return false;
  XSync(display, False);
  auto* previous = XSetErrorHandler(IgnoreError);
  const bool alive = CheckWindow(display, named, check) == named;
  XSync(display, False);
  XSetErrorHandler(previous);
  return alive;
}

#else

bool HasWindowManager(SDL_Window* /*window*/) { return true; }

#endif

}  // namespace rotolamento
