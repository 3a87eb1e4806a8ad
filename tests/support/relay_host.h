// A host that hands everything on to a headless host, for tests that watch or add to what
// passes between the program and its host: override only what the test is about.
#pragma once

#include "hosts/headless/headless_host.h"

namespace rotolamento::testing {

class RelayHost : public Host {
 public:
  explicit RelayHost(HeadlessHost& inner) : inner_(inner) {}
  bool OpenDisplay(int width, int height) override { return inner_.OpenDisplay(width, height); }
  void CloseDisplay() override { inner_.CloseDisplay(); }
  void Present(const FrameView& frame) override { inner_.Present(frame); }
  void PollKeys(KeyboardBuffer& keys) override { inner_.PollKeys(keys); }
  void WaitForKey(KeyboardBuffer& keys) override { inner_.WaitForKey(keys); }
  void Delay(int ms, KeyboardBuffer& keys) override { inner_.Delay(ms, keys); }
  void WaitForKeyOrPointer(KeyboardBuffer& keys, PointerQueue& pointer) override {
    inner_.WaitForKeyOrPointer(keys, pointer);
  }
  void TakePointerWhilePolling(PointerQueue* pointer) override { inner_.TakePointerWhilePolling(pointer); }
  void OfferKeys(OfferedKeys keys) override { inner_.OfferKeys(keys); }
  void StartTone(int hz) override { inner_.StartTone(hz); }
  void StopTone() override { inner_.StopTone(); }
  void WriteLine(std::string_view text) override { inner_.WriteLine(text); }

 private:
  HeadlessHost& inner_;
};

}  // namespace rotolamento::testing
