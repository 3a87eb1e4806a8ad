// The table of a class's results, from the codes the students hand in: each student's score,
// each question's share of right, close and wrong answers, and how many students showed each
// misconception. Codes that cannot count are reported with their line and left out.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exercise/answer_outcome.h"
#include "exercise/result_code.h"

namespace rotolamento {

// One line of a file of codes: an optional name, a tab, the code.
struct HandedCode {
  int line = 0;  // from 1
  std::string name;
  std::string code;
};
// The lines that hold something; a line's end may be CR LF, and a byte order mark before the
// first is skipped.
std::vector<HandedCode> ReadHandedCodes(std::string_view text);

enum class LeftOutBecause { kUnreadable, kUnfinished, kOtherSeries, kRepeated };

struct LeftOut {
  HandedCode handed;
  LeftOutBecause because = LeftOutBecause::kUnreadable;
  CodeFault fault = CodeFault::kCheck;  // for an unreadable code
  int first_line = 0;                   // for a repeated code: where it came first
};

struct StudentResult {
  HandedCode handed;
  SeriesRecord record;
  int right = 0;
  int close = 0;
};

struct QuestionShare {
  QuestionKind kind = QuestionKind::kPlaceIcr;
  int right = 0;
  int close = 0;
  int wrong = 0;  // a misconception shown counts as wrong
};

struct MisconceptionCount {
  Misconception which = Misconception::kAxleAsCentre;
  int questions = 0;  // of the series that can show it
  int students = 0;   // who showed it at least once
};

struct ClassResults {
  bool any = false;        // false: no code could count, and the rest is empty
  std::uint32_t seed = 0;  // the series most codes are of
  std::vector<StudentResult> students;
  std::array<QuestionShare, kQuestionsPerSeries> questions{};
  std::vector<MisconceptionCount> misconceptions;  // those the series can show, in a fixed order
  std::vector<LeftOut> left_out;
};

ClassResults GatherResults(const std::vector<HandedCode>& codes);

}  // namespace rotolamento
