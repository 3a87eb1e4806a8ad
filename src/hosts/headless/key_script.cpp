#include "hosts/headless/key_script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/bios_keys.h"
#include "text/shown_token.h"

namespace rotolamento {
namespace {

[[noreturn]] void Fail(std::string_view token, std::string_view why) {
  throw KeyScriptError{"bad key token '" + ShownToken(token) + "': " + std::string(why)};
}

std::optional<long> ParseNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 9) return std::nullopt;
  long value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i]))) {
      return false;
    }
  }
  return true;
}

KeyStroke ParseKey(std::string_view token) {
  if (token.size() == 1) {
    const auto c = static_cast<unsigned char>(token[0]);
    if (c > 32 && c < 127) return KeyStroke::Plain(c);
    Fail(token, "not a printable character");
  }
  Modifier modifier = Modifier::kNone;
  std::string_view name = token;
  for (auto [prefix, mod] :
       {std::pair{std::string_view("shift+"), Modifier::kShift}, std::pair{std::string_view("ctrl+"), Modifier::kCtrl},
        std::pair{std::string_view("alt+"), Modifier::kAlt}}) {
    if (StartsWithIgnoringCase(name, prefix)) {
      modifier = mod;
      name.remove_prefix(prefix.size());
      break;
    }
  }
  if (modifier != Modifier::kNone && name.size() == 1) {
    if (auto key = BiosLetterOrDigit(name[0], modifier)) return *key;
    Fail(token, "no such key combination");
  }
  if (auto named = NamedKeyFromName(name)) {
    if (auto key = BiosKey(*named, modifier)) return *key;
    Fail(token, "no such key combination");
  }
  Fail(token, "unknown key name");
}

// The name of a file the script writes: letters, digits, '_', '-' and '.', but never "..", so it
// stays a plain file name in the output folder.
std::string FileName(std::string_view token, std::string_view name) {
  if (name.empty()) Fail(token, "a file name is needed after ':'");
  if (name.size() > kMaxFileName) Fail(token, "a file name has at most 100 characters");
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.') {
      Fail(token, "a file name has only letters, digits, '-', '_' and '.'");
    }
  }
  if (name.find("..") != std::string_view::npos) Fail(token, "a file name cannot hold '..'");
  for (std::string_view extension : {".png", ".json", ".gif", ".csv"}) {
    if (name.size() > extension.size() &&
        StartsWithIgnoringCase(name.substr(name.size() - extension.size()), extension)) {
      Fail(token, "a file name comes without its extension: the files get theirs");
    }
  }
  return std::string(name);
}

// "X,Y" or "X1,Y1,X2,Y2": `count` numbers, each x from 0 to 639 and each y from 0 to 479.
std::vector<int> ParseCoordinates(std::string_view token, std::string_view text, std::size_t count) {
  std::vector<int> numbers;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t comma = std::min(text.find(',', at), text.size());
    const auto value = ParseNumber(text.substr(at, comma - at));
    if (!value || *value < 0 || *value > (numbers.size() % 2 == 0 ? 639 : 479) || numbers.size() == count) {
      Fail(token, count == 2 ? "expected X,Y with x from 0 to 639 and y from 0 to 479"
                             : "expected X1,Y1,X2,Y2 with x from 0 to 639 and y from 0 to 479");
    }
    numbers.push_back(static_cast<int>(*value));
    at = comma + 1;
  }
  if (numbers.size() != count) Fail(token, "too few coordinates");
  return numbers;
}

ScriptAction KeyAction(KeyStroke key) { return ScriptKeys{{key}}; }

std::uint8_t Code(std::string_view token, std::string_view value) {
  const auto code = ParseNumber(value);
  if (!code || *code < 0 || *code > 255) Fail(token, "expected a number from 0 to 255");
  return static_cast<std::uint8_t>(*code);
}

ScriptAction PlainCode(std::string_view token, std::string_view value) {
  return KeyAction(KeyStroke::Plain(Code(token, value)));
}

ScriptAction ExtendedCode(std::string_view token, std::string_view value) {
  return KeyAction(KeyStroke::Extended(Code(token, value)));
}

ScriptAction Wait(std::string_view token, std::string_view value) {
  const auto ms = ParseNumber(value);
  if (!ms || *ms < 0 || *ms > kMaxWaitMs) Fail(token, "expected milliseconds from 0 to 100000000");
  return ScriptWait{static_cast<int>(*ms)};
}

ScriptAction Shot(std::string_view token, std::string_view value) { return ScriptShot{FileName(token, value)}; }

ScriptAction Figure(std::string_view token, std::string_view value) {
  int scale = 1;
  if (const auto sign = value.rfind('@'); sign != std::string_view::npos) {
    const auto n = ParseNumber(value.substr(sign + 1));
    if (!n || *n < 1 || *n > 4) Fail(token, "the scale after '@' is 1, 2, 3 or 4");
    scale = static_cast<int>(*n);
    value = value.substr(0, sign);
  }
  return ScriptFigure{FileName(token, value), scale};
}

// "rec:end" in any case ends the recording, as every other form reads in any case.
ScriptAction Record(std::string_view token, std::string_view value) {
  if (value.size() == 3 && StartsWithIgnoringCase(value, "end")) return ScriptRecord{};
  return ScriptRecord{FileName(token, value)};
}

ScriptAction Click(std::string_view token, std::string_view value) {
  const auto xy = ParseCoordinates(token, value, 2);
  return ScriptPointer{false, xy[0], xy[1], xy[0], xy[1]};
}

ScriptAction Drag(std::string_view token, std::string_view value) {
  const auto xy = ParseCoordinates(token, value, 4);
  return ScriptPointer{true, xy[0], xy[1], xy[2], xy[3]};
}

// A token form that starts with a prefix: how it is read, and its line in --help.
struct TokenForm {
  std::string_view prefix;
  std::string_view shown;
  std::string_view meaning;
  ScriptAction (*parse)(std::string_view token, std::string_view value);
  std::string_view outside_groups;  // why it cannot stand in a group; empty for a key
};

// clang-format off
constexpr TokenForm kForms[] = {
    {"code:", "code:N", "the plain character N (0-255)", PlainCode, ""},
    {"ext:", "ext:N", "the extended key with scan code N (0-255)", ExtendedCode, ""},
    {"wait:", "wait:MS", "let MS virtual milliseconds pass", Wait, "a wait cannot stand inside a group"},
    {"shot:", "shot:NAME", "write NAME.png and NAME.json: the page and the state", Shot,
     "a shot cannot stand inside a group"},
    {"figure:", "figure:NAME[@N]", "write NAME.png: the picture as the window shows it, N (1-4) times larger",
     Figure, "a figure cannot stand inside a group"},
    {"rec:", "rec:NAME", "record NAME.gif and NAME.csv; rec:end (any case) stops", Record,
     "a recording cannot start or end inside a group"},
    {"click:", "click:X,Y", "a press and a release at X,Y (x 0-639, y 0-479)", Click,
     "the pointer cannot stand inside a group"},
    {"drag:", "drag:X1,Y1,X2,Y2", "a press at X1,Y1, the pointer moved along in steps of about 8 px, a release at X2,Y2",
     Drag, "the pointer cannot stand inside a group"},
};

// The forms without a prefix, for --help.
constexpr HelpRow kPlainForms[] = {
    {"E  +  7", "a printable character is that key"},
    {"Enter  F5  PgUp", "a key name, any case: Enter Esc Space Tab Backspace F1..F12 Up Down Left Right Home End "
                        "PgUp PgDn Ins Del"},
    {"Shift+ Ctrl+ Alt+", "before a key name or a letter: Shift+F2, Ctrl+A"},
    {"TOKEN*N", "the token N times (1-100000)"},
    {"[ ... ]", "the keys inside typed ahead together"},
};
// clang-format on

}  // namespace

int ScriptPointer::EventCount() const {
  if (!drag) return 2;
  return std::max(1, static_cast<int>(std::hypot(x2 - x1, y2 - y1) / 8)) + 2;
}

PointerEvent ScriptPointer::EventAt(int i) const {
  using enum PointerAction;
  if (i == 0) return {kPress, x1, y1};
  const int steps = EventCount() - 2;
  if (i > steps) return {kRelease, x2, y2};
  return {kMove, x1 + static_cast<int>(std::lround((x2 - x1) * static_cast<double>(i) / steps)),
          y1 + static_cast<int>(std::lround((y2 - y1) * static_cast<double>(i) / steps))};
}

std::optional<std::string_view> KeyScript::NextToken() {
  const std::string_view text = text_;
  while (at_ < text.size() && std::isspace(static_cast<unsigned char>(text[at_]))) ++at_;
  if (at_ >= text.size()) return std::nullopt;
  const std::size_t start = at_;
  while (at_ < text.size() && !std::isspace(static_cast<unsigned char>(text[at_]))) ++at_;
  return text.substr(start, at_ - start);
}

ScriptItem KeyScript::ReadToken(std::string_view token, bool in_group) {
  std::string_view body = token;
  long repeat = 1;
  if (const auto star = token.rfind('*'); star != std::string_view::npos && star > 0 && star + 1 < token.size()) {
    if (const auto count = ParseNumber(token.substr(star + 1))) {
      if (*count < 1 || *count > kMaxRepeat) Fail(token, "repeat count must be from 1 to 100000");
      repeat = *count;
      body = token.substr(0, star);
    }
  }
  const auto count_steps = [&](long long each) {
    steps_ += repeat * each;
    if (steps_ > kMaxScriptSteps) Fail(token, "the script would have more than 10000000 keys, waits and shots");
  };
  count_steps(1);
  const auto form = std::find_if(std::begin(kForms), std::end(kForms),
                                 [&](const TokenForm& f) { return StartsWithIgnoringCase(body, f.prefix); });
  if (form == std::end(kForms)) return ScriptItem{KeyAction(ParseKey(body)), repeat};
  if (in_group && !form->outside_groups.empty()) Fail(token, form->outside_groups);
  ScriptItem item{form->parse(token, body.substr(form->prefix.size())), repeat};
  if (const auto* wait = std::get_if<ScriptWait>(&item.action)) {
    wait_ms_ += static_cast<long long>(wait->ms) * repeat;
    if (wait_ms_ > kMaxScriptWaitMs) Fail(token, "the script would wait more than 1000 hours in all");
  } else if (const auto* pointer = std::get_if<ScriptPointer>(&item.action)) {
    count_steps(pointer->EventCount() - 1);
  }
  return item;
}

std::optional<ScriptItem> KeyScript::Next() {
  const auto token = NextToken();
  if (!token) return std::nullopt;
  if (*token == "]") Fail(*token, "no group to close");
  if (*token != "[") return ReadToken(*token, false);
  ScriptKeys group;
  for (;;) {
    const auto inner = NextToken();
    if (!inner) Fail("[", "group not closed with ]");
    if (*inner == "[") Fail(*inner, "groups cannot be nested");
    if (*inner == "]") break;
    const ScriptItem item = ReadToken(*inner, true);
    const KeyStroke key = std::get<ScriptKeys>(item.action).keys.front();
    for (long n = 0; n < item.times && group.keys.size() < KeyboardBuffer::kCapacity; ++n) group.keys.push_back(key);
  }
  if (group.keys.empty()) Fail("]", "empty group");
  return ScriptItem{std::move(group)};
}

KeyScript ParseKeyScript(std::string text) {
  KeyScript script;
  script.text_ = std::move(text);
  while (script.Next()) {
  }
  script.at_ = 0;
  script.steps_ = 0;
  script.wait_ms_ = 0;
  return script;
}

std::vector<ScriptItem> ScriptItems(std::string text) {
  KeyScript script = ParseKeyScript(std::move(text));
  std::vector<ScriptItem> items;
  while (auto item = script.Next()) items.push_back(std::move(*item));
  return items;
}

std::vector<HelpRow> ScriptForms() {
  std::vector<HelpRow> rows(std::begin(kPlainForms), std::end(kPlainForms));
  for (const TokenForm& form : kForms) rows.push_back({form.shown, form.meaning});
  return rows;
}

std::string ScriptFormsHelp() { return HelpColumns(ScriptForms()); }

}  // namespace rotolamento
