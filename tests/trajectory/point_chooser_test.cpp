// The point chooser: the cursor's reach, the polar angle of the choice, the cursor a click
// gives, and the chooser's endings as the running program sees them.
#include "trajectory/point_chooser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "input/commands.h"
#include "shell/program.h"
#include "shell/state_loan.h"
#include "support/headless_run.h"
#include "support/relay_host.h"

namespace rotolamento {
namespace {

using testing::RunHeadless;
using testing::StateBool;
using testing::StateNumber;

CursorOffset Walk(CursorOffset from, int command, int times) {
  for (int i = 0; i < times; ++i) from = MoveCursor(from, command);
  return from;
}

TEST(MoveCursor, StaysStrictlyWithin62Pixels) {
  struct Case {
    CursorOffset from;
    int command;
    int times;
    CursorOffset to;
  };
  const Case cases[] = {
      {{0, 0}, CmdRight, 30, {60, 0}},   {{60, 0}, CmdRight, 1, {60, 0}},  // (62, 0) is exactly 62 away: refused
      {{60, 0}, CmdUp, 7, {60, 14}},                                       // about 61.6
      {{60, 14}, CmdUp, 1, {60, 14}},                                      // (60, 16) is beyond 62
      {{60, 0}, CmdDown, 20, {60, -14}}, {{0, 0}, CmdLeft, 40, {-60, 0}},  {{0, 0}, CmdDown, 40, {0, -60}},
      {{0, 0}, CmdUp, 40, {0, 60}},      {{60, 14}, CmdLeft, 1, {58, 14}},  // back inwards is always allowed
      {{4, 6}, CmdEnter, 1, {4, 6}},                                        // other keys do not move it
      {{4, 6}, CmdChar, 1, {4, 6}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Walk(c.from, c.command, c.times), c.to)
        << "from " << c.from.dx << "," << c.from.dy << " command " << c.command << " x" << c.times;
  }
}

TEST(PointAngleOf, CoversEveryQuadrantAndBothAxes) {
  const double pi = 3.1415926536;
  struct Case {
    CursorOffset c;
    double angle;
  };
  const Case cases[] = {
      {{0, 8}, pi / 2},
      {{0, -8}, -pi / 2},
      {{8, 0}, 0},
      {{-8, 0}, pi},
      {{8, 8}, pi / 4},
      {{-8, 8}, 3 * pi / 4},
      {{-8, -8}, 5 * pi / 4},
      {{8, -8}, -pi / 4},
      {{60, 14}, 0.2292319},
      {{-2, -60}, pi + 1.5374753},
  };
  for (const Case& k : cases) {
    const double got = PointAngleOf(k.c, 99.0);
    EXPECT_NEAR(got, k.angle, 1e-6) << k.c.dx << "," << k.c.dy;
    EXPECT_GE(got, -pi / 2);
    EXPECT_LT(got, 3 * pi / 2);
  }
  EXPECT_EQ(PointAngleOf({0, 0}, 1.25), 1.25) << "the centre keeps the previous angle";
}

TEST(ChooserScreen, DrawsCrossHairsAndTheCursorNearTheRim) {
  const auto run = RunHeadless("E P*10 Enter x wait:50 F5 Right*30 Up*7 shot:chooser");
  const HeadlessShot& s = run.Shot("chooser");
  // Cross-hairs: 100 px each way, the vertical one scaled to 77.5 and rounded (92.5 -> 93).
  EXPECT_EQ(s.PixelAt(320, 93), kLightGrey);
  EXPECT_EQ(s.PixelAt(320, 92), kBlack);
  EXPECT_EQ(s.PixelAt(320, 248), kLightGrey);
  EXPECT_EQ(s.PixelAt(320, 249), kBlack);
  EXPECT_EQ(s.PixelAt(220, 170), kLightGrey);
  EXPECT_EQ(s.PixelAt(219, 170), kBlack);
  EXPECT_EQ(s.PixelAt(420, 170), kLightGrey);
  // The cursor at (60, 14): screen (380, 170 - 10.85), strokes 3 px each way.
  for (int d = -3; d <= 3; ++d) {
    EXPECT_EQ(s.PixelAt(380, 159 + d), kWhite) << d;
    EXPECT_EQ(s.PixelAt(380 + d, 159), kWhite) << d;
  }
  EXPECT_NE(s.PixelAt(380, 155), kWhite);
  EXPECT_NE(s.PixelAt(380, 163), kWhite);
  EXPECT_NE(s.PixelAt(384, 159), kWhite);
  EXPECT_NE(s.PixelAt(376, 159), kWhite);
  EXPECT_FALSE(StateBool(s, "PointChosen"));
}

TEST(ChooserRun, ConfirmsCancelsAndErases) {
  const auto run = RunHeadless(
      "E P*10 Enter x wait:50 F5 Enter wait:20 shot:centre "
      "F5 Right*30 Up*7 Enter wait:100 shot:rim "
      "F5 Left a wait:50 shot:cancelled "
      "F5 C wait:50 shot:erased wait:200 shot:later "
      "F5 Down*3 Enter wait:50 F5 c wait:50 shot:erased_lower");
  const HeadlessShot& centre = run.Shot("centre");
  EXPECT_TRUE(StateBool(centre, "PointChosen"));
  EXPECT_EQ(StateNumber(centre, "PointRadius"), 0);

  const HeadlessShot& rim = run.Shot("rim");
  EXPECT_NEAR(StateNumber(rim, "PointRadius"), 61.6116872, 1e-6);
  EXPECT_NEAR(StateNumber(rim, "PointAngle"), 0.2292319, 1e-6);

  // "A" changes nothing and the path goes on growing.
  const HeadlessShot& cancelled = run.Shot("cancelled");
  EXPECT_TRUE(StateBool(cancelled, "PointChosen"));
  EXPECT_EQ(StateNumber(cancelled, "PointRadius"), StateNumber(rim, "PointRadius"));
  EXPECT_GT(StateNumber(cancelled, "TrajectoryList"), StateNumber(rim, "TrajectoryList"));

  // "C" empties the list and stops the recording; the point's values stay.
  for (const char* name : {"erased", "later", "erased_lower"}) {
    const HeadlessShot& s = run.Shot(name);
    EXPECT_FALSE(StateBool(s, "PointChosen")) << name;
    EXPECT_EQ(StateNumber(s, "TrajectoryList"), 0) << name;
    EXPECT_EQ(StateNumber(s, "HeapMark"), 0) << name;
  }
  EXPECT_EQ(StateNumber(run.Shot("erased"), "PointRadius"), StateNumber(rim, "PointRadius"));
  EXPECT_EQ(testing::CountColour(run.Shot("later"), kWhite, 0, 21, 639, 315), 0) << "no path is drawn";
}

TEST(ChooserRun, ExtendedKeysWithALettersCodeAreNotThatLetter) {
  // Ctrl+F6 and Ctrl+F4 have no command and scan codes 99 ('c') and 97 ('a'): after a letter
  // they leave CmdChar standing, yet they neither erase the paths nor cancel.
  const auto run = RunHeadless("E P*10 Enter x wait:50 F5 Right*2 Enter wait:50 F5 x Ctrl+F6 Ctrl+F4 shot:choosing");
  const HeadlessShot& s = run.Shot("choosing");
  EXPECT_TRUE(StateBool(s, "PointChosen"));
  EXPECT_GT(StateNumber(s, "TrajectoryList"), 0);
  EXPECT_EQ(s.PixelAt(320, 100), kLightGrey) << "still on the chooser's cross-hairs";
}

TEST(CursorNearestTo, TakesTheReachableCursorNearestToTheClick) {
  const double a = 0.775;
  struct Case {
    int x, y;
    std::optional<CursorOffset> cursor;
  };
  const Case cases[] = {
      {320, 170, CursorOffset{0, 0}},
      {321, 170, CursorOffset{0, 0}},
      {323, 171, CursorOffset{2, -2}},
      {350, 150, CursorOffset{30, 26}},
      {300, 200, CursorOffset{-20, -38}},
      {250, 240, CursorOffset{-42, -44}},
      // Beyond the reach: the nearest cursor on the rim; (62, 0) is refused as by the keys.
      {420, 170, CursorOffset{60, 0}},
      {220, 170, CursorOffset{-60, 0}},
      {320, 93, CursorOffset{0, 60}},
      {320, 248, CursorOffset{0, -60}},
      {420, 93, CursorOffset{50, 36}},
      {220, 248, CursorOffset{-50, -36}},
      // The square the cross-hairs span ends at x 220 and 420, y 93 and 248.
      {219, 170, std::nullopt},
      {421, 170, std::nullopt},
      {320, 92, std::nullopt},
      {320, 249, std::nullopt},
      {10, 10, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CursorNearestTo(c.x, c.y, a), c.cursor) << c.x << "," << c.y;
  }
}

TEST(CursorNearestTo, AClickOnAnyCursorAsDrawnGivesThatCursor) {
  const double a = 0.775;
  int reachable = 0;
  for (int dy = -62; dy <= 62; dy += 2) {
    for (CursorOffset c{-62, dy}; c.dx <= 62; c.dx += 2) {
      if (c.dx * c.dx + c.dy * c.dy >= 62 * 62) continue;
      ++reachable;
      const int x = 320 + c.dx;
      const int y = static_cast<int>(std::lround(170 - c.dy * a));
      ASSERT_EQ(CursorNearestTo(x, y, a), c) << c.dx << "," << c.dy;
    }
  }
  EXPECT_GT(reachable, 2900) << "every even offset within 62 px";
}

TEST(OnCursor, CoversTheCrossAndAPixelBeyondItsArms) {
  const double a = 0.775;
  struct Case {
    int x, y;
    CursorOffset cursor;
    bool on;
  };
  // The cursor (30, 26) is drawn at (350, 149.85), rounded to 150.
  const Case cases[] = {
      {320, 170, {0, 0}, true},   {324, 166, {0, 0}, true},    {325, 170, {0, 0}, false},
      {320, 175, {0, 0}, false},  {350, 150, {30, 26}, true},  {346, 154, {30, 26}, true},
      {354, 146, {30, 26}, true}, {350, 145, {30, 26}, false}, {355, 150, {30, 26}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OnCursor(c.x, c.y, c.cursor, a), c.on) << c.x << "," << c.y;
  }
}

// What a run leaves after choosing: the chooser's last picture and the chosen point.
struct Choice {
  HeadlessShot chooser;
  HeadlessShot after;
};

Choice Choose(const std::string& in_chooser) {
  auto run = RunHeadless("E P*10 Enter x wait:50 F5 " + in_chooser + " wait:50 shot:after");
  return {run.Shot("chooser"), run.Shot("after")};
}

TEST(ChooserRun, AClickAndTheKeysReachingTheSameCursorChooseTheSamePoint) {
  struct Case {
    const char* clicks;
    const char* keys;
  };
  const Case cases[] = {
      {"click:350,150 shot:chooser click:350,150", "Right*15 Up*13 shot:chooser Enter"},  // double click
      {"click:350,150 shot:chooser click:354,146", "Right*15 Up*13 shot:chooser Enter"},  // a second click on it
      {"click:420,93 shot:chooser click:419,94", "Right*25 Up*18 shot:chooser Enter"},    // the rim, above right
      {"click:250,240 shot:chooser click:250,240", "Left*21 Down*22 shot:chooser Enter"},
      {"click:10,10 click:100,300 shot:chooser click:320,170", "shot:chooser Enter"},    // outside: ignored
      {"click:350,150 click:320,170 shot:chooser click:320,170", "shot:chooser Enter"},  // back to the centre
      {"click:350,150 Left shot:chooser Enter", "Right*14 Up*13 shot:chooser Enter"},    // the keys carry on
      {"drag:300,200,350,150 shot:chooser Enter", "Right*15 Up*13 shot:chooser Enter"},  // dragged along
      {"drag:320,170,350,150 shot:chooser Enter", "Right*15 Up*13 shot:chooser Enter"},  // off the cursor: no choice
  };
  for (const Case& c : cases) {
    const Choice clicked = Choose(c.clicks);
    const Choice typed = Choose(c.keys);
    EXPECT_EQ(clicked.chooser.pixels, typed.chooser.pixels) << c.clicks;
    for (const char* key : {"PointRadius", "PointAngle", "Command", "KeyChar", "TrajectoryList"}) {
      EXPECT_EQ(StateNumber(clicked.after, key), StateNumber(typed.after, key)) << c.clicks << ": " << key;
    }
    EXPECT_TRUE(StateBool(clicked.after, "PointChosen")) << c.clicks;
  }
}

TEST(ChooserRun, AClickOnTheCursorWhereItStartsChoosesTheCentre) {
  const Choice c = Choose("shot:chooser click:320,170");
  EXPECT_TRUE(StateBool(c.after, "PointChosen"));
  EXPECT_EQ(StateNumber(c.after, "PointRadius"), 0);
  EXPECT_EQ(StateNumber(c.after, "Command"), CmdEnter);
}

// A window hands the program what came while it drew, a click and a key in one go: a screen
// reads the key first, so it may end with the click still queued. That click came before F5
// and is used up, as on any screen that does not take the pointer, not a choice in the chooser.
class HandAheadHost final : public testing::RelayHost {
 public:
  // The press comes beside the key the screens taking the pointer receive `nth` (from 1), on
  // the rim of the chooser's disc.
  HandAheadHost(HeadlessHost& inner, int nth) : RelayHost(inner), nth_(nth) {}
  void WaitForKeyOrPointer(KeyboardBuffer& keys, PointerQueue& pointer) override {
    RelayHost::WaitForKeyOrPointer(keys, pointer);
    if (keys.CharacterWaiting() && ++keys_ == nth_) pointer.Push({PointerAction::kPress, 370, 140});
  }

 private:
  int nth_;
  int keys_ = 0;
};

TEST(ChooserRun, APressQueuedBeforeItOpensIsUsedUp) {
  HeadlessHost inner(ParseKeyScript("E P*10 Enter x wait:50 F5 shot:chooser Enter wait:50 shot:after"), "", nullptr);
  HandAheadHost host(inner, 11);  // the velocity entry's Enter
  ProgramOptions options;
  options.check_integrity = false;
  options.lend = [&inner](App& app) { return LendState(inner, app); };
  EXPECT_EQ(RunProgram(host, options), 0);
  ASSERT_EQ(inner.KeptShots().size(), 2u);
  const HeadlessShot& after = inner.KeptShots()[1];
  EXPECT_TRUE(StateBool(after, "PointChosen"));
  EXPECT_EQ(StateNumber(after, "PointRadius"), 0) << "the centre, where the cursor starts";
  const auto plain = RunHeadless("E P*10 Enter x wait:50 F5 shot:chooser");
  EXPECT_TRUE(inner.KeptShots()[0].pixels == plain.Shot("chooser").pixels) << "the cursor where it starts";
}

// A pointer passing over the chooser with no button held (a window hears every move) leaves the
// cursor where it is.
class HoverHost final : public testing::RelayHost {
 public:
  using RelayHost::RelayHost;
  void WaitForKeyOrPointer(KeyboardBuffer& keys, PointerQueue& pointer) override {
    if (++waits_ == 12) {  // the chooser's first wait: the velocity entry took 11 keys
      for (int x = 300; x <= 360; x += 8) pointer.Push({PointerAction::kMove, x, 150});
      return;
    }
    RelayHost::WaitForKeyOrPointer(keys, pointer);
  }

 private:
  int waits_ = 0;
};

TEST(ChooserRun, APointerPassingOverItMovesNothing) {
  HeadlessHost inner(ParseKeyScript("E P*10 Enter x wait:50 F5 Enter wait:50 shot:after"), "", nullptr);
  HoverHost host(inner);
  ProgramOptions options;
  options.check_integrity = false;
  options.lend = [&inner](App& app) { return LendState(inner, app); };
  EXPECT_EQ(RunProgram(host, options), 0);
  ASSERT_EQ(inner.KeptShots().size(), 1u);
  EXPECT_TRUE(StateBool(inner.KeptShots()[0], "PointChosen"));
  EXPECT_EQ(StateNumber(inner.KeptShots()[0], "PointRadius"), 0) << "the centre, where the cursor starts";
}

// The host hears where the cursor stands as it moves, and that it is gone once the chooser
// closes: a page draws it larger from that.
class CursorWatcher final : public testing::RelayHost {
 public:
  using RelayHost::RelayHost;
  void ShowCursor(std::optional<CursorSpot> spot) override { spots.push_back(spot); }
  std::vector<std::optional<CursorSpot>> spots;
};

TEST(ChooserRun, TellsTheHostWhereTheCursorIsUntilItCloses) {
  HeadlessHost inner(ParseKeyScript("E P*10 Enter x wait:50 F5 Right*15 Up*13 Up Enter wait:50 shot:after"), "",
                     nullptr);
  CursorWatcher host(inner);
  ProgramOptions options;
  options.check_integrity = false;
  options.lend = [&inner](App& app) { return LendState(inner, app); };
  EXPECT_EQ(RunProgram(host, options), 0);
  ASSERT_GE(host.spots.size(), 3u);
  EXPECT_FALSE(host.spots.back().has_value());
  const double a = StateNumber(inner.KeptShots()[0], "AspectRatio");
  const auto last = host.spots[host.spots.size() - 2];
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(last->x + 3, 350);
  EXPECT_EQ(last->y + 3, static_cast<int>(std::lround(170 - 28 * a)));
  EXPECT_EQ(last->width, 7);
  EXPECT_EQ(last->picture_height, 350);
  // One call for each place, not one for every redraw.
  for (std::size_t i = 1; i < host.spots.size(); ++i) {
    EXPECT_FALSE(host.spots[i].has_value() && host.spots[i - 1].has_value() &&
                 host.spots[i]->y == host.spots[i - 1]->y && host.spots[i]->x == host.spots[i - 1]->x);
  }
}

}  // namespace
}  // namespace rotolamento
