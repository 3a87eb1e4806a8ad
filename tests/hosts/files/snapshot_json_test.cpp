// Snapshot JSON: the program's code page 437 texts in ASCII escapes, numbers as the snapshots
// have always written them.
#include "hosts/files/snapshot_json.h"

#include <gtest/gtest.h>

namespace rotolamento {
namespace {

TEST(SnapshotJson, TextsAndNumbers) {
  struct Case {
    SnapshotJson value;
    const char* text;
  };
  const Case cases[] = {
      {JsonText("velocita' \"e\" \\"), R"("velocita' \"e\" \\")"},
      {JsonText("perch\x8a pi\x97"), R"("perch\u00e8 pi\u00f9")"},  // CP437 accented letters
      {JsonText(std::string_view("\x00\x01\x0a\x7f\xdb", 5)), R"("\u0000\u263a\u25d9\u2302\u2588")"},
      {JsonNumber(3.0), "3"},
      {JsonNumber(-250.0), "-250"},
      {JsonNumber(0.775), "0.775"},
      {JsonNumber(1e300), "1e+300"},
      {JsonNumber(0.1 + 0.2), "0.30000000000000004"},
      {JsonNumber(std::nan("")), "null"},
  };
  for (const Case& c : cases) EXPECT_EQ(SnapshotText(c.value), c.text);
  const SnapshotJson ordered = {{"mode", "menu"}, {"virtual_ms", 10}, {"a", JsonNumber(1.5)}};
  EXPECT_EQ(SnapshotText(ordered), R"({"mode":"menu","virtual_ms":10,"a":1.5})") << "keys keep their order";
}

}  // namespace
}  // namespace rotolamento
