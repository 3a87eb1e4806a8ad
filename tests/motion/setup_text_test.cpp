// The text form of a set-up: read back as written, every bad field refused by its name.
#include "motion/setup_text.h"

#include <gtest/gtest.h>

#include <random>

namespace rotolamento {
namespace {

RunSetup Parsed(std::string_view text) {
  auto result = ParseSetup(text);
  if (const auto* error = std::get_if<SetupError>(&result)) {
    ADD_FAILURE() << text << ": refused at " << error->field << " " << error->value;
    return {};
  }
  return std::get<RunSetup>(result);
}

TEST(SetupText, ReadsEachFieldAndWritesItBackTheSame) {
  const char* forms[] = {
      "",
      "v=20,0",
      "v=20,-10 speed=3,0",
      "v=-600,600 speed=99,99 hide=guide,fixed-frame point=40,30 vectors=on values=off graphs=on palette=projector "
      "lang=en",
      "hide=",
      "point=0,-60 vectors=off",
      "values=on",
  };
  for (const char* form : forms) {
    const RunSetup s = Parsed(form);
    EXPECT_EQ(FormatSetup(s), form);
    EXPECT_EQ(Parsed(FormatSetup(s)), s) << form;
  }
  const RunSetup s = Parsed(" version=1;lang=de;v=+4,2 \t hide=disc,disc ");
  EXPECT_EQ(s.centre_velocity, 4);
  EXPECT_EQ(s.contact_velocity, 2);
  EXPECT_EQ(s.language, "de");
  EXPECT_TRUE((*s.hidden)[1]);
  EXPECT_FALSE((*s.hidden)[0]);
}

TEST(SetupText, RandomSetUpsReadBackAsWritten) {
  std::mt19937 random(2026);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  for (int i = 0; i < 500; ++i) {
    RunSetup s;
    if (pick(0, 1)) {
      s.centre_velocity = 2 * pick(-300, 300);
      s.contact_velocity = 2 * pick(-300, 300);
    }
    if (pick(0, 1)) {
      s.pixels_per_frame = pick(1, 99);
      s.frame_delay = pick(0, 99);
    }
    if (pick(0, 1)) {
      s.hidden.emplace();
      for (bool& h : *s.hidden) h = pick(0, 1) == 1;
    }
    if (pick(0, 1)) s.point = SetupPoint{2 * pick(-21, 21), 2 * pick(-21, 21)};
    if (pick(0, 1)) s.vectors = pick(0, 1) == 1;
    if (pick(0, 1)) s.values = pick(0, 1) == 1;
    if (pick(0, 1)) s.graphs = pick(0, 1) == 1;
    const std::string palettes[] = {"default", "projector"};
    const std::string languages[] = {"it", "fr"};
    if (pick(0, 1)) s.palette = palettes[pick(0, 1)];
    if (pick(0, 1)) s.language = languages[pick(0, 1)];
    EXPECT_EQ(Parsed(FormatSetup(s)), s) << FormatSetup(s);
  }
}

TEST(SetupText, RefusesEveryBadFieldByItsNameWhatItHoldsAndWhy) {
  using enum SetupFault;
  const struct {
    const char* text;
    const char* field;
    SetupFault fault;
    const char* value;
  } cases[] = {
      {"v=21,0", "v", kNotEvenVelocity, "21"},
      {"v=20", "v", kNotTwoNumbers, "\"20\""},
      {"v=602,0", "v", kNotEvenVelocity, "602"},
      {"v=a,b", "v", kNotTwoNumbers, "\"a,b\""},
      {"speed=0,0", "speed", kOutOfRange, "0"},
      {"speed=3,100", "speed", kOutOfRange, "100"},
      {"speed=3,-1", "speed", kOutOfRange, "-1"},
      {"hide=ground", "hide", kNotASwitch, "\"ground\""},
      {"point=62,0", "point", kPointTooFar, "\"62,0\""},
      {"point=44,44", "point", kPointTooFar, "\"44,44\""},
      {"point=1,0", "point", kPointTooFar, "\"1,0\""},
      // Far beyond the disc: refused before the distance is worked out, which would overflow.
      {"point=50000,0", "point", kPointTooFar, "\"50000,0\""},
      {"point=999998,999998", "point", kPointTooFar, "\"999998,999998\""},
      {"point=65536,0", "point", kPointTooFar, "\"65536,0\""},
      {"point=-65536,0", "point", kPointTooFar, "\"-65536,0\""},
      {"point=0,-999998", "point", kPointTooFar, "\"0,-999998\""},
      // One sign at most.
      {"point=+-20,0", "point", kNotTwoNumbers, "\"+-20,0\""},
      {"point=0,-+20", "point", kNotTwoNumbers, "\"0,-+20\""},
      {"v=+-20,0", "v", kNotTwoNumbers, "\"+-20,0\""},
      {"v=--20,0", "v", kNotTwoNumbers, "\"--20,0\""},
      {"speed=++3,0", "speed", kNotTwoNumbers, "\"++3,0\""},
      {"v=+,0", "v", kNotTwoNumbers, "\"+,0\""},
      {"vectors=yes", "vectors", kNotOnOff, "\"yes\""},
      {"values=1", "values", kNotOnOff, "\"1\""},
      {"graphs=", "graphs", kNotOnOff, "\"\""},
      {"palette=dark", "palette", kNotAPalette, "\"dark\""},
      {"lang=english", "lang", kNotALanguage, "\"english\""},
      {"lang=pt", "lang", kNotALanguage, "\"pt\""},
      {"version=2", "version", kVersion, "\"2\""},
      {"v=20,0 v=20,0", "v", kGivenTwice, ""},
      {"colour=red", "colour", kNotAField, "\"colour=red\""},
      {"v", "v", kNotAField, "\"v\""},
  };
  for (const auto& c : cases) {
    auto result = ParseSetup(c.text);
    ASSERT_TRUE(std::holds_alternative<SetupError>(result)) << c.text;
    const auto& error = std::get<SetupError>(result);
    EXPECT_EQ(error.field, c.field) << c.text;
    EXPECT_EQ(error.fault, c.fault) << c.text;
    EXPECT_EQ(error.value, c.value) << c.text;
  }
  const auto speed = std::get<SetupError>(ParseSetup("speed=3,100"));
  EXPECT_EQ(std::pair(speed.low, speed.high), std::pair(0, 99));
  EXPECT_EQ(std::get<SetupError>(ParseSetup("v=1,2,3")).form, "C,K");
  EXPECT_EQ(std::get<SetupError>(ParseSetup(std::string(1001, ' '))).fault, kTooLong);
  EXPECT_EQ(Parsed("point=-60,10").point, (SetupPoint{-60, 10}));  // 60.8 px: inside
}

}  // namespace
}  // namespace rotolamento
