#pragma once
// Small pieces the dialogs share.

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

/// Fills a list with one unchecked check box item per text, in order.
void FillCheckList(QListWidget& list, const std::vector<std::string>& items);

/// Checks or clears every item.
void CheckAll(QListWidget& list, bool checked);

/// The texts of the checked items, in list order.
std::vector<std::string> CheckedTexts(const QListWidget& list);

}  // namespace dialogparts
