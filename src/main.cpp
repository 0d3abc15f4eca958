// takeoff [drawing.jww]: opens the drawing named, or a new drawing.
#include "shell/CTORMELINApp.h"

int main(int argc, char** argv) { return RunTakeoff(argc, argv); }
