// Build-time icon maker: finds the rolling disc in a figure the program drew (its rim is the
// only yellow above the guide), crops a square around it and writes it at the sizes a desktop
// asks for, on the program's black background cut to a rounded square (so it reads on light and
// dark themes alike).
//
//   icon FIGURE.png LINE_WIDTH OUT_DIR SIZE...    writes OUT_DIR/SIZExSIZE/apps/rotolamento.png
//
// LINE_WIDTH is the width of the figure's lines in pixels (the N of figure:NAME@N): at the small
// sizes a line covers only part of a pixel, and it is kept visible rather than averaged away.
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

constexpr Rgb kBackground{0, 0, 0};
constexpr Rgb kRim{255, 255, 85};

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;
  Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

Picture ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) throw std::runtime_error("cannot read " + path);
  image.format = PNG_FORMAT_RGB;
  Picture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
  if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    throw std::runtime_error("cannot decode " + path);
  }
  return picture;
}

void WriteRgbaPng(const std::string& path, int size, const std::vector<std::uint8_t>& rgba) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(size);
  image.height = static_cast<png_uint_32>(size);
  image.format = PNG_FORMAT_RGBA;
  if (png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) == 0) {
    throw std::runtime_error("cannot write " + path);
  }
}

// The guide is the band of rows holding the most rim-coloured pixels (its dashes share the
// rim's colours); its top row is returned.
int GuideTop(const Picture& picture) {
  std::vector<int> counts;
  int most = 0;
  for (int y = 0; y < picture.height; ++y) {
    int count = 0;
    for (int x = 0; x < picture.width; ++x) count += picture.At(x, y) == kRim ? 1 : 0;
    counts.push_back(count);
    most = std::max(most, count);
  }
  int top = 0;
  while (top < picture.height && 2 * counts[static_cast<std::size_t>(top)] < most) ++top;
  return top;
}

struct Circle {
  double x, y, radius;
};

// The least-squares circle through the rim pixels above the guide: x² + y² + D x + E y + F = 0
// solved as a 3×3 linear system, so a rim drawn in dashes of two colours still gives its centre.
Circle FindDisc(const Picture& picture, int line_width) {
  const int guide = GuideTop(picture) - 2 * line_width;
  std::array<std::array<double, 4>, 3> m{};
  int count = 0;
  for (int y = 0; y < guide; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (!(picture.At(x, y) == kRim)) continue;
      const double px = x + 0.5;
      const double py = y + 0.5;
      const std::array<double, 3> row{px, py, 1.0};
      const double rhs = -(px * px + py * py);
      for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) m[i][j] += row[i] * row[j];
        m[i][3] += row[i] * rhs;
      }
      ++count;
    }
  }
  if (count < 16) throw std::runtime_error("no disc in the figure");
  for (std::size_t col = 0; col < 3; ++col) {  // Gauss-Jordan with partial pivoting
    std::size_t pivot = col;
    for (std::size_t r = col + 1; r < 3; ++r) {
      if (std::abs(m[r][col]) > std::abs(m[pivot][col])) pivot = r;
    }
    std::swap(m[col], m[pivot]);
    if (std::abs(m[col][col]) < 1e-9) throw std::runtime_error("the rim pixels make no circle");
    for (std::size_t r = 0; r < 3; ++r) {
      if (r == col) continue;
      const double factor = m[r][col] / m[col][col];
      for (std::size_t c = col; c < 4; ++c) m[r][c] -= factor * m[col][c];
    }
  }
  const double d = m[0][3] / m[0][0];
  const double e = m[1][3] / m[1][1];
  const double f = m[2][3] / m[2][2];
  const Circle disc{-d / 2, -e / 2, std::sqrt(d * d / 4 + e * e / 4 - f)};
  if (!(disc.radius > 4)) throw std::runtime_error("the disc found is too small");
  return disc;
}

struct Square {
  int left, top, side;
};

// How far the screen's frame and bars reach in from each edge, along the disc's row and
// column: the crop stays inside them, so no border colour runs down an edge of the icon.
struct Inside {
  int left, top, right, bottom;  // right and bottom one past the last pixel inside
};

Inside InsideTheFrame(const Circle& disc, const Picture& picture) {
  const int row = std::clamp(static_cast<int>(disc.y), 0, picture.height - 1);
  const int column = std::clamp(static_cast<int>(disc.x), 0, picture.width - 1);
  Inside in{0, 0, picture.width, picture.height};
  while (in.left < column && !(picture.At(in.left, row) == kBackground)) ++in.left;
  while (in.right > column && !(picture.At(in.right - 1, row) == kBackground)) --in.right;
  while (in.top < row && !(picture.At(column, in.top) == kBackground)) ++in.top;
  while (in.bottom > row && !(picture.At(column, in.bottom - 1) == kBackground)) --in.bottom;
  return in;
}

// The disc with a margin that takes in the guide below it and a little of the traced path.
Square CropAround(const Circle& disc, const Picture& picture) {
  const Inside in = InsideTheFrame(disc, picture);
  const int side = static_cast<int>(std::lround(disc.radius * 3));
  if (side > in.right - in.left || side > in.bottom - in.top) {
    throw std::runtime_error("the disc does not fit in the figure");
  }
  const int left = std::clamp(static_cast<int>(std::lround(disc.x)) - side / 2, in.left, in.right - side);
  const int top =
      std::clamp(static_cast<int>(std::lround(disc.y + disc.radius / 10)) - side / 2, in.top, in.bottom - side);
  return {left, top, side};
}

// The share of icon pixel (u, v) inside a square of `size` pixels with rounded corners, from a
// grid of 4×4 samples, so the corners are smooth at every size.
double InsideRoundedSquare(int u, int v, int size) {
  const double radius = size / 6.0;
  int inside = 0;
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i) {
      const double x = u + (i + 0.5) / 4;
      const double y = v + (j + 0.5) / 4;
      const double dx = std::max({radius - x, 0.0, x - (size - radius)});
      const double dy = std::max({radius - y, 0.0, y - (size - radius)});
      inside += dx * dx + dy * dy <= radius * radius ? 1 : 0;
    }
  }
  return inside / 16.0;
}

// Each icon pixel takes the mean colour of the lines in its box of figure pixels, as strong as
// the share of the box a line crossing it would cover, so thin lines stay whole at 16 pixels.
std::vector<std::uint8_t> Scale(const Picture& picture, const Square& crop, int size, int line_width) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
  const double step = static_cast<double>(crop.side) / size;
  const auto edge = [&](int i) { return static_cast<int>(std::floor(i * step)); };
  for (int v = 0; v < size; ++v) {
    for (int u = 0; u < size; ++u) {
      const int x0 = edge(u);
      const int x1 = std::max(edge(u + 1), x0 + 1);
      const int y0 = edge(v);
      const int y1 = std::max(edge(v + 1), y0 + 1);
      std::array<int, 3> sum{};
      int lit = 0;
      for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
          const Rgb c = picture.At(crop.left + x, crop.top + y);
          if (c == kBackground) continue;
          sum[0] += c.r;
          sum[1] += c.g;
          sum[2] += c.b;
          ++lit;
        }
      }
      const std::size_t at =
          (static_cast<std::size_t>(v) * static_cast<std::size_t>(size) + static_cast<std::size_t>(u)) * 4;
      rgba[at + 3] = static_cast<std::uint8_t>(std::lround(255 * InsideRoundedSquare(u, v, size)));
      if (lit == 0) continue;
      const int box = (x1 - x0) * (y1 - y0);
      const double strength =
          std::min(1.0, lit / static_cast<double>(std::min(box, std::max(x1 - x0, y1 - y0) * line_width)));
      for (std::size_t k = 0; k < 3; ++k) {
        rgba[at + k] = static_cast<std::uint8_t>(std::lround(strength * sum[k] / lit));
      }
    }
  }
  return rgba;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::cerr << "usage: icon FIGURE.png LINE_WIDTH OUT_DIR SIZE...\n";
    return 2;
  }
  try {
    const Picture picture = ReadPng(argv[1]);
    const int line_width = std::max(1, std::stoi(argv[2]));
    const std::filesystem::path out = argv[3];
    const Square crop = CropAround(FindDisc(picture, line_width), picture);
    for (int i = 4; i < argc; ++i) {
      const int size = std::stoi(argv[i]);
      if (size < 1 || size > crop.side) throw std::runtime_error(std::string("bad size ") + argv[i]);
      const std::string name = std::to_string(size) + "x" + std::to_string(size);
      const auto dir = out / name / "apps";
      std::filesystem::create_directories(dir);
      WriteRgbaPng((dir / "rotolamento.png").string(), size, Scale(picture, crop, size, line_width));
    }
  } catch (const std::exception& error) {
    std::cerr << "icon: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
