#include "text/message.h"

#include "text/text_table.h"

namespace rotolamento {

std::string Filled(std::string_view text, const MessageFields& fields) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    if (text[i] == '{') {
      for (const auto& [name, value] : fields) {
        if (text.substr(i + 1, name.size()) == name && text.substr(i + 1 + name.size(), 1) == "}") {
          out += value;
          i += name.size() + 2;
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += text[i++];
  }
  return out;
}

std::string Worded(const TextTable& texts, const Message& message) {
  return Filled(texts.Utf8(message.id), message.fields);
}

}  // namespace rotolamento
