// The key script of headless runs and the program's options.
#include "hosts/headless/key_script.h"

#include <gtest/gtest.h>

#include <variant>

#include "shell/command_line.h"

namespace rotolamento {
namespace {

std::vector<KeyStroke> KeysOf(const std::string& script) {
  std::vector<KeyStroke> keys;
  for (const ScriptItem& item : ParseKeyScript(script).items) {
    for (KeyStroke k : std::get<ScriptKeys>(item).keys) keys.push_back(k);
  }
  return keys;
}

TEST(KeyScript, TokensGiveBiosKeys) {
  struct Case {
    const char* token;
    KeyStroke key;
  };
  const Case cases[] = {
      {"E", KeyStroke::Plain('E')},           {"+", KeyStroke::Plain('+')},
      {"enter", KeyStroke::Plain(13)},        {"ESC", KeyStroke::Plain(27)},
      {"Space", KeyStroke::Plain(32)},        {"Backspace", KeyStroke::Plain(8)},
      {"F1", KeyStroke::Extended(59)},        {"f12", KeyStroke::Extended(134)},
      {"PgUp", KeyStroke::Extended(73)},      {"Del", KeyStroke::Extended(83)},
      {"Shift+F2", KeyStroke::Extended(85)},  {"Ctrl+End", KeyStroke::Extended(117)},
      {"Alt+D", KeyStroke::Extended(32)},     {"Ctrl+A", KeyStroke::Plain(1)},
      {"Shift+Tab", KeyStroke::Extended(15)}, {"shift+a", KeyStroke::Plain('A')},
      {"code:91", KeyStroke::Plain(91)},      {"ext:59", KeyStroke::Extended(59)},
      {"code:255", KeyStroke::Plain(255)},
  };
  for (const Case& c : cases) {
    const auto keys = KeysOf(c.token);
    ASSERT_EQ(keys.size(), 1u) << c.token;
    EXPECT_EQ(keys[0], c.key) << c.token;
  }
}

TEST(KeyScript, RepeatsGroupsWaitsAndShots) {
  const KeyScript script = ParseKeyScript(" P*3  [ o p Up ] wait:250\nshot:first-frame_1 **2 ");
  ASSERT_EQ(script.items.size(), 8u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(std::get<ScriptKeys>(script.items[i]).keys.size(), 1u);
  EXPECT_EQ(std::get<ScriptKeys>(script.items[3]).keys.size(), 3u);
  EXPECT_EQ(std::get<ScriptWait>(script.items[4]).ms, 250);
  EXPECT_EQ(std::get<ScriptShot>(script.items[5]).name, "first-frame_1");
  EXPECT_EQ(std::get<ScriptKeys>(script.items[7]).keys[0], KeyStroke::Plain('*'));
}

TEST(KeyScript, ClicksAndDragsArePointerEventsInARow) {
  std::vector<PointerEvent> events;
  for (const ScriptItem& item : ParseKeyScript("click:0,479 Click:639,0 drag:10,20,30,20*2").items) {
    events.push_back(std::get<ScriptPointer>(item).event);
  }
  using enum PointerAction;
  const std::vector<PointerEvent> click_events = {
      {kPress, 0, 479}, {kRelease, 0, 479}, {kPress, 639, 0}, {kRelease, 639, 0}};
  // Along the way every 8 px or so: 20 px in two moves.
  const std::vector<PointerEvent> drag = {{kPress, 10, 20}, {kMove, 20, 20}, {kMove, 30, 20}, {kRelease, 30, 20}};
  ASSERT_EQ(events.size(), 4u + 2 * drag.size());
  EXPECT_EQ(std::vector<PointerEvent>(events.begin(), events.begin() + 4), click_events);
  EXPECT_EQ(std::vector<PointerEvent>(events.begin() + 4, events.begin() + 8), drag);
  EXPECT_EQ(std::vector<PointerEvent>(events.begin() + 8, events.end()), drag);
  const auto still = ParseKeyScript("drag:5,5,5,5").items;
  EXPECT_EQ(still.size(), 3u) << "a press, one move and the release";
}

TEST(KeyScript, FiguresAndRecordings) {
  const KeyScript script = ParseKeyScript("figure:disc figure:slide@4 rec:clip_1 REC:end FIGURE:x@1");
  ASSERT_EQ(script.items.size(), 5u);
  const auto& plain = std::get<ScriptFigure>(script.items[0]);
  EXPECT_EQ(plain.name, "disc");
  EXPECT_EQ(plain.scale, 1);
  const auto& scaled = std::get<ScriptFigure>(script.items[1]);
  EXPECT_EQ(scaled.name, "slide");
  EXPECT_EQ(scaled.scale, 4);
  EXPECT_EQ(std::get<ScriptRecord>(script.items[2]).name, "clip_1");
  EXPECT_EQ(std::get<ScriptRecord>(script.items[3]).name, "");
  EXPECT_EQ(std::get<ScriptFigure>(script.items[4]).scale, 1);
}

TEST(KeyScript, BadTokensAreNamed) {
  for (const char* bad :
       {"Enterr",       "code:256",    "ext:-1",      "wait:x",         "shot:../up",  "shot:",
        "[ a",          "a ]",         "[ ]",         "[ [ a ] ]",      "[ wait:5 ]",  "Ctrl+F13",
        "Shift+7",      "P*0",         "ab",          "figure:",        "figure:a@0",  "figure:a@5",
        "figure:a@",    "figure:@2",   "figure:a/b",  "rec:",           "rec:a.gif",   "[ rec:a ]",
        "[ figure:a ]", "click:640,0", "click:0,480", "click:-1,5",     "click:5",     "click:5,6,7",
        "click:",       "click:5,",    "drag:1,2,3",  "drag:1,2,3,4,5", "drag:1,2,,4", "[ click:1,1 ]"}) {
    try {
      ParseKeyScript(bad);
      ADD_FAILURE() << "accepted: " << bad;
    } catch (const KeyScriptError& e) {
      EXPECT_NE(e.message.find('\''), std::string::npos) << e.message;
    }
  }
}

TEST(CommandLine, OptionsAndTheirErrors) {
  EXPECT_EQ(ParseCommandLine({}).action, CommandLine::Action::kWindow);
  EXPECT_EQ(ParseCommandLine({"--help"}).action, CommandLine::Action::kHelp);
  EXPECT_EQ(ParseCommandLine({"--version"}).action, CommandLine::Action::kVersion);
  const CommandLine cl = ParseCommandLine({"--headless", "--keys", "E Enter", "--out", "figs"});
  EXPECT_EQ(cl.action, CommandLine::Action::kHeadless);
  EXPECT_EQ(cl.keys, "E Enter");
  EXPECT_EQ(cl.out_dir, "figs");
  EXPECT_EQ(ParseCommandLine({"--headless", "--keys-file", "k.txt"}).keys_file, "k.txt");
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--fast"},
                                              {"--keys", "E"},
                                              {"--headless", "--keys"},
                                              {"--headless", "--keys", "E", "--keys-file", "f"},
                                              {"--headless", "--out", ""}}) {
    EXPECT_THROW(ParseCommandLine(bad), CommandLineError);
  }
}

}  // namespace
}  // namespace rotolamento
