// The command reader: both key tables, keys without a command, and the flush.
#include <gtest/gtest.h>

#include <optional>

#include "input/commands.h"
#include "platform/keyboard_buffer.h"
#include "platform/null_host.h"

namespace rotolamento {
namespace {

TEST(CommandForKey, CoversBothTables) {
  struct Case {
    bool extended;
    int character;
    std::optional<int> command;
  };
  const Case cases[] = {
      {true, 59, CmdF1},        {true, 68, CmdF10},     {true, 15, CmdShiftTab}, {true, 71, CmdHome},
      {true, 72, CmdUp},        {true, 73, CmdPgUp},    {true, 75, CmdLeft},     {true, 77, CmdRight},
      {true, 79, CmdEnd},       {true, 80, CmdDown},    {true, 81, CmdPgDn},     {true, 82, CmdIns},
      {true, 83, CmdDel},       {true, 84, {}},         {true, 32, {}},          {true, 133, {}},
      {false, 8, CmdBackspace}, {false, 9, CmdTab},     {false, 13, CmdEnter},   {false, 27, CmdEsc},
      {false, 32, CmdSpace},    {false, 43, CmdPlus},   {false, 45, CmdMinus},   {false, 46, CmdDigit},
      {false, '0', CmdDigit},   {false, '7', CmdDigit}, {false, 'o', CmdChar},   {false, '!', CmdChar},
      {false, '*', CmdChar},    {false, ',', CmdChar},  {false, '/', CmdChar},   {false, ':', CmdChar},
      {false, 254, CmdChar},    {false, 255, {}},       {false, 1, {}},          {false, 31, {}},
      {false, 10, {}},
  };
  for (const Case& c : cases) {
    const auto got = CommandForKey(c.extended, static_cast<std::uint8_t>(c.character));
    if (c.command) {
      EXPECT_EQ(got, std::optional<std::uint8_t>(static_cast<std::uint8_t>(*c.command)))
          << c.extended << " " << c.character;
    } else {
      EXPECT_FALSE(got.has_value()) << c.extended << " " << c.character;
    }
  }
}

class ReadCommandTest : public ::testing::Test {
 protected:
  void Type(KeyStroke key) { ASSERT_TRUE(con.Keys().Push(key)); }
  NullHost host;
  Graphics gfx{host};
  Console con{host, gfx};
  MotionState m;
  App app{m, gfx, con};
};

TEST_F(ReadCommandTest, ExtendedKeyGivesItsScanCode) {
  Type(KeyStroke::Extended(59));
  ReadCommand(app, m.KeyExtended, m.KeyChar);
  EXPECT_EQ(m.Command, CmdF1);
  EXPECT_EQ(m.KeyChar, 59);
  EXPECT_TRUE(m.KeyExtended);
  Type(KeyStroke::Extended(73));  // PgUp: the scan code is the code of 'I'
  ReadCommand(app, m.KeyExtended, m.KeyChar);
  EXPECT_EQ(m.Command, CmdPgUp);
  EXPECT_EQ(m.KeyChar, 'I');
}

// A key without a command is none, never the command before it again.
TEST_F(ReadCommandTest, KeyWithoutCommandGivesNone) {
  struct Case {
    const char* name;
    KeyStroke key;
  };
  const Case cases[] = {{"Ctrl+A", KeyStroke::Plain(1)},
                        {"code 255", KeyStroke::Plain(255)},
                        {"Shift+F1", KeyStroke::Extended(84)},
                        {"Alt+X", KeyStroke::Extended(45)}};
  for (const Case& c : cases) {
    Type(KeyStroke::Plain('+'));
    ReadCommand(app, m.KeyExtended, m.KeyChar);
    ASSERT_EQ(m.Command, CmdPlus);
    Type(c.key);
    ReadCommand(app, m.KeyExtended, m.KeyChar);
    EXPECT_EQ(m.Command, CmdNone) << c.name;
    EXPECT_EQ(m.KeyExtended, c.key.IsExtended()) << c.name;
    EXPECT_EQ(m.KeyChar, c.key.IsExtended() ? c.key.scan_code : c.key.character) << c.name;
  }
}

TEST_F(ReadCommandTest, KeysTypedAheadAreDropped) {
  Type(KeyStroke::Plain('o'));
  Type(KeyStroke::Plain('p'));
  for (int i = 0; i < 10; ++i) Type(KeyStroke::Extended(72));  // a held arrow key
  ReadCommand(app, m.KeyExtended, m.KeyChar);
  EXPECT_EQ(m.Command, CmdChar);
  EXPECT_EQ(m.KeyChar, 'o');
  EXPECT_TRUE(con.Keys().Empty());
}

TEST(KeyboardBuffer, HoldsFifteenKeysAndSplitsExtendedOnes) {
  KeyboardBuffer keys;
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(keys.Push(KeyStroke::Plain(static_cast<std::uint8_t>('a' + i))));
  EXPECT_FALSE(keys.Push(KeyStroke::Plain('z')));
  keys.Clear();
  keys.Push(KeyStroke::Extended(77));
  keys.Push(KeyStroke::Plain('x'));
  EXPECT_EQ(keys.PopCharacter(), 0);
  EXPECT_TRUE(keys.CharacterWaiting());
  EXPECT_EQ(keys.PopCharacter(), 77);
  EXPECT_EQ(keys.PopCharacter(), 'x');
  EXPECT_TRUE(keys.Empty());
}

}  // namespace
}  // namespace rotolamento
