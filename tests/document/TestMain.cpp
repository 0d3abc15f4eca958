// main() of the document tests: a QGuiApplication (texts and pictures need
// one), an empty settings folder, so that no user file changes what is
// tested, and a copy-buffer folder of the run's own (a child process
// started by a test is given its parent's through the environment).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>

#include "DocumentTestSupport.h"
#include "document/CopyBufferFile.h"
#include "geometry/util/Settings.h"
#include "support/TestSupport.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  testsupport::TempDir settings;
  SetSettingsRootOverride(settings.path().string());
  testsupport::TempDir buffer;
  const char* inherited = std::getenv(kChildCopyFolderVariable);
  SetCopyBufferFolderOverride(inherited ? std::string(inherited) : buffer.path().string() + "/");
  const char* pasteOut = std::getenv(kPasteOutVariable);
  const int result = pasteOut ? PasteInChildProcess(pasteOut) : RUN_ALL_TESTS();
  SetCopyBufferFolderOverride("");
  SetSettingsRootOverride("");
  return result;
}
