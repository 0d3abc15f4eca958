#pragma once
/// The palette dialogs: the colour picker "色の選択", the palette editor
/// "色の設定", the pen colour pop-up "ペン色の設定" and "ペンの設定".

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "catalog/edit/PaletteRows.h"
#include "catalog/ui/CatalogDialogParts.h"

class QMenuBar;
class QTableView;
class QTableWidget;
class TDPalette;

/// The palette's rows as the picker and the editor show them: "No", "色",
/// "名前", "R", "G", "B".
class PaletteGridModel : public catalogui::GridModel {
 public:
  /// The picker's rows (entries 1 to 9 and 101 on) of a palette.
  PaletteGridModel(const TDPalette& palette, QObject* parent);
  /// The editor's rows.
  PaletteGridModel(const PaletteRows& rows, QObject* parent);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 6; }
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const TDPalette* palette_ = nullptr;
  const PaletteRows* rows_ = nullptr;
};

/// "色の選択": a click on a row chooses its entry; OK hands it back.
class CSelectColorDlg : public QDialog {
 public:
  CSelectColorDlg(const TDPalette& palette, int colorNo, QWidget* parent = nullptr);
  /// The chosen colour number (the current one until a row is clicked).
  int ColorNo = 0;
  QTableView* grid = nullptr;

 private:
  PaletteGridModel* model_;
};

/// "色の設定": the rows of the palette file, changed by a double click and
/// the menu "ファイル(&F)".  After OK the caller saves `Rows()`.
class CSetColorDlg : public QDialog {
 public:
  /// What a double click asks; tests replace them.
  std::function<std::optional<std::uint32_t>(QWidget*, std::uint32_t)> chooseColour;
  std::function<std::optional<std::string>(QWidget*, const std::string& suggested)> askName;

  /// `drawing` gives the screen and print colours (may be null: those menu
  /// commands then do nothing); the dialog keeps a copy.
  CSetColorDlg(PaletteRows rows, const DrawingPenColours* drawing, QWidget* parent = nullptr);
  const PaletteRows& Rows() const { return rows_; }
  /// A double click on a cell of row `row`.
  void EditCell(int row, int column);

  QTableView* grid = nullptr;
  QMenuBar* menu = nullptr;

 private:
  void Changed();
  PaletteRows rows_;
  std::optional<DrawingPenColours> drawing_;
  PaletteGridModel* model_;
};

/// "ペン色の設定": ten swatches of palette entries 200 to 209 under a
/// button; a click chooses one and closes.
class CSetPenColorDlg : public QDialog {
 public:
  static constexpr int kFirst = 200;
  static constexpr int kRows = 10;
  CSetPenColorDlg(const TDPalette& palette, int colorNo, QWidget* parent = nullptr);
  int ColorNo = 0;
  QTableWidget* grid = nullptr;
};

/// "ペンの設定": a pen grid that shows its headings only.
class CSetPenDlg : public QDialog {
 public:
  explicit CSetPenDlg(QWidget* parent = nullptr);
  QTableWidget* grid = nullptr;
};
