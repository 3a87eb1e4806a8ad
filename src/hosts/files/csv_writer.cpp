#include "hosts/files/csv_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace rotolamento {

std::string CsvRow(const std::vector<std::string>& cells) {
  std::string text;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) text += ',';
    const std::string& cell = cells[i];
    if (cell.find_first_of(",\"\r\n") == std::string::npos) {
      text += cell;
      continue;
    }
    text += '"';
    for (char c : cell) {
      if (c == '"') text += '"';
      text += c;
    }
    text += '"';
  }
  text += "\r\n";
  return text;
}

std::string CsvNumber(double value, int decimals) {
  if (!std::isfinite(value)) return "";
  char buffer[400];  // the widest double in fixed notation
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (error != std::errc{}) return "";
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
#else
  // A C library without to_chars for doubles (the browser's): printf rounds the same way, and
  // a page's C library always has the "C" locale's point.
  const int length = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) return "";
  std::string_view text(buffer, static_cast<std::size_t>(length));
#endif
  if (text.find('.') != std::string_view::npos) {
    while (text.back() == '0') text.remove_suffix(1);
    if (text.back() == '.') text.remove_suffix(1);
  }
  if (text == "-0") return "0";
  return std::string(text);
}

}  // namespace rotolamento
