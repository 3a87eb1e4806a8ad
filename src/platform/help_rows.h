// The two-column lists of --help (an option or a script token, what it means), kept as data so
// that the manual page is written from the very same rows.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace rotolamento {

struct HelpRow {
  std::string_view shown;    // "--keys SCRIPT", "wait:MS": the form, then any value it takes
  std::string_view meaning;  // one sentence, without line breaks: it is wrapped where it is shown
};

inline constexpr std::size_t kHelpWidth = 80;   // a terminal's columns
inline constexpr std::size_t kHelpColumn = 22;  // where the meanings start

// Each row as "  shown   meaning", the meaning wrapped at word boundaries to kHelpWidth and
// its later lines indented to kHelpColumn; a form too long for its column gets a line of its own.
std::string HelpColumns(std::span<const HelpRow> rows);

}  // namespace rotolamento
