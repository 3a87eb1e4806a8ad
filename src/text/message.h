// A message with the names and numbers it is about, worded from a language's table when it is
// shown: the layers below the program say what went wrong, the program says it in the language
// of the run ("{file}, line {line}: unknown key {key}").
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/text_id.h"

namespace rotolamento {

class TextTable;

using MessageFields = std::vector<std::pair<std::string, std::string>>;  // {"file", "mine.txt"}

struct Message {
  TextId id;
  MessageFields fields;
};

// `text` with every "{name}" of `fields` replaced by its value; other braces stay as they are.
std::string Filled(std::string_view text, const MessageFields& fields);

// The message in UTF-8, for a terminal, a window's title or a page.
std::string Worded(const TextTable& texts, const Message& message);

}  // namespace rotolamento
