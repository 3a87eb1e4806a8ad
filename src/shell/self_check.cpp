#include "shell/self_check.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "shell/program_seal.h"

namespace rotolamento {

std::optional<std::string> CheckOwnFile() {
#ifdef __EMSCRIPTEN__
  return std::nullopt;  // a page has no program file of its own
#else
  std::ifstream in("/proc/self/exe", std::ios::binary);
  if (!in) return "controllo di integrita': impossibile leggere il file del programma.";
  const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  switch (CheckSeal(file)) {
    case SealCheck::kIntact: return std::nullopt;
    case SealCheck::kUnsealed: return "controllo di integrita': il file del programma non porta il suo sigillo.";
    case SealCheck::kModified: break;
  }
  return "controllo di integrita': il file del programma e' stato modificato.";
#endif
}

}  // namespace rotolamento
