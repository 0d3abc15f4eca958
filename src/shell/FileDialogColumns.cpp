#include "shell/FileDialogColumns.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "shell/ApplicationFilter.h"
#include "shell/ScreenRoom.h"

namespace {

constexpr const char* kFitterName = "FileDialogColumnFitter";
/// Set on a dialog whose columns are fitted.
constexpr const char* kFitted = "columnsFitted";

/// Widens `dialog` by what its detail view lacks for all its columns, as
/// far as the screen has room; it moves to keep on the screen.
void Widen(QFileDialog& dialog, QTreeView& tree) {
  const int missing = tree.header()->length() - tree.viewport()->width();
  if (missing <= 0) return;
  const int width = std::min(dialog.width() + missing, RoomOf(dialog).Inside().width());
  if (width <= dialog.width()) return;
  dialog.resize(width, dialog.height());
  KeepOnScreen(dialog);
}

void Fit(QFileDialog& dialog) {
  // Qt's own dialog names its detail view "treeView"; a dialog of the
  // desktop has none.
  auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!tree) return;
  QHeaderView* header = tree->header();
  for (int column = 1; column < header->count(); ++column)
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  // The columns take the width of their texts when the view lays out its
  // rows, which come in after a folder is listed: the dialog widens after
  // that.
  const auto widenLater = [&dialog, tree] {
    QTimer::singleShot(0, &dialog, [&dialog, tree] { Widen(dialog, *tree); });
  };
  if (auto* model = qobject_cast<QFileSystemModel*>(tree->model()))
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &dialog, widenLater);
  widenLater();
}

/// Fits every file dialog when it is first shown.
class FileDialogColumnFitter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* dialog = qobject_cast<QFileDialog*>(watched);
      if (dialog && !dialog->property(kFitted).toBool()) {
        dialog->setProperty(kFitted, true);
        Fit(*dialog);
      }
    }
    return false;
  }
};

}  // namespace

void FitFileDialogColumns() { InstallApplicationFilterOnce<FileDialogColumnFitter>(kFitterName); }
