// The graphics library of the program: an indexed 16-colour software raster with the
// operations the screens use. Every host shows these same pixels.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "platform/palette.h"
#include "platform/text_stamp.h"

namespace rotolamento {

inline constexpr int kVgaDriver = 3;
inline constexpr int kVgaMedMode = 1;  // 640x350, pages 0 and 1
inline constexpr int kVgaHiMode = 2;   // 640x480, one page

enum GraphError : int {
  kGrOk = 0,
  kGrNotDetected = -2,
  kGrInvalidDriver = -4,
  kGrInvalidMode = -10,
  kGrError = -11,
};

enum class GraphicsMode { kText, kMenu640x480, kAnimation640x350 };

struct TextStyle {
  int font = 0;
  int direction = 0;
  int size = 1;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct PixelPoint {
  std::int16_t x;
  std::int16_t y;
};

// The pixels of column x from row top down to row bottom, both included.
struct ColumnRun {
  std::int16_t x;
  std::int16_t top;
  std::int16_t bottom;
};

// A rectangle saved by GetImage: its size, then its pixels row by row.
using SavedImage = std::vector<std::uint8_t>;

class Graphics {
 public:
  static constexpr int kMaxWidth = 640;
  static constexpr int kMaxHeight = 480;

  explicit Graphics(Host& host);

  // Modes.
  void InitGraph(int driver, int mode, std::string_view driver_path);
  int GraphResult();
  void CloseGraph();
  void SetActivePage(int page);
  void SetVisualPage(int page);
  void GetAspectRatio(int& x_aspect, int& y_aspect) const;

  // State.
  void SetViewPort(int x1, int y1, int x2, int y2, bool clip);
  void SetBkColor(int colour);
  void SetColor(int colour);
  void SetFillStyle(int pattern, int colour);
  void SetTextStyle(int font, int direction, int size);

  // Drawing on the active page, in viewport coordinates.
  void ClearDevice();
  void PutPixel(int x, int y, int colour);
  void Line(int x1, int y1, int x2, int y2);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Bar(int x1, int y1, int x2, int y2);
  void Circle(int x, int y, int radius);
  void Arc(int x, int y, int start_angle, int end_angle, int radius);
  void PieSlice(int x, int y, int start_angle, int end_angle, int radius);
  void OutTextXY(int x, int y, std::string_view text) { OutTextAt(x, y, text); }
  // The same from a pen between pixels, as a text drawn further left would reach it.
  void OutTextAt(double x, int y, std::string_view text);
  // PutPixel for many points at once.
  void PutPixels(std::span<const PixelPoint> points, int colour);
  // Line for many vertical lines at once, in the drawing colour.
  void VerticalLines(std::span<const ColumnRun> runs);
  // The pixels of a stamp, each in its own colour, in viewport coordinates.
  void PutStamp(const TextStamp& stamp);
  // The texts already turned into stamps, for the screens that draw the same lines again.
  StampCache& Stamps() { return stamps_; }

  // Saved images.
  unsigned ImageSize(int x1, int y1, int x2, int y2) const;
  void GetImage(int x1, int y1, int x2, int y2, SavedImage& image) const;
  void PutImage(int x, int y, const SavedImage& image, int mode);

  // What the rest of the system and the hosts read back.
  GraphicsMode Mode() const { return mode_; }
  bool IsOpen() const { return mode_ != GraphicsMode::kText; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int ActivePage() const { return active_page_; }
  int VisualPage() const { return visual_page_; }
  int Color() const { return colour_; }
  TextStyle CurrentTextStyle() const { return text_style_; }
  const Palette& CurrentPalette() const { return palette_; }
  // Palette index at absolute screen coordinates of a page; 0 outside the screen.
  std::uint8_t PixelOf(int page, int x, int y) const;
  FrameView VisualFrame() const;

  // Vertical radius that Circle, Arc and PieSlice use for horizontal radius `radius`.
  int VerticalRadius(int radius) const;

 private:
  struct ClipRect {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
  };

  std::uint8_t* ActivePixels() { return pages_[static_cast<std::size_t>(active_page_)].data(); }
  void Touch();                         // the active page changed
  void Plot(int x, int y, int colour);  // viewport coordinates, clipped
  void PlotAbsolute(int x, int y, int colour);
  void FillSpan(int x1, int x2, int y, int colour);    // absolute coordinates, clipped
  void FillColumn(int x, int y1, int y2, int colour);  // the same, down a column
  void DrawEllipseArc(int x, int y, int start_angle, int end_angle, int radius);

  Host& host_;
  GraphicsMode mode_ = GraphicsMode::kText;
  int width_ = 0;
  int height_ = 0;
  int page_count_ = 0;
  std::array<std::vector<std::uint8_t>, 2> pages_;
  int active_page_ = 0;
  int visual_page_ = 0;
  int colour_ = kWhite;
  int fill_colour_ = kWhite;
  Palette palette_ = kDefaultPalette;
  int x_aspect_ = 10000;
  int y_aspect_ = 10000;
  int view_x_ = 0;
  int view_y_ = 0;
  ClipRect clip_;
  TextStyle text_style_;
  int error_ = kGrOk;
  std::uint64_t frame_version_ = 1;
  StampCache stamps_;
};

}  // namespace rotolamento
