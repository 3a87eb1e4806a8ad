// Requests to end from outside the program: SIGTERM, SIGINT, SIGHUP and SIGQUIT. The handler only
// notes the signal; the host's loop sees it at its next turn and ends the program the ordinary
// way, so a recording on is finished and kept. A second signal of the same kind ends the program
// at once, as if it were not caught.
#pragma once

#include <string_view>

namespace rotolamento {

// Catches the four signals from now on; harmless when called again.
void CatchEndingSignals();
// A reader gone (SIGPIPE) and a file-size limit (SIGXFSZ) become write errors (EPIPE, EFBIG),
// reported as any other, instead of ending the program with its files unfinished.
void IgnoreWriteSignals();
// The signal caught, or 0.
int EndingSignal();
// The exit code after a signal, as a shell gives it: 128 + its number.
int ExitCodeAfterSignal(int signal_number);
// The signal's name for the line saying the program ended on it ("SIGTERM").
std::string_view EndingSignalName(int signal_number);

// For tests: forgets the signal caught.
void ForgetEndingSignal();

}  // namespace rotolamento
