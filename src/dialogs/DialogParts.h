#pragma once
// Small pieces the dialogs share.

class QComboBox;
class QDialog;
class QDialogButtonBox;
class QListWidget;
class QWidget;

#include <string>
#include <vector>

namespace dialogparts {

/// OK (captioned `okText`) and "キャンセル" buttons that accept and reject
/// the dialog.
QDialogButtonBox* OkCancelButtons(QDialog& dialog, const char* okText);

/// Makes the list editable with a field that keeps exactly what is typed:
/// an item goes into the field only when chosen from the list.  Qt's
/// editable lists complete the field with the first item that begins with
/// what is typed (1 became 1.5) and take a text that differs from an item
/// in letter case only for that item.  Nothing typed is added to the list.
/// The arrow keys, the wheel and type-ahead in the open list go on from the
/// value the field shows (see `PresetPositionOf`).
void EditableAsTyped(QComboBox& list);

/// Fills a list with one unchecked check box item per text, in order.
void FillCheckList(QListWidget& list, const std::vector<std::string>& items);

/// Checks or clears every item.
void CheckAll(QListWidget& list, bool checked);

/// The texts of the checked items, in list order.
std::vector<std::string> CheckedTexts(const QListWidget& list);

}  // namespace dialogparts
