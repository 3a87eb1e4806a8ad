// Text from outside (an option's value, a path, a script token, a translation file's text) as a
// message shows it: exact, on one line, harmless on a terminal, in valid UTF-8 and short enough to read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rotolamento {

inline constexpr std::size_t kMaxShownToken = 60;  // characters, the escapes and the "..." counted
inline constexpr std::size_t kMaxShownPath = 100;

// Printable characters as they are, a backslash as "\\"; a control byte, DEL and a byte that
// is no well-formed UTF-8 as "\xNN"; a C1 control, a bidirectional control, a line or paragraph
// separator and an invisible character (zero width, byte order mark) as "\uNNNN". A text that
// would show longer than `max_chars` is cut, never inside an escape, and ends with "...".
std::string ShownToken(std::string_view text, std::size_t max_chars = kMaxShownToken);

}  // namespace rotolamento
