#pragma once
// The body of main() of the widget tests: a QApplication and an empty
// settings folder and profile, so that no user file ("view.txt", the
// palette, the window rectangle) changes what is tested or is changed by it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>

#include "geometry/util/Settings.h"
#include "support/TestSupport.h"

namespace testsupport {

/// Runs every test; `beforeTests` runs once the application exists.
template <class Setup>
int RunWidgetTests(int argc, char** argv, Setup beforeTests) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  beforeTests();
  ::testing::InitGoogleTest(&argc, argv);
  TempDir settings;
  SetSettingsRootOverride(settings.path().string());
  // The program's profile (recent files, window rectangle) goes there too.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settings.path().string()));
  const int result = RUN_ALL_TESTS();
  SetSettingsRootOverride("");
  return result;
}

}  // namespace testsupport
