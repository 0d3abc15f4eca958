#pragma once
// The offscreen main window with a new drawing, a clean settings folder,
// scripted document prompts and a recording message sink; menu items are
// chosen by their text and the drawing is saved into a temporary folder
// and read back.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QString>
#include <QTest>
#include <memory>
#include <string>
#include <utility>

#include "model/CTORMELINDoc.h"
#include "shell/CMainFrame.h"
#include "shell/ShellTestSupport.h"
#include "shell/document/DrawingLifecycle.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace shelltest {

class MainWindowTest : public ::testing::Test {
 protected:
  /// `fileName`: the name "Save As" is given in the temporary folder.
  explicit MainWindowTest(std::string fileName) : fileName_(std::move(fileName)) {}

  void SetUp() override {
    ClearSettings();
    frame = std::make_unique<CMainFrame>();
    frame->SetDocumentPrompts(&prompts);
    ASSERT_TRUE(frame->Lifecycle().NewDocument());
    frame->resize(1200, 800);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    prompts.saveAs = SavedPath();
  }
  void TearDown() override {
    frame.reset();
    ClearSettings();
  }

  /// The menu item with this text; null when there is none.
  QAction* Item(const char* text) { return FindMenuItem(frame->menuBar()->actions(), QString::fromUtf8(text)); }
  /// Chooses the menu item with this text.
  void Trigger(const char* text) {
    QAction* item = Item(text);
    ASSERT_NE(item, nullptr) << text;
    item->trigger();
  }
  /// Chooses the menu item with this text and expects its check mark.
  void Choose(const char* text) {
    QAction* item = Item(text);
    ASSERT_NE(item, nullptr) << text;
    item->trigger();
    EXPECT_TRUE(item->isChecked()) << text;
  }
  /// Where "Save As" writes the drawing.
  std::string SavedPath() const { return (dir / fileName_).string(); }
  /// Saves the drawing with "Save As" and reads it back into `saved`.
  void SaveAndRead(CTORMELINDoc& saved) {
    ASSERT_TRUE(frame->Lifecycle().SaveAs());
    ASSERT_EQ(saved.ReadJwwFile(SavedPath()), 1);
  }

  testsupport::TempDir dir;
  testsupport::RecordingSink sink;
  ScriptedPrompts prompts;
  std::unique_ptr<CMainFrame> frame;

 private:
  std::string fileName_;
};

}  // namespace shelltest
