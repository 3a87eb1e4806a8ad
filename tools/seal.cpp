// Build-time step: appends the integrity seal to the linked program file.
//
//   seal PROGRAM
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "shell/program_seal.h"

// Reads the whole program into memory, returns 0 without writing if its seal already checks
// intact, and otherwise overwrites the same path with the sealed bytes.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: seal PROGRAM\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "seal: cannot read " << argv[1] << "\n";
    return 1;
  }
  // The extra parentheses around the first iterator keep this from parsing as a function
  // declaration.
  const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  if (rotolamento::CheckSeal(file) == rotolamento::SealCheck::kIntact) return 0;
  const std::vector<std::uint8_t> sealed = rotolamento::Seal(file);
  // Truncation drops the old contents, so sealed has to carry the entire program, not just the
  // seal.
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(sealed.data()), static_cast<std::streamsize>(sealed.size()));
  if (!out) {
    std::cerr << "seal: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
