// The result code: whatever a series holds comes back from its code, and a code with one symbol
// typed wrong is refused, never read as another student's result.
#include "exercise/result_code.h"

#include <gtest/gtest.h>

#include <random>

namespace rotolamento {
namespace {

SeriesRecord RandomRecord(std::mt19937& random, bool finished) {
  SeriesRecord r;
  r.seed = std::uniform_int_distribution<std::uint32_t>(0, kMaxSeed)(random);
  r.sheet = std::uniform_int_distribution<std::uint32_t>(0, kMaxSheet)(random);
  for (AnswerRecord& a : r.answers) {
    a.kind = static_cast<QuestionKind>(std::uniform_int_distribution<int>(0, 3)(random));
    a.outcome = static_cast<AnswerOutcome>(std::uniform_int_distribution<int>(finished ? 1 : 0, 4)(random));
  }
  return r;
}

std::string Symbols(const std::string& code) {
  std::string s;
  for (const char c : code) {
    if (c != '-') s += c;
  }
  return s;
}

TEST(ResultCode, EveryRecordComesBackFromItsCode) {
  std::mt19937 random(36);
  for (int i = 0; i < 20000; ++i) {
    const SeriesRecord r = RandomRecord(random, i % 2 == 0);
    const std::string code = EncodeResult(r);
    ASSERT_EQ(code.size(), kCodeLength + kCodeLength / 4 - 1) << code;
    const DecodedResult back = DecodeResult(code);
    ASSERT_TRUE(back.record.has_value()) << code;
    EXPECT_EQ(*back.record, r) << code;
    EXPECT_EQ(Finished(r), i % 2 == 0 || Finished(*back.record));
  }
}

TEST(ResultCode, TheEdgesOfEachFieldComeBack) {
  SeriesRecord low;  // seed 0, sheet 0, ten unanswered questions of the first kind
  SeriesRecord high;
  high.seed = kMaxSeed;
  high.sheet = kMaxSheet;
  for (AnswerRecord& a : high.answers) a = {QuestionKind::kWhichPath, AnswerOutcome::kMisconception};
  for (const SeriesRecord& r : {low, high}) {
    const DecodedResult back = DecodeResult(EncodeResult(r));
    ASSERT_TRUE(back.record.has_value());
    EXPECT_EQ(*back.record, r);
  }
  EXPECT_EQ(Symbols(EncodeResult(low)).substr(0, 18), std::string(18, '2'));
  EXPECT_FALSE(Finished(low));
  EXPECT_TRUE(Finished(high));
}

TEST(ResultCode, ReadAsTypedInSmallLettersWithBlanks) {
  SeriesRecord r;
  r.seed = 4711;
  r.sheet = 123;
  r.answers[3] = {QuestionKind::kFastestPoint, AnswerOutcome::kClose};
  std::string typed;
  for (const char c : Symbols(EncodeResult(r))) {
    typed += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    typed += ' ';
  }
  const DecodedResult back = DecodeResult(typed);
  ASSERT_TRUE(back.record.has_value()) << typed;
  EXPECT_EQ(*back.record, r);
}

TEST(ResultCode, EverySingleSymbolChangedAndEverySwapIsRefused) {
  std::mt19937 random(28);
  for (int i = 0; i < 200; ++i) {
    const std::string code = Symbols(EncodeResult(RandomRecord(random, true)));
    for (std::size_t at = 0; at < code.size(); ++at) {
      for (const char c : kCodeSymbols) {
        if (c == code[at]) continue;
        std::string typo = code;
        typo[at] = c;
        const DecodedResult back = DecodeResult(typo);
        EXPECT_FALSE(back.record.has_value()) << code << " -> " << typo;
        EXPECT_NE(back.fault, CodeFault::kLength);
      }
      // The look-alikes the code leaves out are refused as symbols it does not have.
      for (const char c : std::string("01OILoil")) {
        std::string typo = code;
        typo[at] = c;
        EXPECT_EQ(DecodeResult(typo).fault, CodeFault::kSymbol) << typo;
      }
      if (at + 1 < code.size() && code[at] != code[at + 1]) {
        std::string swapped = code;
        std::swap(swapped[at], swapped[at + 1]);
        EXPECT_FALSE(DecodeResult(swapped).record.has_value()) << code << " -> " << swapped;
      }
    }
    EXPECT_EQ(DecodeResult(code.substr(1)).fault, CodeFault::kLength);
    EXPECT_EQ(DecodeResult(code + "2").fault, CodeFault::kLength);
  }
}

TEST(ResultCode, AnAlphabetWithoutLookAlikes) {
  EXPECT_EQ(kCodeSymbols.size(), 31U);
  for (const char c : std::string("01OIL")) EXPECT_EQ(kCodeSymbols.find(c), std::string_view::npos) << c;
}

}  // namespace
}  // namespace rotolamento
