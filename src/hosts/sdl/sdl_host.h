// The window host: SDL2 window, keyboard, speaker. F12 saves the picture, Shift+F12 starts
// and stops a recording; both go to the current directory and are announced in the title.
#pragma once

#include <memory>

#include "hosts/files/recorder.h"
#include "platform/host.h"

namespace rotolamento {

// The window opens at the first OpenDisplay and stays for the whole run; until then the
// host has the speaker, the clock and the text console only.
class WindowHost : public Host {
 public:
  // The program's columns of a recording's CSV (Shift+F12).
  virtual void SetRecordingColumns(RecordingColumns columns) = 0;
};

std::unique_ptr<WindowHost> MakeWindowHost();

}  // namespace rotolamento
