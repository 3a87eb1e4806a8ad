// A teacher's own translation: a UTF-8 text file of KEY=TEXT lines, each entry under a "#"
// comment naming its screen and room, as `TranslationTemplate` writes a language's table. A
// file is read over a built-in language: what it leaves out keeps that language's text, and its
// faults are worded in it. Reading one is a pure function of the file's text, so the window, the
// headless runner and the page check a file alike.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/text_table.h"

namespace rotolamento {

inline constexpr std::size_t kMaxTranslationBytes = 1024 * 1024;

// How far the ink of a text (code page 437) reaches in the font of its entry, in pixels from
// where it starts.
using TextWidth = std::function<int(const TextEntry& entry, std::string_view cp437)>;

struct TranslationFault {
  int line;             // 1 and up; 0 for the file as a whole
  std::string message;  // whole, naming the file and the line: "mine.txt, line 3: unknown key X"
};

struct Translation {
  std::optional<TextTable> table;        // only when there is no fault
  std::vector<TranslationFault> faults;  // in the order of the lines
  std::vector<std::string> missing;      // keys the file does not give: they keep the base's text
  std::vector<int> line_of;              // by TextId: the line that gives it, 0 for none
};

// Checks the whole file over the table `base`: an unknown or repeated key, a line that is neither
// a comment, a blank line nor KEY=TEXT (a blank before the '=' named as such), text that is not
// UTF-8 (a file in Latin-1 named as such), a character outside code page 437 in a text the
// program draws or prints, a text wider than its room, a file over 1 MB. A byte order mark at the
// start is taken. `name` names the file in the messages and the table made from it.
Translation ParseTranslation(std::string_view file, const TextWidth& width, const TextTable& base,
                             std::string name = "file");

// The one warning line for the keys a file leaves out, in the base's language; empty when it
// gives them all.
std::string MissingKeysWarning(const TextTable& base, std::string_view name, const std::vector<std::string>& missing);

// A language's table as a translation file, its header and notes in that language.
std::string TranslationTemplate(const TextTable& texts);

}  // namespace rotolamento
