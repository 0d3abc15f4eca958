#pragma once
/// The pen-number table editor "寸法文字の追加と設定" and its name dialog
/// "名称の追加", thin Qt views over `PenTableEditor`.

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "catalog/edit/PenTableEditor.h"
#include "catalog/ui/CatalogDialogParts.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class TDPalette;

/// "名称の追加": the number (read only), name, width and colour number
/// with their ranges, a colour button and four link lists "付属配管".
class CCbxAddNameDlg : public QDialog {
 public:
  CCbxAddNameDlg(const PenNameValues& values, const std::vector<std::pair<std::uint32_t, std::string>>& choices,
                 const TDPalette* palette, QWidget* parent = nullptr);
  const PenNameValues& Values() const { return values_; }
  void accept() override;
  /// The colour button: the picker on the typed colour number.
  void OnPickColor();

  QLineEdit* number = nullptr;
  QLineEdit* name = nullptr;
  QLineEdit* width = nullptr;
  QLineEdit* colorNo = nullptr;
  QPushButton* colourButton = nullptr;
  std::array<QComboBox*, 4> links{};
  /// The picker as the dialog runs it; tests replace it.
  std::function<std::optional<int>(QWidget*, int colorNo)> pickColour;

 private:
  void ShowSwatch();
  PenNameValues values_;
  const TDPalette* palette_;
};

class CSetPenWidthLinksColorNo : public QDialog {
 public:
  using NameDialog = std::function<std::optional<PenNameValues>(QWidget*, const PenNameValues&)>;

  /// Edits a copy of `table` in `mode` (0 or 1); `frameTable` lists the
  /// links; "参照..." reads drawings through `readMemo`.  The caller reads
  /// `Edited()` and `ImportMerge()` after OK.
  CSetPenWidthLinksColorNo(const CPenNameWidthNoKikai& table, int mode, const CPenNameWidthNoKikai& frameTable,
                           PenTableEditor::DrawingMemoReader readMemo, const TDPalette* palette,
                           QWidget* parent = nullptr);
  const CPenNameWidthNoKikai& Edited() const { return table_; }
  const CPenMergeResult& ImportMerge() const { return editor_.ImportMerge(); }
  const PenTableEditor& Editor() const { return editor_; }

  void OnAdd();
  void OnInsert();
  void EditRow(int row);
  void OnImportPens();

  QTableView* grid = nullptr;
  QPushButton* addButton = nullptr;
  QPushButton* insertButton = nullptr;
  QPushButton* importButton = nullptr;
  NameDialog nameDialog;
  catalogui::Questions questions = catalogui::Questions::Qt();

 private:
  void Refill();
  CPenNameWidthNoKikai table_;
  PenTableEditor editor_;
  PenTableEditor::DrawingMemoReader readMemo_;
  catalogui::PenRowsModel* model_ = nullptr;
};
