// Program entry in a browser: the whole program on the page, and again whenever the page is
// asked to start it anew.
#include "hosts/web/web_host.h"
#include "shell/program.h"

int main() {
  rotolamento::WebHost host;
  rotolamento::ProgramOptions options;
  options.check_integrity = false;  // a page is not a program file: there is no seal to check
  for (;;) {
    rotolamento::RunProgram(host, options);
    host.WaitForRestart();
  }
}
