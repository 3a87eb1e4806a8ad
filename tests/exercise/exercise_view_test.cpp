// The exercises on the headless host: what a question hides, the same answer by keys and by
// pointer, and the animation found again as it was left.
#include <gtest/gtest.h>

#include <string>

#include "exercise/exercise_series.h"
#include "hosts/headless/key_script.h"
#include "platform/graphics.h"
#include "platform/null_host.h"
#include "shell/command_line.h"
#include "shell/motion_state_json.h"
#include "shell/program.h"
#include "support/headless_run.h"
#include "text/language.h"

namespace rotolamento {
namespace {

using testing::CountColour;
using testing::HeadlessRun;
using testing::RunHeadless;
using testing::StateNumber;

// A run that starts in the series `seed`, as --exercise SEED starts it.
HeadlessRun RunSeries(std::uint32_t seed, const std::string& script, const TextTable& texts = TextTable::Italian()) {
  HeadlessHost host(ParseKeyScript(script), "", nullptr);
  ProgramOptions options;
  options.check_integrity = false;
  options.texts = &texts;
  options.exercise_seed = seed;
  options.on_start = [&host](App& app) { host.SetStateProvider([&app] { return MotionStateJson(app.m); }); };
  HeadlessRun run;
  run.exit_code = RunProgram(host, options);
  run.shots = host.KeptShots();
  return run;
}

// The first seed whose first question is of `kind`.
std::uint32_t SeedStartingWith(QuestionKind kind) {
  for (std::uint32_t seed = 0;; ++seed) {
    if (MakeSeries(seed)[0].kind == kind) return seed;
  }
}

int DifferentPixels(const HeadlessShot& a, const HeadlessShot& b) {
  if (a.pixels.size() != b.pixels.size()) return -1;
  int n = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i] ? 1 : 0;
  return n;
}

// Answers the whole series from the animation: a shot of each question and of its answer.
std::string AnswerEveryQuestion(std::uint32_t seed) {
  std::string script;
  int n = 0;
  for (const Question& q : MakeSeries(seed)) {
    const std::string name = std::to_string(n++);
    script += " shot:q" + name + (q.kind == QuestionKind::kWhichPath ? " 2" : " Enter") + " shot:a" + name + " x";
  }
  return script;
}

// The animation with everything on that gives an answer away: the centre of rotation from both
// observers and both centrodes (all light magenta), the velocity fan (light blue), the values box
// and a traced path. None of it may be on the picture while a question stands.
TEST(ExerciseView, WhatGivesTheAnswerAwayIsAbsentWhileAQuestionStands) {
  const std::string to_animation = "E P*10 K*6 Enter x wait:50 F5 Right*20 Enter wait:1500 V W";
  const HeadlessRun before = RunHeadless(to_animation + " shot:animation");
  const HeadlessShot& animation = before.Shot("animation");
  ASSERT_GT(CountColour(animation, kLightMagenta, 0, 21, 639, 315), 0);
  ASSERT_GT(CountColour(animation, kLessonLine, 0, 21, 639, 315), 0);
  // The seed the series takes from the motion on view, as the run shows it.
  MotionState m;
  m.DiscX = StateNumber(animation, "DiscX");
  m.DiscAngle = StateNumber(animation, "DiscAngle");
  m.CentreVelocity = StateNumber(animation, "CentreVelocity");
  m.ContactVelocity = StateNumber(animation, "ContactVelocity");
  const std::uint32_t seed = SeedFromMotion(m);
  const HeadlessRun run = RunHeadless(to_animation + " Q" + AnswerEveryQuestion(seed));
  const auto series = MakeSeries(seed);
  int icr_answers = 0;
  for (std::size_t i = 0; i < series.size(); ++i) {
    const std::string number = std::to_string(i);
    const HeadlessShot& question = run.Shot(std::string("q").append(number));
    EXPECT_EQ(CountColour(question, kLightMagenta, 0, 0, 639, 349), 0) << "question " << i;
    if (series[i].kind != QuestionKind::kWhichPath) {
      EXPECT_EQ(CountColour(question, kLessonLine, 0, 21, 639, 315), 0) << "question " << i;
    }
    // Where the values box stands, under the question's lines: nothing.
    EXPECT_EQ(CountColour(question, kBlack, 392, 62, 636, 120), (636 - 392 + 1) * (120 - 62 + 1)) << "question " << i;
    if (series[i].kind == QuestionKind::kPlaceIcr) {
      ++icr_answers;
      EXPECT_GT(CountColour(run.Shot(std::string("a").append(number)), kLightMagenta, 0, 21, 639, 315), 0)
          << "answer " << i << " shows the centre";
    }
  }
  EXPECT_GT(icr_answers, 0);
}

TEST(ExerciseView, KeysAndPointerGiveTheSameAnswer) {
  const struct {
    QuestionKind kind;
    const char* keys;
    const char* pointer;
  } cases[] = {
      // From the cross's start (320, 82): 15 down, 3 right is (332, 142); a click off the grid
      // goes to the nearest place the keys reach, a second click there confirms.
      {QuestionKind::kPlaceIcr, "Down*15 Right*3 Enter", "click:333,141 click:332,142"},
      {QuestionKind::kPlaceIcr, "Enter", "click:320,82 click:320,82"},
      {QuestionKind::kPointAtRest, "Down*10 Right*6 Enter", "click:321,190 click:320,190"},
      {QuestionKind::kFastestPoint, "Up*5 Left*2 Enter", "click:288,130 click:288,130"},
      {QuestionKind::kWhichPath, "3", "click:500,260"},
  };
  for (const auto& c : cases) {
    const std::uint32_t seed = SeedStartingWith(c.kind);
    const HeadlessRun by_keys = RunSeries(seed, std::string(c.keys) + " shot:answer");
    const HeadlessRun by_pointer = RunSeries(seed, std::string(c.pointer) + " shot:answer");
    EXPECT_EQ(DifferentPixels(by_keys.Shot("answer"), by_pointer.Shot("answer")), 0) << c.keys;
    const HeadlessRun unanswered = RunSeries(seed, "shot:question");
    EXPECT_GT(DifferentPixels(by_keys.Shot("answer"), unanswered.Shot("question")), 0) << c.keys << ": judged";
  }
}

// Only a right answer counts as right: the score of the next question tells the two apart, and
// nothing else on its picture does.
TEST(ExerciseView, TheScoreCountsTheRightAnswers) {
  std::uint32_t seed = 0;
  while (MakeSeries(seed)[0].kind != QuestionKind::kPlaceIcr ||
         MakeSeries(seed)[0].motion != MotionCase::kRollingForward) {
    ++seed;
  }
  // Rolling: the centre of rotation is the contact point, 60 px x 0.775 below the centre line.
  const HeadlessRun right = RunSeries(seed, "click:320,214 click:320,214 shot:answer x shot:next");
  const HeadlessRun wrong = RunSeries(seed, "Enter shot:answer x shot:next");
  const HeadlessShot& a = right.Shot("next");
  const HeadlessShot& b = wrong.Shot("next");
  int in_score = 0;
  int elsewhere = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (a.PixelAt(x, y) == b.PixelAt(x, y)) continue;
      ++(y <= 18 ? in_score : elsewhere);
    }
  }
  EXPECT_GT(in_score, 0);
  EXPECT_EQ(elsewhere, 0);
  EXPECT_GT(CountColour(right.Shot("answer"), kLightGreen, 8, 50, 200, 60), 0) << "the verdict in green";
  EXPECT_GT(CountColour(wrong.Shot("answer"), kLightRed, 8, 50, 200, 60), 0) << "the verdict in red";
}

TEST(ExerciseView, ASeedGivesOneSeriesAndNTheNext) {
  const std::string script = "shot:a Enter 2 x Enter 2 x shot:b N shot:c";
  const HeadlessRun first = RunSeries(1234, script);
  const HeadlessRun again = RunSeries(1234, script);
  const HeadlessRun next = RunSeries(1235, script);
  for (const char* shot : {"a", "b", "c"}) EXPECT_EQ(DifferentPixels(first.Shot(shot), again.Shot(shot)), 0) << shot;
  EXPECT_GT(DifferentPixels(first.Shot("a"), next.Shot("a")), 0);
  EXPECT_EQ(DifferentPixels(first.Shot("c"), next.Shot("a")), 0) << "N starts the series of the next number";
}

TEST(ExerciseView, EscapeGoesBackToTheAnimationAsItWas) {
  const std::string to_animation = "E P*10 L*4 Enter x wait:50 F5 Right*20 Enter wait:700 V W wait:300 shot:before";
  const HeadlessRun left = RunHeadless(to_animation + " q Down*4 Enter x 1 x Esc shot:after wait:500 shot:later");
  const HeadlessRun stayed = RunHeadless(to_animation + " x shot:after wait:500 shot:later");
  for (const char* shot : {"after", "later"}) {
    EXPECT_EQ(DifferentPixels(left.Shot(shot), stayed.Shot(shot)), 0) << shot;
    for (const char* key : {"DiscX", "DiscAngle", "StepX", "StepAngle", "CentreVelocity", "ContactVelocity",
                            "IcrOffset", "PointRadius", "PointAngle", "PixelsPerFrame", "FrameDelay", "ActivePage"}) {
      EXPECT_EQ(StateNumber(left.Shot(shot), key), StateNumber(stayed.Shot(shot), key)) << shot << " " << key;
    }
  }
  EXPECT_EQ(testing::StateString(left.Shot("after"), "mode"), "animation");
}

TEST(ExerciseView, ARecordingNamesItsPicturesTheViewExercise) {
  const HeadlessRun run = RunHeadless("E P*10 Enter x wait:50 rec:r Q Down Down Esc wait:100 rec:end");
  ASSERT_EQ(run.recordings.size(), 1u);
  const std::string& csv = run.recordings[0].files.csv;
  const auto exercise = csv.find(",exercise,");
  ASSERT_NE(exercise, std::string::npos) << csv.substr(0, 400);
  EXPECT_NE(csv.find(",animation,"), std::string::npos);
  EXPECT_NE(csv.find(",animation,", exercise), std::string::npos) << "the animation again after Esc";
}

TEST(ExerciseView, TheSeriesOfTheCommandLineEndsInTheTitleMenu) {
  const HeadlessRun run = RunSeries(7, "Esc shot:title");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.Shot("title").height, 480);
}

// White key names and blue words on the cyan bars, laid out by measured widths in every language:
// no white pixel beside a blue one, and nothing in the bars' last columns.
TEST(ExerciseView, TheBarsKeepKeysAndWordsApartInEveryLanguage) {
  const std::uint32_t seed = 42;
  const std::string script = AnswerEveryQuestion(seed) + " shot:end";
  for (const Language language : kLanguages) {
    const HeadlessRun run = RunSeries(seed, script, TextTable::Builtin(language));
    ASSERT_FALSE(run.shots.empty());
    for (const HeadlessShot& shot : run.shots) {
      const std::string what = std::string(CodeOf(language)) + " " + shot.name;
      int touching = 0;
      for (const int y0 : {2, 318}) {
        for (int y = y0; y <= y0 + (y0 == 2 ? 16 : 29); ++y) {
          for (int x = 3; x <= 636; ++x) {
            if (shot.PixelAt(x, y) != kWhite) continue;
            touching += shot.PixelAt(x - 1, y) == kBlue || shot.PixelAt(x + 1, y) == kBlue ? 1 : 0;
          }
        }
      }
      EXPECT_EQ(touching, 0) << what;
      EXPECT_EQ(CountColour(shot, kBlue, 634, 2, 637, 18) + CountColour(shot, kBlue, 634, 318, 637, 347) +
                    CountColour(shot, kWhite, 634, 318, 637, 347),
                0)
          << what << ": a bar's text runs out of it";
    }
  }
}

// True when the shot has `text` written at (x, y) in `colour`, pixel for pixel, as the 8x8 font writes it.
bool ShowsWords(const HeadlessShot& shot, int x, int y, int colour, const std::string& text) {
  NullHost host;
  Graphics expected(host);
  expected.InitGraph(3, 1, "");
  expected.SetTextStyle(0, 0, 1);
  expected.SetColor(colour);
  expected.OutTextXY(x, y, text);
  const int right = x + 8 * static_cast<int>(text.size());
  for (int row = y; row < y + 8; ++row) {
    for (int col = x; col < right && col < 640; ++col) {
      const bool ink = expected.PixelOf(expected.ActivePage(), col, row) == colour;
      if (ink != (shot.PixelAt(col, row) == colour)) return false;
    }
  }
  return true;
}

constexpr int kVerdictRow = 52;
constexpr int kReasonRow = 64;

// The first seed whose first question is of `kind` on `motion`.
std::uint32_t SeedStartingWith(QuestionKind kind, MotionCase motion) {
  for (std::uint32_t seed = 0;; ++seed) {
    if (MakeSeries(seed)[0].kind == kind && MakeSeries(seed)[0].motion == motion) return seed;
  }
}

// The point at rest of a disc rolling is the contact point, at (320, 216.5). A press on the rim
// snaps onto the disc and is judged right; a second tap confirms within a finger's reach, further
// off it moves the cross; a press off the disc says why, in every language.
TEST(ExerciseView, AFingerOnTheRightPointIsToldSo) {
  const std::uint32_t seed = SeedStartingWith(QuestionKind::kPointAtRest, MotionCase::kRollingForward);
  for (const Language language : kLanguages) {
    const TextTable& text = TextTable::Builtin(language);
    SCOPED_TRACE(CodeOf(language));
    const std::string right = text(TextId::kExerciseVerdictRight);
    const std::string wrong = text(TextId::kExerciseVerdictWrong);
    const HeadlessRun on_rim = RunSeries(seed, "click:320,216 Enter shot:s", text);
    EXPECT_TRUE(ShowsWords(on_rim.Shot("s"), 8, kVerdictRow, kLightGreen, right)) << "the press below the grid's rim";
    const HeadlessRun tapped = RunSeries(seed, "click:320,214 click:334,214 shot:s", text);
    EXPECT_TRUE(ShowsWords(tapped.Shot("s"), 8, kVerdictRow, kLightGreen, right)) << "a second tap 14 px away";
    const HeadlessRun below = RunSeries(seed, "click:320,214 click:320,229 shot:s", text);
    EXPECT_TRUE(ShowsWords(below.Shot("s"), 8, kVerdictRow, kLightGreen, right)) << "15 rows, 20.6 px shown, below";
    const HeadlessRun moved = RunSeries(seed, "click:320,214 click:344,214 shot:s", text);
    EXPECT_TRUE(ShowsWords(moved.Shot("s"), 8, kVerdictRow, kLightGrey, text(TextId::kExerciseHowConfirm)))
        << "24 px away: not yet confirmed, the question stands";
    const HeadlessRun off = RunSeries(seed, "click:500,300 shot:s Enter shot:t", text);
    EXPECT_TRUE(ShowsWords(off.Shot("s"), 8, kReasonRow, kLightRed, text(TextId::kExerciseOffDisc)));
    EXPECT_TRUE(ShowsWords(off.Shot("t"), 8, kVerdictRow, kLightRed, wrong)) << "the untouched cross judged";
  }
  // The fastest point of a disc rolling: the top of the rim, (320, 123.5).
  const std::uint32_t fastest = SeedStartingWith(QuestionKind::kFastestPoint, MotionCase::kRollingForward);
  const HeadlessRun top = RunSeries(fastest, "click:320,123 Enter shot:s", TextTable::Builtin(Language::kEnglish));
  EXPECT_TRUE(ShowsWords(top.Shot("s"), 8, kVerdictRow, kLightGreen, "Right!"));
}

// The review at the end gives each question the verdict its answer had, the score and the kinds
// counted from them, and opens any question's answer again.
TEST(ExerciseView, TheReviewListsEachVerdictAndOpensEachAnswerAgain) {
  const std::uint32_t seed = 42;
  const TextTable& english = TextTable::Builtin(Language::kEnglish);
  const auto series = MakeSeries(seed);
  // Every question answered where its cross starts (or with the second drawing), then the review,
  // then the third question again.
  const HeadlessRun run = RunSeries(seed, AnswerEveryQuestion(seed) + " shot:review 3 shot:again", english);
  const HeadlessShot& review = run.Shot("review");
  int right = 0;
  int wrong_of_kind[4] = {};
  for (std::size_t i = 0; i < series.size(); ++i) {
    const HeadlessShot& answer = run.Shot(std::string("a").append(std::to_string(i)));
    int verdict_colour = -1;
    for (const int colour : {int{kLightGreen}, int{kYellow}, int{kLightRed}}) {
      if (CountColour(answer, colour, 8, kVerdictRow, 60, kVerdictRow + 7) > 0) verdict_colour = colour;
    }
    ASSERT_NE(verdict_colour, -1) << i;
    const TextId words = verdict_colour == kLightGreen ? TextId::kExerciseVerdictRight
                         : verdict_colour == kYellow   ? TextId::kExerciseVerdictClose
                                                       : TextId::kExerciseVerdictWrong;
    EXPECT_TRUE(ShowsWords(review, 264, 44 + 11 * static_cast<int>(i), verdict_colour, english(words))) << i;
    right += verdict_colour == kLightGreen ? 1 : 0;
    if (verdict_colour != kLightGreen) ++wrong_of_kind[static_cast<int>(series[i].kind)];
  }
  EXPECT_TRUE(ShowsWords(review, 40, 28, kWhite, "Series over. Right answers: " + std::to_string(right) + "/10"));
  int y = 44 + 11 * 10 + 8;
  for (int kind = 0; kind < 4; ++kind, y += 11) {
    EXPECT_TRUE(ShowsWords(review, 392, y, kLightRed, "wrong " + std::to_string(wrong_of_kind[kind]))) << kind;
  }
  // The third answer again, as it was shown: the scene the same, only the bars differ.
  int differing = 0;
  for (int row = 22; row <= 315; ++row) {
    for (int x = 0; x < 640; ++x) differing += run.Shot("again").PixelAt(x, row) != run.Shot("a2").PixelAt(x, row);
  }
  EXPECT_EQ(differing, 0);
}

TEST(ExerciseCommandLine, TheSeedIsASmallDecimalNumber) {
  EXPECT_EQ(ParseCommandLine({"--exercise", "0"}).exercise_seed, 0u);
  EXPECT_EQ(ParseCommandLine({"--headless", "--exercise", "999999"}).exercise_seed, 999999u);
  EXPECT_FALSE(ParseCommandLine({}).exercise_seed);
  for (const char* bad : {"", "-1", "+5", "1000000", "12a", "0x10", " 7"}) {
    EXPECT_THROW(ParseCommandLine({"--exercise", bad}), CommandLineError) << bad;
  }
  EXPECT_THROW(ParseCommandLine({"--exercise", "1", "--exercise", "2"}), CommandLineError);
  EXPECT_THROW(ParseCommandLine({"--exercise"}), CommandLineError);
}

}  // namespace
}  // namespace rotolamento
