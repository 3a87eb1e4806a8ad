// Set-ups over the whole program: each example starts where its keys typed by hand lead, a
// run's set-up read back starts the same run, and the command line refuses a bad one by its field.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "motion/setup_examples.h"
#include "platform/null_host.h"
#include "shell/command_line.h"
#include "shell/run_setup.h"
#include "shell/setup_message.h"
#include "shell/title_menu.h"
#include "support/headless_run.h"

namespace rotolamento {
namespace {

RunSetup Read(std::string_view text) {
  auto read = ReadSetupOrExample(text);
  if (const auto* error = std::get_if<SetupError>(&read)) {
    ADD_FAILURE() << text << ": " << SetupErrorText(TextTable::Builtin(Language::kEnglish), *error);
    return {};
  }
  return std::get<RunSetup>(read);
}

// The snapshot without the time the keys took, which of the two pages is drawn on (it goes
// with the number of frames shown so far) and the count of positions recorded.
std::string WithoutPathCount(std::string json) {
  for (const char* key :
       {"\"virtual_ms\":", "\"ActivePage\":", "\"VisualPage\":", "\"TrajectoryList\":", "\"HeapMark\":"}) {
    const auto at = json.find(key);
    if (at == std::string::npos) continue;
    const auto end = json.find_first_of(",}", at);
    json.erase(at, end - at);
  }
  return json;
}

// Both runs end in the stepping pause a frame after the start: the set-up's after its first
// key, the hand's after Home and a key that does nothing. A point chosen by hand comes last,
// a frame after the start, so that its one position recorded before Home is one the set-up's
// run records too.
void ExpectSameRun(const RunSetup& setup, const std::string& keys, bool point_by_hand) {
  const auto from_setup = testing::RunHeadlessFrom(setup, "x Right shot:s");
  const auto by_hand = testing::RunHeadless(keys + " Home x Right shot:s");
  const HeadlessShot& a = from_setup.Shot("s");
  const HeadlessShot& b = by_hand.Shot("s");
  EXPECT_EQ(WithoutPathCount(a.json), WithoutPathCount(b.json));
  EXPECT_EQ(testing::StateNumber(a, "TrajectoryList") + (point_by_hand ? 1 : 0),
            testing::StateNumber(b, "TrajectoryList"));
  EXPECT_TRUE(a.pixels == b.pixels) << "the pictures differ";
  EXPECT_TRUE(testing::StateBool(a, "Started"));
}

TEST(Setups, EachExampleStartsWhereItsKeysLead) {
  const struct {
    const char* name;
    const char* keys;
  } hand[] = {
      {"cycloid", "E P*10 Enter x F5 Down*30 Enter"},
      {"curtate", "E P*10 Enter x F5 Down*15 Enter"},
      {"prolate", "E P*10 Enter x F5 Down*30 Right*7 Enter"},
      {"backwards", "E O*10 Enter x F5 Down*30 Enter"},
      {"slide-below", "E P*15 L*5 Enter x V"},
      {"slide-above", "E P*10 L*20 Enter x V"},
      {"sliding", "E P*10 L*10 Enter x W"},
      {"turning", "E L*10 Enter x W"},
  };
  ASSERT_EQ(std::size(hand), SetupExamples().size()) << "an example without its keys";
  for (const auto& [name, keys] : hand) {
    SCOPED_TRACE(name);
    ASSERT_NE(SetupExampleNamed(name), nullptr);
    ExpectSameRun(Read(name), keys, std::string(keys).find("F5") != std::string::npos);
  }
}

TEST(Setups, EveryFieldStartsWhereItsKeysLead) {
  // The speed keys, the options menu (guide on line 1, fixed frame on line 10), the chooser and
  // the overlays, all at once.
  ExpectSameRun(Read("v=30,-10 speed=5,2 hide=guide,fixed-frame point=20,10 vectors=on values=on graphs=on"),
                "E P*15 K*5 Enter x + + PgUp PgUp F1 Space Down*9 Space Enter W V G Home x F5 Right*10 Up*5 Enter",
                true);
  ExpectSameRun(Read("v=-40,0 speed=1,0 hide= point=0,0"), "E O*20 Enter x - - Home x F5 Enter", true);
}

// A set-up applied to a fresh run, as --setup applies it.
class AppliedSetup {
 public:
  explicit AppliedSetup(const RunSetup& setup) {
    SetStartUpConstants(m_);
    m_.DisplayOptions.SetAll(true);
    ApplySetupSpeed(m_, setup);
    ApplySetupVelocities(m_, setup);
    ApplySetupDisplay(m_, setup);
  }
  RunSetup Current() const { return CurrentSetup(app_); }
  const MotionState& m() const { return m_; }

 private:
  NullHost host_;
  Graphics gfx_{host_};
  Console con_{host_, gfx_};
  MotionState m_;
  App app_{m_, gfx_, con_, TextTable::Builtin(Language::kFrench)};
};

TEST(Setups, TheSetUpOnViewReadBackIsTheSameRun) {
  const struct {
    const char* given;
    const char* on_view;  // what a fresh start already has is left out
  } cases[] = {
      {"", "v=0,0 lang=fr"},
      {"v=20,0 speed=3,0 hide= vectors=off values=off", "v=20,0 lang=fr"},
      {"v=-600,600 speed=99,0 hide=disc,paths point=-58,-16 vectors=on values=on",
       "v=-600,600 speed=99,0 hide=disc,paths point=-58,-16 vectors=on values=on lang=fr"},
      {"point=0,0", "v=0,0 point=0,0 lang=fr"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatSetup(AppliedSetup(Read(c.given)).Current()), c.on_view) << c.given;
  }

  std::mt19937 random(22);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  for (int i = 0; i < 300; ++i) {
    RunSetup s;
    s.centre_velocity = 2 * pick(-300, 300);
    s.contact_velocity = 2 * pick(-300, 300);
    s.pixels_per_frame = pick(1, 99);
    s.frame_delay = pick(0, 99);
    s.hidden.emplace();
    for (bool& h : *s.hidden) h = pick(0, 3) == 0;
    for (;;) {
      const SetupPoint p{2 * pick(-30, 30), 2 * pick(-30, 30)};
      if (p.dx * p.dx + p.dy * p.dy < 62 * 62) {
        s.point = p;
        break;
      }
    }
    s.vectors = pick(0, 1) == 1;
    s.values = pick(0, 1) == 1;
    s.graphs = pick(0, 1) == 1;
    const AppliedSetup first(s);
    const RunSetup on_view = Read(FormatSetup(first.Current()));
    EXPECT_EQ(on_view.point, s.point) << FormatSetup(s);
    const AppliedSetup again(on_view);
    EXPECT_EQ(FormatSetup(again.Current()), FormatSetup(first.Current()));
    EXPECT_EQ(again.m().IcrOffset, first.m().IcrOffset);
    EXPECT_EQ(again.m().PointAngle, first.m().PointAngle);
  }
}

TEST(Setups, TheCommandLineTakesANameOrFieldsAndRefusesABadOneByItsField) {
  const CommandLine named = ParseCommandLine({"--setup", "prolate", "--headless"});
  EXPECT_EQ(named.setup, Read("v=20,0 point=14,-60"));
  const CommandLine fields = ParseCommandLine({"--setup", "v=4,2 palette=projector lang=de"});
  EXPECT_EQ(fields.palette, PaletteChoice::kProjector);
  EXPECT_EQ(fields.language, Language::kGerman);
  EXPECT_EQ(ParseCommandLine({"--list-setups", "--lang", "es"}).action, CommandLine::Action::kListSetups);

  const struct {
    std::vector<std::string> args;
    const char* message;  // the start of what the error says
  } bad[] = {
      {{"--setup", "speed=0,3"}, "bad set-up: speed: 0 is not in 1..99"},
      {{"--setup", "point=70,0"},
       "bad set-up: point: \"70,0\" is not an even point less than 62 pixels from the centre"},
      {{"--setup", "lang=pt"}, "bad set-up: lang: \"pt\" is not a language of the program (it, en, es, fr, de)"},
      {{"--setup", "hide=ground"}, "bad set-up: hide: \"ground\" is not a display switch (guide, disc, "},
      {{"--setup", "cicloide"},
       "bad set-up: \"cicloide\" is neither a set-up nor an example (cycloid, curtate, prolate, backwards, "},
      {{"--setup", "v=2,0", "--setup", "v=4,0"}, "option --setup given twice"},
      {{"--lang", "en", "--setup", "lang=de"}, "give the language only once"},
      {{"--setup", "palette=projector", "--palette", "default"}, "give the palette only once"},
      {{"--setup"}, "option --setup needs a value"},
  };
  for (const auto& c : bad) {
    try {
      ParseCommandLine(c.args);
      ADD_FAILURE() << "accepted " << c.args.back();
    } catch (const CommandLineError& e) {
      const std::string said = CommandLineErrorText(TextTable::Builtin(Language::kEnglish), e);
      EXPECT_EQ(said.rfind(c.message, 0), 0U) << said;
    }
  }
}

TEST(Setups, TheListShowsEachExampleInTheLanguageChosen) {
  const std::string list = SetupListText(TextTable::Builtin(Language::kEnglish));
  for (const SetupExample& example : SetupExamples()) {
    const std::string line = std::string(example.name) + "\t" +
                             TextTable::Builtin(Language::kEnglish)(example.description) + "\t" +
                             std::string(example.text) + "\n";
    EXPECT_NE(list.find(line), std::string::npos) << line;
    EXPECT_TRUE(std::holds_alternative<RunSetup>(ParseSetup(example.text))) << example.text;
  }
  EXPECT_NE(SetupListText(TextTable::Builtin(Language::kGerman)).find("verkürzte Zykloide"), std::string::npos);
}

}  // namespace
}  // namespace rotolamento
