// SHA-256, for the check that the program file is the one that was built.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace rotolamento {

class Sha256 {
 public:
  Sha256();
  void Update(std::span<const std::uint8_t> data);
  std::array<std::uint8_t, 32> Finish();

 private:
  void Compress(const std::uint8_t* block);

  std::array<std::uint32_t, 8> state_;
  std::array<std::uint8_t, 64> block_{};
  std::size_t block_used_ = 0;
  std::uint64_t total_bytes_ = 0;
};

std::array<std::uint8_t, 32> Sha256Of(std::span<const std::uint8_t> data);

}  // namespace rotolamento
