#include "hosts/files/png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace rotolamento {

std::vector<std::uint8_t> FrameToRgb(const FrameView& frame, int out_height) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(out_height) * 3);
  std::size_t at = 0;
  for (int y = 0; y < out_height; ++y) {
    const int source_row = y * frame.height / out_height;
    const std::uint8_t* row = frame.pixels + static_cast<std::ptrdiff_t>(source_row) * frame.width;
    for (int x = 0; x < frame.width; ++x) {
      const Rgb c = frame.palette[row[x] & 15];
      rgb[at++] = c.r;
      rgb[at++] = c.g;
      rgb[at++] = c.b;
    }
  }
  return rgb;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb,
              Overwrite overwrite) {
  std::FILE* raw = std::fopen(path.c_str(), overwrite == Overwrite::kRefused ? "wbx" : "wb");
  if (raw == nullptr) return false;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(raw, &std::fclose);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    rows[static_cast<std::size_t>(y)] =
        const_cast<png_bytep>(rgb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3);
  }
  // libpng reports errors by longjmp; nothing with a destructor lives between here and there.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fflush(file.get()) == 0;
}

}  // namespace rotolamento
