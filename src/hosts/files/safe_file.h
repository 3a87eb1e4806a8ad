// Files written whole or not at all, inside the folder they are meant for.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace rotolamento {

enum class Overwrite { kAllowed, kRefused };

// Writes `bytes` to a temporary file beside `path` and then gives it its name, so a reader never sees
// half a file and a failure leaves nothing under `path`. A symbolic link at `path` is never followed:
// it is replaced itself (kAllowed) or counts as an existing file (kRefused). On failure returns false
// and, when `error` is given, says why.
bool WriteFileWhole(const std::string& path, std::span<const std::uint8_t> bytes, Overwrite overwrite,
                    std::string* error = nullptr);
bool WriteFileWhole(const std::string& path, std::string_view text, Overwrite overwrite, std::string* error = nullptr);

}  // namespace rotolamento
