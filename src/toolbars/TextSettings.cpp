/*
 * Reads and changes the current text style, vertical writing, anchor and angle. The setters write
 * the main frame's records at once, but mark the document changed only when one of its own stored
 * values differs, which they test before assigning. TakeTextAngle handles an angle field: it reads
 * the text through ReadTextAngle and takes, ignores or refuses it, and a file-wide flag holds back
 * a second refusal while the message is shown.
 */
#include "toolbars/TextSettings.h"

#include "geometry/util/Expression.h"
#include "geometry/util/Messages.h"
#include "model/CDataMoji.h"
#include "model/CTORMELINDoc.h"
#include "toolbars/ComboList.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/PageValues.h"
#include "toolbars/ToolPage.h"

namespace {

constexpr const char* kAnchorNames[9] = {"左下", "中下", "右下", "左中", "中央", "右中", "左上", "中上", "右上"};

/// An angle field's refusal is being shown: its box takes the focus from
/// the field, whose text is the one refused until the box closes.
bool refusingAngle = false;
// Holds the flag for one scope, so it is cleared however the scope is left. Copying is deleted
// because a copy's destructor would clear the flag while the message is still up.
struct RefusingAngle {
  RefusingAngle() { refusingAngle = true; }
  ~RefusingAngle() { refusingAngle = false; }
  RefusingAngle(const RefusingAngle&) = delete;
  RefusingAngle& operator=(const RefusingAngle&) = delete;
};

}  // namespace

// The remainder keeps the sign of a negative anchor, so 9 is added before the second modulo: -1
// becomes 8 (右上), and the index stays within the table.
const char* TextAnchorName(int anchor) { return kAnchorNames[((anchor % 9) + 9) % 9]; }

std::string TextAnchorCaption(int anchor) { return std::string("基点(") + TextAnchorName(anchor) + ")"; }

int TextStyleIndex(int textKind) {
  const int style = textKind % 10000;
  if (style < 0) return 0;
  return style < 11 ? style : 1;
}

TextStyleValues TextStyleOf(const CJwwHeader& doc, int style) {
  if (style <= 0 || style > 10)
    return {doc.TextWidth, doc.TextHeight, doc.TextSpacing, static_cast<int>(doc.TextColor)};
  const auto k = static_cast<std::size_t>(style);
  return {doc.TextKindWidth[k], doc.TextKindHeight[k], doc.TextKindSpacing[k], static_cast<int>(doc.TextKindColor[k])};
}

std::string TextStyleCaption(const CJwwHeader& doc, int style) {
  const TextStyleValues v = TextStyleOf(doc, style);
  std::string number = std::to_string(style);
  if (number.size() < 2) number.insert(0, 1, ' ');
  return "[" + number + "] W=" + FormatFixed(v.width, 1) + " H=" + FormatFixed(v.height, 1) +
         " D=" + FormatFixed(v.spacing, 1) + " (" + std::to_string(v.colorNo) + ")";
}

void ApplyTextStyle(MainFrameRecords& records, CTORMELINDoc& doc, int style, const CDataMoji* text) {
  records.TextKindNumber = style;
  CDataMoji& tmpl = records.TextTemplate;
  const int kind = style % 10000;
  // A code such as 20005 is stored whole but looked up as kind 5, and 12 falls back to kind 1.
  // Zero and negative kinds go on to the free size.
  if (kind >= 1) {
    const TextStyleValues v = TextStyleOf(doc, kind < 11 ? kind : 1);
    tmpl.sizeX = v.width;
    tmpl.sizeY = v.height;
    tmpl.spacing = v.spacing;
    tmpl.penColour = static_cast<std::uint16_t>(v.colorNo);
  } else if (text) {
    const bool changed = doc.TextWidth != text->sizeX || doc.TextHeight != text->sizeY ||
                         doc.TextSpacing != text->spacing || doc.TextColor != text->penColour;
    doc.TextWidth = tmpl.sizeX = text->sizeX;
    doc.TextHeight = tmpl.sizeY = text->sizeY;
    doc.TextSpacing = tmpl.spacing = text->spacing;
    doc.TextColor = tmpl.penColour = text->penColour;
    if (changed) MarkDrawingSettingsChanged(doc);
  } else {
    // Without a picked text the free size supplies size and spacing; the template's pen colour
    // stays.
    tmpl.sizeX = doc.TextWidth;
    tmpl.sizeY = doc.TextHeight;
    tmpl.spacing = doc.TextSpacing;
  }
}

void ApplyVerticalText(MainFrameRecords& records, bool vertical) {
  std::uint16_t& flags = records.TextTemplate.flags;
  flags = static_cast<std::uint16_t>(vertical ? flags | 0x20 : flags & ~0x20);
}

TextAnchorSettings CurrentTextAnchor(const MainFrameRecords& records, const CJwwHeader& doc) {
  TextAnchorSettings s;
  s.anchor = records.TextAnchor;
  s.useOffsets = static_cast<int>(doc.BaseOffsetFlag);
  s.offsetX = doc.BaseOffsetX;
  s.offsetY = doc.BaseOffsetY;
  return s;
}

void ApplyTextAnchor(MainFrameRecords& records, CTORMELINDoc& doc, const TextAnchorSettings& settings) {
  records.TextAnchor = ((settings.anchor % 9) + 9) % 9;
  const bool changed = doc.BaseOffsetFlag != static_cast<std::uint32_t>(settings.useOffsets) ||
                       doc.BaseOffsetX != settings.offsetX || doc.BaseOffsetY != settings.offsetY;
  // The anchor belongs to the main frame and is already set, so leaving here skips only the
  // document's offsets and their undo step.
  if (!changed) return;
  doc.BaseOffsetFlag = static_cast<std::uint32_t>(settings.useOffsets);
  doc.BaseOffsetX = settings.offsetX;
  doc.BaseOffsetY = settings.offsetY;
  MarkDrawingSettingsChanged(doc);
}

bool ReadTextAngle(std::string_view text, double* degrees) {
  if (text == kUnspecified || TrimBlanks(std::string(text)).empty()) {
    *degrees = 0.0;
    return true;
  }
  return ReadTypedNumber(text, degrees);
}

AngleTake TakeTextAngle(ComboList& list, std::string& kept, std::optional<FieldEvent> event, double* degrees) {
  const bool typed = !event || *event != FieldEvent::SelectionChanged;
  if (event == FieldEvent::DropDownClosed || (!typed && list.Selected() < 0)) return AngleTake::Nothing;
  const std::string text = typed ? list.Text() : list.SelectedText();
  double read = 0.0;
  if (!ReadTextAngle(text, &read)) {
    // A text half typed ("-", "ー") is left to the typing; the field left
    // for the box of its own refusal is refused once.
    if ((event && *event != FieldEvent::FocusLost) || refusingAngle) return AngleTake::Nothing;
    {
      // The message box takes the focus, which can bring a nested FocusLost with the same bad
      // text; the flag makes that call return Nothing. The inner block ends the guard before the
      // kept text is restored.
      const RefusingAngle refusing;
      MessagePrintf("角度は数値で指定してください。");
    }
    list.SetText(kept);
    return AngleTake::Refused;
  }
  *degrees = read;
  // Only a typed text is kept; after an item was chosen, a refusal still restores the earlier kept
  // text.
  if (typed) kept = text;
  if (!event) list.AddTypedText();
  return AngleTake::Taken;
}
