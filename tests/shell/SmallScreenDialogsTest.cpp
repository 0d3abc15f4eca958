// The windows the main window opens keep to the screen's available area:
// on a screen too small for one it is as large as the area leaves room
// for, and on it; where the screen has room it keeps its full size.  Run
// on the offscreen screen of 800 × 800, and once more on one of 800 × 600.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "MainWindowFixture.h"
#include "model/CDataSen.h"
#include "shell/CommandActions.h"

namespace {

class SmallScreenDialogsTest : public shelltest::MainFrameTest {};

/// The visible dialog with this title, modal or not; null when none.
QDialog* ShownDialog(const QString& title) {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible() && dialog->windowTitle() == title)
      return dialog;
  return nullptr;
}

TEST_F(SmallScreenDialogsTest, TheDialogsOpenWithinTheSmallScreenAndKeepTheirSizeWhereItHasRoom) {
  Doc().AddEntity(std::make_unique<CDataSen>(0, 0, 100, 50), 0, 0, 0);
  StartFromThisDrawing();
  ShowActive(800, 600);
  const struct Case {
    int command;
    const char* title;
    QSize full;  // the dialog's size where the screen has room
  } cases[] = {
      {32908, "レイヤの設定", {560, 560}},
      {32992, "グループレイヤの設定", {560, 560}},
      {124, "レイヤリスト", {560, 600}},
      {33490, "数量名称を選択", {810, 530}},                                // not modal
      {33492, "電源・回路・配線・配管・作業形態の再利用を選択", {900, 400}},  // not modal
      {59154, "電源・回路・配線・配管・作業形態の再利用を選択", {900, 400}},
      {33430, "一覧表示", {800, 500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.command) + " " + c.title);
    const QString title = QString::fromUtf8(c.title);
    std::optional<QRect> placed;
    QSize size, room;
    QRect area;
    const auto measure = [&](QDialog& dialog) {
      placed = dialog.frameGeometry();
      size = dialog.size();
      area = dialog.screen()->availableGeometry();
      room = area.size() - (placed->size() - size);
    };
    // A modal dialog is measured as it is open; one that is not, after.
    QTimer::singleShot(0, [&] {
      if (QDialog* dialog = ShownDialog(title)) {
        measure(*dialog);
        dialog->reject();
      }
    });
    if (QAction* item = frame->Actions().Find(c.command)) {
      ASSERT_TRUE(item->isEnabled());
      item->trigger();
    } else {
      // Sent by the tool pages' buttons and keys, not by a menu item.
      frame->OnCommand(c.command);
    }
    if (!placed)
      if (QDialog* dialog = ShownDialog(title)) {
        measure(*dialog);
        dialog->close();
      }
    ASSERT_TRUE(placed) << "no dialog";
    EXPECT_TRUE(area.contains(*placed)) << placed->x() << "," << placed->y() << " " << placed->width() << "x"
                                        << placed->height() << " on " << area.width() << "x" << area.height();
    EXPECT_EQ(size, c.full.boundedTo(room)) << size.width() << "x" << size.height();
  }
}

}  // namespace
