// The colour picker, the palette editor and the pen colour pop-up as
// windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTableWidget>
#include <QtTest/QTest>

#include "catalog/ui/CSelectColorDlg.h"
#include "catalog/ui/CatalogDialogParts.h"
#include "geometry/canvas/ColorRef.h"
#include "geometry/palette/TDPalette.h"

namespace {

// Exercises the palette windows through their grids and menus: the colour picker, the palette
// editor and the pen colour pop-up. Grid clicks are sent as mouse events or as the grid's signal,
// and menu entries are found by their visible text and triggered. The editor's colour and name
// questions are replaced by callbacks whose answers the test changes between edits. Results are
// read from ColorNo or from the editor's rows.
QAction* MenuItem(QMenuBar* bar, const QString& text) {
  for (QMenu* menu : bar->findChildren<QMenu*>())
    for (QAction* action : menu->actions())
      if (action->text() == text) return action;
  return nullptr;
}

// Scrolls before clicking, because the rectangle is in viewport coordinates and a row out of sight
// could not be hit.
void ClickRow(QTableView* grid, int row) {
  grid->scrollTo(grid->model()->index(row, 2));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 2)).center());
}

TEST(ColourPicker, SelectsTheCurrentNumbersRowAndAClickChooses) {
  const TDPalette palette(false);
  {
    // Entry 142 belongs to row 50, since from row 9 on the entry is the row plus 92.
    CSelectColorDlg picker(palette, 142);
    picker.show();
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("色の選択"));
    ASSERT_EQ(picker.grid->model()->rowCount(), 786);
    ASSERT_EQ(picker.grid->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(picker.grid->selectionModel()->selectedRows()[0].row(), 50);
    EXPECT_EQ(picker.grid->model()->index(50, 2).data().toString(), QStringLiteral("A-0"));
    ClickRow(picker.grid, 8);
    EXPECT_EQ(picker.ColorNo, 9);
    ClickRow(picker.grid, 50);
    EXPECT_EQ(picker.ColorNo, 142);
    // The keys move the selection but choose nothing.
    QTest::keyClick(picker.grid, Qt::Key_Down);
    EXPECT_EQ(picker.ColorNo, 142);
  }
  CSelectColorDlg five(palette, 5);
  EXPECT_EQ(five.grid->selectionModel()->selectedRows()[0].row(), 4);
  // Entry 50 lies in the range the picker leaves out, so no row can be selected for it.
  CSelectColorDlg none(palette, 50);
  EXPECT_TRUE(none.grid->selectionModel()->selectedRows().isEmpty());
  EXPECT_EQ(none.ColorNo, 50) << "Cancel hands back the number it was given";
}

TEST(PaletteEditor, MenuSetsChangeTheirRowsAndDoubleClicksAskColourThenName) {
  PaletteRows rows;
  rows.FromFileText(TDPalette(false).ToFileText());
  CSetColorDlg editor(rows, nullptr);
  EXPECT_EQ(editor.windowTitle(), QStringLiteral("色の設定"));
  QAbstractItemModel* model = editor.grid->model();
  EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("背景"));
  EXPECT_EQ(model->index(1, 0).data().toString(), QStringLiteral("1"));

  QAction* black = MenuItem(editor.menu, QStringLiteral("Jww背景:黒(&B)"));
  ASSERT_NE(black, nullptr);
  black->trigger();
  EXPECT_EQ(model->index(0, 2).data().toString(), QStringLiteral("black"));
  EXPECT_EQ(model->index(12, 5).data().toInt(), 255);
  // This set covers rows 0 to 12 only; from 13 on the editor must still match the rows it was
  // given.
  for (int r = 13; r < rows.Count(); ++r) ASSERT_EQ(editor.Rows().Row(r), rows.Row(r)) << r;
  // Without a drawing the drawing's colours change nothing.
  MenuItem(editor.menu, QStringLiteral("画面色(&S)"))->trigger();
  EXPECT_EQ(model->index(0, 2).data().toString(), QStringLiteral("black"));

  std::optional<std::uint32_t> colour;
  std::optional<std::string> name;
  std::vector<std::string> suggested;
  // Both callbacks read their answers through references, so setting colour or name before an
  // EditCell call scripts that edit. An empty optional stands for a cancelled box.
  editor.chooseColour = [&](QWidget*, std::uint32_t) { return colour; };
  editor.askName = [&](QWidget*, const std::string& s) {
    suggested.push_back(s);
    return name;
  };
  const PaletteRow before = editor.Rows().Row(20);
  editor.EditCell(20, 1);  // colour dialog cancelled
  EXPECT_EQ(editor.Rows().Row(20), before);
  // The colour is asked first, and cancelling it ends the edit before the name box is reached.
  EXPECT_TRUE(suggested.empty());
  colour = 0x563412;
  editor.EditCell(20, 0);  // a colour, the name box cancelled
  EXPECT_EQ(editor.Rows().Row(20), (PaletteRow{before.name, 0x563412}));
  ASSERT_EQ(suggested.size(), 1u);
  // The suggested name spells the new colour as red, green, blue. In 0x563412 the low byte 12 is
  // red, then 34 and 56, giving "123456".
  EXPECT_EQ(suggested[0], "123456");
  name = "名前,付き";
  editor.EditCell(20, 2);
  EXPECT_EQ(editor.Rows().Row(20).name, "名前,付き");
  editor.EditCell(20, 4);
  // The two suggestions come from the edits in columns 0 and 2; column 4 adds none.
  EXPECT_EQ(suggested.size(), 2u) << "the colour columns ask nothing";
}

TEST(PenColourPopup, TenSwatchesFromTwoHundredAndTheBackgroundShownInverted) {
  TDPalette palette(false);
  // Entry 203 is given the background's own colour. Rows start at entry 200, so it shows up in row
  // 3.
  palette.SetEntry(203, "bg", palette.GetColor(0));
  CSetPenColorDlg popup(palette, 1);
  EXPECT_EQ(popup.windowTitle(), QStringLiteral("ペン色の設定"));
  ASSERT_EQ(popup.grid->rowCount(), 10);
  EXPECT_EQ(popup.grid->item(0, 0)->text(), QString::fromStdString(palette.GetName(200)));
  EXPECT_EQ(popup.grid->item(3, 0)->background().color(),
            ColorRefToQColor(~palette.GetColor(0) & 0xFFFFFF));
  // The signal is emitted directly, so the pop-up needs no showing. Row 2 gives 200 + 2 = 202, and
  // the click also accepts the dialog.
  emit popup.grid->cellClicked(2, 0);
  EXPECT_EQ(popup.ColorNo, 202);
  EXPECT_EQ(popup.result(), QDialog::Accepted);

  CSetPenDlg pens;
  EXPECT_EQ(pens.grid->rowCount(), 0);
  EXPECT_EQ(pens.grid->columnCount(), 6);
}

}  // namespace
