#include "motion/run_history.h"

#include "motion/motion_state.h"

namespace rotolamento {

FrameRecord RunHistory::Of(const MotionState& m, FrameShown shown) {
  return {m.DiscX,
          m.DiscAngle,
          m.StepX,
          m.StepAngle,
          static_cast<std::uint32_t>(m.TrajectoryList.Size()),
          static_cast<std::uint8_t>(m.PixelsPerFrame),
          static_cast<std::uint8_t>(m.FrameDelay),
          shown};
}

void RunHistory::PutMotion(MotionState& m, const FrameRecord& f) {
  m.DiscX = f.DiscX;
  m.DiscAngle = f.DiscAngle;
  m.StepX = f.StepX;
  m.StepAngle = f.StepAngle;
  m.PixelsPerFrame = f.PixelsPerFrame;
  m.FrameDelay = f.FrameDelay;
}

void RunHistory::Record(const MotionState& m, FrameShown shown) {
  if (max_frames_ == 0) return;
  if (frames_.size() == max_frames_) frames_.pop_front();
  frames_.push_back(Of(m, shown));
  on_view_ = frames_.size() - 1;
}

void RunHistory::Restore(MotionState& m, std::size_t index) {
  if (index >= frames_.size()) return;
  const FrameRecord& f = frames_[index];
  PutMotion(m, f);
  m.TrajectoryList.ResizeTo(f.path_size);
  on_view_ = index;
}

void RunHistory::DropAfter(std::size_t index) {
  if (index + 1 < frames_.size()) frames_.resize(index + 1);
  if (on_view_ >= frames_.size()) on_view_ = frames_.empty() ? 0 : frames_.size() - 1;
}

}  // namespace rotolamento
