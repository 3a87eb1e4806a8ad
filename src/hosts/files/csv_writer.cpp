#include "hosts/files/csv_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

namespace rotolamento {

namespace {

bool NeedsQuotes(const std::string& cell) {
  for (const char c : cell) {
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  }
  return false;
}

}  // namespace

void AppendCsvRow(std::string& text, const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) text += ',';
    const std::string& cell = cells[i];
    if (!NeedsQuotes(cell)) {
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
}

std::string CsvRow(const std::vector<std::string>& cells) {
  std::string text;
  AppendCsvRow(text, cells);
  return text;
}

namespace {

// The number rounded in integers, where that gives what printing the double exactly and rounding
// would: the scaled value below 2^40 (its rounding error under 2^-13) and more than 1/1000 from a
// half (so that error cannot carry it over one). The rest, ties among them, take the slow way.
std::optional<std::string> FastCsvNumber(double value, int decimals) {
  constexpr double kScales[] = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6};
  if (decimals < 0 || decimals > 6) return std::nullopt;
  const double scaled = std::fabs(value) * kScales[decimals];
  if (!(scaled < 1e12)) return std::nullopt;
  const double whole = std::floor(scaled);
  const double rest = scaled - whole;
  if (std::fabs(rest - 0.5) <= 1e-3) return std::nullopt;
  auto units = static_cast<unsigned long long>(whole) + (rest > 0.5 ? 1U : 0U);
  if (units == 0) return std::string("0");  // -0.00001 too, as the slow way gives it
  char buffer[32];
  char* const end = buffer + sizeof buffer;
  char* start = end;
  for (int i = 0; i < decimals; ++i, units /= 10) *--start = static_cast<char>('0' + units % 10);
  if (decimals > 0) *--start = '.';
  do {
    *--start = static_cast<char>('0' + units % 10);
    units /= 10;
  } while (units != 0);
  if (value < 0) *--start = '-';
  std::string_view text(start, static_cast<std::size_t>(end - start));
  if (decimals > 0) {
    while (text.back() == '0') text.remove_suffix(1);
    if (text.back() == '.') text.remove_suffix(1);
  }
  return std::string(text);
}

}  // namespace

std::string CsvNumber(double value, int decimals) {
  if (!std::isfinite(value)) return "";
  if (std::optional<std::string> fast = FastCsvNumber(value, decimals)) return std::move(*fast);
  return PrintedCsvNumber(value, decimals);
}

std::string PrintedCsvNumber(double value, int decimals) {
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
