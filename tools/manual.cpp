// Build-time writer of the manual page's lists: copies the page's template, putting in place of
// the line @ROTOLAMENTO_OPTIONS@ every option and in place of @ROTOLAMENTO_SCRIPT_TOKENS@ every
// script token, from the rows --help prints, so the two never say different things.
//
//   manual TEMPLATE OUT
#include <fstream>
#include <iostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "hosts/headless/key_script.h"
#include "shell/command_line.h"

namespace {

using rotolamento::HelpRow;

// Text as roff prints it: a backslash and a hyphen escaped (a plain "-" may become a hyphen
// that cannot be searched for), and a line start that would read as a request kept as text.
std::string Roff(std::string_view text) {
  std::string out = "\\&";
  for (const char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  return out;
}

// "--keys SCRIPT": the option in bold, its value in italics.
std::string OptionItem(const HelpRow& row) {
  const std::size_t space = row.shown.find(' ');
  if (space == std::string_view::npos) return ".B " + Roff(row.shown) + "\n";
  return ".BI " + Roff(row.shown.substr(0, space)) + " \" " + Roff(row.shown.substr(space + 1)) + "\"\n";
}

std::string List(std::span<const HelpRow> rows, bool options) {
  std::string out;
  for (const HelpRow& row : rows) {
    out += ".TP\n";
    out += options ? OptionItem(row) : ".B \"" + Roff(row.shown) + "\"\n";
    out += Roff(row.meaning) + "\n";
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: manual TEMPLATE OUT\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "manual: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream page;
  int replaced = 0;
  for (std::string line; std::getline(in, line);) {
    if (line == "@ROTOLAMENTO_OPTIONS@") {
      page << List(rotolamento::CommandLineOptions(), true);
      ++replaced;
    } else if (line == "@ROTOLAMENTO_SCRIPT_TOKENS@") {
      page << List(rotolamento::ScriptForms(), false);
      ++replaced;
    } else {
      page << line << '\n';
    }
  }
  if (replaced != 2) {
    std::cerr << "manual: " << argv[1] << " needs the lines @ROTOLAMENTO_OPTIONS@ and @ROTOLAMENTO_SCRIPT_TOKENS@\n";
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << page.str();
  out.close();
  if (!out) {
    std::cerr << "manual: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
