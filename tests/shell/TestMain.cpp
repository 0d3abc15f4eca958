// main() of the shell's widget tests: the program's commands installed.
#include "app/CommandTable.h"
#include "support/WidgetTestMain.h"

int main(int argc, char** argv) {
  return testsupport::RunWidgetTests(argc, argv, [] { InstallProgramCommands(); });
}
