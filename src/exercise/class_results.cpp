#include "exercise/class_results.h"

#include <algorithm>
#include <map>

namespace rotolamento {
namespace {

std::string_view Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// The series most codes are of; between as many, the one met first.
std::uint32_t SeriesOfMost(const std::vector<std::uint32_t>& seeds) {
  std::map<std::uint32_t, int> count;
  for (const std::uint32_t s : seeds) ++count[s];
  std::uint32_t best = 0;
  int most = 0;
  for (const std::uint32_t s : seeds) {
    if (count[s] > most) {
      best = s;
      most = count[s];
    }
  }
  return best;
}

}  // namespace

std::vector<HandedCode> ReadHandedCodes(std::string_view text) {
  // A file saved by some editors starts with a byte order mark, which is no part of its first line.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<HandedCode> codes;
  int line = 0;
  while (!text.empty()) {
    ++line;
    const auto end = text.find('\n');
    const std::string_view row = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (Trimmed(row).empty()) continue;
    HandedCode handed;
    handed.line = line;
    if (const auto tab = row.rfind('\t'); tab != std::string_view::npos && !Trimmed(row.substr(0, tab)).empty()) {
      handed.name = std::string(Trimmed(row.substr(0, tab)));
      handed.code = std::string(Trimmed(row.substr(tab + 1)));
    } else {
      handed.code = std::string(Trimmed(row));
    }
    codes.push_back(std::move(handed));
  }
  return codes;
}

ClassResults GatherResults(const std::vector<HandedCode>& codes) {
  ClassResults results;
  struct Read {
    const HandedCode* handed;
    SeriesRecord record;
  };
  std::vector<Read> readable;
  for (const HandedCode& handed : codes) {
    const DecodedResult decoded = DecodeResult(handed.code);
    if (!decoded.record) {
      results.left_out.push_back({handed, LeftOutBecause::kUnreadable, decoded.fault, 0});
    } else if (!Finished(*decoded.record)) {
      results.left_out.push_back({handed, LeftOutBecause::kUnfinished, CodeFault::kCheck, 0});
    } else {
      readable.push_back({&handed, *decoded.record});
    }
  }
  if (readable.empty()) return results;
  std::vector<std::uint32_t> seeds(readable.size());
  std::transform(readable.begin(), readable.end(), seeds.begin(), [](const Read& r) { return r.record.seed; });
  results.any = true;
  results.seed = SeriesOfMost(seeds);
  for (const Read& r : readable) {
    if (r.record.seed != results.seed) {
      results.left_out.push_back({*r.handed, LeftOutBecause::kOtherSeries, CodeFault::kCheck, 0});
      continue;
    }
    const auto earlier = std::find_if(results.students.begin(), results.students.end(),
                                      [&r](const StudentResult& s) { return s.record == r.record; });
    if (earlier != results.students.end()) {
      results.left_out.push_back({*r.handed, LeftOutBecause::kRepeated, CodeFault::kCheck, earlier->handed.line});
      continue;
    }
    StudentResult student{*r.handed, r.record, 0, 0};
    for (std::size_t i = 0; i < r.record.answers.size(); ++i) {
      const AnswerRecord& a = r.record.answers[i];
      QuestionShare& share = results.questions[i];
      share.kind = a.kind;
      if (a.outcome == AnswerOutcome::kRight) {
        ++student.right;
        ++share.right;
      } else if (a.outcome == AnswerOutcome::kClose) {
        ++student.close;
        ++share.close;
      } else {
        ++share.wrong;
      }
    }
    results.students.push_back(std::move(student));
  }
  std::sort(results.left_out.begin(), results.left_out.end(),
            [](const LeftOut& a, const LeftOut& b) { return a.handed.line < b.handed.line; });
  for (int i = 0; i < kMisconceptionCount; ++i) {
    MisconceptionCount count{static_cast<Misconception>(i), 0, 0};
    for (const QuestionShare& q : results.questions) count.questions += MisconceptionOf(q.kind) == count.which ? 1 : 0;
    if (count.questions == 0) continue;
    for (const StudentResult& s : results.students) {
      const bool shown = std::any_of(s.record.answers.begin(), s.record.answers.end(), [&count](const AnswerRecord& a) {
        return a.outcome == AnswerOutcome::kMisconception && MisconceptionOf(a.kind) == count.which;
      });
      count.students += shown ? 1 : 0;
    }
    results.misconceptions.push_back(count);
  }
  return results;
}

}  // namespace rotolamento
