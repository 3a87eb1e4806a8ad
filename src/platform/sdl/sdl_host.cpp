#include "platform/sdl/sdl_host.h"

#include <SDL.h>

#include <iostream>

namespace rotolamento {
namespace {

class SdlHost final : public Host {
 public:
  bool OpenDisplay(int, int) override { return false; }
  void CloseDisplay() override {}
  void Present(const FrameView&) override {}
  void PollKeys(KeyboardBuffer&) override {}
  void WaitForKey(KeyboardBuffer&) override { throw ProgramEnd{0}; }
  void Delay(int ms, KeyboardBuffer&) override { SDL_Delay(static_cast<Uint32>(ms)); }
  void StartTone(int) override {}
  void StopTone() override {}
  void WriteLine(std::string_view text) override { std::cout << text << std::endl; }
};

}  // namespace

std::unique_ptr<Host> MakeWindowHost() { return std::make_unique<SdlHost>(); }

}  // namespace rotolamento
