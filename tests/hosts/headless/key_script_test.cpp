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
    for (long n = 0; n < item.times; ++n) {
      for (KeyStroke k : std::get<ScriptKeys>(item.action).keys) keys.push_back(k);
    }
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
  const KeyScript script = ParseKeyScript(" P*3  [ o p*2 Up ] wait:250\nshot:first.frame-_1 **2 ");
  ASSERT_EQ(script.items.size(), 5u);
  EXPECT_EQ(std::get<ScriptKeys>(script.items[0].action).keys, std::vector{KeyStroke::Plain('P')});
  EXPECT_EQ(script.items[0].times, 3);
  EXPECT_EQ(std::get<ScriptKeys>(script.items[1].action).keys.size(), 4u);
  EXPECT_EQ(std::get<ScriptWait>(script.items[2].action).ms, 250);
  EXPECT_EQ(std::get<ScriptShot>(script.items[3].action).name, "first.frame-_1");
  EXPECT_EQ(std::get<ScriptKeys>(script.items[4].action).keys[0], KeyStroke::Plain('*'));
  EXPECT_EQ(script.items[4].times, 2);
}

TEST(KeyScript, ClicksAndDragsArePointerEventsInARow) {
  std::vector<PointerEvent> events;
  for (const ScriptItem& item : ParseKeyScript("click:0,479 Click:639,0 drag:10,20,30,20*2").items) {
    EXPECT_EQ(item.times, 1);
    events.push_back(std::get<ScriptPointer>(item.action).event);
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
  const auto& plain = std::get<ScriptFigure>(script.items[0].action);
  EXPECT_EQ(plain.name, "disc");
  EXPECT_EQ(plain.scale, 1);
  const auto& scaled = std::get<ScriptFigure>(script.items[1].action);
  EXPECT_EQ(scaled.name, "slide");
  EXPECT_EQ(scaled.scale, 4);
  EXPECT_EQ(std::get<ScriptRecord>(script.items[2].action).name, "clip_1");
  EXPECT_EQ(std::get<ScriptRecord>(script.items[3].action).name, "");
  EXPECT_EQ(std::get<ScriptFigure>(script.items[4].action).scale, 1);
}

TEST(KeyScript, BadTokensAreNamed) {
  for (const char* bad : {"Enterr",
                          "code:256",
                          "ext:-1",
                          "wait:x",
                          "shot:../up",
                          "shot:a/b",
                          "shot:..",
                          "shot:a..b",
                          "shot:",
                          "shot:caff\xc3\xa8",
                          "shot:a.png",
                          "[ a",
                          "a ]",
                          "[ ]",
                          "[ [ a ] ]",
                          "[ wait:5 ]",
                          "Ctrl+F13",
                          "Shift+7",
                          "P*0",
                          "ab",
                          "figure:",
                          "figure:a@0",
                          "figure:a@5",
                          "figure:a@",
                          "figure:@2",
                          "figure:a/b",
                          "rec:",
                          "rec:a.gif",
                          "[ rec:a ]",
                          "[ figure:a ]",
                          "click:640,0",
                          "click:0,480",
                          "click:-1,5",
                          "click:5",
                          "click:5,6,7",
                          "click:",
                          "click:5,",
                          "drag:1,2,3",
                          "drag:1,2,3,4,5",
                          "drag:1,2,,4",
                          "[ click:1,1 ]"}) {
    try {
      ParseKeyScript(bad);
      ADD_FAILURE() << "accepted: " << bad;
    } catch (const KeyScriptError& e) {
      EXPECT_NE(e.message.find('\''), std::string::npos) << e.message;
    }
  }
}

// What a script may ask for is bounded when it is read, and the message names the token that
// goes over: the first one past the bound, not its neighbours.
TEST(KeyScript, BoundsOnKeysTimeAndNames) {
  struct Case {
    std::string script;
    std::string named;  // the token in the message; empty when the script is within bounds
  };
  const std::string hundred(100, 'n');
  std::string keys_at_bound;
  for (int i = 0; i < 100; ++i) keys_at_bound += "x*100000 ";
  const Case cases[] = {
      {keys_at_bound, ""},  // 10^7 keys, the most a script may have
      {keys_at_bound + "y", "'y'"},
      {"[ a*100000 ] " + keys_at_bound.substr(9), ""},
      {"wait:100000000*36", ""},  // 1000 hours
      {"wait:100000000*36 wait:1", "'wait:1'"},
      {"wait:100000000*100000", "'wait:100000000*100000'"},
      {"E shot:" + hundred, ""},
      {"E shot:" + hundred + "x", "'shot:" + hundred + "x'"},
  };
  for (const Case& c : cases) {
    const std::string shown = c.script.substr(0, 40);
    if (c.named.empty()) {
      EXPECT_NO_THROW(ParseKeyScript(c.script)) << shown;
      continue;
    }
    try {
      ParseKeyScript(c.script);
      ADD_FAILURE() << "accepted: " << shown;
    } catch (const KeyScriptError& e) {
      EXPECT_NE(e.message.find(c.named), std::string::npos) << e.message;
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
  EXPECT_EQ(cl.palette, PaletteChoice::kDefault);
  EXPECT_EQ(ParseCommandLine({"--palette", "projector"}).palette, PaletteChoice::kProjector);
  EXPECT_EQ(ParseCommandLine({"--headless", "--palette", "default"}).palette, PaletteChoice::kDefault);
  EXPECT_EQ(ParseCommandLine({"--palette", "projector", "--headless"}).palette, PaletteChoice::kProjector);
  try {
    ParseCommandLine({"--palette", "Projector"});
    ADD_FAILURE() << "accepted a palette name in the wrong case";
  } catch (const CommandLineError& e) {
    EXPECT_NE(e.message.find("'Projector'"), std::string::npos) << e.message;
  }
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--fast"},
                                              {"--keys", "E"},
                                              {"--headless", "--keys"},
                                              {"--headless", "--keys", "E", "--keys-file", "f"},
                                              {"--headless", "--out", ""},
                                              {"--palette"},
                                              {"--palette", "projector", "--palette", "default"}}) {
    EXPECT_THROW(ParseCommandLine(bad), CommandLineError);
  }
}

}  // namespace
}  // namespace rotolamento
