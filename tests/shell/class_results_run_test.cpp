// The result codes a headless series prints, gathered by --results into the class's table and
// its CSV, with the exit codes a script relies on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../hosts/sdl/child_process.h"
#include "exercise/answer_outcome.h"
#include "exercise/exercise_view.h"
#include "exercise/result_code.h"

namespace rotolamento {
namespace {

using testing::ReadFile;
using testing::RunCommand;

const std::string kProgram = ROTOLAMENTO_PROGRAM;

// The series 7 answered by repeating `keys`: path questions take the digit, the others the
// cross where the arrows left it.
std::string CodeOf(const std::string& keys) {
  std::string script;
  for (int i = 0; i < 40; ++i) script += keys + " ";
  const auto out =
      RunCommand(kProgram + " --headless --exercise 7 --out /tmp --keys '" + script + "'", std::chrono::seconds(60));
  EXPECT_TRUE(out.has_value());
  EXPECT_EQ(out->rfind("result: ", 0), 0U) << *out;
  EXPECT_EQ(out->find("result: ", 1), std::string::npos) << "printed once: " << *out;
  return out->substr(8, out->find('\n') - 8);
}

// The outcomes of the series 7 answered by repeating "DIGIT Enter": each cross confirmed where it
// starts, each path question the drawing DIGIT; as the CSV writes them, and the counts.
struct Expected {
  std::string outcomes;
  int right = 0;
  int close = 0;
};
Expected ExpectedOf(int drawing) {
  Expected e;
  MotionState m;
  for (const Question& q : MakeSeries(7)) {
    SetQuestionMotion(m, q);
    const PicturePoint start = q.kind == QuestionKind::kPlaceIcr ? kIcrCrossStart : kPointCrossStart;
    const ScreenPoint guess{static_cast<double>(start.x), static_cast<double>(start.y)};
    const PathShape chosen = q.choices[static_cast<std::size_t>(drawing - 1)];
    Judgement j;
    switch (q.kind) {
      case QuestionKind::kPlaceIcr: j = JudgeIcr(m, guess); break;
      case QuestionKind::kWhichPath: j = JudgePath(m, chosen); break;
      default: j = JudgePoint(m, q.kind, guess); break;
    }
    const AnswerOutcome outcome = OutcomeOf(m, q, j.verdict, guess, chosen);
    e.right += outcome == AnswerOutcome::kRight ? 1 : 0;
    e.close += outcome == AnswerOutcome::kClose ? 1 : 0;
    e.outcomes += outcome == AnswerOutcome::kRight     ? ",right"
                  : outcome == AnswerOutcome::kClose   ? ",close"
                  : outcome == AnswerOutcome::kWrong   ? ",wrong"
                  : q.kind == QuestionKind::kWhichPath ? ",sliding_path_curved"
                                                       : ",misconception";
  }
  return e;
}

struct Exit {
  int code;
  std::string out;
};
Exit RunWith(const std::string& arguments) {
  const auto out = RunCommand(kProgram + " " + arguments + " 2>&1; echo \"exit $?\"", std::chrono::seconds(60));
  const auto at = out->rfind("exit ");
  return {std::stoi(out->substr(at + 5)), out->substr(0, at)};
}

TEST(ClassResultsRun, EachSeriesFinishedPrintsItsCodeAndTheTableCountsThem) {
  const std::string first = CodeOf("1 Enter");
  const std::string third = CodeOf("3 Enter");
  for (const std::string& code : {first, third}) {
    const DecodedResult decoded = DecodeResult(code);
    ASSERT_TRUE(decoded.record.has_value()) << code;
    EXPECT_EQ(decoded.record->seed, 7U);
    EXPECT_TRUE(Finished(*decoded.record));
    EXPECT_EQ(decoded.record->sheet, 0U) << "the headless host repeats itself";
  }
  const Expected anna = ExpectedOf(1);
  const Expected other = ExpectedOf(3);
  const auto dir = std::filesystem::temp_directory_path() / ("rotolamento-class-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto codes = dir / "codes.txt";
  std::ofstream(codes) << "Anna\t" << first << "\r\n" << third << "\nAnna\t" << first << "\n2222-2222\n";
  const auto csv = dir / "class.csv";
  const Exit table = RunWith("--results '" + codes.string() + "' --csv '" + csv.string() + "' --lang en");
  EXPECT_EQ(table.code, 0) << table.out;
  EXPECT_NE(table.out.find("Class results - Series no. 7\n"), std::string::npos) << table.out;
  const auto row = [](const std::string& name, const Expected& e) {
    return name + std::string(20 - name.size() - (e.right < 10 ? 0 : 1), ' ') + std::to_string(e.right) + "/10      " +
           std::to_string(e.close) + "\n";
  };
  EXPECT_NE(table.out.find(row("Anna", anna)), std::string::npos) << table.out;
  EXPECT_NE(table.out.find(row("(no name, line 2)", other)), std::string::npos) << table.out;
  EXPECT_NE(table.out.find("line 3: Anna, repeated, already on line 1\n"), std::string::npos) << table.out;
  EXPECT_NE(table.out.find("line 4: not a valid code (copied wrong?)\n"), std::string::npos) << table.out;
  const std::string rows = ReadFile(csv.string());
  EXPECT_EQ(rows.substr(0, rows.find('\n')), "name,line,right,close,wrong,q1,q2,q3,q4,q5,q6,q7,q8,q9,q10");
  EXPECT_NE(rows.find("\nAnna,1," + std::to_string(anna.right) + "," + std::to_string(anna.close) + "," +
                      std::to_string(10 - anna.right - anna.close) + anna.outcomes + "\n"),
            std::string::npos)
      << rows;
  EXPECT_NE(rows.find("\n,2," + std::to_string(other.right) + "," + std::to_string(other.close) + "," +
                      std::to_string(10 - other.right - other.close) + other.outcomes + "\n"),
            std::string::npos)
      << rows;
  // Some answers of each are right and some are wrong: the rows above tell them apart.
  EXPECT_GT(anna.right + other.right, 0);
  EXPECT_LT(anna.right + other.right, 20);

  // Nothing that counts: the table says so and the exit code is 1; a CSV that cannot be
  // written is 1 too; --csv alone is a usage error.
  const auto bad = dir / "bad.txt";
  std::ofstream(bad) << "ZZZZ\n";
  const Exit none = RunWith("--results '" + bad.string() + "'");
  EXPECT_EQ(none.code, 1);
  EXPECT_NE(none.out.find("Nessun codice valido."), std::string::npos) << none.out;
  const Exit unwritable = RunWith("--results '" + codes.string() + "' --csv '" + (dir / "no" / "x.csv").string() + "'");
  EXPECT_EQ(unwritable.code, 1);
  EXPECT_NE(unwritable.out.find("rotolamento: impossibile scrivere"), std::string::npos) << unwritable.out;
  EXPECT_EQ(RunWith("--csv x.csv").code, 2);
  EXPECT_EQ(RunWith("--results '" + (dir / "missing").string() + "'").code, 2);
  EXPECT_EQ(RunWith("--results '" + codes.string() + "' --headless").code, 2);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rotolamento
