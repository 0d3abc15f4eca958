#pragma once
/// The main frame's current text settings as the text page and the count
/// page change them: style (text kind), angle, vertical writing and anchor,
/// with the document's text kinds, free size and anchor offsets.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "toolbars/ToolPage.h"

class CDataMoji;
class ComboList;
class CTORMELINDoc;
struct CJwwHeader;
struct MainFrameRecords;

/// The text anchors 0 to 8: 左下, 中下, 右下, 左中, 中央, 右中, 左上, 中上, 右上.
const char* TextAnchorName(int anchor);
/// "基点(%s)" of the anchor's name (the anchor taken modulo 9).
std::string TextAnchorCaption(int anchor);

/// The style 0 to 10 a text kind stands for: the kind modulo 10000, where
/// 11 and above count as 1 and a negative kind as 0 (the free size).
int TextStyleIndex(int textKind);

/// Width, height, spacing and colour number of style k of the document
/// (the free size for 0).
struct TextStyleValues {
  double width = 0.0;
  double height = 0.0;
  double spacing = 0.0;
  int colorNo = 0;
};
TextStyleValues TextStyleOf(const CJwwHeader& doc, int style);
/// "[%2d] W=%.1f H=%.1f D=%.1f (%d)" of the style and its values.
std::string TextStyleCaption(const CJwwHeader& doc, int style);

/// Makes `style` the current text kind.  A kind whose style is 1 to 10
/// gives the text template that kind's size, spacing and colour; the free
/// size gives it the document's free size, and with a picked `text` that
/// text's size, spacing and colour first become the document's free size
/// (the drawing is then marked modified).
void ApplyTextStyle(MainFrameRecords& records, CTORMELINDoc& doc, int style, const CDataMoji* text);

/// Sets or clears bit 0x20 (vertical writing) of the text template's flags.
void ApplyVerticalText(MainFrameRecords& records, bool vertical);

/// What the anchor dialog edits.
struct TextAnchorSettings {
  int anchor = 0;
  /// Non-zero: new texts are moved by the offsets of their anchor.
  int useOffsets = 0;
  /// Horizontal offsets of the left, centre and right columns.
  std::array<double, 3> offsetX{};
  /// Vertical offsets of the bottom, middle and top rows.
  std::array<double, 3> offsetY{};
  bool operator==(const TextAnchorSettings&) const = default;
};
TextAnchorSettings CurrentTextAnchor(const MainFrameRecords& records, const CJwwHeader& doc);
/// The anchor becomes the current anchor, the offsets the document's; the
/// drawing is marked modified (one undo step) when the offsets changed.
void ApplyTextAnchor(MainFrameRecords& records, CTORMELINDoc& doc, const TextAnchorSettings& settings);

/// A text angle typed into the text page's or the count page's angle
/// field, in degrees as typed: a number as the fields read one
/// (`ReadTypedNumber`: full-width forms, the minus keys of an input method,
/// an expression such as 30+15), or 0 for "(無指定)" and a blank field.
/// False for a text that is no number ("abc").
bool ReadTextAngle(std::string_view text, double* degrees);

/// What became of an angle field's text.
enum class AngleTake {
  /// No item chosen, the list closed, or a text typed that does not read
  /// (yet): everything stays.
  Nothing,
  Taken,
  /// Told and shown as it was.
  Refused,
};
/// The text page's and the count page's angle field at one of its events,
/// or at Enter (no event): the item chosen or the text shown is read
/// (`ReadTextAngle`).  Taken: `*degrees` becomes the angle, a typed text
/// becomes the field's kept text, and Enter adds it to the list when it is
/// new.  A text that is no number is refused when focus leaves the field
/// and at Enter: "角度は数値で指定してください。" is told once (the focus
/// that the message's box takes from the field refuses nothing more) and
/// the field shows its kept text again; nothing is added to the list.
/// `*degrees` changes only when the angle is taken.
AngleTake TakeTextAngle(ComboList& list, std::string& kept, std::optional<FieldEvent> event, double* degrees);
