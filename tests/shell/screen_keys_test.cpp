// The keys each screen offers for a keyboard-less host: they follow the screens as a user
// goes through them, and every offered key does on its screen what its legend says.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "input/commands.h"
#include "legends/screen_legends.h"
#include "shell/program.h"
#include "support/relay_host.h"

namespace rotolamento {
namespace {

// The headless host, noting the labels of every list of keys offered.
class OfferWatcher final : public testing::RelayHost {
 public:
  using RelayHost::RelayHost;
  void OfferKeys(OfferedKeys keys) override {
    std::string labels;
    for (const OfferedKey& k : keys) {
      if (!labels.empty()) labels += ' ';
      labels += k.label;
    }
    offers.push_back(labels);
  }

  std::vector<std::string> offers;
};

std::vector<std::string> OffersOf(const std::string& script) {
  HeadlessHost host(ParseKeyScript(script), "", nullptr);
  OfferWatcher watcher(host);
  ProgramOptions options;
  options.check_integrity = false;
  RunProgram(watcher, options);
  return watcher.offers;
}

const std::string kTitleLabels = "I E U";
const std::string kAnimationLabels = "+ - Pag↑ Pag↓ HOME SPAZIO RETURN F1 F3 F5 F7 ESC V W G ← → Q";

TEST(ScreenKeys, FollowTheScreens) {
  const auto offers = OffersOf(
      "I x E P*10 Enter x wait:50 F1 Enter wait:50 F5 Enter wait:50 Space x wait:50 Space Enter wait:3000 x "
      "wait:50 F7 wait:1000 Space x wait:50 F3 O*10 Enter Esc U");
  const std::vector<std::string> expected = {
      kTitleLabels,
      "un tasto",
      kTitleLabels,
      "O P K L RETURN",
      "un tasto per iniziare",
      kAnimationLabels,
      "↑ ↓ SPAZIO RETURN ESC",
      kAnimationLabels,
      "↑ ↓ ← → RETURN A C ESC",
      kAnimationLabels,
      "RETURN QUALSIASI ALTRO TASTO ESC",
      kAnimationLabels,
      "RETURN QUALSIASI ALTRO TASTO ESC",
      "un tasto qualsiasi ESC",
      kAnimationLabels,
      "SPAZIO HOME QUALSIASI ALTRO TASTO ESC",
      "SPAZIO QUALSIASI ALTRO TASTO ESC",
      kAnimationLabels,
      "O P K L RETURN",
      "F3 ESC V",
      kTitleLabels,
  };
  EXPECT_EQ(offers, expected);
}

TEST(ScreenKeys, EachButtonSendsTheKeyItsLabelNames) {
  using namespace legends;
  const std::map<std::string, std::uint8_t> command_of = {
      {"RETURN", CmdEnter}, {"ESC", CmdEsc},   {"SPAZIO", CmdSpace}, {"HOME", CmdHome},
      {"Pag↑", CmdPgUp},    {"Pag↓", CmdPgDn}, {"+", CmdPlus},       {"-", CmdMinus},
      {"F1", CmdF1},        {"F3", CmdF3},     {"F5", CmdF5},        {"F7", CmdF7},
      {"↑", CmdUp},         {"↓", CmdDown},    {"←", CmdLeft},       {"→", CmdRight},
  };
  for (const Legend* legend :
       {&kTitle, &kIntroduction, &kVelocityEntry, &kStartPrompt, &kAnimation, &kStillPicture, &kOptionsMenu,
        &kPointChooser, &kFreezeFrame, &kFramePassage, &kCentrodeRolling, &kCentrodeRollingPaused}) {
    for (const OfferedKey& k : OfferedKeysOf(TextTable::Italian(), *legend)) {
      const std::string label(k.label);
      const auto command = CommandForKey(k.key.IsExtended(), k.key.IsExtended() ? k.key.scan_code : k.key.character);
      if (const auto named = command_of.find(label); named != command_of.end()) {
        EXPECT_EQ(command, named->second) << label;
      } else if (label.size() == 1) {
        EXPECT_EQ(command, CmdChar) << label;
        EXPECT_EQ(k.key, KeyStroke::Plain(static_cast<std::uint8_t>(label[0]))) << label;
      } else {
        // "Any other key": a letter none of these screens takes.
        EXPECT_EQ(k.key, KeyStroke::Plain('x')) << label;
      }
    }
  }
}

// A help panel lists every key the screen offers with what it does: the words a legend puts
// after the key where it has them (a slip there would name the wrong action), its own words
// where it has none or where its words are shared, in every language the program carries.
TEST(ScreenKeys, EachButtonSaysWhatItDoes) {
  using namespace legends;
  const TextTable& italian = TextTable::Italian();
  const auto keys = [&](const Legend& legend) { return OfferedKeysOf(italian, legend); };
  EXPECT_EQ(keys(kAnimation)[5].description, "fermo immagine");  // SPAZIO, first on the bottom rows
  EXPECT_EQ(keys(kAnimation)[3].description, "un decimo di secondo in meno tra i fotogrammi: più veloce");  // Pag↓
  EXPECT_EQ(keys(kAnimation)[9].description, "scelta punti per traiettorie");  // F5, on the second row
  EXPECT_EQ(keys(kAnimation)[11].description, "torna al menu iniziale");       // ESC, whose box says "new"
  EXPECT_EQ(keys(kFreezeFrame)[1].description, "riavvia");                     // any other key
  EXPECT_EQ(keys(kVelocityEntry)[0].description, "velocità del centro: freccia verso sinistra");  // O
  EXPECT_EQ(keys(kTitle)[2].description, "uscita dal programma");
  // ESC in the exercises says where it leads: the motion they were opened from, or the title
  // menu for the series the program started in.
  EXPECT_EQ(keys(*kExercisesBackToMotion.cross)[1].description, "torna al moto");
  for (const Legend* legend :
       {kExercisesToTitle.cross, kExercisesToTitle.path, kExercisesToTitle.answer, kExercisesToTitle.end}) {
    EXPECT_EQ(keys(*legend)[1].description, "torna al menu");
  }
  for (const Language language :
       {Language::kItalian, Language::kEnglish, Language::kSpanish, Language::kFrench, Language::kGerman}) {
    for (const Legend* legend : kEveryLegend) {
      for (const OfferedKey& k : OfferedKeysOf(TextTable::Builtin(language), *legend)) {
        EXPECT_FALSE(k.description.empty()) << CodeOf(language) << ": " << k.label;
      }
    }
  }
}

}  // namespace
}  // namespace rotolamento
