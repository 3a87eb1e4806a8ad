// The program's standard streams, written straight to their descriptors and checked: a line
// that cannot be written is remembered, so that the run never ends as a success with its output
// lost. A stream closed when the program started stays taken by /dev/null, so no file or socket
// opened later becomes fd 1 or 2; what is written to it counts as lost.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rotolamento {

// Opens each of fds 0-2 that is closed on /dev/null; first thing in the program, before any
// other file is opened.
void KeepStandardStreamsOpen() noexcept;

// Writes `text` to standard output whole, at once; false when it, or a line before it, was lost.
bool PrintOut(std::string_view text) noexcept;
// Writes "rotolamento: LINE" and a line end to standard error; false when it was lost.
bool PrintError(std::string_view line) noexcept;

// Why output to standard output was lost ("cannot write the standard output: Broken pipe"), or
// nothing while it has all gone through.
std::optional<std::string> StandardOutputLost();
// The words of that line in the program's language, "{reason}" standing for the system's reason.
void SetOutputLostWords(std::string words);

// The exit code of a run that would end with `exit_code`: 1 instead of 0 when anything written
// to standard output or standard error was lost, having said so on standard error when output
// was lost there.
int CheckedExitCode(int exit_code) noexcept;

}  // namespace rotolamento
