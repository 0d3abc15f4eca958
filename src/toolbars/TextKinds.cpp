/*
 * Turns the text kind settings into editable values and back. TextKindsOf copies the document's
 * free size and ten kinds into rows and splits the main frame's code into row, italic and bold.
 * TextKindCode packs these three again, and ApplyTextKinds writes the result to the main frame's
 * records and the document. The code is the row number plus 10000 for italic and 20000 for bold,
 * so both directions must agree on these steps.
 */
#include "toolbars/TextKinds.h"

#include <cstdio>

#include "geometry/util/Expression.h"
#include "model/CTORMELINDoc.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/PageValues.h"
#include "toolbars/TextSettings.h"
#include "toolbars/ToolPage.h"

TextKindValues TextKindsOf(const MainFrameRecords& records, const CJwwHeader& doc) {
  TextKindValues v;
  for (int k = 0; k <= 10; ++k) {
    const TextStyleValues s = TextStyleOf(doc, k);
    v.rows[static_cast<std::size_t>(k)] = {s.width, s.height, s.spacing, s.colorNo};
  }
  const int code = records.TextKindNumber;
  v.current = TextStyleIndex(code);
  // The ten-thousands digit holds the style: 1 italic, 2 bold, 3 both, so 30004 gives row 4 in
  // bold italic. A negative code has neither.
  const int style = code < 0 ? 0 : code / 10000;
  v.italic = style == 1 || style == 3;
  v.bold = style == 2 || style == 3;
  v.fontName = records.TextTemplate.fontName;
  return v;
}

std::string TextKindRowLabel(int row, bool current) {
  if (row <= 0) return current ? "● 任意サイズ" : "   任意サイズ";
  char number[16];
  std::snprintf(number, sizeof number, "%2d", row);
  return std::string(current ? "●　文字種[" : "　　文字種[") + number + "]";
}

TextKindRow TextKindRowFromTexts(const std::string& width, const std::string& height, const std::string& spacing,
                                 const std::string& colorNo) {
  TextKindRow row;
  row.width = TypedNumber(width);
  row.height = TypedNumber(height);
  row.spacing = TypedNumber(spacing);
  row.colorNo = TruncateToInt(TypedNumber(colorNo));
  return row;
}

int TextKindCode(const TextKindValues& values) {
  int kind = values.current;
  // Bounding the kind before the flags are added keeps code % 10000 within 0 to 10, which
  // ApplyTextKinds needs to index the rows.
  if (kind > 10) kind = 1;
  if (kind < 0) kind = 0;
  return kind + (values.bold ? 20000 : 0) + (values.italic ? 10000 : 0);
}

void ApplyTextKinds(const TextKindValues& values, MainFrameRecords& records, CTORMELINDoc& doc) {
  const int code = TextKindCode(values);
  records.TextKindNumber = code;
  CDataMoji& tmpl = records.TextTemplate;
  tmpl.fontName = values.fontName;
  tmpl.textKind = static_cast<std::uint32_t>(code);

  bool changed = doc.TextKind != static_cast<std::uint32_t>(code);
  doc.TextKind = static_cast<std::uint32_t>(code);
  // Compares before it overwrites and never resets `changed`, so one differing field is enough to
  // mark the drawing, and values equal to the document's mark nothing.
  const auto set = [&changed](auto& field, auto value) {
    if (field != value) changed = true;
    field = value;
  };
  const TextKindRow& free = values.rows[0];
  set(doc.TextWidth, free.width);
  set(doc.TextHeight, free.height);
  set(doc.TextSpacing, free.spacing);
  set(doc.TextColor, static_cast<std::uint32_t>(free.colorNo));
  for (std::size_t k = 1; k <= 10; ++k) {
    const TextKindRow& row = values.rows[k];
    set(doc.TextKindWidth[k], row.width);
    set(doc.TextKindHeight[k], row.height);
    set(doc.TextKindSpacing[k], row.spacing);
    set(doc.TextKindColor[k], static_cast<std::uint32_t>(row.colorNo));
  }

  const TextKindRow& current = values.rows[static_cast<std::size_t>(code % 10000)];
  tmpl.sizeX = current.width;
  tmpl.sizeY = current.height;
  tmpl.spacing = current.spacing;
  tmpl.penColour = static_cast<std::uint16_t>(current.colorNo);
  if (changed) MarkDrawingSettingsChanged(doc);
}
