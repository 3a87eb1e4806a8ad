// A series as it goes: the record each answer adds to, the line a learning platform takes for
// each answer, the text it keeps to resume the series, and the result code shown and printed at
// the end.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "exercise/exercise_review.h"
#include "exercise/result_code.h"
#include "motion/app.h"

namespace rotolamento {

// The record with the answer `a` to the question `q` (number `index` from 0, asked on the
// motion `m`) in its place.
void RecordAnswer(SeriesRecord& record, std::size_t index, const Question& q, const MotionState& m,
                  const GivenAnswer& a);

// The verdict an outcome was given.
Verdict VerdictOf(AnswerOutcome outcome);

// A series begun, as a learning platform keeps it: the record's code, then each answer given,
// `x,y` for a cross and `pN` for the drawing N (1 to 3), blank-separated.
std::string ResumeText(const SeriesRecord& record, const SeriesAnswers& answers);
struct BegunSeries {
  SeriesRecord record;
  SeriesAnswers answers;  // their verdicts still to be judged
};
// What ResumeText wrote, if it is a series of `seed` with an answer of the right form for each
// question its code holds answered, and nothing after them.
std::optional<BegunSeries> ReadResume(std::string_view text, std::uint32_t seed);

// One JSON object for a platform: the question's id, type, the response and the right one, the
// result, the score so far, the record's code and the text to resume from.
std::string ProgressJson(std::size_t index, const Question& q, const MotionState& m, const GivenAnswer& a,
                         const SeriesRecord& record, const std::string& resume);

// The code under the series' review, its line `result: CODE` on the console when `print`, and
// the code for a host that shows it its own way (the page's QR code).
void ShowResultCode(App& app, const std::string& code, bool print);

}  // namespace rotolamento
