#include "shell/program_seal.h"

#include <nettle/sha2.h>

#include <algorithm>
#include <array>

namespace rotolamento {
namespace {

std::array<std::uint8_t, SHA256_DIGEST_SIZE> Sha256Of(std::span<const std::uint8_t> bytes) {
  sha256_ctx context;
  sha256_init(&context);
  sha256_update(&context, bytes.size(), bytes.data());
  std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
  sha256_digest(&context, digest.size(), digest.data());
  return digest;
}

bool HasMarker(std::span<const std::uint8_t> file) {
  if (file.size() < kSealSize) return false;
  const auto trailer = file.subspan(file.size() - kSealSize, kSealMarker.size());
  return std::equal(trailer.begin(), trailer.end(), kSealMarker.begin(),
                    [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); });
}

}  // namespace

SealCheck CheckSeal(std::span<const std::uint8_t> file) {
  if (!HasMarker(file)) return SealCheck::kUnsealed;
  const auto body = file.first(file.size() - kSealSize);
  const auto stored = file.last(32);
  const auto digest = Sha256Of(body);
  return std::equal(digest.begin(), digest.end(), stored.begin()) ? SealCheck::kIntact : SealCheck::kModified;
}

std::vector<std::uint8_t> Seal(std::span<const std::uint8_t> file) {
  const auto body = HasMarker(file) ? file.first(file.size() - kSealSize) : file;
  std::vector<std::uint8_t> out(body.begin(), body.end());
  out.insert(out.end(), kSealMarker.begin(), kSealMarker.end());
  const auto digest = Sha256Of(body);
  out.insert(out.end(), digest.begin(), digest.end());
  return out;
}

}  // namespace rotolamento
