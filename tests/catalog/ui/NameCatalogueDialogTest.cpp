// The name catalogue dialog: a chosen name lists its size texts, OK
// hands name and size text on, Cancel clears the name; both only hide.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <QTreeWidget>

#include "catalog/Kouudata.h"
#include "catalog/ui/CNameListTreeDlg.h"
#include "platform/Cp932.h"
#include "support/TestSupport.h"

namespace {

// Follows one name through the catalogue dialog: equipment records are read from a CSV file, built
// into a tree, and the chosen leaf fills the list with size texts. OK passes the name and the
// selected row's text to the onOk callback, while Cancel empties the stored name. The leaf has to
// be chosen before a list row, since choosing it is what fills the list.
TEST(NameCatalogueDialog, ALeafListsItsSizeTextsAndOkHandsThemOn) {
  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir / "kikai2.csv", Utf8ToCp932("1,30102010,ポンプ,,,25A,,,台\r\n"
                                                              "2,30102010,ポンプ,,,32A,,,台\r\n"));
  CKouudata equipment;
  // The result is not the number of lines read: the file has two and 1 is expected.
  ASSERT_EQ(equipment.ReadFile((dir / "kikai2.csv").string()), 1);
  std::vector<NameTreeNode> roots = {
      {"機械", false, NameCatalogue::BuildTree({"1空調機器", "M0-102010"}, equipment)}};
  CNameListTreeDlg dialog(roots, true, equipment);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("数量名称を選択"));
  ASSERT_EQ(dialog.tree->topLevelItemCount(), 1);
  // The leaf is three levels down: the root heading, the group below it, then the name.
  QTreeWidgetItem* leaf = dialog.tree->topLevelItem(0)->child(0)->child(0);
  ASSERT_NE(leaf, nullptr);
  dialog.tree->setCurrentItem(leaf);
  // Both records carry the same name and differ only in size, so they share one leaf and give two
  // rows.
  ASSERT_EQ(dialog.list->rowCount(), 2);
  EXPECT_EQ(dialog.list->item(1, 1)->text(), QStringLiteral("台"));
  dialog.list->selectRow(1);
  std::string name, sizeText;
  dialog.onOk = [&](const std::string& n, const std::string& s) {
    name = n;
    sizeText = s;
  };
  dialog.show();
  dialog.accept();
  // The name is handed on with a trailing space that the CSV field does not have.
  EXPECT_EQ(name, "ポンプ ");
  EXPECT_EQ(sizeText, dialog.list->item(1, 0)->text().toStdString());
  EXPECT_FALSE(dialog.isVisible());

  // A heading lists nothing; Cancel forgets the name.
  dialog.tree->setCurrentItem(dialog.tree->topLevelItem(0)->child(0));
  EXPECT_EQ(dialog.list->rowCount(), 0);
  dialog.reject();
  EXPECT_EQ(dialog.SelectedName, "");

  CNameListTreeDlg empty({}, false, equipment);
  EXPECT_EQ(empty.tree->topLevelItemCount(), 0);
  EXPECT_EQ(empty.list->columnCount(), 0);
}

}  // namespace
