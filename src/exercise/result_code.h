// The result code of a series: a short text a student reads aloud or types, holding the series'
// seed and each answer's kind and verdict, with a check that refuses a code typed wrong rather
// than let it be read as another. It holds no name.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "exercise/exercise_series.h"

namespace rotolamento {

// How a question was answered. A wrong answer that shows the mistake the question's kind is
// built to catch (the axle taken for the centre of rotation, say) is told apart from one that
// is merely wrong.
enum class AnswerOutcome { kNotAnswered, kRight, kClose, kWrong, kMisconception };

struct AnswerRecord {
  QuestionKind kind = QuestionKind::kPlaceIcr;
  AnswerOutcome outcome = AnswerOutcome::kNotAnswered;
  friend bool operator==(const AnswerRecord&, const AnswerRecord&) = default;
};

struct SeriesRecord {
  std::uint32_t seed = 0;  // 0..kMaxSeed
  // A number of the device's that tells apart two students who answered alike, so that a code
  // pasted twice is seen as repeated while two equal results are not.
  std::uint32_t sheet = 0;  // 0..kMaxSheet
  std::array<AnswerRecord, kQuestionsPerSeries> answers{};
  friend bool operator==(const SeriesRecord&, const SeriesRecord&) = default;
};

inline constexpr std::uint32_t kMaxSheet = 31U * 31U * 31U - 1U;
// The code's symbols: digits and capitals without those read or written alike (0 O, 1 I L).
inline constexpr std::string_view kCodeSymbols = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
// Symbols of a code, without the dashes between its groups.
inline constexpr std::size_t kCodeLength = 20;

// The code in groups of four joined by dashes, as it is shown.
std::string EncodeResult(const SeriesRecord& record);

enum class CodeFault { kLength, kSymbol, kCheck, kContent };

// A code as typed: small letters are read as capitals, blanks and dashes are skipped. Any
// single symbol changed, and any two neighbours swapped, fail the check.
struct DecodedResult {
  std::optional<SeriesRecord> record;
  CodeFault fault = CodeFault::kCheck;  // why there is none
};
DecodedResult DecodeResult(std::string_view text);

// Whether every question of the record is answered.
bool Finished(const SeriesRecord& record);

}  // namespace rotolamento
