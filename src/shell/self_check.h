// The start-up check that the program file has not been changed since it was built.
#pragma once

#include <optional>
#include <string>

namespace rotolamento {

// Nothing when the program's own file is intact, otherwise the line to show.
std::optional<std::string> CheckOwnFile();

}  // namespace rotolamento
