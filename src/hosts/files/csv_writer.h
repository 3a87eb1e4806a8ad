// Tables for spreadsheets: comma-separated values as RFC 4180 has them (CRLF line ends,
// fields with a comma, quote or line break quoted), UTF-8, '.' as the decimal point.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rotolamento {

// One row: the cells joined by commas, quoted where needed, with its CRLF.
std::string CsvRow(const std::vector<std::string>& cells);
// The same row added to the end of `text`.
void AppendCsvRow(std::string& text, const std::vector<std::string>& cells);

class CsvTable {
 public:
  explicit CsvTable(const std::vector<std::string>& header) { AddRow(header); }
  void AddRow(const std::vector<std::string>& cells) { AppendCsvRow(text_, cells); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// A number for a cell: at most `decimals` decimals, trailing zeros dropped, never a comma,
// whatever the locale.
std::string CsvNumber(double value, int decimals = 4);
// The same, always printed by the C library and trimmed: what CsvNumber's integer rounding is
// held to.
std::string PrintedCsvNumber(double value, int decimals = 4);

}  // namespace rotolamento
