#include "motion/setup_examples.h"

#include <array>
#include <string>

namespace rotolamento {
namespace {

// The disc's radius is 60 px and the point chooser reaches less than 62 px: the flange is a
// thin one. The sliding pairs keep the instantaneous centre inside the picture.
constexpr std::array kExamples = {
    SetupExample{"cycloid", TextId::kSetupExampleCycloid, "v=20,0 point=0,-60"},
    SetupExample{"curtate", TextId::kSetupExampleCurtate, "v=20,0 point=0,-30"},
    SetupExample{"prolate", TextId::kSetupExampleProlate, "v=20,0 point=14,-60"},
    SetupExample{"backwards", TextId::kSetupExampleBackwards, "v=-20,0 point=0,-60"},
    SetupExample{"slide-below", TextId::kSetupExampleSlideBelow, "v=30,10 values=on"},
    SetupExample{"slide-above", TextId::kSetupExampleSlideAbove, "v=20,40 values=on"},
    SetupExample{"sliding", TextId::kSetupExampleSliding, "v=20,20 vectors=on"},
    SetupExample{"turning", TextId::kSetupExampleTurning, "v=0,20 vectors=on"},
};

bool LooksLikeName(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (!((c >= 'a' && c <= 'z') || c == '-')) return false;
  }
  return true;
}

}  // namespace

std::span<const SetupExample> SetupExamples() { return kExamples; }

const SetupExample* SetupExampleNamed(std::string_view name) {
  for (const SetupExample& example : kExamples) {
    if (example.name == name) return &example;
  }
  return nullptr;
}

std::variant<RunSetup, SetupError> ReadSetupOrExample(std::string_view text) {
  if (const SetupExample* example = SetupExampleNamed(text)) return ParseSetup(example->text);
  if (LooksLikeName(text)) {
    std::string name = "\"";
    name.append(text.substr(0, 40)).append("\"");
    return SetupError::Of("", SetupFault::kNotAnExample, std::move(name));
  }
  return ParseSetup(text);
}

}  // namespace rotolamento
