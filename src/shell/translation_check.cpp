#include "shell/translation_check.h"

#include <algorithm>

#include "legends/legend.h"
#include "legends/screen_legends.h"
#include "platform/text_renderer.h"
#include "text/shown_token.h"
#include "text/utf8.h"

namespace rotolamento {

int TextWidthOnScreen(const TextEntry& entry, std::string_view cp437) {
  if (entry.font == 2 && entry.size == 4) return LegendInkEnd(cp437);
  return TextInkEnd(entry.font, entry.size, cp437);
}

namespace {

// The line of the file that gives the last text of a legend line; 0 when it gives none.
int LastLineOf(const Translation& t, const Legend& legend, const LegendLine& line) {
  int last = 0;
  auto given = [&](TextId id) { last = std::max(last, t.line_of[static_cast<std::size_t>(id)]); };
  for (const LegendPiece& p : line.pieces) {
    if (p.kind == PieceKind::kWords) given(p.words);
    if (p.kind != PieceKind::kKey) continue;
    const KeyName& name = legend.keys[static_cast<std::size_t>(p.index)].name;
    if (name.text) given(*name.text);
  }
  return last;
}

// What is wrong with a legend line laid out with the file's texts, or nothing.
std::string LineFault(const TextTable& table, const Legend& legend, const LegendLine& line) {
  const std::string widest[] = {"88", "88"};  // the numbers of the top bar at their widest
  const std::vector<PlacedPiece> placed = LayOutLine(table, legend, line, widest);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const double end = placed[i].x + placed[i].ink_end;
    if (end > line.right) {
      return "the line of the bar with \"" + ShownToken(Cp437ToUtf8(placed[i].text)) + "\" runs " +
             std::to_string(static_cast<int>(end) - line.right) + " px out of its bar: shorten its texts";
    }
  }
  return {};
}

}  // namespace

Translation CheckTranslation(std::string_view file, std::string code) {
  Translation t = ParseTranslation(file, TextWidthOnScreen, std::move(code));
  if (!t.table) return t;
  for (const Legend* legend : legends::kEveryLegend) {
    for (const LegendLine& line : legend->lines) {
      if (std::string fault = LineFault(*t.table, *legend, line); !fault.empty()) {
        t.faults.push_back({LastLineOf(t, *legend, line), std::move(fault)});
      }
    }
  }
  std::stable_sort(t.faults.begin(), t.faults.end(), [](const auto& a, const auto& b) { return a.line < b.line; });
  if (!t.faults.empty()) t.table.reset();
  return t;
}

}  // namespace rotolamento
