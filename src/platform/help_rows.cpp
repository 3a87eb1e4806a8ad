#include "platform/help_rows.h"

namespace rotolamento {

std::string HelpColumns(std::span<const HelpRow> rows) {
  std::string text;
  for (const HelpRow& row : rows) {
    text += "  ";
    text += row.shown;
    std::size_t column = 2 + row.shown.size();
    if (column + 1 > kHelpColumn) {
      text += '\n';
      column = 0;
    }
    text.append(kHelpColumn - column, ' ');
    column = kHelpColumn;
    std::string_view rest = row.meaning;
    bool line_start = true;
    while (!rest.empty()) {
      const std::size_t space = rest.find(' ');
      const std::string_view word = rest.substr(0, space);
      rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
      if (!line_start && column + 1 + word.size() > kHelpWidth) {
        text += '\n';
        text.append(kHelpColumn, ' ');
        column = kHelpColumn;
        line_start = true;
      }
      if (!line_start) {
        text += ' ';
        ++column;
      }
      text += word;
      column += word.size();
      line_start = false;
    }
    text += '\n';
  }
  return text;
}

}  // namespace rotolamento
