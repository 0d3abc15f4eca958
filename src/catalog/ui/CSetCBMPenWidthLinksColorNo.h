#pragma once
/// The wiring catalogue editor "配線寸法文字の追加と設定" and its name dialog
/// "名称の追加", thin Qt views over `CableEditor`.

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "catalog/edit/CableEditor.h"
#include "catalog/ui/CatalogDialogParts.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class TDPalette;

/// "名称の追加" of the cable editor: number, name, display width and colour
/// number with their ranges, and ten component lists.
class CCbxHaisenAddNameDlg : public QDialog {
 public:
  CCbxHaisenAddNameDlg(const CableNameValues& values, std::vector<CableComponentChoice> choices,
                       QWidget* parent = nullptr);
  const CableNameValues& Values() const { return values_; }
  void accept() override;

  QLineEdit* number = nullptr;
  QLineEdit* name = nullptr;
  QLineEdit* lineWidth = nullptr;
  QLineEdit* colorNo = nullptr;
  std::array<QComboBox*, CableNameValues::kComponents> components{};

 private:
  void OnComponentChanged();
  CableNameValues values_;
};

class CSetCBMPenWidthLinksColorNo : public QDialog {
 public:
  /// The name dialog as the editor runs it; tests replace it.
  using NameDialog = std::function<std::optional<CableNameValues>(
      QWidget* parent, const CableNameValues& values, const std::vector<CableComponentChoice>& choices)>;

  /// `edited` is the copy the caller assigns back after OK; `frameCables`
  /// lists the components; `conduits` (may be null) holds the numbers an
  /// added cable cannot take besides the copy's (`CableEditor`); `palette`
  /// colours the swatches (may be null).
  CSetCBMPenWidthLinksColorNo(CMaterialList& edited, const CMaterialList& frameCables, const CMaterialList* conduits,
                              const TDPalette* palette, QWidget* parent = nullptr);

  void OnAdd();
  void EditRow(int row);
  void OnImport();

  QTableView* grid = nullptr;
  QPushButton* addButton = nullptr;
  QPushButton* importButton = nullptr;
  NameDialog nameDialog;
  catalogui::Questions questions = catalogui::Questions::Qt();

 private:
  void Refill();
  CableEditor editor_;
  catalogui::PenRowsModel* model_ = nullptr;
};
