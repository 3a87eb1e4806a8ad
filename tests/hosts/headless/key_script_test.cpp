// The key script of headless runs and the program's options.
#include "hosts/headless/key_script.h"

#include <gtest/gtest.h>

#include <variant>

#include "hosts/headless/headless_host.h"
#include "shell/command_line.h"
#include "text/utf8.h"

namespace rotolamento {
namespace {

std::vector<KeyStroke> KeysOf(const std::string& script) {
  std::vector<KeyStroke> keys;
  for (const ScriptItem& item : ScriptItems(script)) {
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
  const auto items = ScriptItems(" P*3  [ o p*2 Up ] wait:250\nshot:first.frame-_1 **2 ");
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(std::get<ScriptKeys>(items[0].action).keys, std::vector{KeyStroke::Plain('P')});
  EXPECT_EQ(items[0].times, 3);
  EXPECT_EQ(std::get<ScriptKeys>(items[1].action).keys.size(), 4u);
  EXPECT_EQ(std::get<ScriptWait>(items[2].action).ms, 250);
  EXPECT_EQ(std::get<ScriptShot>(items[3].action).name, "first.frame-_1");
  EXPECT_EQ(std::get<ScriptKeys>(items[4].action).keys[0], KeyStroke::Plain('*'));
  EXPECT_EQ(items[4].times, 2);
  // A group keeps what an empty buffer takes; the keys beyond would be dropped as they came.
  const auto full = ScriptItems("[ a*100000 b ]");
  ASSERT_EQ(full.size(), 1u);
  EXPECT_EQ(std::get<ScriptKeys>(full[0].action).keys,
            std::vector<KeyStroke>(KeyboardBuffer::kCapacity, KeyStroke::Plain('a')));
}

std::vector<PointerEvent> EventsOf(const ScriptItem& item) {
  std::vector<PointerEvent> events;
  const auto& pointer = std::get<ScriptPointer>(item.action);
  for (long n = 0; n < item.times; ++n) {
    for (int i = 0; i < pointer.EventCount(); ++i) events.push_back(pointer.EventAt(i));
  }
  return events;
}

TEST(KeyScript, ClicksAndDragsArePointerEventsInARow) {
  const auto items = ScriptItems("click:0,479 Click:639,0 drag:10,20,30,20*2");
  ASSERT_EQ(items.size(), 3u);
  using enum PointerAction;
  EXPECT_EQ(EventsOf(items[0]), (std::vector<PointerEvent>{{kPress, 0, 479}, {kRelease, 0, 479}}));
  EXPECT_EQ(EventsOf(items[1]), (std::vector<PointerEvent>{{kPress, 639, 0}, {kRelease, 639, 0}}));
  // Along the way every 8 px or so: 20 px in two moves; a repeat stays a count.
  const std::vector<PointerEvent> drag = {{kPress, 10, 20}, {kMove, 20, 20}, {kMove, 30, 20}, {kRelease, 30, 20}};
  EXPECT_EQ(items[2].times, 2);
  EXPECT_EQ(EventsOf({items[2].action, 1}), drag);
  EXPECT_EQ(EventsOf(ScriptItems("drag:5,5,5,5")[0]).size(), 3u) << "a press, one move and the release";
  // The longest drag, repeated as often as a count allows, is still one item of four numbers.
  const auto longest = ScriptItems("drag:0,0,639,479*99000");
  ASSERT_EQ(longest.size(), 1u);
  EXPECT_EQ(longest[0].times, 99000);
  const auto& diagonal = std::get<ScriptPointer>(longest[0].action);
  EXPECT_EQ(diagonal.EventCount(), 101);
  EXPECT_EQ(diagonal.EventAt(33), (PointerEvent{kMove, 213, 160}));
  EXPECT_EQ(diagonal.EventAt(99), (PointerEvent{kMove, 639, 479}));
  EXPECT_EQ(diagonal.EventAt(100), (PointerEvent{kRelease, 639, 479}));
}

TEST(KeyScript, FiguresAndRecordings) {
  const auto items = ScriptItems("figure:disc figure:slide@4 rec:clip_1 REC:end FIGURE:x@1 rec:END Rec:End rec:ends");
  ASSERT_EQ(items.size(), 8u);
  const auto& plain = std::get<ScriptFigure>(items[0].action);
  EXPECT_EQ(plain.name, "disc");
  EXPECT_EQ(plain.scale, 1);
  const auto& scaled = std::get<ScriptFigure>(items[1].action);
  EXPECT_EQ(scaled.name, "slide");
  EXPECT_EQ(scaled.scale, 4);
  EXPECT_EQ(std::get<ScriptRecord>(items[2].action).name, "clip_1");
  EXPECT_EQ(std::get<ScriptFigure>(items[4].action).scale, 1);
  // "end" in any case ends the recording, as every prefix reads in any case.
  for (std::size_t i : {3u, 5u, 6u}) EXPECT_EQ(std::get<ScriptRecord>(items[i].action).name, "") << i;
  EXPECT_EQ(std::get<ScriptRecord>(items[7].action).name, "ends");
}

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// A token in a message is shown exactly but harmlessly: no byte reaches the terminal raw, and a
// long one is cut.
TEST(KeyScript, TokensInMessagesAreEscapedAndShort) {
  struct Case {
    std::string script;
    std::string shown;  // between the quotes of the message
  };
  const std::string sixty(60, 'n');
  const Case cases[] = {
      {"\x1b[31mred", "\\x1b[31mred"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\x1b[2J\x07", "\\x1b[2J\\x07"},
      {"caff\xc3\xa8", "caff\xc3\xa8"},  // a letter of another script as it is
      {"caff\xc3", "caff\\xc3"},         // not UTF-8: the byte
      {"a\xe2\x80\xae"
       "b",
       "a\\u202eb"},                                                    // a bidirectional override
      {"a\xc2\x85\xe2\x80\x8b\xef\xbb\xbf", "a\\u0085\\u200b\\ufeff"},  // a C1 control, invisible ones
      {Repeated("\xc3\xa8", 70), Repeated("\xc3\xa8", 57) + "..."},     // cut by characters, not bytes
      {"back\\slash", "back\\\\slash"},
      {"\x7f", "\\x7f"},
      {sixty, sixty},
      {std::string(120'000, 'x'), std::string(57, 'x') + "..."},
      {std::string(56, 'x') + "\x01", std::string(56, 'x') + "\\x01"},  // 60 shown: not cut
      {std::string(57, 'x') + "\x01z", std::string(57, 'x') + "..."},   // never cut inside an escape
  };
  for (const Case& c : cases) {
    try {
      ParseKeyScript(c.script);
      ADD_FAILURE() << "accepted: " << c.shown;
    } catch (const KeyScriptError& e) {
      const std::string expected = "bad key token '" + c.shown + "': ";
      EXPECT_EQ(e.message.substr(0, expected.size()), expected);
      const auto characters = DecodeUtf8(e.message);
      ASSERT_TRUE(characters.has_value()) << c.shown;
      EXPECT_LE(DecodeUtf8(c.shown)->size(), 60u);
      for (const char32_t ch : *characters) EXPECT_TRUE(ch >= 0x20 && ch != 0x7f && ch != 0x202e) << c.shown;
    }
  }
  try {
    ParseCommandLine({"--\x1b]0;title\x07"});
    ADD_FAILURE() << "accepted an option with control bytes";
  } catch (const CommandLineError& e) {
    EXPECT_EQ(CommandLineErrorText(TextTable::Builtin(Language::kEnglish), e), "unknown option '--\\x1b]0;title\\x07'");
  }
}

// --help lists every form the reader takes, from the reader's own table, within 80 columns.
TEST(KeyScript, HelpListsEveryForm) {
  const std::string usage = UsageText();
  for (const char* form : {"code:N", "ext:N", "wait:MS", "shot:NAME", "figure:NAME[@N]", "rec:NAME", "rec:end",
                           "click:X,Y", "drag:X1,Y1,X2,Y2", "TOKEN*N", "[ ... ]", "Shift+"}) {
    EXPECT_NE(usage.find(form), std::string::npos) << form;
  }
  std::size_t start = 0;
  for (std::size_t end; (end = usage.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_LE(end - start, 80u) << usage.substr(start, end - start);
  }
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
      {"E shot:" + hundred + "x", "'shot:" + hundred.substr(0, 52) + "...'"},  // shown cut to 60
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

// However long a run, a shot lists only the latest tones, so the host's memory stays bounded.
TEST(HeadlessHost, AShotListsTheLatestTones) {
  HeadlessHost host(ParseKeyScript("shot:s"), "", nullptr);
  const int sounded = 2 * static_cast<int>(HeadlessHost::kKeptTones) + 5;
  for (int hz = 1; hz <= sounded; ++hz) {
    host.StartTone(hz);
    host.StopTone();
  }
  host.StartTone(99'999);  // still sounding at the shot
  KeyboardBuffer keys;
  EXPECT_THROW(host.WaitForKey(keys), ProgramEnd);
  ASSERT_EQ(host.KeptShots().size(), 1u);
  const auto sounds = SnapshotJson::parse(host.KeptShots()[0].json)["sounds"];
  ASSERT_EQ(sounds.size(), HeadlessHost::kKeptTones);
  EXPECT_EQ(sounds[0]["hz"], sounded - static_cast<int>(HeadlessHost::kKeptTones) + 2);
  EXPECT_EQ(sounds[sounds.size() - 2]["hz"], sounded);
  EXPECT_EQ(sounds.back()["hz"], 99'999);
  EXPECT_LE(host.Tones().size(), 2 * HeadlessHost::kKeptTones);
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
    EXPECT_EQ(CommandLineErrorText(TextTable::Builtin(Language::kEnglish), e),
              "unknown palette 'Projector' (default or projector)");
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
