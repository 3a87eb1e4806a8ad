// The motion read aloud: the words for each kind and place, and a line only when they change.
#include "scene/motion_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rotolamento {
namespace {

MotionReadout Rolling(int direction) {
  MotionReadout r;
  r.kind = MotionKind::kPureRolling;
  r.direction = direction;
  r.icr_place = IcrPlace::kAtContactPoint;
  r.centre_velocity_px = {3.0 * direction, 300.0 * direction};
  r.angular_velocity_rad = {-0.05 * direction, -5.0 * direction};  // 300 px/s over 60 px
  r.angular_velocity_deg = {-2.8648 * direction, -286.4789 * direction};
  r.icr_from_centre_px = 60.0;
  r.icr_from_guide_px = 0.0;
  return r;
}

TEST(MotionInWords, SaysKindWayAndPlaceInTheLanguageChosen) {
  struct Case {
    MotionKind kind;
    int direction;
    IcrPlace place;
    const char* italian;
    const char* english;
  };
  const Case cases[] = {
      {MotionKind::kPureRolling, -1, IcrPlace::kAtContactPoint,
       "rotolamento puro verso sinistra; centro istantaneo nel punto di contatto",
       "pure rolling to the left; instantaneous centre at the contact point"},
      {MotionKind::kRollingAndSliding, 1, IcrPlace::kBelowGuide,
       "rotolamento e strisciamento verso destra; centro istantaneo sotto la guida",
       "rolling and sliding to the right; instantaneous centre below the guide"},
      {MotionKind::kRollingAndSliding, 1, IcrPlace::kBetweenContactAndCentre,
       "rotolamento e strisciamento verso destra; centro istantaneo tra il punto di contatto e il centro del disco",
       "rolling and sliding to the right; instantaneous centre between the contact point and the disc centre"},
      {MotionKind::kRollingAndSliding, -1, IcrPlace::kAboveCentre,
       "rotolamento e strisciamento verso sinistra; centro istantaneo sopra il centro del disco",
       "rolling and sliding to the left; instantaneous centre above the disc centre"},
      {MotionKind::kTurningAboutCentre, 0, IcrPlace::kAtCentre,
       "rotazione attorno al centro; centro istantaneo nel centro del disco",
       "turning about the centre; instantaneous centre at the disc centre"},
      {MotionKind::kPureSliding, 1, IcrPlace::kNone,
       "strisciamento puro verso destra; centro istantaneo all'infinito: il disco trasla",
       "pure sliding to the right; instantaneous centre at infinity: the disc translates"},
      {MotionKind::kAtRest, 0, IcrPlace::kNone, "disco fermo; centro istantaneo indeterminato",
       "disc at rest; instantaneous centre undefined"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.english);
    MotionReadout r;
    r.kind = c.kind;
    r.direction = c.direction;
    r.icr_place = c.place;
    EXPECT_EQ(MotionInWords(TextTable::Italian(), r, false), c.italian);
    EXPECT_EQ(MotionInWords(TextTable::Builtin(Language::kEnglish), r, false), c.english);
  }
}

TEST(MotionInWords, AddsTheBoxsValuesWithTheLanguagesDecimalMark) {
  const MotionReadout r = Rolling(1);
  EXPECT_EQ(MotionInWords(TextTable::Italian(), r, true),
            "rotolamento puro verso destra; centro istantaneo nel punto di contatto; v centro 300,0 px/s; "
            "v strisciamento 0,0 px/s; omega -5,000 rad/s (-286,5 °/s); c.i.m.-centro 60,0 px; c.i.m.-guida 0,0 px; "
            "omega+ antiorario, c.i.m.+ ↓");
  const std::string english = MotionInWords(TextTable::Builtin(Language::kEnglish), r, true);
  EXPECT_NE(english.find("v centre 300.0 px/s"), std::string::npos) << english;
  EXPECT_NE(english.find("omega -5.000 rad/s (-286.5 °/s)"), std::string::npos) << english;
  EXPECT_NE(english.find("; omega+ anticlockwise, ICR+ ↓"), std::string::npos) << english;
}

TEST(MotionAnnouncer, SpeaksOnlyWhenKindWayPlaceOrTheBoxChange) {
  const TextTable& italian = TextTable::Italian();
  const TextTable& english = TextTable::Builtin(Language::kEnglish);
  struct Step {
    const char* what;
    MotionReadout r;
    bool values_on;
    const TextTable* text;
    bool says;
    bool with_values;
  };
  MotionReadout faster = Rolling(1);
  faster.centre_velocity_px = {6.0, 600.0};  // the same motion at another pace
  const std::vector<Step> steps = {
      {"the first frame", Rolling(1), false, &italian, true, false},
      {"the frames after it", Rolling(1), false, &italian, false, false},
      {"another pace", faster, false, &italian, false, false},
      {"the box switched on", Rolling(1), true, &italian, true, true},
      {"with the box on", Rolling(1), true, &italian, false, false},
      {"the box switched off", Rolling(1), false, &italian, false, false},
      {"the other way", Rolling(-1), false, &italian, true, false},
      {"the box on again", Rolling(-1), true, &italian, true, true},
      {"another language", Rolling(-1), true, &english, true, true},
  };
  MotionAnnouncer announcer;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    const auto line = announcer.Next(*s.text, s.r, s.values_on);
    ASSERT_EQ(line.has_value(), s.says);
    if (line) {
      EXPECT_EQ(*line, MotionInWords(*s.text, s.r, s.with_values));
    }
  }
}

}  // namespace
}  // namespace rotolamento
