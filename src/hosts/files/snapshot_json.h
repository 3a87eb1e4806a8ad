// JSON of the headless snapshots, built with nlohmann-json; keys keep the order they are set in.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace rotolamento {

using SnapshotJson = nlohmann::ordered_json;

// A number as the snapshots write it: a whole number without a fraction ("3", not "3.0").
SnapshotJson JsonNumber(double value);
// One of the program's texts, which are code page 437.
SnapshotJson JsonText(std::string_view cp437);
// The text of a snapshot: compact, ASCII only (\u escapes for everything else).
std::string SnapshotText(const SnapshotJson& json);

}  // namespace rotolamento
