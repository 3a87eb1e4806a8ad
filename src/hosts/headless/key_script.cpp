#include "hosts/headless/key_script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/bios_keys.h"

namespace rotolamento {
namespace {

[[noreturn]] void Fail(std::string_view token, std::string_view why) {
  throw KeyScriptError{"bad key token '" + std::string(token) + "': " + std::string(why)};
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
  if (StartsWithIgnoringCase(token, "code:") || StartsWithIgnoringCase(token, "ext:")) {
    const bool extended = StartsWithIgnoringCase(token, "ext:");
    const auto value = ParseNumber(token.substr(extended ? 4 : 5));
    if (!value || *value < 0 || *value > 255) Fail(token, "expected a number from 0 to 255");
    const auto code = static_cast<std::uint8_t>(*value);
    return extended ? KeyStroke::Extended(code) : KeyStroke::Plain(code);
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

// The events of a `click:` or `drag:` token: a press; for a drag the pointer along the way
// every 8 px or so; the release.
std::vector<PointerEvent> PointerEvents(std::string_view token, std::string_view body) {
  using enum PointerAction;
  if (StartsWithIgnoringCase(body, "click:")) {
    const auto xy = ParseCoordinates(token, body.substr(6), 2);
    return {{kPress, xy[0], xy[1]}, {kRelease, xy[0], xy[1]}};
  }
  const auto xy = ParseCoordinates(token, body.substr(5), 4);
  const int x1 = xy[0], y1 = xy[1], x2 = xy[2], y2 = xy[3];
  std::vector<PointerEvent> events{{kPress, x1, y1}};
  const int steps = std::max(1, static_cast<int>(std::hypot(x2 - x1, y2 - y1) / 8));
  for (int i = 1; i <= steps; ++i) {
    events.push_back({kMove, x1 + static_cast<int>(std::lround((x2 - x1) * static_cast<double>(i) / steps)),
                      y1 + static_cast<int>(std::lround((y2 - y1) * static_cast<double>(i) / steps))});
  }
  events.push_back({kRelease, x2, y2});
  return events;
}

}  // namespace

KeyScript ParseKeyScript(std::string_view text) {
  KeyScript script;
  std::optional<ScriptKeys> group;
  long long steps = 0;
  long long wait_ms = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    if (at >= text.size()) break;
    std::size_t end = at;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    const std::string_view token = text.substr(at, end - at);
    at = end;

    if (token == "[") {
      if (group) Fail(token, "groups cannot be nested");
      group.emplace();
      continue;
    }
    if (token == "]") {
      if (!group) Fail(token, "no group to close");
      if (group->keys.empty()) Fail(token, "empty group");
      script.items.push_back({std::move(*group)});
      group.reset();
      continue;
    }
    std::string_view body = token;
    long repeat = 1;
    if (const auto star = token.rfind('*'); star != std::string_view::npos && star > 0 && star + 1 < token.size()) {
      if (const auto count = ParseNumber(token.substr(star + 1))) {
        if (*count < 1 || *count > 100000) Fail(token, "repeat count must be from 1 to 100000");
        repeat = *count;
        body = token.substr(0, star);
      }
    }
    steps += repeat;
    if (steps > kMaxScriptSteps) Fail(token, "the script would have more than 10000000 keys, waits and shots");
    auto add = [&](ScriptAction action) { script.items.push_back({std::move(action), repeat}); };
    if (StartsWithIgnoringCase(body, "wait:")) {
      if (group) Fail(token, "a wait cannot stand inside a group");
      const auto ms = ParseNumber(body.substr(5));
      if (!ms || *ms < 0 || *ms > 100000000) Fail(token, "expected milliseconds from 0 to 100000000");
      wait_ms += *ms * repeat;
      if (wait_ms > kMaxScriptWaitMs) Fail(token, "the script would wait more than 1000 hours in all");
      add(ScriptWait{static_cast<int>(*ms)});
    } else if (StartsWithIgnoringCase(body, "shot:")) {
      if (group) Fail(token, "a shot cannot stand inside a group");
      add(ScriptShot{FileName(token, body.substr(5))});
    } else if (StartsWithIgnoringCase(body, "figure:")) {
      if (group) Fail(token, "a figure cannot stand inside a group");
      std::string_view name = body.substr(7);
      int scale = 1;
      if (const auto sign = name.rfind('@'); sign != std::string_view::npos) {
        const auto n = ParseNumber(name.substr(sign + 1));
        if (!n || *n < 1 || *n > 4) Fail(token, "the scale after '@' is 1, 2, 3 or 4");
        scale = static_cast<int>(*n);
        name = name.substr(0, sign);
      }
      add(ScriptFigure{FileName(token, name), scale});
    } else if (StartsWithIgnoringCase(body, "rec:")) {
      if (group) Fail(token, "a recording cannot start or end inside a group");
      const std::string_view name = body.substr(4);
      add(name == "end" ? ScriptRecord{} : ScriptRecord{FileName(token, name)});
    } else if (StartsWithIgnoringCase(body, "click:") || StartsWithIgnoringCase(body, "drag:")) {
      if (group) Fail(token, "the pointer cannot stand inside a group");
      const std::vector<PointerEvent> events = PointerEvents(token, body);
      steps += repeat * static_cast<long>(events.size() - 1);
      if (steps > kMaxScriptSteps) Fail(token, "the script would have more than 10000000 keys, waits and shots");
      for (long i = 0; i < repeat; ++i) {
        for (const PointerEvent& e : events)
          script.items.emplace_back().action.emplace<ScriptPointer>(ScriptPointer{e});
      }
    } else if (group) {
      group->keys.insert(group->keys.end(), static_cast<std::size_t>(repeat), ParseKey(body));
    } else {
      add(ScriptKeys{{ParseKey(body)}});
    }
  }
  if (group) Fail("[", "group not closed with ]");
  return script;
}

}  // namespace rotolamento
