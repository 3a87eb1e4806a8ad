#include "exercise/result_code.h"

#include <algorithm>
#include <vector>

namespace rotolamento {
namespace {

constexpr int kBase = static_cast<int>(kCodeSymbols.size());  // 31, a prime: see Checks
constexpr std::size_t kPayload = kCodeLength - 2;
constexpr int kKindRadix = 8;  // room for kinds to come
constexpr int kOutcomeRadix = 5;
constexpr int kAnswerRadix = kKindRadix * kOutcomeRadix;
constexpr int kKinds = 4;
constexpr std::uint32_t kSeedRadix = kMaxSeed + 1;
constexpr std::uint32_t kSheetRadix = kMaxSheet + 1;

// The payload as a number in base 31, least significant digit first; 31^18 holds every record.
using Digits = std::array<int, kPayload>;

void MultiplyAdd(Digits& n, std::uint32_t radix, std::uint32_t add) {
  std::uint64_t carry = add;
  for (int& d : n) {
    const std::uint64_t v = static_cast<std::uint64_t>(d) * radix + carry;
    d = static_cast<int>(v % kBase);
    carry = v / kBase;
  }
}

std::uint32_t DivideBy(Digits& n, std::uint32_t radix) {
  std::uint64_t rest = 0;
  for (auto d = n.rbegin(); d != n.rend(); ++d) {
    const std::uint64_t v = rest * kBase + static_cast<std::uint64_t>(*d);
    *d = static_cast<int>(v / radix);
    rest = v % radix;
  }
  return static_cast<std::uint32_t>(rest);
}

// Two sums modulo the prime 31, each with weights that are distinct and not 0: a change of one
// symbol changes both, a swap of two neighbours the first.
std::array<int, 2> Checks(const std::vector<int>& symbols) {
  int first = 0;
  int second = 0;
  int power = 1;
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    first = (first + static_cast<int>(i + 1) * symbols[i]) % kBase;
    second = (second + power * symbols[i]) % kBase;
    power = power * 3 % kBase;  // 3 generates every non-zero residue modulo 31
  }
  return {first, second};
}

}  // namespace

std::string EncodeResult(const SeriesRecord& record) {
  Digits n{};
  MultiplyAdd(n, kSeedRadix, std::min(record.seed, kMaxSeed));
  for (const AnswerRecord& a : record.answers) {
    const auto kind = static_cast<std::uint32_t>(a.kind);
    const auto outcome = static_cast<std::uint32_t>(a.outcome);
    MultiplyAdd(n, kAnswerRadix, kind * kOutcomeRadix + outcome);
  }
  MultiplyAdd(n, kSheetRadix, std::min(record.sheet, kMaxSheet));
  std::vector<int> symbols(n.rbegin(), n.rend());
  const auto checks = Checks(symbols);
  symbols.push_back(checks[0]);
  symbols.push_back(checks[1]);
  std::string code;
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    if (i > 0 && i % 4 == 0) code += '-';
    code += kCodeSymbols[static_cast<std::size_t>(symbols[i])];
  }
  return code;
}

DecodedResult DecodeResult(std::string_view text) {
  std::vector<int> symbols;
  for (const char c : text) {
    if (c == ' ' || c == '-' || c == '\t') continue;
    const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    const auto at = kCodeSymbols.find(upper);
    if (at == std::string_view::npos) return {std::nullopt, CodeFault::kSymbol};
    symbols.push_back(static_cast<int>(at));
  }
  if (symbols.size() != kCodeLength) return {std::nullopt, CodeFault::kLength};
  const std::vector<int> payload(symbols.begin(), symbols.begin() + kPayload);
  if (Checks(payload) != std::array<int, 2>{symbols[kPayload], symbols[kPayload + 1]}) {
    return {std::nullopt, CodeFault::kCheck};
  }
  Digits n{};
  std::copy(payload.rbegin(), payload.rend(), n.begin());
  SeriesRecord record;
  record.sheet = DivideBy(n, kSheetRadix);
  for (auto a = record.answers.rbegin(); a != record.answers.rend(); ++a) {
    const std::uint32_t v = DivideBy(n, kAnswerRadix);
    if (v / kOutcomeRadix >= kKinds) return {std::nullopt, CodeFault::kContent};
    a->kind = static_cast<QuestionKind>(v / kOutcomeRadix);
    a->outcome = static_cast<AnswerOutcome>(v % kOutcomeRadix);
  }
  record.seed = DivideBy(n, kSeedRadix);
  if (std::any_of(n.begin(), n.end(), [](int d) { return d != 0; })) return {std::nullopt, CodeFault::kContent};
  return {record, CodeFault::kCheck};
}

bool Finished(const SeriesRecord& record) {
  return std::none_of(record.answers.begin(), record.answers.end(),
                      [](const AnswerRecord& a) { return a.outcome == AnswerOutcome::kNotAnswered; });
}

}  // namespace rotolamento
