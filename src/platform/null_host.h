// A host that shows nothing and never has a key: for drawing without a display, in tests and
// benchmarks that never wait for a key.
#pragma once

#include "platform/host.h"

namespace rotolamento {

class NullHost final : public Host {
 public:
  bool OpenDisplay(int, int) override { return true; }
  void CloseDisplay() override {}
  void Present(const FrameView&) override {}
  void PollKeys(KeyboardBuffer&) override {}
  void WaitForKey(KeyboardBuffer&) override { throw ProgramEnd{0}; }
  void Delay(int, KeyboardBuffer&) override {}
  void StartTone(int) override {}
  void StopTone() override {}
  void WriteLine(std::string_view) override {}
};

}  // namespace rotolamento
