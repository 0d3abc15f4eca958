#pragma once
// The offscreen main window with a new drawing, a clean settings folder,
// scripted document prompts, a recording message sink and a temporary
// folder; menu items are chosen by their text, clicks and keys go to the
// view at its pixels, and the drawing is saved into the temporary folder
// and read back.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QString>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/DrawingLifecycle.h"
#include "document/Thumbnails.h"
#include "geometry/GeoRecords.h"
#include "model/CJwwDoc.h"
#include "model/CTORMELINDoc.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/ShellTestSupport.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace shelltest {

/// The main window with a new drawing, not yet shown, between two clean
/// settings folders.
class MainFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearSettings();
    frame = std::make_unique<CMainFrame>();
    frame->SetDocumentPrompts(&prompts);
    ASSERT_TRUE(frame->Lifecycle().NewDocument());
  }
  void TearDown() override {
    frame.reset();
    ClearSettings();
  }

  CTORMELINView& View() { return frame->View(); }
  CTORMELINDoc& Doc() { return frame->Document(); }
  /// Keys need the active main window with the view focused.
  void ActivateView() {
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    View().setFocus();
  }
  /// Shows the window at this size, active, the view focused.
  void ShowActive(int width, int height) {
    frame->resize(width, height);
    frame->show();
    ActivateView();
  }
  /// After a test drew its drawing: nothing to undo, not modified, the
  /// menu items' states updated.
  void StartFromThisDrawing() {
    Doc().ResetHistory();
    Doc().SetModifiedFlag(false);
    frame->UpdateCommandStates();
  }

  /// Opens a copy of the sample drawing made in the temporary folder.
  void OpenSampleCopy() {
    const auto drawing = dir / "floor-plan.jww";
    std::filesystem::copy_file(testsupport::SourceDir() / "samples" / "floor-plan.jww", drawing);
    ASSERT_TRUE(frame->OpenDrawing(drawing.string()));
  }

  /// The menu item with this text (a failure when there is none).
  QAction* MenuItem(const char* text) {
    QAction* action = FindMenuItem(frame->menuBar()->actions(), QString::fromUtf8(text));
    EXPECT_NE(action, nullptr) << text;
    return action;
  }
  /// The drawing's point under a pixel of the view, and back.
  GeoPoint2 World(QPoint p) {
    double x = p.x(), y = p.y();
    View().Canvas().DeviceToWorld(x, y);
    return {x, y};
  }
  QPoint Pixel(GeoPoint2 p) {
    View().Canvas().WorldToDevice(p.x, p.y);
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
  }
  void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseClick(&View(), button, {}, p); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&View(), key, modifiers);
  }
  /// What an input method commits into a page's field, over the field's
  /// text; the field is then left for the view, as a click on it does.
  void CommitInto(QComboBox* field, const char* text) {
    ASSERT_TRUE(field && field->lineEdit());
    field->lineEdit()->setFocus();
    field->lineEdit()->selectAll();
    QInputMethodEvent typing;
    typing.setCommitString(QString::fromUtf8(text));
    QApplication::sendEvent(field->lineEdit(), &typing);
    View().setFocus();
  }
  /// The entities of one kind, in the drawing's order.
  template <class T>
  static std::vector<const T*> Entities(const CJwwDoc& doc) {
    std::vector<const T*> out;
    for (const auto& e : doc.entities)
      if (auto* t = dynamic_cast<const T*>(e.get())) out.push_back(t);
    return out;
  }
  /// Saves the drawing with "Save As" under `name` in the temporary
  /// folder and reads the file back.
  std::unique_ptr<CJwwDoc> SaveAndRead(const char* name) {
    prompts.saveAs = (dir / name).string();
    EXPECT_TRUE(frame->Lifecycle().SaveAs());
    auto saved = std::make_unique<CJwwDoc>();
    std::string error;
    EXPECT_EQ(saved->ReadJwwFile(prompts.saveAs, &error), 1) << error;
    return saved;
  }

  testsupport::TempDir dir;
  testsupport::RecordingSink sink;
  ScriptedPrompts prompts;
  std::unique_ptr<CMainFrame> frame;
};

/// The main window shown at 1200 × 800, "Save As" answered with a file in
/// the temporary folder.
class MainWindowTest : public MainFrameTest {
 protected:
  /// `fileName`: the name "Save As" is given in the temporary folder.
  explicit MainWindowTest(std::string fileName) : fileName_(std::move(fileName)) {}

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MainFrameTest::SetUp());
    frame->resize(1200, 800);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    prompts.saveAs = SavedPath();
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

 private:
  std::string fileName_;
};

/// A panel of 4 × 4 thumbnails with cells of `full` size opened on a screen
/// too small for it: its frame on the screen's available area, filling it
/// along one side (less than a frame's 4 pixels to spare), its cells and
/// thumbnails of one size in the full size's proportions.
template <class Panel>
void ExpectPanelFitsTheScreen(const Panel& panel, PanelCellSize full) {
  const QRect area = panel.screen()->availableGeometry();
  ASSERT_LT(area.width(), 4 * full.width);
  const QRect placed = panel.frameGeometry();
  EXPECT_TRUE(area.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                                     << placed.height() << " on " << area.width() << "x" << area.height();
  EXPECT_LT(std::min(area.width() - placed.width(), area.height() - placed.height()), 4);
  const QSize cell = panel.Thumbnail(0).size();
  EXPECT_NEAR(cell.width() * double(full.height) / (cell.height() * full.width), 1, 0.02);
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(panel.Thumbnail(k).size(), cell) << k;
    EXPECT_EQ(panel.CellRect(k).size(), cell) << k;
  }
  EXPECT_EQ(panel.width(), 4 * cell.width());
}

}  // namespace shelltest
