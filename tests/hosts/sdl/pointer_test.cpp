// Window points onto the picture: both modes, letterboxed windows, high-density screens.
#include <gtest/gtest.h>

#include "hosts/sdl/sdl_pointer.h"
#include "hosts/sdl/sdl_window.h"

namespace rotolamento {
namespace {

TEST(WindowToPicture, MapsThroughTheScalingAndTheLetterbox) {
  const PointerGeometry plain{640, 480, 640, 480, {0, 0, 640, 480}, 640, 480};
  PointerGeometry animation = plain;  // 640x350 is shown 4:3, rows stretched
  animation.picture_height = 350;
  // 1000x624: bars of 84 px left and right of a 832x624 picture.
  const PointerGeometry wide{1000, 624, 1000, 624, PictureRect(1000, 624), 640, 350};
  // 800x1000: bars of 200 px above and below a 800x600 picture.
  const PointerGeometry tall{800, 1000, 800, 1000, PictureRect(800, 1000), 640, 480};
  // Mouse positions in window units, drawn at twice as many pixels.
  const PointerGeometry dense{800, 600, 1600, 1200, PictureRect(1600, 1200), 640, 350};
  PointerGeometry text = plain;
  text.picture_width = text.picture_height = 0;
  struct Case {
    const char* what;
    const PointerGeometry& g;
    double x, y;
    PicturePoint at;
  };
  const Case cases[] = {
      {"top left", plain, 0, 0, {0, 0, true}},
      {"bottom right", plain, 639.9, 479.9, {639, 479, true}},
      {"just beyond", plain, 640, 480, {639, 479, false}},
      {"above and left", plain, -3, -1, {0, 0, false}},
      {"350 rows: middle", animation, 320, 240, {320, 175, true}},
      {"350 rows: last", animation, 100, 479, {100, 349, true}},
      {"350 rows: a row is 1.37 window px", animation, 100, 1.37, {100, 0, true}},
      {"350 rows: next row", animation, 100, 1.38, {100, 1, true}},
      {"wide: left bar", wide, 83, 312, {0, 175, false}},
      {"wide: picture's first column", wide, 84, 0, {0, 0, true}},
      {"wide: middle", wide, 500, 312, {320, 175, true}},
      {"wide: last column", wide, 915, 623, {639, 349, true}},
      {"wide: right bar", wide, 916, 10, {639, 5, false}},
      {"tall: upper bar", tall, 400, 199, {320, 0, false}},
      {"tall: first row", tall, 400, 200, {320, 0, true}},
      {"tall: last row", tall, 799, 799, {639, 479, true}},
      {"tall: lower bar", tall, 0, 800, {0, 479, false}},
      {"dense: middle", dense, 400, 300, {320, 175, true}},
      {"dense: corner", dense, 799.9, 599.9, {639, 349, true}},
      {"text mode", text, 320, 240, {0, 0, false}},
  };
  for (const Case& c : cases) {
    const PicturePoint got = WindowToPicture(c.g, c.x, c.y);
    EXPECT_EQ(got.x, c.at.x) << c.what;
    EXPECT_EQ(got.y, c.at.y) << c.what;
    EXPECT_EQ(got.inside, c.at.inside) << c.what;
  }
}

}  // namespace
}  // namespace rotolamento
