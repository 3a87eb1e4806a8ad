// The keys of each screen, named as its legend names them, for hosts that offer them as
// buttons. A legend's "any other key" sends a letter that means nothing there.
#pragma once

#include "platform/offered_keys.h"

namespace rotolamento::screen_keys {

inline constexpr KeyStroke kEnter = KeyStroke::Plain(13);
inline constexpr KeyStroke kEsc = KeyStroke::Plain(27);
inline constexpr KeyStroke kSpace = KeyStroke::Plain(' ');
inline constexpr KeyStroke kOther = KeyStroke::Plain('x');
inline constexpr KeyStroke kUp = KeyStroke::Extended(72);
inline constexpr KeyStroke kDown = KeyStroke::Extended(80);
inline constexpr KeyStroke kLeft = KeyStroke::Extended(75);
inline constexpr KeyStroke kRight = KeyStroke::Extended(77);

inline constexpr OfferedKey kTitle[] = {
    {"I", KeyStroke::Plain('I')}, {"E", KeyStroke::Plain('E')}, {"U", KeyStroke::Plain('U')}};
inline constexpr OfferedKey kIntroduction[] = {{"un tasto", kOther}};
inline constexpr OfferedKey kVelocityEntry[] = {{"O", KeyStroke::Plain('O')},
                                                {"P", KeyStroke::Plain('P')},
                                                {"K", KeyStroke::Plain('K')},
                                                {"L", KeyStroke::Plain('L')},
                                                {"RETURN", kEnter}};
inline constexpr OfferedKey kAnimation[] = {{"+", KeyStroke::Plain('+')},
                                            {"-", KeyStroke::Plain('-')},
                                            {"Pag↑", KeyStroke::Extended(73)},
                                            {"Pag↓", KeyStroke::Extended(81)},
                                            {"HOME", KeyStroke::Extended(71)},
                                            {"SPAZIO", kSpace},
                                            {"RETURN", kEnter},
                                            {"F1", KeyStroke::Extended(59)},
                                            {"F3", KeyStroke::Extended(61)},
                                            {"F5", KeyStroke::Extended(63)},
                                            {"F7", KeyStroke::Extended(65)},
                                            {"ESC", kEsc}};
inline constexpr OfferedKey kStillPicture[] = {{"F3", KeyStroke::Extended(61)}, {"ESC", kEsc}};
inline constexpr OfferedKey kOptionsMenu[] = {
    {"↑", kUp}, {"↓", kDown}, {"SPAZIO", kSpace}, {"RETURN", kEnter}, {"ESC", kEsc}};
inline constexpr OfferedKey kPointChooser[] = {{"↑", kUp},
                                               {"↓", kDown},
                                               {"←", kLeft},
                                               {"→", kRight},
                                               {"RETURN", kEnter},
                                               {"A", KeyStroke::Plain('A')},
                                               {"C", KeyStroke::Plain('C')},
                                               {"ESC", kEsc}};
inline constexpr OfferedKey kFreezeFrame[] = {{"RETURN", kEnter}, {"QUALSIASI ALTRO TASTO", kOther}, {"ESC", kEsc}};
inline constexpr OfferedKey kFramePassage[] = {{"un tasto qualsiasi", kOther}, {"ESC", kEsc}};
inline constexpr OfferedKey kCentrodeRolling[] = {
    {"SPAZIO", kSpace}, {"HOME", KeyStroke::Extended(71)}, {"QUALSIASI ALTRO TASTO", kOther}, {"ESC", kEsc}};
inline constexpr OfferedKey kCentrodeRollingPaused[] = {
    {"SPAZIO", kSpace}, {"QUALSIASI ALTRO TASTO", kOther}, {"ESC", kEsc}};

}  // namespace rotolamento::screen_keys
