// A series as it goes: the record each answer adds to, the line a learning platform takes for
// each answer, and the result code shown and printed at the end.
#pragma once

#include <cstddef>
#include <string>

#include "exercise/exercise_judge.h"
#include "exercise/result_code.h"
#include "motion/app.h"

namespace rotolamento {

// An answer as the series keeps it and a platform records it.
struct GivenAnswer {
  const Question& q;
  std::size_t index;  // from 0
  const MotionState& m;
  PicturePoint guess;  // a point question's
  int chosen = 0;      // a path question's drawing, from 0
  Judgement judgement;
};

// The record with the answer in its place.
void RecordAnswer(SeriesRecord& record, const GivenAnswer& a);

// One JSON object for a platform: the question's id, type, the response and the right one, the
// result, the score so far and the record's code (a series begun, to resume from).
std::string ProgressJson(const GivenAnswer& a, const SeriesRecord& record);

// Whether `resume` is a series begun of `seed` whose answers fit its questions; then the
// question to go on from.
std::size_t ResumeAt(const SeriesRecord& resume, std::uint32_t seed);

// The code under the series' end, its line `result: CODE` on the console, and the code for a
// host that shows it its own way (the page's QR code).
void ShowResultCode(App& app, const std::string& code, bool print);

}  // namespace rotolamento
