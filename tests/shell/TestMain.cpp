// main() of the shell's widget tests: the program's commands installed, and
// a file-size limit reported as the program's start has it.
#include "app/CommandTable.h"
#include "platform/FileIo.h"
#include "support/WidgetTestMain.h"

int main(int argc, char** argv) {
  return testsupport::RunWidgetTests(argc, argv, [] {
    InstallProgramCommands();
    ReportFileSizeLimitAsWriteError();
  });
}
