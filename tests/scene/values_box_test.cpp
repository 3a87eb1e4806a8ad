// The values box keeps the lines it drew and writes again only the numbers that changed: frame
// after frame it must give exactly the box it would draw afresh.
#include "scene/values_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "motion/kinematics.h"
#include "motion/motion_readout.h"
#include "platform/null_host.h"
#include "platform/text_renderer.h"
#include "scene/animation_page.h"
#include "scene/motion_words.h"
#include "shell/motion_state_csv.h"
#include "shell/run_setup.h"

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

// Entries set as the velocity entry sets them, 3 px a frame every 10 ms (the centre at 300 px/s),
// the traced point at the bottom of the rim and the probe at its top; every line of the box worked
// by hand from the drawn centre of rotation d px below the disc centre: omega = -300 px/s / d,
// slip = 300 px/s (d - 60) / d, |v| = |omega| IP with IP = |d - 60| at the bottom, |d + 60| at the top.
struct Entry {
  const char* what;
  int centre, contact;
  const char* kind;   // the first line, with the way the centre moves
  const char* place;  // as the spoken line names it
  const char* v_centre;
  const char* slip;
  const char* omega;
  const char* icr_centre;  // empty in a translation
  const char* icr_guide;
  const char* bottom_ip;  // empty in a translation
  const char* bottom_speed;
  const char* top_speed;
};
constexpr Entry kEntries[] = {
    {"pure rolling, d = 60 whole", 20, 0, "pure rolling \x1A", "at the contact point", "300.0 px/s", "0.0 px/s",
     "-5.000 rad/s -286.5\xF8/s", "60.0 px", "0.0 px", "0.0 px", "0.0 px/s", "600.0 px/s"},
    {"sliding forward, d = 150 whole", 10, 6, "rolling and sliding \x1A", "below the guide", "300.0 px/s", "180.0 px/s",
     "-2.000 rad/s -114.6\xF8/s", "150.0 px", "90.0 px", "90.0 px", "180.0 px/s", "420.0 px/s"},
    {"a half-pixel centre, 67.5 drawn at 68", 18, 2, "rolling and sliding \x1A", "below the guide", "300.0 px/s",
     "35.3 px/s", "-4.412 rad/s -252.8\xF8/s", "68.0 px", "8.0 px", "8.0 px", "35.3 px/s", "564.7 px/s"},
    {"above the centre, -6.67 drawn at -7", 2, 20, "rolling and sliding \x1A", "above the disc centre", "300.0 px/s",
     "2871.4 px/s", "42.857 rad/s 2455.5\xF8/s", "-7.0 px", "-67.0 px", "67.0 px", "2871.4 px/s", "2271.4 px/s"},
    {"60.2 drawn at the contact point: rolling", 600, 2, "pure rolling \x1A", "at the contact point", "300.0 px/s",
     "0.0 px/s", "-5.000 rad/s -286.5\xF8/s", "60.0 px", "0.0 px", "0.0 px", "0.0 px/s", "600.0 px/s"},
    {"0.496 rounded to 0: the step's exact distance", 2, -240, "rolling and sliding \x1A",
     "between the contact point and the disc centre", "300.0 px/s", "-36000.0 px/s", "-605.000 rad/s", "0.5 px",
     "-59.5 px", "59.5 px", "36000.0 px/s", "36600.0 px/s"},
    {"the arrows' ends, forward", 600, -600, "rolling and sliding \x1A",
     "between the contact point and the disc centre", "300.0 px/s", "-300.0 px/s", "-10.000 rad/s -573.0\xF8/s",
     "30.0 px", "-30.0 px", "30.0 px", "300.0 px/s", "900.0 px/s"},
    {"the arrows' ends, backward", -600, 600, "rolling and sliding \x1B",
     "between the contact point and the disc centre", "-300.0 px/s", "300.0 px/s", "10.000 rad/s 573.0\xF8/s",
     "30.0 px", "-30.0 px", "30.0 px", "300.0 px/s", "900.0 px/s"},
    {"two arrows 2 px apart: the centre far above", 598, 600, "rolling and sliding \x1A", "above the disc centre",
     "300.0 px/s", "301.0 px/s", "0.017 rad/s 1.0\xF8/s", "-17940.0 px", "-18000.0 px", "18000.0 px", "301.0 px/s",
     "299.0 px/s"},
    {"turning in place, 5 degrees a frame", 0, 10, "turning about the centre", "at the disc centre", "0.0 px/s",
     "523.6 px/s", "8.727 rad/s 500.0\xF8/s", "0.0 px", "-60.0 px", "60.0 px", "523.6 px/s", "523.6 px/s"},
    {"pure sliding", 12, 12, "pure sliding \x1A", "at infinity", "300.0 px/s", "300.0 px/s", "0.000 rad/s 0.0\xF8/s",
     "", "", "", "300.0 px/s", "300.0 px/s"},
};

// The value written after the line whose words are `words`; fails when there is none.
std::string ValueOf(const std::vector<ValuesBoxLine>& box, const std::string& words) {
  for (const ValuesBoxLine& line : box) {
    if (line.words == words) return line.value;
  }
  ADD_FAILURE() << "no line " << words;
  return "";
}

double Number(const std::string& text) { return std::stod(text); }

TEST_F(ValuesBox, EveryLineIsTheHandWorkedOneAndAgreesWithTheOthersToThePrintedDecimal) {
  const TextTable& english = TextTable::Builtin(Language::kEnglish);
  for (const Entry& e : kEntries) {
    SCOPED_TRACE(e.what);
    RunSetup setup;
    setup.centre_velocity = e.centre;
    setup.contact_velocity = e.contact;
    ApplySetupVelocities(m, setup);
    DeriveMotion(m);
    m.DiscAngle = 0;
    m.PointChosen = true;
    m.PointRadius = kDiscRadius;
    m.PointAngle = -std::numbers::pi / 2;
    m.ProbeOn = true;
    m.ProbeRadius = kDiscRadius;
    m.ProbeAngle = std::numbers::pi / 2;
    const MotionReadout r = ReadMotion(m);
    const std::vector<ValuesBoxLine> box = ValuesBoxText(english, r);
    ASSERT_FALSE(box.empty());
    EXPECT_EQ(box[0].words, e.kind);
    // These texts are the box's pixels: each line's words from the left, its value right-aligned.
    const auto drawn = BoxAfterDrawing(english);
    NullHost expected_host;
    Graphics expected(expected_host);
    expected.InitGraph(3, 1, "");
    expected.SetTextStyle(0, 0, 1);
    for (std::size_t i = 0; i < box.size(); ++i) {
      const int y = kValuesBoxTop + 5 + 10 * static_cast<int>(i);
      expected.SetColor(box[i].colour);
      expected.OutTextXY(kValuesBoxLeft + 6, y, box[i].words);
      expected.SetColor(kWhite);
      expected.OutTextXY(kValuesBoxRight - 6 - static_cast<int>(TextAdvance(0, 1, box[i].value)), y, box[i].value);
    }
    int differing = 0;
    for (std::size_t i = 0; i < box.size() * 10; ++i) {
      const int y = kValuesBoxTop + 5 + static_cast<int>(i);
      for (int x = kValuesBoxLeft + 1; x < kValuesBoxRight; ++x) {
        const auto at = static_cast<std::size_t>((y - kValuesBoxTop) * (kValuesBoxRight - kValuesBoxLeft + 1) +
                                                 (x - kValuesBoxLeft));
        differing += drawn[at] != expected.PixelOf(expected.ActivePage(), x, y) ? 1 : 0;
      }
    }
    EXPECT_EQ(differing, 0) << "the box draws what it reads";
    // The recording's row reads the same motion.
    m.PictureDiscX = m.DiscX;
    m.PictureDiscAngle = m.DiscAngle;
    const std::vector<std::string> header = MotionColumnHeader();
    const std::vector<std::string> row = MotionRow("animation", m);
    const auto cell = [&](const char* name) {
      return row[static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin())];
    };
    EXPECT_EQ(english.Decimal(std::stod(cell("ContactPointVelocity_px_per_s")), 1) + " px/s", e.slip);
    EXPECT_EQ(english.Decimal(std::stod(cell("PointSpeed_px_per_s")), 1) + " px/s", e.bottom_speed);
    EXPECT_EQ(english.Decimal(std::stod(cell("CentreSpeed_px_per_s")), 1) + " px/s", e.v_centre);
    if (*e.icr_centre != '\0') {
      EXPECT_EQ(english.Decimal(std::stod(cell("IcrFromCentre_px")), 1) + " px", e.icr_centre);
      EXPECT_EQ(english.Decimal(std::stod(cell("IcrFromGuide_px")), 1) + " px", e.icr_guide);
    }
    EXPECT_EQ(ValueOf(box, "v centre"), e.v_centre);
    EXPECT_EQ(ValueOf(box, "v slip"), e.slip);
    EXPECT_EQ(ValueOf(box, "omega"), e.omega);
    EXPECT_EQ(ValueOf(box, "point: |v|"), e.bottom_speed);
    EXPECT_EQ(ValueOf(box, "probe: |v|"), e.top_speed);
    EXPECT_EQ(box.back().words, "omega+ anticlockwise, ICR+ \x19") << "the signs, last";
    EXPECT_NE(MotionInWords(english, r, false).find(std::string("instantaneous centre ") + e.place), std::string::npos)
        << MotionInWords(english, r, false);

    // The identities on the printed numbers: the point on the guide moves at the slip, every
    // point at |omega| IP, the slip is v + omega R.
    const std::string slip = ValueOf(box, "v slip");
    EXPECT_EQ(ValueOf(box, "point: |v|"), slip.front() == '-' ? slip.substr(1) : slip);
    const double omega = Number(ValueOf(box, "omega"));
    EXPECT_NEAR(Number(slip), Number(ValueOf(box, "v centre")) + omega * kDiscRadius, 0.05 + 0.0005 * kDiscRadius);
    if (*e.icr_centre == '\0') {
      EXPECT_EQ(box[4].words, "ICR at infinity");
      continue;
    }
    const std::string ip = ValueOf(box, "point: IP");
    EXPECT_EQ(ValueOf(box, "ICR-centre"), e.icr_centre);
    EXPECT_EQ(ValueOf(box, "ICR-guide"), e.icr_guide);
    EXPECT_EQ(ip, e.bottom_ip);
    EXPECT_NEAR(Number(ValueOf(box, "ICR-guide")), Number(ValueOf(box, "ICR-centre")) - kDiscRadius, 0.051);
    EXPECT_NEAR(Number(ValueOf(box, "point: |v|")), std::fabs(omega) * Number(ip),
                0.05 + 0.0005 * Number(ip) + 0.05 * std::fabs(omega));
    // The place named agrees with the signed distances.
    const double below_guide = Number(ValueOf(box, "ICR-guide"));
    const double below_centre = Number(ValueOf(box, "ICR-centre"));
    switch (r.icr_place) {
      case IcrPlace::kBelowGuide: EXPECT_GT(below_guide, 0); break;
      case IcrPlace::kAtContactPoint: EXPECT_EQ(below_guide, 0); break;
      case IcrPlace::kBetweenContactAndCentre: EXPECT_TRUE(below_guide < 0 && below_centre > 0); break;
      case IcrPlace::kAtCentre: EXPECT_EQ(below_centre, 0); break;
      case IcrPlace::kAboveCentre: EXPECT_LT(below_centre, 0); break;
      case IcrPlace::kNone: ADD_FAILURE() << "a centre is shown"; break;
    }
    // The vectors of W read the same motion: the arrow of the point on the guide is the slip, at
    // the scale on which the centre's arrow is v centre; the top's is |omega| (d + 60) long.
    if (e.centre != 0) {
      const double px_per_s = 300.0 / std::fabs(e.centre);
      const ScreenPoint bottom = *VelocityOfDiscPoint(m, 0, kDiscRadius);
      const ScreenPoint top = *VelocityOfDiscPoint(m, 0, -kDiscRadius);
      EXPECT_EQ(english.Decimal(bottom.x * px_per_s, 1) + " px/s", slip);
      EXPECT_EQ(english.Decimal(std::fabs(top.x) * px_per_s, 1) + " px/s", e.top_speed);
    }
  }
}

}  // namespace
}  // namespace rotolamento
