#include "shell/translation_check.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "legends/legend.h"
#include "legends/screen_legends.h"
#include "platform/text_renderer.h"
#include "text/message.h"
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

// The piece of a legend line laid out with the file's texts that runs out of its bar (its text
// in UTF-8 and how far it runs out), or nothing.
std::optional<std::pair<std::string, int>> PieceOutOfBar(const TextTable& table, const Legend& legend,
                                                         const LegendLine& line) {
  const std::string widest[] = {"88", "88"};  // the numbers of the top bar at their widest
  for (const PlacedPiece& piece : LayOutLine(table, legend, line, widest)) {
    const double end = piece.x + piece.ink_end;
    if (end > line.right) return std::pair{ShownToken(Cp437ToUtf8(piece.text)), static_cast<int>(end) - line.right};
  }
  return std::nullopt;
}

}  // namespace

Translation CheckTranslation(std::string_view file, const TextTable& base, std::string name) {
  Translation t = ParseTranslation(file, TextWidthOnScreen, base, name);
  if (!t.table) return t;
  for (const Legend* legend : legends::kEveryLegend) {
    for (const LegendLine& line : legend->lines) {
      if (const auto out = PieceOutOfBar(*t.table, *legend, line)) {
        const int number = LastLineOf(t, *legend, line);
        t.faults.push_back({number, Worded(base, {TextId::kLangFileOutOfBar,
                                                  {{"file", name},
                                                   {"line", std::to_string(number)},
                                                   {"text", out->first},
                                                   {"over", std::to_string(out->second)}}})});
      }
    }
  }
  std::stable_sort(t.faults.begin(), t.faults.end(), [](const auto& a, const auto& b) { return a.line < b.line; });
  if (!t.faults.empty()) t.table.reset();
  return t;
}

}  // namespace rotolamento
