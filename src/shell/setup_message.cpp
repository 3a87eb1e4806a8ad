#include "shell/setup_message.h"

#include "motion/motion_state.h"
#include "motion/setup_examples.h"
#include "text/language.h"
#include "text/message.h"

namespace rotolamento {
namespace {

TextId TextOf(SetupFault fault) {
  switch (fault) {
    case SetupFault::kTooLong: return TextId::kSetupErrorTooLong;
    case SetupFault::kNotAField: return TextId::kSetupErrorNotAField;
    case SetupFault::kGivenTwice: return TextId::kSetupErrorGivenTwice;
    case SetupFault::kVersion: return TextId::kSetupErrorVersion;
    case SetupFault::kNotTwoNumbers: return TextId::kSetupErrorNotTwoNumbers;
    case SetupFault::kNotEvenVelocity: return TextId::kSetupErrorNotEvenVelocity;
    case SetupFault::kOutOfRange: return TextId::kSetupErrorOutOfRange;
    case SetupFault::kNotASwitch: return TextId::kSetupErrorNotASwitch;
    case SetupFault::kPointTooFar: return TextId::kSetupErrorPointTooFar;
    case SetupFault::kNotOnOff: return TextId::kSetupErrorNotOnOff;
    case SetupFault::kNotAPalette: return TextId::kSetupErrorNotAPalette;
    case SetupFault::kNotALanguage: return TextId::kSetupErrorNotALanguage;
    case SetupFault::kNotAnExample: return TextId::kSetupErrorNotAnExample;
  }
  return TextId::kSetupErrorNotAField;
}

// The names a fault offers instead of the one given.
std::string ChoicesFor(SetupFault fault) {
  std::string choices;
  auto add = [&choices](std::string_view name) { choices.append(choices.empty() ? "" : ", ").append(name); };
  if (fault == SetupFault::kNotASwitch) {
    for (int n = 1; n <= kDisplaySwitchCount; ++n) add(SwitchNameInSetup(n));
  } else if (fault == SetupFault::kNotAnExample) {
    for (const SetupExample& example : SetupExamples()) add(example.name);
  } else if (fault == SetupFault::kNotALanguage) {
    add(LanguageChoices());
  }
  return choices;
}

}  // namespace

std::string SetupErrorText(const TextTable& texts, const SetupError& error) {
  return Worded(texts, {TextOf(error.fault),
                        {{"field", error.field},
                         {"value", error.value},
                         {"form", error.form},
                         {"low", std::to_string(error.low)},
                         {"high", std::to_string(error.high)},
                         {"choices", ChoicesFor(error.fault)}}});
}

}  // namespace rotolamento
