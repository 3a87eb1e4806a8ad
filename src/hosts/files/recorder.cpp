#include "hosts/files/recorder.h"

#include <cstdio>
#include <string_view>

namespace rotolamento {

void Recorder::Start(const FrameView& on_view, long long now_ms) {
  clip_ = std::make_unique<GifClip>();
  std::vector<std::string> header{kTimeColumn};
  header.insert(header.end(), columns_.header.begin(), columns_.header.end());
  table_.emplace(header);
  start_ms_ = now_ms;
  Take(on_view, now_ms);
}

void Recorder::Shown(const FrameView& frame, long long now_ms) {
  if (!On()) return;
  if (last_version_ == frame.version && last_pixels_ == frame.pixels) return;
  Take(frame, now_ms);
}

void Recorder::Take(const FrameView& frame, long long now_ms) {
  last_version_ = frame.version;
  last_pixels_ = frame.pixels;
  clip_->Show(PictureOf(frame), now_ms);
  std::vector<std::string> cells{std::to_string(now_ms - start_ms_)};
  if (columns_.row) {
    std::vector<std::string> values = columns_.row();
    cells.insert(cells.end(), values.begin(), values.end());
  }
  table_->AddRow(cells);
}

RecordingFiles Recorder::Stop(long long now_ms) {
  RecordingFiles files;
  if (!On()) return files;
  files.gif = clip_->Finish(now_ms);
  files.csv = table_->Text();
  clip_.reset();
  table_.reset();
  last_version_.reset();
  last_pixels_ = nullptr;
  return files;
}

std::optional<std::string> WriteRecording(const RecordingFiles& files, const std::string& gif_path,
                                          const std::string& csv_path, Overwrite overwrite) {
  if (files.gif.empty()) return "cannot encode " + gif_path;
  std::string error;
  if (!WriteFileWhole(gif_path, files.gif, overwrite, &error)) return "cannot write " + error;
  if (!WriteFileWhole(csv_path, std::string_view(files.csv), overwrite, &error)) {
    std::remove(gif_path.c_str());  // the pair or nothing
    return "cannot write " + error;
  }
  return std::nullopt;
}

}  // namespace rotolamento
