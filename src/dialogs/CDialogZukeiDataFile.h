#pragma once
/// The common settings of a batch conversion of figure files
/// ("図形データファイルの共通設定"): the texts added before and after the
/// output file names, and the layer group, scale, layer, pen colour, line
/// type and pen width the converted figures take.  Each of the six values
/// has a check box that enables its list; after OK a value whose list is
/// disabled is -1 (the scale -1.0).
///
///   FigureFileSettings settings{.prefix = "BK-"};
///   CDialogZukeiDataFile dialog(settings, parent);
///   if (dialog.exec() == QDialog::Accepted) settings = dialog.Result();

#include <QDialog>

#include "prompts/DocumentPrompts.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class CDialogZukeiDataFile : public QDialog {
 public:
  /// Shows the prefix and suffix of `initial`; the scale value keeps the
  /// one passed until its list is used.
  explicit CDialogZukeiDataFile(const FigureFileSettings& initial, QWidget* parent = nullptr);

  /// The values read back on OK.
  const FigureFileSettings& Result() const { return result_; }

  QLineEdit* Prefix;
  QLineEdit* Suffix;
  QCheckBox* GroupCheck;
  QComboBox* GroupList;
  QCheckBox* ScaleCheck;
  QComboBox* ScaleList;
  QCheckBox* LayerCheck;
  QComboBox* LayerList;
  QCheckBox* ColourCheck;
  QComboBox* ColourList;
  QCheckBox* StyleCheck;
  QComboBox* StyleList;
  QCheckBox* WidthCheck;
  QComboBox* WidthList;
  QCheckBox* KeepTexts;

  void accept() override;

 private:
  FigureFileSettings result_;
};
