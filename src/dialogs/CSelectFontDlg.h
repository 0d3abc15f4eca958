#pragma once
/// The font dialog ("フォントの選択"): the font every text takes
/// ("変換後のフォント") and, as a check list, the fonts of the drawing whose
/// texts keep theirs ("例外フォント").

#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QListWidget;

class CSelectFontDlg : public QDialog {
 public:
  /// `faces`: the fonts offered besides the drawing's own and the default
  /// (the installed Japanese fonts when the dialog runs for a user).
  CSelectFontDlg(QWidget* parent, const std::vector<std::string>& drawingFonts, const std::vector<std::string>& faces);

  /// The installed font families that can write Japanese.
  static std::vector<std::string> InstalledJapaneseFonts();

  /// The font chosen last in the list; "ＭＳ ゴシック" until one is.
  std::string newFont = "ＭＳ ゴシック";
  /// After OK: the checked fonts, in list order.
  std::vector<std::string> keepFonts;

  /// OK: the checked fonts become `keepFonts`.
  void accept() override;

  QComboBox* FontCombo() const { return combo_; }
  QListWidget* KeepList() const { return list_; }

 private:
  QComboBox* combo_;
  QListWidget* list_;
};
