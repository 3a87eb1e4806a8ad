// The class's results as --results prints them, in the language of the texts, and as CSV for a
// spreadsheet.
#pragma once

#include <string>

#include "exercise/class_results.h"
#include "text/text_table.h"

namespace rotolamento {

// The table in UTF-8: the series, each student's score, each question's shares, the
// misconceptions with how many students showed them, and the codes left out with why.
std::string ClassTableText(const ClassResults& results, const TextTable& texts);

// One row a student: name, line, right, close, wrong, then each question's outcome (right,
// close, wrong or the misconception's name in English words joined by underscores).
std::string ClassTableCsv(const ClassResults& results);

// The words of a misconception and of a question's kind in the language of `texts`.
const std::string& MisconceptionWords(Misconception which, const TextTable& texts);
const std::string& KindWords(QuestionKind kind, const TextTable& texts);

}  // namespace rotolamento
