// The values box keeps the lines it drew and writes again only the numbers that changed: frame
// after frame it must give exactly the box it would draw afresh.
#include "scene/values_box.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "motion/kinematics.h"
#include "motion/motion_readout.h"
#include "scene/animation_page.h"

namespace rotolamento {
namespace {

class ValuesBox : public testing::AnimationPage {
 protected:
  std::vector<std::uint8_t> BoxAfterDrawing(const TextTable& texts) {
    App drawing{m, gfx, con, texts};
    gfx.ClearDevice();
    DrawValuesBox(drawing);
    std::vector<std::uint8_t> box;
    for (int y = kValuesBoxTop; y <= kValuesBoxTop + 120; ++y) {
      for (int x = kValuesBoxLeft; x <= kValuesBoxRight; ++x) box.push_back(static_cast<std::uint8_t>(Pixel(x, y)));
    }
    return box;
  }
};

TEST_F(ValuesBox, DrawnAfterAnotherBoxIsTheBoxDrawnAfresh) {
  const TextTable& italian = TextTable::Builtin(Language::kItalian);
  const TextTable& english = TextTable::Builtin(Language::kEnglish);
  struct Step {
    const char* what;
    double centre, contact;
    int pixels_per_frame;
    double disc_angle;
    bool point, probe;
  };
  const Step steps[] = {
      {"rolling, a point traced", 20, 0, 3, 0, true, false},
      {"the point turned on: its numbers change", 20, 0, 3, 37, true, false},
      {"faster: wider numbers", 20, 0, 99, 37, true, false},
      {"slower again: narrower ones", 20, 0, 1, 80, true, false},
      {"a probe: a line more", 20, 0, 1, 81, true, true},
      {"rolling and sliding backwards, no point", -20, 8, 3, 81, false, true},
      {"a translation: words in place of numbers", 10, 10, 3, 81, false, false},
      {"at rest", 0, 0, 3, 0, false, false},
      {"rolling again", 20, 0, 3, 0, true, true},
  };
  m.PointRadius = 45;
  m.PointAngle = 0.7;
  m.ProbeRadius = 30;
  m.ProbeAngle = -2.1;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    m.CentreVelocity = s.centre;
    m.ContactVelocity = s.contact;
    m.IcrOffset = s.centre != s.contact ? kDiscRadius * s.centre / (s.centre - s.contact) : 0;
    m.PixelsPerFrame = s.pixels_per_frame;
    DeriveMotion(m);
    m.DiscAngle = s.disc_angle;
    m.PointChosen = s.point;
    m.ProbeOn = s.probe;
    const auto after_the_step_before = BoxAfterDrawing(italian);
    const auto in_english = BoxAfterDrawing(english);  // no line the same: the next box is drawn afresh
    const auto afresh = BoxAfterDrawing(italian);
    EXPECT_EQ(after_the_step_before, afresh);
    EXPECT_NE(in_english, afresh);
  }
}

}  // namespace
}  // namespace rotolamento
