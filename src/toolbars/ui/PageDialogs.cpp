/*
 * Runs each dialog as a modal window that lives only for the call. Where a dialog holds its own
 * result, that is copied into the caller's arguments only after OK.
 */
#include "toolbars/ui/PageDialogs.h"

#include <QInputDialog>

#include "catalog/PenNameWidthNoKikai.h"
#include "catalog/ui/CSelectColorDlg.h"
#include "catalog/ui/CSetCBMPenWidthLinksColorNo.h"
#include "catalog/ui/CSetPenWidthLinksColorNo.h"
#include "dialogs/CKairoMultNoDlg.h"
#include "model/CJwwDoc.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"
#include "toolbars/ui/CMojiKitenDlg.h"

bool QtPageDialogs::EditTextAnchor(TextAnchorSettings& settings) {
  // An anchor clicked before Cancel has changed only the dialog's own copy, which is dropped with
  // it.
  CMojiKitenDlg dialog(settings, parent_);
  if (dialog.exec() != QDialog::Accepted) return false;
  settings = dialog.Settings();
  return true;
}

namespace {

/// The pen-number editor's "参照...": the memo of another drawing.
bool ReadDrawingMemo(const std::string& path, std::string& memo, std::string& error) {
  // The whole drawing is read into a temporary document just for its memo. A failed read leaves
  // memo as it was.
  CJwwDoc drawing;
  if (!drawing.ReadJwwFile(path, &error)) return false;
  memo = drawing.Memo;
  return true;
}

}  // namespace

bool QtPageDialogs::EditPenNumberTable(CPenNameWidthNoKikai& table, int mode, CPenMergeResult& merge) {
  CSetPenWidthLinksColorNo dialog(table, mode, host_.Records().PenNumberTable, ReadDrawingMemo, Palette(), parent_);
  if (dialog.exec() != QDialog::Accepted) return false;
  table = dialog.Edited();
  merge = dialog.ImportMerge();
  return true;
}

bool QtPageDialogs::SelectCircuits(int& circuitClass, std::array<std::uint16_t, 256>& flags) {
  CKairoMultNoDlg dialog(circuitClass, flags, parent_);
  if (dialog.exec() != QDialog::Accepted) return false;
  flags = dialog.Choice().Flags();
  // The class is the number series shown at OK, 0 for plain numbers to 4 for "G"; it is not worked
  // out from the flags.
  circuitClass = dialog.Choice().Prefix();
  return true;
}

bool QtPageDialogs::EditCables(CCableList& cables) {
  // Nothing is copied back here, as the dialog receives the caller's catalogue itself.
  CSetCBMPenWidthLinksColorNo dialog(cables, host_.Records().Cables, &host_.Records().Conduits, Palette(), parent_);
  return dialog.exec() == QDialog::Accepted;
}

std::optional<std::string> QtPageDialogs::InputText(const std::string& title, const std::string& prompt,
                                                    const std::string& text) {
  bool ok = false;
  const QString answer = QInputDialog::getText(parent_, QString::fromStdString(title), QString::fromStdString(prompt),
                                               QLineEdit::Normal, QString::fromStdString(text), &ok);
  // The flag tells Cancel from OK on an empty field, which returns an empty string.
  if (!ok) return std::nullopt;
  return answer.toStdString();
}

void QtPageDialogs::ShowPenSettings() {
  CSetPenDlg dialog(parent_);
  dialog.exec();
}
