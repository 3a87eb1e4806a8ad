// Where a point of the window falls on the picture: mouse and touch positions come in window
// units, the picture is drawn in the drawing area's pixels (more of them on a high-density
// screen), letterboxed, and the program wants the pixels of the mode on view.
#pragma once

#include <SDL.h>

namespace rotolamento {

struct PointerGeometry {
  int window_width = 0;  // in the units of mouse events
  int window_height = 0;
  int area_width = 0;  // the drawing area, in pixels
  int area_height = 0;
  SDL_Rect picture{};     // where the picture lies in the drawing area
  int picture_width = 0;  // the mode on view: 640x480 or 640x350; 0 in text mode
  int picture_height = 0;
};

struct PicturePoint {
  int x = 0;
  int y = 0;
  bool inside = false;  // false in the bars beside the picture (x and y then at the nearest edge)
};

// The picture pixel under a window point.
PicturePoint WindowToPicture(const PointerGeometry& geometry, double window_x, double window_y);

}  // namespace rotolamento
