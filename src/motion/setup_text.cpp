#include "motion/setup_text.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "text/language.h"
#include "text/shown_token.h"

namespace rotolamento {
namespace {

constexpr std::array<std::string_view, kDisplaySwitchCount> kSwitchNames = {
    "guide",      "disc",  "fixed-centrode", "moving-centrode", "icr-fixed",
    "icr-moving", "paths", "point",          "moving-frame",    "fixed-frame"};

// The fields in the order the text form writes them.
constexpr std::array<std::string_view, 10> kFieldNames = {"version", "v",      "speed",  "hide",    "point",
                                                          "vectors", "values", "graphs", "palette", "lang"};

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || separators.find(text[i]) != std::string_view::npos) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// An optional sign, one only, then at most 6 digits: every value fits an int, and so does its square.
std::optional<int> Integer(std::string_view s) {
  const bool negative = !s.empty() && s.front() == '-';
  if (!s.empty() && (s.front() == '+' || negative)) s.remove_prefix(1);
  if (s.empty() || s.size() > 6 || s.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  int value = 0;
  std::from_chars(s.data(), s.data() + s.size(), value);
  return negative ? -value : value;
}

// Shown in a message as the user wrote it, harmless and never more than a line.
std::string Quoted(std::string_view s) {
  std::string quoted(1, '"');
  quoted += ShownToken(s);
  quoted += '"';
  return quoted;
}

class Reader {
 public:
  std::optional<SetupError> Field(std::string_view name, std::string_view value, RunSetup& s) {
    name_ = name;
    if (name == "version") {
      const auto n = Integer(value);
      if (!n || *n != kSetupVersion) return Fail(SetupFault::kVersion, Quoted(value));
    } else if (name == "v") {
      const auto pair = Pair(value);
      if (!pair) return Fail(SetupFault::kNotTwoNumbers, Quoted(value), "C,K");
      for (const int v : {pair->first, pair->second}) {
        if (v % 2 != 0 || std::abs(v) > kMaxSetupVelocity) {
          return Fail(SetupFault::kNotEvenVelocity, std::to_string(v));
        }
      }
      s.centre_velocity = pair->first;
      s.contact_velocity = pair->second;
    } else if (name == "speed") {
      const auto pair = Pair(value);
      if (!pair) return Fail(SetupFault::kNotTwoNumbers, Quoted(value), "P,D");
      if (pair->first < 1 || pair->first > 99) return OutOfRange(pair->first, 1, 99);
      if (pair->second < 0 || pair->second > 99) return OutOfRange(pair->second, 0, 99);
      s.pixels_per_frame = pair->first;
      s.frame_delay = pair->second;
    } else if (name == "hide") {
      std::array<bool, kDisplaySwitchCount> hidden{};
      if (!value.empty()) {
        for (const std::string_view part : Split(value, ",")) {
          const int number = SwitchNumber(part);
          if (number == 0) return Fail(SetupFault::kNotASwitch, Quoted(part));
          hidden[static_cast<std::size_t>(number - 1)] = true;
        }
      }
      s.hidden = hidden;
    } else if (name == "point") {
      const auto pair = Pair(value);
      if (!pair) return Fail(SetupFault::kNotTwoNumbers, Quoted(value), "DX,DY");
      const auto [dx, dy] = *pair;
      // Each coordinate is checked before the distance, which then stays small.
      const bool near = std::abs(dx) < 62 && std::abs(dy) < 62 && dx * dx + dy * dy < 62 * 62;
      if (dx % 2 != 0 || dy % 2 != 0 || !near) {
        return Fail(SetupFault::kPointTooFar, Quoted(value));
      }
      s.point = SetupPoint{dx, dy};
    } else if (name == "vectors" || name == "values" || name == "graphs") {
      if (value != "on" && value != "off") return Fail(SetupFault::kNotOnOff, Quoted(value));
      (name == "vectors" ? s.vectors : name == "values" ? s.values : s.graphs) = value == "on";
    } else if (name == "palette") {
      if (value != "default" && value != "projector") return Fail(SetupFault::kNotAPalette, Quoted(value));
      s.palette = std::string(value);
    } else if (name == "lang") {
      if (!LanguageOfCode(value)) return Fail(SetupFault::kNotALanguage, Quoted(value));
      s.language = std::string(value);
    }
    return std::nullopt;
  }

 private:
  SetupError Fail(SetupFault fault, std::string value, std::string form = {}) const {
    return SetupError::Of(std::string(name_), fault, std::move(value), std::move(form));
  }
  SetupError OutOfRange(int value, int low, int high) const {
    SetupError error = Fail(SetupFault::kOutOfRange, std::to_string(value));
    error.low = low;
    error.high = high;
    return error;
  }

  static std::optional<std::pair<int, int>> Pair(std::string_view value) {
    const auto parts = Split(value, ",");
    if (parts.size() != 2) return std::nullopt;
    const auto a = Integer(parts[0]);
    const auto b = Integer(parts[1]);
    if (!a || !b) return std::nullopt;
    return std::pair{*a, *b};
  }

  static int SwitchNumber(std::string_view name) {
    for (std::size_t i = 0; i < kSwitchNames.size(); ++i) {
      if (kSwitchNames[i] == name) return static_cast<int>(i) + 1;
    }
    return 0;
  }

  std::string_view name_;
};

}  // namespace

std::string_view SwitchNameInSetup(int number) { return kSwitchNames[static_cast<std::size_t>(number - 1)]; }

std::variant<RunSetup, SetupError> ParseSetup(std::string_view text) {
  if (text.size() > 1000) return SetupError::Of("", SetupFault::kTooLong);
  RunSetup setup;
  std::array<bool, kFieldNames.size()> seen{};
  Reader reader;
  for (const std::string_view field : Split(text, " \t\n\r;")) {
    if (field.empty()) continue;
    const auto equals = field.find('=');
    const std::string_view name = field.substr(0, equals);
    std::size_t index = 0;
    while (index < kFieldNames.size() && kFieldNames[index] != name) ++index;
    if (equals == std::string_view::npos || index == kFieldNames.size()) {
      return SetupError::Of(std::string(name), SetupFault::kNotAField, Quoted(field));
    }
    if (seen[index]) return SetupError::Of(std::string(name), SetupFault::kGivenTwice);
    seen[index] = true;
    if (auto error = reader.Field(name, field.substr(equals + 1), setup)) return *error;
  }
  return setup;
}

std::string FormatSetup(const RunSetup& s) {
  std::vector<std::string> fields;
  if (s.centre_velocity || s.contact_velocity) {
    fields.push_back("v=" + std::to_string(s.centre_velocity.value_or(0)) + "," +
                     std::to_string(s.contact_velocity.value_or(0)));
  }
  if (s.pixels_per_frame || s.frame_delay) {
    fields.push_back("speed=" + std::to_string(s.pixels_per_frame.value_or(3)) + "," +
                     std::to_string(s.frame_delay.value_or(0)));
  }
  if (s.hidden) {
    std::string hide = "hide=";
    for (int n = 1; n <= kDisplaySwitchCount; ++n) {
      if (!(*s.hidden)[static_cast<std::size_t>(n - 1)]) continue;
      if (hide.back() != '=') hide += ',';
      hide += SwitchNameInSetup(n);
    }
    fields.push_back(hide);
  }
  if (s.point) fields.push_back("point=" + std::to_string(s.point->dx) + "," + std::to_string(s.point->dy));
  auto on_off = [&](const char* name, const std::optional<bool>& on) {
    if (on) fields.push_back(std::string(name) + "=" + (*on ? "on" : "off"));
  };
  on_off("vectors", s.vectors);
  on_off("values", s.values);
  on_off("graphs", s.graphs);
  if (s.palette) fields.push_back("palette=" + *s.palette);
  if (s.language) fields.push_back("lang=" + *s.language);
  std::string text;
  for (const auto& f : fields) text += (text.empty() ? "" : " ") + f;
  return text;
}

}  // namespace rotolamento
