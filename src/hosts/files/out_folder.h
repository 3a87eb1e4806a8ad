// The folder a headless run writes its files into.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace rotolamento {

// Makes `path` ready to hold new files with names of up to `longest_name` bytes: the whole path is
// checked first (every name in it, the length with such a file's name, each folder that exists can be
// entered and the last one written), then the folders still missing are made. Returns why it cannot be
// used; a failure leaves nothing made.
std::optional<std::string> PrepareOutFolder(const std::string& path, std::size_t longest_name);

}  // namespace rotolamento
