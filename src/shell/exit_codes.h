// How the program ends, as a calling script sees it.
#pragma once

namespace rotolamento {

inline constexpr int kExitNormal = 0;
// The program could not run: no graphics, or a program file that is not the one built.
inline constexpr int kExitFailure = 1;
// A command line or key script that cannot be understood.
inline constexpr int kExitUsage = 2;

}  // namespace rotolamento
