// The seal appended to the program file after it is linked: a marker and the SHA-256 of
// every byte before it. At start-up the program recomputes the digest over its own file.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace rotolamento {

inline constexpr std::string_view kSealMarker = "ROTOSEAL";
inline constexpr std::size_t kSealSize = 8 + 32;

enum class SealCheck { kIntact, kModified, kUnsealed };

SealCheck CheckSeal(std::span<const std::uint8_t> file);
// The file's bytes with any old seal removed and a fresh one appended.
std::vector<std::uint8_t> Seal(std::span<const std::uint8_t> file);

}  // namespace rotolamento
