// main() of the catalogue dialogs's widget tests.
#include "support/WidgetTestMain.h"

int main(int argc, char** argv) {
  return testsupport::RunWidgetTests(argc, argv, [] {});
}
