#pragma once
/// A combo box of the scalable font faces: the enumeration passes every
/// face, and only the scalable ones ("TrueType") are listed, each with its
/// font.  The face whose name the box shows can be asked back as a font.

#include <QComboBox>
#include <QFont>
#include <vector>

class CEnumFontCombo : public QComboBox {
 public:
  explicit CEnumFontCombo(QWidget* parent = nullptr);

  /// One face of the enumeration: a scalable face is appended to the list
  /// with its font; any other is skipped.  Always 1 (go on).
  int EnumFontProc(const QFont& font, bool trueType);
  /// Passes every font family of the system to `EnumFontProc`.
  void EnumerateSystemFonts();
  /// The font of the first listed face whose name equals the box's text
  /// (byte for byte); false, `out` untouched, when none does.
  bool GetSelectedLogFont(QFont& out) const;

 private:
  std::vector<QFont> fonts_;
};
