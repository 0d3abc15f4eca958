#pragma once
/// "文字種の設定": the document's ten text kinds and its free size, the
/// current text kind, the font and the style of new texts, as the dialog
/// shows and edits them.  The dialog only edits these values; reading them
/// from the main frame and the document and applying them back are here.

#include <array>
#include <cstdint>
#include <string>

class CTORMELINDoc;
struct CJwwHeader;
struct MainFrameRecords;

/// One row of the dialog's grid.
struct TextKindRow {
  double width = 0.0;
  double height = 0.0;
  double spacing = 0.0;
  int colorNo = 0;
  bool operator==(const TextKindRow&) const = default;
};

struct TextKindValues {
  /// Row 0 is the free size ("任意サイズ"), row k text kind k.
  std::array<TextKindRow, 11> rows{};
  /// 0 (the free size) to 10.
  int current = 0;
  std::string fontName;
  bool italic = false;
  bool bold = false;
};

/// The values the dialog opens with: the document's free size and kinds,
/// the current kind and style of the main frame's text kind code, the font
/// of its text template.
TextKindValues TextKindsOf(const MainFrameRecords& records, const CJwwHeader& doc);

/// "● 任意サイズ" / "   任意サイズ" for row 0, "●　文字種[%2d]" / "　　文字種[%2d]"
/// for the kinds; the "●" form on the current row.
std::string TextKindRowLabel(int row, bool current);

/// A row from the texts of its cells: width, height and spacing are
/// expressions (an invalid one gives 0), the colour the integer part of its
/// expression, saturated at the int range (`TruncateToInt`).
TextKindRow TextKindRowFromTexts(const std::string& width, const std::string& height, const std::string& spacing,
                                 const std::string& colorNo);

/// The text kind code of the values: the current kind (above 10 counts as
/// 1) + 10000 when italic + 20000 when bold.
int TextKindCode(const TextKindValues& values);

/// What OK does: the main frame's text kind code, template font and code;
/// the document's text kind code, free size and kinds; the template takes
/// the size, spacing and colour of the current row.  When the drawing's own
/// settings changed it is marked modified with an undo step.
void ApplyTextKinds(const TextKindValues& values, MainFrameRecords& records, CTORMELINDoc& doc);
