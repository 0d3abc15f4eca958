#include "dialogs/DialogParts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QWheelEvent>

#include "dialogs/PresetPosition.h"

namespace {

/// The arrow keys, the wheel and type-ahead of an editable list go on from
/// the value the field shows (`PresetPositionOf`); Qt's go on from the item
/// chosen last, which is the first preset for a field given its text, so
/// that Down from 2.5 gave 2.  A text between two presets is no item: in
/// the open list no item is marked, Up and Down take the presets around
/// it, type-ahead searches from the one after it, and Enter keeps the text.
class PresetKeys : public QObject {
 public:
  explicit PresetKeys(QComboBox& list) : QObject(&list) {
    list.installEventFilter(this);
    if (QLineEdit* field = list.lineEdit()) field->installEventFilter(this);
    list.view()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The list's parts still send events while it is destroyed, when it is
    // a list no longer.
    auto* list = qobject_cast<QComboBox*>(parent());
    if (!list) return false;
    QAbstractItemView* view = list->view();
    if (watched == view) {
      if (event->type() == QEvent::Show) MarkShownValue(*list);
      if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
        return PopupKey(*list, static_cast<QKeyEvent&>(*event));
      return false;
    }
    if (watched != list && watched != list->lineEdit()) return false;
    if (event->type() == QEvent::KeyPress) {
      auto& key = static_cast<QKeyEvent&>(*event);
      const int direction = Direction(key);
      if (direction == 0) return false;
      Step(*list, direction);
      key.accept();
      return true;
    }
    if (event->type() == QEvent::Wheel && !view->isVisible() &&
        list->style()->styleHint(QStyle::SH_ComboBox_AllowWheelScrolling, nullptr, list)) {
      auto& wheel = static_cast<QWheelEvent&>(*event);
      const int delta = wheel.angleDelta().y();
      if (delta == 0) return false;
      Step(*list, delta > 0 ? -1 : 1);
      wheel.accept();
      return true;
    }
    return false;
  }

 private:
  /// -1 for Up and Page Up, +1 for Down and Page Down, as Qt's lists step;
  /// 0 for other keys and with Alt or Ctrl (the open list, completion).
  static int Direction(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return 0;
    switch (key.key()) {
      case Qt::Key_Up:
      case Qt::Key_PageUp:
        return -1;
      case Qt::Key_Down:
      case Qt::Key_PageDown:
        return 1;
      default:
        return 0;
    }
  }

  static PresetPosition Position(const QComboBox& list) {
    std::vector<std::string> presets;
    presets.reserve(static_cast<std::size_t>(list.count()));
    for (int i = 0; i < list.count(); ++i) presets.push_back(list.itemText(i).toStdString());
    return PresetPositionOf(presets, list.currentText().toStdString(), list.currentIndex());
  }

  static QModelIndex Row(const QComboBox& list, int row) {
    return row < 0 ? QModelIndex() : list.model()->index(row, list.modelColumn(), list.rootModelIndex());
  }

  /// Chooses the preset a step away, as a user choosing it from the list.
  static void Step(QComboBox& list, int direction) {
    const int target = Position(list).Step(direction, list.count());
    if (target < 0) return;
    const QString text = list.itemText(target);
    list.setCurrentIndex(target);
    list.setEditText(text);
    Q_EMIT list.activated(target);
    Q_EMIT list.textActivated(text);
  }

  /// The open list marks the preset shown; between two presets, none, its
  /// current row the one before the text (the last one before the first),
  /// from which type-ahead searches on.
  void MarkShownValue(const QComboBox& list) {
    opened_ = Position(list);
    QAbstractItemView* view = list.view();
    if (opened_.item >= 0) {
      view->selectionModel()->setCurrentIndex(Row(list, opened_.item), QItemSelectionModel::ClearAndSelect);
      return;
    }
    view->selectionModel()->clearSelection();
    view->selectionModel()->setCurrentIndex(RowBefore(list), QItemSelectionModel::NoUpdate);
    // The list opens at its top, not at that last row.
    if (opened_.before == 0) QMetaObject::invokeMethod(view, &QAbstractItemView::scrollToTop, Qt::QueuedConnection);
  }

  QModelIndex RowBefore(const QComboBox& list) const {
    const int count = list.count();
    return count > 0 ? Row(list, (opened_.before + count - 1) % count) : QModelIndex();
  }

  /// Up, Down and Enter in the open list while it still stands between two
  /// presets: Enter closes it and keeps the text (Qt's list takes Enter as
  /// a shortcut first).
  bool PopupKey(QComboBox& list, const QKeyEvent& key) {
    QAbstractItemView* view = list.view();
    if (opened_.item >= 0 || view->currentIndex() != RowBefore(list)) return false;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
      list.hidePopup();
      return true;
    }
    const int direction = Direction(key);
    if (direction == 0 || key.type() != QEvent::KeyPress) return false;
    const int target = opened_.Step(direction, list.count());
    if (target >= 0) {
      view->selectionModel()->setCurrentIndex(Row(list, target), QItemSelectionModel::ClearAndSelect);
      opened_ = PresetPosition{target, 0};
    }
    return true;
  }

  /// Where the text stood when the list opened; the item marked since.
  PresetPosition opened_{0, 0};
};

}  // namespace

namespace dialogparts {

QDialogButtonBox* OkCancelButtons(QDialog& dialog, const char* okText) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(QString::fromUtf8(okText));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

void EditableAsTyped(QComboBox& list) {
  list.setEditable(true);
  list.setInsertPolicy(QComboBox::NoInsert);
  list.setCompleter(nullptr);
  new PresetKeys(list);
}

void FillCheckList(QListWidget& list, const std::vector<std::string>& items) {
  list.clear();
  for (const std::string& text : items) {
    auto* item = new QListWidgetItem(QString::fromStdString(text), &list);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}

void CheckAll(QListWidget& list, bool checked) {
  for (int i = 0; i < list.count(); ++i) list.item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

std::vector<std::string> CheckedTexts(const QListWidget& list) {
  std::vector<std::string> texts;
  for (int i = 0; i < list.count(); ++i)
    if (list.item(i)->checkState() == Qt::Checked) texts.push_back(list.item(i)->text().toStdString());
  return texts;
}

}  // namespace dialogparts
