/*
 * Offers folders as a tick list and deletes the ticked ones on OK. The constructor stores each
 * path's bytes in its item; `accept` reads them back, deletes folder by folder, gathers the
 * failures in `Failed` and reports them in one message.
 */
#include "dialogs/CDelFolderDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <set>

#include "geometry/util/Messages.h"
#include "geometry/util/Paths.h"
#include "platform/Cp932.h"

CDelFolderDlg::CDelFolderDlg(const std::vector<std::string>& folders, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromUtf8("一括処理で複製されたファイル群の削除"));
  List = new QListWidget(this);
  List->setSortingEnabled(true);
  std::set<std::string> listed;
  for (const std::string& folder : folders) {
    // Only byte-equal paths count as duplicates: "a" and "a/" would give two items.
    if (!listed.insert(folder).second) continue;
    // Shown as text; deleted by its bytes, which the text may not keep.
    auto* item = new QListWidgetItem(QString::fromStdString(PathForDisplay(folder)), List);
    item->setData(Qt::UserRole, QByteArray::fromStdString(folder));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QString::fromUtf8("削除"));
  // `accept` is virtual, so this connection reaches the override below, which does the deleting.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QString::fromUtf8("削除するディレクトリを選択しチェックしてください。"), this));
  layout->addWidget(List);
  layout->addWidget(buttons);
}

void CDelFolderDlg::accept() {
  // Emptied first, so a second OK on the same dialog does not carry over earlier failures.
  Failed.clear();
  for (int i = 0; i < List->count(); ++i) {
    const QListWidgetItem* item = List->item(i);
    if (item->checkState() != Qt::Checked) continue;
    const std::string folder = item->data(Qt::UserRole).toByteArray().toStdString();
    // An empty path, the root and links are refused by the deletion itself.
    if (!DeleteFolderTree(folder)) Failed.push_back(folder);
  }
  if (!Failed.empty()) {
    std::string text = "削除できなかったフォルダー:";
    for (const std::string& folder : Failed) text.append("\n").append(PathForDisplay(folder));
    MessagePrintf("%s", text.c_str());
  }
  // The dialog closes as accepted even when deletions failed; the caller learns of those from
  // `Failed`.
  QDialog::accept();
}
