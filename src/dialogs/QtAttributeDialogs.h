#pragma once
/// The attribute commands' dialogs as Qt windows (see
/// document/AttributeCommands.h): the attribute change dialog
/// `CChageAttrDlg`, the kind selection dialog `CSelectDlg` and the pen colour
/// view `CGridColorDlg`.

#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

#include "model/CJwwDoc.h"
#include "model/CKeyValue.h"
#include "prompts/AttributeDialogs.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableWidget;

/// "属性変更": the colour box opens the colour chooser on every click, the
/// line type list sets the line type (entry k is line type k + 1), and the
/// write layer and write group boxes exclude each other.  The request takes
/// the colour and line type as they are chosen, the boxes on OK.
class CChageAttrDlg : public QDialog {
 public:
  using ColourChooser = std::function<std::optional<int>(int colourNumber)>;
  CChageAttrDlg(AttributeChangeRequest& request, ColourChooser chooseColour, QWidget* parent = nullptr);
  void accept() override;

  QCheckBox* colourBox = nullptr;
  QLineEdit* colourText = nullptr;
  QCheckBox* lineTypeBox = nullptr;
  QComboBox* lineTypes = nullptr;
  QCheckBox* writeLayerBox = nullptr;
  QCheckBox* writeGroupBox = nullptr;

 private:
  AttributeChangeRequest& request_;
  ColourChooser chooseColour_;
};

/// "図形種類の選択": eleven boxes, all unticked when it opens.
class CSelectDlg : public QDialog {
 public:
  explicit CSelectDlg(QWidget* parent = nullptr);
  /// The boxes that narrow the selection ("ブロック図形", "線色番号" and
  /// "線種番号" have no effect).
  KindSelection Kinds() const;
  /// The box of a label, or null.
  QCheckBox* Box(const char* label) const;

 private:
  std::vector<QCheckBox*> boxes_;
};

/// "線色の設定": the pen colours of an environment file, one row per line
/// (key, then the fields of the value).
class CGridColorDlg : public QDialog {
 public:
  explicit CGridColorDlg(const std::vector<CKeyValue>& colours, QWidget* parent = nullptr);
  QTableWidget* grid = nullptr;
};

class QtAttributeDialogs : public AttributeDialogs {
 public:
  QtAttributeDialogs(QWidget* parent, CChageAttrDlg::ColourChooser chooseColour)
      : parent_(parent), chooseColour_(std::move(chooseColour)) {}
  bool EditAttributeChange(AttributeChangeRequest& request) override;
  bool ChooseKinds(KindSelection& kinds) override;
  /// Asks for the file first; false when none was chosen.
  bool ShowPenColours() override;

 private:
  QPointer<QWidget> parent_;
  CChageAttrDlg::ColourChooser chooseColour_;
};
