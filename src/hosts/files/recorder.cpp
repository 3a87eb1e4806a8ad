#include "hosts/files/recorder.h"

#include <new>
#include <string_view>

namespace rotolamento {

Recorder::~Recorder() { Stop(start_ms_); }

std::optional<std::string> Recorder::Start(const FrameView& on_view, long long now_ms,
                                           std::optional<RecordingTarget> target) {
  Stop(now_ms);
  if (target) {
    std::string error;
    if (!gif_file_.Open(target->gif_path, &error) || !csv_file_.Open(target->csv_path, &error)) {
      gif_file_.Discard();
      csv_file_.Discard();
      return std::string(kCannotWrite) + error;
    }
    target_ = std::move(target);
  }
  GifFrameNumbered numbered = [this](int pictures, int frame) { Numbered(pictures, std::to_string(frame)); };
  if (target_) {
    clip_ = std::make_unique<GifClip>([this](std::span<const std::uint8_t> bytes) { return gif_file_.Write(bytes); },
                                      std::move(numbered));
  } else {
    clip_ = std::make_unique<GifClip>(GifSink{}, std::move(numbered));
  }
  std::vector<std::string> header{kTimeColumn};
  header.insert(header.end(), columns_.header.begin(), columns_.header.end());
  header.emplace_back(kGifFrameColumn);
  AddRow(header);
  start_ms_ = now_ms;
  Take(on_view, now_ms);
  return std::nullopt;
}

void Recorder::Shown(const FrameView& frame, long long now_ms) {
  if (!On()) return;
  if (last_version_ == frame.version && last_pixels_ == frame.pixels) return;
  Take(frame, now_ms);
}

void Recorder::AddRow(const std::vector<std::string>& cells) {
  if (target_) {
    csv_file_.Write(CsvRow(cells));  // a failure is kept and told when the recording stops
  } else {
    csv_text_ += CsvRow(cells);
  }
}

void Recorder::Numbered(int pictures, const std::string& frame) {
  for (; pictures > 0 && !unnumbered_.empty(); --pictures) {
    unnumbered_.front().push_back(frame);
    AddRow(unnumbered_.front());
    unnumbered_.pop_front();
  }
}

void Recorder::Take(const FrameView& frame, long long now_ms) {
  last_version_ = frame.version;
  last_pixels_ = frame.pixels;
  std::vector<std::string> cells{std::to_string(now_ms - start_ms_)};
  if (columns_.row) {
    std::vector<std::string> values = columns_.row();
    cells.insert(cells.end(), values.begin(), values.end());
  }
  unnumbered_.push_back(std::move(cells));
  clip_->Show(PictureOf(frame), now_ms);
}

std::string Recorder::Stopped::Line() const {
  std::string line = error.value_or("");
  if (!kept_gif.empty()) line += "; what was recorded before is kept in " + kept_gif + " and " + kept_csv;
  return line;
}

Recorder::Stopped Recorder::Stop(long long now_ms) noexcept {
  Stopped stopped;
  if (!On()) return stopped;
  try {
    std::vector<std::uint8_t> gif = clip_->Finish(now_ms);
    // Rows a failed clip never numbered are kept all the same, without a frame.
    Numbered(static_cast<int>(unnumbered_.size()), "");
    if (!target_) {
      stopped.files.gif = std::move(gif);
      stopped.files.csv = std::move(csv_text_);
    } else if (clip_->Failed() || !csv_file_.Error().empty()) {
      const std::string& why = !gif_file_.Error().empty() ? gif_file_.Error() : csv_file_.Error();
      stopped.error = std::string(kCannotWrite) + (why.empty() ? target_->gif_path + ": the GIF encoder failed" : why);
      // A write that failed (a full disk, a size limit) leaves what went before it, frames and rows whole.
      if (!why.empty()) {
        stopped.kept_gif = gif_file_.KeepWhole();
        stopped.kept_csv = csv_file_.KeepWhole();
      }
    } else {
      std::string error;
      StagedFile* const files[] = {&gif_file_, &csv_file_};
      if (!CommitFiles(files, target_->overwrite, &error)) stopped.error = std::string(kCannotWrite) + error;
    }
  } catch (const std::bad_alloc&) {
    stopped.files = {};
    stopped.error.reset();
    try {
      stopped.error = std::string(kCannotWrite) + (target_ ? target_->gif_path : std::string("the recording")) +
                      ": not enough memory";
    } catch (const std::bad_alloc&) {
    }
  }
  gif_file_.Discard();
  csv_file_.Discard();
  clip_.reset();
  target_.reset();
  csv_text_.clear();
  unnumbered_.clear();
  last_version_.reset();
  last_pixels_ = nullptr;
  return stopped;
}

std::optional<std::string> WriteRecording(const RecordingFiles& files, const std::string& gif_path,
                                          const std::string& csv_path, Overwrite overwrite) {
  if (files.gif.empty()) return "cannot encode " + gif_path;
  std::string error;
  const std::string_view csv(files.csv);
  if (!WriteFilePair(gif_path, files.gif, csv_path,
                     std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(csv.data()), csv.size()),
                     overwrite, &error)) {
    return "cannot write " + error;
  }
  return std::nullopt;
}

}  // namespace rotolamento
