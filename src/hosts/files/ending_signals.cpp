#include "hosts/files/ending_signals.h"

#include <signal.h>

#include <csignal>

namespace rotolamento {
namespace {

volatile std::sig_atomic_t caught = 0;

// Async-signal-safe: a store of one flag, nothing else. SA_RESETHAND puts the default back,
// so a second signal ends a program that no longer reaches its loop.
void Note(int signal_number) {
  if (caught == 0) caught = signal_number;
}

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

}  // namespace

void CatchEndingSignals() {
  struct sigaction action {};
  action.sa_handler = &Note;
  sigemptyset(&action.sa_mask);
  action.sa_flags = static_cast<int>(SA_RESETHAND);  // no SA_RESTART: a wait in a system call returns to its loop
  for (int s : kEndingSignals) sigaction(s, &action, nullptr);
}

void IgnoreWriteSignals() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

int EndingSignal() { return caught; }

int ExitCodeAfterSignal(int signal_number) { return 128 + signal_number; }

std::string_view EndingSignalName(int signal_number) {
  switch (signal_number) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    case SIGQUIT: return "SIGQUIT";
    default: return "SIG?";
  }
}

void ForgetEndingSignal() { caught = 0; }

}  // namespace rotolamento
