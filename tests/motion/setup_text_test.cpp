// The text form of a set-up: read back as written, every bad field refused by its name.
#include "motion/setup_text.h"

#include <gtest/gtest.h>

#include <random>

namespace rotolamento {
namespace {

RunSetup Parsed(std::string_view text) {
  auto result = ParseSetup(text);
  if (const auto* error = std::get_if<SetupError>(&result)) {
    ADD_FAILURE() << text << ": " << error->message;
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

TEST(SetupText, RefusesEveryBadFieldByItsName) {
  const struct {
    const char* text;
    const char* field;
  } cases[] = {
      {"v=21,0", "v"},
      {"v=20", "v"},
      {"v=602,0", "v"},
      {"v=a,b", "v"},
      {"speed=0,0", "speed"},
      {"speed=3,100", "speed"},
      {"speed=3,-1", "speed"},
      {"hide=ground", "hide"},
      {"point=62,0", "point"},
      {"point=44,44", "point"},
      {"point=1,0", "point"},
      // Far beyond the disc: refused before the distance is worked out, which would overflow.
      {"point=50000,0", "point"},
      {"point=999998,999998", "point"},
      {"point=65536,0", "point"},
      {"point=-65536,0", "point"},
      {"point=0,-999998", "point"},
      // One sign at most.
      {"point=+-20,0", "point"},
      {"point=0,-+20", "point"},
      {"v=+-20,0", "v"},
      {"v=--20,0", "v"},
      {"speed=++3,0", "speed"},
      {"v=+,0", "v"},
      {"vectors=yes", "vectors"},
      {"values=1", "values"},
      {"graphs=", "graphs"},
      {"palette=dark", "palette"},
      {"lang=english", "lang"},
      {"lang=pt", "lang"},
      {"version=2", "version"},
      {"v=20,0 v=20,0", "v"},
      {"colour=red", "colour"},
      {"v", "v"},
  };
  for (const auto& c : cases) {
    auto result = ParseSetup(c.text);
    ASSERT_TRUE(std::holds_alternative<SetupError>(result)) << c.text;
    const auto& error = std::get<SetupError>(result);
    EXPECT_EQ(error.field, c.field) << c.text;
    EXPECT_EQ(error.message.rfind(c.field, 0) == 0 || error.message.front() == '"', true) << error.message;
  }
  EXPECT_TRUE(std::holds_alternative<SetupError>(ParseSetup(std::string(1001, ' '))));
  EXPECT_EQ(std::get<SetupError>(ParseSetup("v=+-20,0")).message, "v: \"+-20,0\" is not two numbers C,K");
  EXPECT_EQ(std::get<SetupError>(ParseSetup("point=50000,0")).message,
            "point: \"50000,0\" is not an even point less than 62 px from the centre");
  EXPECT_EQ(Parsed("point=-60,10").point, (SetupPoint{-60, 10}));  // 60.8 px: inside
}

}  // namespace
}  // namespace rotolamento
