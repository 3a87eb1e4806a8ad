#include "hosts/sdl/sdl_keymap.h"

#include <array>

namespace rotolamento {
namespace {

struct ScancodePlace {
  SDL_Scancode scancode;
  KeyPlace place;
};

// clang-format off
constexpr std::array<ScancodePlace, 45> kPlaces = {{
    {SDL_SCANCODE_RETURN, KeyPlace::kEnter},       {SDL_SCANCODE_KP_ENTER, KeyPlace::kKeypadEnter},
    {SDL_SCANCODE_ESCAPE, KeyPlace::kEsc},         {SDL_SCANCODE_TAB, KeyPlace::kTab},
    {SDL_SCANCODE_BACKSPACE, KeyPlace::kBackspace}, {SDL_SCANCODE_SPACE, KeyPlace::kSpace},
    {SDL_SCANCODE_F1, KeyPlace::kF1},   {SDL_SCANCODE_F2, KeyPlace::kF2},   {SDL_SCANCODE_F3, KeyPlace::kF3},
    {SDL_SCANCODE_F4, KeyPlace::kF4},   {SDL_SCANCODE_F5, KeyPlace::kF5},   {SDL_SCANCODE_F6, KeyPlace::kF6},
    {SDL_SCANCODE_F7, KeyPlace::kF7},   {SDL_SCANCODE_F8, KeyPlace::kF8},   {SDL_SCANCODE_F9, KeyPlace::kF9},
    {SDL_SCANCODE_F10, KeyPlace::kF10}, {SDL_SCANCODE_F11, KeyPlace::kF11}, {SDL_SCANCODE_F12, KeyPlace::kF12},
    {SDL_SCANCODE_UP, KeyPlace::kUp},     {SDL_SCANCODE_DOWN, KeyPlace::kDown},
    {SDL_SCANCODE_LEFT, KeyPlace::kLeft}, {SDL_SCANCODE_RIGHT, KeyPlace::kRight},
    {SDL_SCANCODE_HOME, KeyPlace::kHome}, {SDL_SCANCODE_END, KeyPlace::kEnd},
    {SDL_SCANCODE_PAGEUP, KeyPlace::kPgUp}, {SDL_SCANCODE_PAGEDOWN, KeyPlace::kPgDn},
    {SDL_SCANCODE_INSERT, KeyPlace::kIns},  {SDL_SCANCODE_DELETE, KeyPlace::kDel},
    {SDL_SCANCODE_KP_0, KeyPlace::kKeypad0}, {SDL_SCANCODE_KP_1, KeyPlace::kKeypad1},
    {SDL_SCANCODE_KP_2, KeyPlace::kKeypad2}, {SDL_SCANCODE_KP_3, KeyPlace::kKeypad3},
    {SDL_SCANCODE_KP_4, KeyPlace::kKeypad4}, {SDL_SCANCODE_KP_5, KeyPlace::kKeypad5},
    {SDL_SCANCODE_KP_6, KeyPlace::kKeypad6}, {SDL_SCANCODE_KP_7, KeyPlace::kKeypad7},
    {SDL_SCANCODE_KP_8, KeyPlace::kKeypad8}, {SDL_SCANCODE_KP_9, KeyPlace::kKeypad9},
    {SDL_SCANCODE_KP_PERIOD, KeyPlace::kKeypadPeriod}, {SDL_SCANCODE_KP_DIVIDE, KeyPlace::kKeypadDivide},
    {SDL_SCANCODE_KP_MULTIPLY, KeyPlace::kKeypadMultiply}, {SDL_SCANCODE_KP_MINUS, KeyPlace::kKeypadMinus},
    {SDL_SCANCODE_KP_PLUS, KeyPlace::kKeypadPlus},
}};
// clang-format on

KeyPlace PlaceOf(SDL_Scancode scancode) {
  for (const ScancodePlace& p : kPlaces) {
    if (p.scancode == scancode) return p.place;
  }
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    return LetterKey(static_cast<char>('a' + (scancode - SDL_SCANCODE_A)));
  }
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0) {
    return DigitKey(scancode == SDL_SCANCODE_0 ? '0' : static_cast<char>('1' + (scancode - SDL_SCANCODE_1)));
  }
  return KeyPlace::kOther;
}

}  // namespace

KeyPress SdlKeyPress(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod) {
  KeyPress press;
  press.place = PlaceOf(scancode);
  // Keys without a character have keycodes made from their scancode.
  if ((sym & SDLK_SCANCODE_MASK) == 0 && sym > 0) press.label = static_cast<char32_t>(sym);
  press.modifiers = {(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0, (mod & KMOD_NUM) != 0};
  return press;
}

}  // namespace rotolamento
