// main() of the widget tests: a QApplication and an empty settings folder,
// so that no user file ("view.txt", the palette) changes what is tested.
#include <gtest/gtest.h>

#include <QApplication>

#include "geometry/util/Settings.h"
#include "support/TestSupport.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  testsupport::TempDir settings;
  SetSettingsRootOverride(settings.path().string());
  const int result = RUN_ALL_TESTS();
  SetSettingsRootOverride("");
  return result;
}
