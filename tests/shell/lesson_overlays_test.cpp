// The lesson's overlays over the whole program: V switches the box of values and W the
// velocity vectors, in the language chosen, and switched off again they leave nothing behind.
#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "platform/null_host.h"
#include "scene/values_box.h"
#include "support/headless_run.h"

namespace rotolamento {
namespace {

using testing::HeadlessRun;

// Pixels of the box's corner of the scene that differ between two shots.
int BoxDifference(const HeadlessShot& a, const HeadlessShot& b) {
  int n = 0;
  for (int y = kValuesBoxTop; y < 120; ++y) {
    for (int x = kValuesBoxLeft; x <= kValuesBoxRight; ++x) n += a.PixelAt(x, y) != b.PixelAt(x, y) ? 1 : 0;
  }
  return n;
}

TEST(LessonOverlays, VAndWSwitchOnAndOffInTheAnimationAndTheStillPicture) {
  const HeadlessRun plain = testing::RunHeadless("E P*10 Enter x wait:600 shot:s");
  const HeadlessRun once = testing::RunHeadless("E P*10 Enter x wait:600 V wait:20 shot:s");
  const HeadlessRun twice = testing::RunHeadless("E P*10 Enter x wait:600 v wait:20 V W w wait:20 shot:s");
  EXPECT_GT(BoxDifference(plain.Shot("s"), once.Shot("s")), 500);
  EXPECT_EQ(BoxDifference(plain.Shot("s"), twice.Shot("s")), 0);
  EXPECT_EQ(testing::CountColour(twice.Shot("s"), kLessonLine, 0, 22, 639, 315), 0) << "no vectors left";

  const HeadlessRun still = testing::RunHeadless("E Enter V shot:s");
  EXPECT_GT(testing::CountColour(still.Shot("s"), kCyan, kValuesBoxLeft, kValuesBoxTop, kValuesBoxRight, 140), 400);
  const HeadlessRun vectors = testing::RunHeadless("E P*10 Enter x wait:600 W wait:20 shot:s");
  EXPECT_GT(testing::CountColour(vectors.Shot("s"), kLessonLine, 0, 22, 639, 315), 100);
}

TEST(LessonOverlays, TheBoxNamesTheMotionInEachLanguage) {
  for (const Language language : {Language::kItalian, Language::kEnglish, Language::kGerman}) {
    const TextTable& text = TextTable::Builtin(language);
    SCOPED_TRACE(text.Code());
    const HeadlessRun run = testing::RunHeadlessIn(text, "E P*10 Enter x wait:600 V wait:20 shot:s");
    NullHost host;
    Graphics expected(host);
    expected.InitGraph(3, 1, "");
    expected.SetColor(kYellow);
    expected.SetTextStyle(0, 0, 1);
    expected.OutTextXY(kValuesBoxLeft + 6, kValuesBoxTop + 5, text(TextId::kValuesKindPureRolling) + " \x1A");
    int differing = 0;
    for (int y = kValuesBoxTop + 5; y < kValuesBoxTop + 13; ++y) {
      for (int x = kValuesBoxLeft + 1; x < kValuesBoxRight; ++x) {
        const bool ink = expected.PixelOf(expected.ActivePage(), x, y) == kYellow;
        differing += ink != (run.Shot("s").PixelAt(x, y) == kYellow) ? 1 : 0;
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
}  // namespace rotolamento
