// takeoff [drawing.jww]: opens the drawing named, or a new drawing.
#include "app/CommandTable.h"
#include "shell/CTORMELINApp.h"

int main(int argc, char** argv) {
  InstallProgramCommands();
  return RunTakeoff(argc, argv);
}
