#pragma once
/// The general one-line input dialog ("入力ダイアログ"): a prompt over an
/// editable combo box whose drop-down list holds preset texts.  The owner
/// sets the fields, runs `DoModal` and reads `value` after OK; Cancel leaves
/// `value` as it was.  Whatever text is in the field is returned, an empty
/// one included: owners validate, after OK or through `takes`.
///
///   CInputBox box(parent);
///   box.prompt = "文字間隔[mm]";
///   box.value = "0.0";
///   if (box.DoModal() == QDialog::Accepted) use(box.value);

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;

class CInputBox : public QDialog {
 public:
  explicit CInputBox(QWidget* parent = nullptr);

  /// The text of the field: shown when the dialog opens, typed after OK.
  std::string value;
  /// The text over the field (several lines; tabs indent).
  std::string prompt = "名前を入力してください.";
  /// The caption.
  std::string title = "入力";
  /// The drop-down list, in this order, duplicates included.
  std::vector<std::string> presets;
  /// Whether OK takes the field's text; one it refuses (having told why)
  /// leaves the dialog open with the text selected.  Unset: every text.
  using TextCheck = std::function<bool(const std::string& text)>;
  TextCheck takes;

  /// Shows the dialog modally; QDialog::Accepted or Rejected.
  int DoModal();

  /// Runs a box with these fields: the typed text, or nothing on Cancel.
  static std::optional<std::string> Ask(QWidget* parent, const std::string& title, const std::string& prompt,
                                        const std::vector<std::string>& presets, const std::string& value,
                                        const TextCheck& takes = {});

  /// OK: the field's text becomes `value`, unless `takes` refuses it.
  void accept() override;

  QComboBox* Combo() const { return combo_; }
  QLabel* PromptLabel() const { return label_; }

 protected:
  /// Puts the fields into the controls when the dialog opens.
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* label_;
  QComboBox* combo_;
  bool initialised_ = false;
};
