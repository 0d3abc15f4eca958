// The catalogue and pen-table dialogs as windows: what their grids show,
// what their buttons ask and take, and the name dialogs' range checks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest/QTest>

#include "catalog/CableList.h"
#include "catalog/edit/PaletteRows.h"
#include "catalog/ui/CSetCBMPenWidthLinksColorNo.h"
#include "catalog/ui/CSetPenWidthLinksColorNo.h"
#include "catalog/ui/CSelectColorDlg.h"
#include "catalog/ui/CatalogDialogParts.h"
#include "geometry/palette/TDPalette.h"
#include "support/RecordingSink.h"

namespace {

// Drives the cable and pen-table dialogs through their widgets and compares the grid texts with
// the data behind them. Questions that would open a modal box go through replaceable callbacks, so
// a test stores a lambda, clicks a button, then checks what the lambda was given and what its
// answer changed. Messages go to a RecordingSink that is created before the dialog acts. The name
// dialogs are also built directly, to check their range limits and how they hand links back.
QString Cell(QTableView* grid, int row, int column) {
  return grid->model()->index(row, column).data().toString();
}

// The colour comes from the model's background role, not from painted pixels, so no window has to
// be shown. A cell without a background gives an invalid QColor.
QColor Swatch(QTableView* grid, int row, int column) {
  return grid->model()->index(row, column).data(Qt::BackgroundRole).value<QColor>();
}

TEST(CableEditorDialog, ShowsEveryEntryAndAddsThroughTheNameDialog) {
  const TDPalette palette(false);
  CCableList frame;
  // The dialog edits this copy, while the frame's list stays as it was; the last check of the test
  // compares the two sides.
  CMaterialList copy(frame);
  CSetCBMPenWidthLinksColorNo dialog(copy, frame, nullptr, &palette);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("配線寸法文字の追加と設定"));
  ASSERT_EQ(dialog.grid->model()->rowCount(), 850);
  EXPECT_EQ(dialog.grid->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("ペン番号"));
  EXPECT_EQ(Cell(dialog.grid, 0, 0), QStringLiteral("20100"));
  EXPECT_EQ(Cell(dialog.grid, 0, 1), QStringLiteral("-"));
  EXPECT_EQ(Swatch(dialog.grid, 0, 4), catalogui::PaletteColour(&palette, 120));

  CableNameValues shown;
  // Stands in for the modal name dialog. It keeps the values it was offered in a local captured by
  // reference, so they can be checked after the click returns.
  dialog.nameDialog = [&](QWidget*, const CableNameValues& values, const std::vector<CableComponentChoice>& choices) {
    shown = values;
    EXPECT_GT(choices.size(), 500u);
    CableNameValues answer = values;
    // The same component is given twice on purpose: both must arrive in the entry's links, not be
    // merged into one.
    answer.components = {20102, 20102};
    return std::optional<CableNameValues>(answer);
  };
  QTest::mouseClick(dialog.addButton, Qt::LeftButton);
  EXPECT_EQ(shown.number, 30627);
  ASSERT_EQ(dialog.grid->model()->rowCount(), 851);
  // The list had 850 rows, so the added entry is at index 850.
  EXPECT_EQ(Cell(dialog.grid, 850, 1), QStringLiteral("未設定"));
  EXPECT_EQ(copy.GetAt(850).links, (std::vector<std::uint16_t>{20102, 20102}));

  // A double click edits the row through the same dialog.
  dialog.nameDialog = [](QWidget*, const CableNameValues& values, const std::vector<CableComponentChoice>&) {
    CableNameValues answer = values;
    answer.name = "改名";
    return std::optional<CableNameValues>(answer);
  };
  dialog.EditRow(2);
  EXPECT_EQ(Cell(dialog.grid, 2, 1), QStringLiteral("改名"));
  // A freshly built list supplies the expected name, so the check does not rely on a value read
  // from the frame earlier.
  EXPECT_EQ(frame.GetAt(2).name, CCableList().GetAt(2).name) << "only the copy changed";
}

TEST(CableEditorDialog, ImportAsksAppendOrReplace) {
  testsupport::RecordingSink sink;
  CCableList frame;
  CMaterialList copy(frame);
  CSetCBMPenWidthLinksColorNo dialog(copy, frame, nullptr, nullptr);
  CMaterialList other;
  other.AddEntry(40001, 3, "他の図面", 1, 1, {});
  // The process id in the file name keeps test runs that share the temp folder from overwriting
  // each other's file.
  const std::string path = QDir::temp().filePath(QStringLiteral("cable-import-%1.es1").arg(QCoreApplication::applicationPid())).toStdString();
  ASSERT_TRUE(other.SaveToFile(path));
  std::vector<QString> asked;
  bool append = true;
  dialog.questions.chooseFile = [&](QWidget*, const FileFilter&) { return std::optional<std::string>(path); };
  // The lambda reads append when it is called, so changing the variable between the clicks changes
  // the answer without a new callback.
  dialog.questions.askYesNo = [&](QWidget*, const QString& text) {
    asked.push_back(text);
    return append;
  };
  QTest::mouseClick(dialog.importButton, Qt::LeftButton);
  // Appending adds the single imported entry to the 850 present. The second click answers no and
  // leaves that one entry alone.
  EXPECT_EQ(dialog.grid->model()->rowCount(), 851);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0].startsWith(QStringLiteral("現在のデータを残しながら追加しますか。")));
  append = false;
  QTest::mouseClick(dialog.importButton, Qt::LeftButton);
  EXPECT_EQ(dialog.grid->model()->rowCount(), 1);
  std::remove(path.c_str());
}

TEST(CableNameDialog, OutOfRangeValuesKeepTheDialogOpen) {
  testsupport::RecordingSink sink;
  CableNameValues values;
  values.number = 30627;
  values.name = "未設定";
  values.components = {20102};
  // Component 20102 is at index 2 of these choices. The values name only one component, so the
  // first list shows "IE1.6mm" and the second has no selection.
  CCbxHaisenAddNameDlg dialog(values, {{0, 0, ""}, {20101, 1, "IV1.6"}, {20102, 1, "IE1.6mm"}});
  EXPECT_EQ(dialog.components[0]->currentText(), QStringLiteral("IE1.6mm"));
  EXPECT_EQ(dialog.components[1]->currentIndex(), -1);
  struct Case {
    QLineEdit* field;
    const char* text;
    const char* message;
  };
  // Each text lies just outside its range: 1001 above 1000, 0 below 1 and 65536 above 65535.
  for (const Case& c : {Case{dialog.lineWidth, "1001", "1 から 1000 までの整数を入力してください。"},
                        Case{dialog.colorNo, "0", "1 から 255 までの整数を入力してください。"},
                        Case{dialog.number, "65536", "1 から 65535 までの整数を入力してください。"}}) {
    // The old text goes back at the end of the pass, so each case has a single bad field and the
    // message can only be about that one.
    const QString before = c.field->text();
    c.field->setText(QString::fromUtf8(c.text));
    // The dialog has to be visible before accept, or staying open could not be told from never
    // having been shown.
    dialog.show();
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible()) << c.text;
    EXPECT_EQ(sink.messages.back(), c.message);
    c.field->setText(before);
  }
  // With the fields restored, the same accept now succeeds. Index 2 picks 20102, giving the second
  // component the number the first already has.
  dialog.components[1]->setCurrentIndex(2);
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Values().components[0], 20102);
  EXPECT_EQ(dialog.Values().components[1], 20102);
}

TEST(PenTableDialog, ModeRowsSelectionAndTheNameDialogsLinks) {
  testsupport::RecordingSink sink;
  const TDPalette palette(false);
  CPenNameWidthNoKikai frame;
  CSetPenWidthLinksColorNo dialog(frame, 0, frame, {}, &palette);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("寸法文字の追加と設定"));
  QAbstractItemModel* model = dialog.grid->model();
  const int rows = model->rowCount();
  ASSERT_GT(rows, 10);
  EXPECT_EQ(Cell(dialog.grid, 0, 0).toUInt() <= 19999, true);

  // The last row can be selected by a click; insert then proposes after it.
  dialog.show();
  // Scrolling comes first because visualRect gives viewport coordinates: for a row out of sight
  // the click would land outside the visible area.
  dialog.grid->scrollToBottom();
  QTest::mouseClick(dialog.grid->viewport(), Qt::LeftButton, {},
                    dialog.grid->visualRect(model->index(rows - 1, 1)).center());
  EXPECT_EQ(dialog.Editor().Selected(), rows - 1);
  PenNameValues proposed;
  // An empty optional means the name dialog was cancelled. The proposal is captured but nothing is
  // inserted, so the row at rows - 1 is still the one the proposal followed.
  dialog.nameDialog = [&](QWidget*, const PenNameValues& values) {
    proposed = values;
    return std::optional<PenNameValues>();
  };
  QTest::mouseClick(dialog.insertButton, Qt::LeftButton);
  EXPECT_EQ(proposed.number, Cell(dialog.grid, rows - 1, 0).toUInt() + 1);

  // The name dialog: a link the lists do not offer stays until a list
  // changes; the colour button takes the picker's number.
  PenNameValues values;
  values.number = 1500;
  // 99999 is missing from the choices below. Its list therefore sits on the blank entry at index
  // 0, while the number must still come back if no list is touched.
  values.links = {1001, 99999, 0, 0};
  CCbxAddNameDlg names(values, {{0, ""}, {1001, "15A"}, {1002, "20A"}}, &palette);
  EXPECT_TRUE(names.number->isReadOnly());
  EXPECT_EQ(names.links[0]->currentText(), QStringLiteral("15A"));
  EXPECT_EQ(names.links[1]->currentIndex(), 0);
  names.accept();
  EXPECT_EQ(names.Values().links, (std::array<std::uint32_t, 4>{1001, 99999, 0, 0}));
  CCbxAddNameDlg changed(values, {{0, ""}, {1001, "15A"}, {1002, "20A"}}, &palette);
  // Changing one list makes the result come from the lists as shown. The second is on its blank
  // entry, so 99999 becomes 0, and the third gives 1002.
  changed.links[2]->setCurrentIndex(2);
  // The picker is opened with 121, the colour number the values hold without the test setting one.
  // The answer 142 must reach both the field and the result.
  changed.pickColour = [](QWidget*, int current) {
    EXPECT_EQ(current, 121);
    return std::optional<int>(142);
  };
  QTest::mouseClick(changed.colourButton, Qt::LeftButton);
  EXPECT_EQ(changed.colorNo->text(), QStringLiteral("142"));
  changed.accept();
  EXPECT_EQ(changed.Values().links, (std::array<std::uint32_t, 4>{1001, 0, 1002, 0}));
  EXPECT_EQ(changed.Values().colorNo, 142);
}

// A name longer than Qt's fields hold (32,767 characters; a table or
// palette file may hold one) comes back whole, confirmed untouched, from
// the cable table's name cell and the palette editor's name box: it came
// back cut.
TEST(LongNames, TheCableTablesNameCellAndThePalettesNameBoxGiveANameBackWhole) {
  testsupport::RecordingSink sink;
  std::string name;
  // Two characters repeated 20,000 times make 40,000, well over the 32,767 limit.
  for (int i = 0; i < 20000; ++i) name += "名前";
  const TDPalette palette(false);

  // The cable table's name cell opened and closed by its keys.
  CCableList frame;
  CMaterialList copy;
  copy.AddEntry(40001, 3, name, 1, 1, {});
  CSetCBMPenWidthLinksColorNo cables(copy, frame, nullptr, &palette);
  cables.show();
  // Focus and key events need a window that is really on screen, so the keys wait for it.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&cables));
  cables.grid->setFocus();
  cables.grid->setCurrentIndex(cables.grid->model()->index(0, 1));
  QTest::keyClick(cables.grid, Qt::Key_F2);
  // The cell editor exists only while the cell is being edited, so it is looked up after F2 and
  // before Return.
  auto* cell = cables.grid->findChild<QLineEdit*>();
  ASSERT_NE(cell, nullptr) << "the cell opens for editing";
  QTest::keyClick(cell, Qt::Key_Return);
  // Qt's item delegates commit a Return through a queued call, so the event loop has to run before
  // the entry is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(copy.GetAt(0).name, name) << "the cable table's name cell";

  // The palette editor's name box, its OK pressed.
  PaletteRows rows;
  rows.FromFileText(palette.ToFileText());
  CSetColorDlg editor(rows, nullptr);
  // The timer is set before askName because that call blocks in the box's own event loop. It fires
  // inside that loop and accepts the box with its text untouched.
  QTimer::singleShot(0, [] {
    if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) box->accept();
  });
  EXPECT_EQ(editor.askName(&editor, name), name) << "the palette's name box";
  EXPECT_TRUE(sink.messages.empty());
}

}  // namespace
