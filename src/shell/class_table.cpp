#include "shell/class_table.h"

#include <algorithm>
#include <cmath>

#include "text/utf8.h"

namespace rotolamento {
namespace {

// Characters, as a terminal lines them up, of a UTF-8 text.
std::size_t Width(const std::string& s) {
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string PaddedTo(const std::string& s, std::size_t width) {
  const std::size_t w = Width(s);
  return w >= width ? s : s + std::string(width - w, ' ');
}

std::string RightAligned(const std::string& s, std::size_t width) {
  const std::size_t w = Width(s);
  return w >= width ? s : std::string(width - w, ' ') + s;
}

std::string Percent(int part, int whole) {
  return std::to_string(whole > 0 ? static_cast<int>(std::lround(100.0 * part / whole)) : 0) + " %";
}

std::string NameOf(const HandedCode& handed, const TextTable& texts) {
  if (!handed.name.empty()) return handed.name;
  return "(" + texts.Utf8(TextId::kResultsNoName) + " " + std::to_string(handed.line) + ")";
}

const char* OutcomeKey(const AnswerRecord& a) {
  switch (a.outcome) {
    case AnswerOutcome::kRight: return "right";
    case AnswerOutcome::kClose: return "close";
    case AnswerOutcome::kWrong: return "wrong";
    case AnswerOutcome::kMisconception: break;
    case AnswerOutcome::kNotAnswered: return "";
  }
  switch (MisconceptionOf(a.kind)) {
    case Misconception::kAxleAsCentre: return "axle_as_centre";
    case Misconception::kSlidingContactAtRest: return "sliding_contact_at_rest";
    case Misconception::kFrontRimFastest: return "front_rim_fastest";
    case Misconception::kSlidingPathCurved: return "sliding_path_curved";
  }
  return "wrong";
}

// A CSV field: quoted when it holds a separator, a quote or a line end; a name a spreadsheet
// would take for a formula keeps an apostrophe before it.
std::string CsvField(std::string s) {
  if (!s.empty() && std::string_view("=+-@").find(s.front()) != std::string_view::npos) s.insert(s.begin(), '\'');
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string quoted = "\"";
  for (const char c : s) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string WhyLeftOut(const LeftOut& l, const TextTable& texts) {
  switch (l.because) {
    case LeftOutBecause::kUnreadable: return texts.Utf8(TextId::kResultsUnreadable);
    case LeftOutBecause::kUnfinished: return texts.Utf8(TextId::kResultsUnfinished);
    case LeftOutBecause::kOtherSeries: {
      const auto decoded = DecodeResult(l.handed.code);
      return texts.Utf8(TextId::kResultsOtherSeries) + " " + std::to_string(decoded.record ? decoded.record->seed : 0);
    }
    case LeftOutBecause::kRepeated: return texts.Utf8(TextId::kResultsRepeated) + " " + std::to_string(l.first_line);
  }
  return {};
}

}  // namespace

const std::string& MisconceptionWords(Misconception which, const TextTable& texts) {
  switch (which) {
    case Misconception::kAxleAsCentre: return texts.Utf8(TextId::kResultsMisconceptionAxle);
    case Misconception::kSlidingContactAtRest: return texts.Utf8(TextId::kResultsMisconceptionContact);
    case Misconception::kFrontRimFastest: return texts.Utf8(TextId::kResultsMisconceptionFront);
    case Misconception::kSlidingPathCurved: return texts.Utf8(TextId::kResultsMisconceptionCurve);
  }
  return texts.Utf8(TextId::kResultsMisconceptionAxle);
}

const std::string& KindWords(QuestionKind kind, const TextTable& texts) {
  switch (kind) {
    case QuestionKind::kPlaceIcr: return texts.Utf8(TextId::kExerciseKindIcr);
    case QuestionKind::kPointAtRest: return texts.Utf8(TextId::kExerciseKindRest);
    case QuestionKind::kFastestPoint: return texts.Utf8(TextId::kExerciseKindFastest);
    case QuestionKind::kWhichPath: return texts.Utf8(TextId::kExerciseKindPath);
  }
  return texts.Utf8(TextId::kExerciseKindIcr);
}

std::string ClassTableText(const ClassResults& results, const TextTable& texts) {
  std::string out = texts.Utf8(TextId::kResultsTitle);
  if (!results.any) {
    out += "\n\n" + texts.Utf8(TextId::kResultsNone) + "\n";
  } else {
    out += " - " + texts.Utf8(TextId::kResultsSeries) + " " + std::to_string(results.seed) + "\n\n";
    std::size_t name_width = Width(texts.Utf8(TextId::kResultsColumnName));
    for (const StudentResult& s : results.students) name_width = std::max(name_width, Width(NameOf(s.handed, texts)));
    const std::string& score = texts.Utf8(TextId::kResultsColumnScore);
    const std::string& close = texts.Utf8(TextId::kResultsColumnClose);
    const std::size_t score_width = std::max<std::size_t>(Width(score), 5);
    out += PaddedTo(texts.Utf8(TextId::kResultsColumnName), name_width) + "  " + RightAligned(score, score_width) +
           "  " + close + "\n";
    for (const StudentResult& s : results.students) {
      out += PaddedTo(NameOf(s.handed, texts), name_width) + "  " +
             RightAligned(std::to_string(s.right) + "/" + std::to_string(kQuestionsPerSeries), score_width) + "  " +
             RightAligned(std::to_string(s.close), Width(close)) + "\n";
    }
    std::size_t kind_width = Width(texts.Utf8(TextId::kResultsColumnQuestion));
    for (const QuestionShare& q : results.questions)
      kind_width = std::max(kind_width, Width(KindWords(q.kind, texts)) + 4);
    const std::string shares[] = {texts.Utf8(TextId::kResultsColumnRight), texts.Utf8(TextId::kResultsColumnNear),
                                  texts.Utf8(TextId::kResultsColumnWrong)};
    std::size_t share_width = 5;
    for (const std::string& s : shares) share_width = std::max(share_width, Width(s));
    out += '\n';
    out += PaddedTo(texts.Utf8(TextId::kResultsColumnQuestion), kind_width);
    for (const std::string& s : shares) out += "  " + RightAligned(s, share_width);
    out += "\n";
    for (std::size_t i = 0; i < results.questions.size(); ++i) {
      const QuestionShare& q = results.questions[i];
      const int all = q.right + q.close + q.wrong;
      out += PaddedTo(RightAligned(std::to_string(i + 1), 2) + "  " + KindWords(q.kind, texts), kind_width);
      for (const int part : {q.right, q.close, q.wrong}) out += "  " + RightAligned(Percent(part, all), share_width);
      out += "\n";
    }
    std::size_t words_width = Width(texts.Utf8(TextId::kResultsMisconceptions));
    for (const MisconceptionCount& c : results.misconceptions) {
      words_width = std::max(words_width, Width(MisconceptionWords(c.which, texts)));
    }
    out += '\n';
    out += PaddedTo(texts.Utf8(TextId::kResultsMisconceptions), words_width) + "  " +
           texts.Utf8(TextId::kResultsColumnStudents) + "\n";
    for (const MisconceptionCount& c : results.misconceptions) {
      out += PaddedTo(MisconceptionWords(c.which, texts), words_width) + "  " + std::to_string(c.students) + "/" +
             std::to_string(results.students.size()) + "\n";
    }
  }
  if (!results.left_out.empty()) {
    out += "\n" + texts.Utf8(TextId::kResultsLeftOut) + "\n";
    for (const LeftOut& l : results.left_out) {
      out += texts.Utf8(TextId::kResultsLine) + " " + std::to_string(l.handed.line) + ": ";
      if (!l.handed.name.empty()) out += l.handed.name + ", ";
      out += WhyLeftOut(l, texts) + "\n";
    }
  }
  return out;
}

std::string ClassTableCsv(const ClassResults& results) {
  std::string csv = "name,line,right,close,wrong";
  for (int i = 1; i <= kQuestionsPerSeries; ++i) csv += ",q" + std::to_string(i);
  csv += "\n";
  for (const StudentResult& s : results.students) {
    csv += CsvField(s.handed.name) + "," + std::to_string(s.handed.line) + "," + std::to_string(s.right) + "," +
           std::to_string(s.close) + "," + std::to_string(kQuestionsPerSeries - s.right - s.close);
    for (const AnswerRecord& a : s.record.answers) csv += std::string(",") + OutcomeKey(a);
    csv += "\n";
  }
  return csv;
}

}  // namespace rotolamento
