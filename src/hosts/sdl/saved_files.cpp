#include "hosts/sdl/saved_files.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <new>
#include <system_error>
#include <vector>

#include "hosts/files/png_writer.h"

namespace rotolamento {

std::string FreeBaseName(std::initializer_list<const char*> extensions) {
  for (int n = 1; n <= 999; ++n) {
    char base[32];
    std::snprintf(base, sizeof base, "rotolamento-%03d", n);
    bool taken = false;
    for (const char* extension : extensions) {
      std::error_code error;
      taken = taken || std::filesystem::symlink_status(std::string(base) + extension, error).type() !=
                           std::filesystem::file_type::not_found;
    }
    if (!taken) return base;
  }
  return "";
}

// The picture as a 4:3 PNG in the current directory, under the first free name; what became of it.
Message SaveScreenshot(const FrameView& frame) {
  if (frame.pixels == nullptr) return {TextId::kWindowNoPicture, {}};
  std::vector<std::uint8_t> rgb;
  try {
    rgb = FrameToRgb(frame, 480);
  } catch (const std::bad_alloc&) {
    return {TextId::kWindowNoMemory, {}};
  }
  std::string why;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::string base = FreeBaseName({".png", ".png.partial"});
    if (base.empty()) break;
    const std::string name = base + ".png";
    if (WritePng(name, frame.width, 480, rgb, Overwrite::kRefused, &why))
      return {TextId::kWindowSaved, {{"file", name}}};
    std::error_code error;
    if (!std::filesystem::exists(name, error)) break;  // not a race with another writer: give up
  }
  if (why.empty()) return {TextId::kWindowNoFreePictureName, {}};
  return {TextId::kWindowCannotSave, {{"why", why}}};
}

}  // namespace rotolamento
