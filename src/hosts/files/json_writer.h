// A small writer of JSON text, for the snapshots of the motion state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rotolamento {

class JsonWriter {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view key);
  void String(std::string_view value);
  void Number(double value);
  void Bool(bool value);
  void Null();
  // An already formatted JSON value.
  void Raw(std::string_view json);
  const std::string& Text() const { return text_; }

 private:
  void BeforeValue();

  std::string text_;
  std::vector<bool> first_in_scope_;
  bool after_key_ = false;
};

}  // namespace rotolamento
