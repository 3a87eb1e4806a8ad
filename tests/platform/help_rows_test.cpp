#include "platform/help_rows.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace rotolamento {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Wrapping keeps every word, in order, within 80 columns, each later line at the meanings' column;
// a form too wide for its column moves its meaning to the next line rather than pushing it right.
TEST(HelpColumns, WrapsMeaningsUnderTheirColumnWithoutLosingAWord) {
  const std::string long_meaning =
      "one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
      "seventeen eighteen nineteen twenty";
  const HelpRow rows[] = {
      {"--short", "fits"}, {"--wrapped VALUE", long_meaning}, {"--a-form-wider-than-its-column", "below it"}};
  const auto lines = Lines(HelpColumns(rows));
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "  --short" + std::string(kHelpColumn - 9, ' ') + "fits");
  std::string rejoined;
  std::size_t at = 1;
  for (; at < lines.size() && lines[at].rfind("  --a-form", 0) != 0; ++at) {
    const std::string& line = lines[at];
    EXPECT_LE(line.size(), kHelpWidth) << line;
    EXPECT_EQ(line.find_first_not_of(' '), at == 1 ? 2 : kHelpColumn) << line;
    if (!rejoined.empty()) rejoined += ' ';
    rejoined += line.substr(kHelpColumn);
  }
  EXPECT_GT(at, 2u) << "the long meaning was not wrapped";
  EXPECT_EQ(rejoined, long_meaning);
  ASSERT_EQ(at + 2, lines.size());
  EXPECT_EQ(lines[at], "  --a-form-wider-than-its-column");
  EXPECT_EQ(lines[at + 1], std::string(kHelpColumn, ' ') + "below it");
}

}  // namespace
}  // namespace rotolamento
