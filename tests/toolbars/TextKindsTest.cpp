// "文字種の設定": the values the dialog opens with, its labels and cells, and
// what OK applies to the main frame's text style and the drawing.
#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "support/FakeToolHost.h"
#include "toolbars/TextKinds.h"

namespace {

TEST(TextKinds, OpenWithTheDrawingsKindsAndTheStyleOfTheCurrentCode) {
  FakeToolHost tools;
  CTORMELINDoc& doc = tools.document;
  doc.TextWidth = 2.5;
  doc.TextColor = 7;
  doc.TextKindWidth[3] = 4.0;
  doc.TextKindColor[3] = 2;
  tools.records.TextTemplate.fontName = "ＭＳ 明朝";

  struct Case {
    int code, current;
    bool italic, bold;
  };
  // The ten-thousands of a code hold the style, 1 for italic, 2 for bold and 3 for both, and the
  // remainder is the row. So 30015 is italic and bold with remainder 15, and a remainder beyond 10
  // falls back to row 1.
  for (const Case c : {Case{3, 3, false, false}, Case{10003, 3, true, false}, Case{20000, 0, false, true},
                       Case{30015, 1, true, true}}) {
    tools.records.TextKindNumber = c.code;
    const TextKindValues v = TextKindsOf(tools.records, doc);
    EXPECT_EQ(v.current, c.current) << c.code;
    EXPECT_EQ(v.italic, c.italic) << c.code;
    EXPECT_EQ(v.bold, c.bold) << c.code;
    EXPECT_EQ(v.fontName, "ＭＳ 明朝");
    // Row 0 is the free size and comes from the drawing's own TextWidth, TextHeight, TextSpacing
    // and TextColor; the numbered rows come from the TextKind tables.
    EXPECT_EQ(v.rows[0], (TextKindRow{2.5, doc.TextHeight, doc.TextSpacing, 7}));
    EXPECT_EQ(v.rows[3].width, 4.0);
    EXPECT_EQ(v.rows[3].colorNo, 2);
  }
}

TEST(TextKinds, LabelsCellsAndCodes) {
  EXPECT_EQ(TextKindRowLabel(0, true), "● 任意サイズ");
  EXPECT_EQ(TextKindRowLabel(0, false), "   任意サイズ");
  EXPECT_EQ(TextKindRowLabel(3, true), "●　文字種[ 3]");
  EXPECT_EQ(TextKindRowLabel(10, false), "　　文字種[10]");

  // Each cell is evaluated as an expression, so 2*2 gives 4; the colour then loses its fraction,
  // 3.9 becoming 3.
  EXPECT_EQ(TextKindRowFromTexts("2*2", "5", "0.5", "3.9"), (TextKindRow{4.0, 5.0, 0.5, 3}));
  EXPECT_EQ(TextKindRowFromTexts("abc", "", "(", "x"), (TextKindRow{}));  // invalid expressions give 0
  // A colour beyond the int range is the nearest int.
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  // The fraction is cut towards zero, so -2.5 gives -2 and not -3. 3e9 lies above 2147483647, and
  // converting such a double to int without a limit would be undefined behaviour.
  for (const auto& [typed, colour] : {std::pair{"-2.5", -2}, std::pair{"3e9", kMax}, std::pair{"1e15", kMax},
                                      std::pair{"-1e15", kMin}, std::pair{"1e300", kMax}})
    EXPECT_EQ(TextKindRowFromTexts("1", "1", "1", typed).colorNo, colour) << typed;

  TextKindValues v;
  v.current = 3;
  EXPECT_EQ(TextKindCode(v), 3);
  v.italic = true;
  EXPECT_EQ(TextKindCode(v), 10003);
  v.bold = true;
  EXPECT_EQ(TextKindCode(v), 30003);
  // Row 12 does not exist, so the code is built from row 1: 20000 for bold plus 1.
  v.current = 12;
  v.italic = false;
  EXPECT_EQ(TextKindCode(v), 20001);
}

TEST(TextKinds, OkSetsTheTemplateFromTheCurrentRowAndMarksAChangedDrawingOnce) {
  FakeToolHost tools;
  CTORMELINDoc& doc = tools.document;
  doc.ResetHistory();
  // The frame's code has to match the drawing's first, because OK also writes the code into
  // doc.TextKind and a difference there would be a change.
  tools.records.TextKindNumber = static_cast<int>(doc.TextKind);
  TextKindValues v = TextKindsOf(tools.records, doc);
  const std::size_t levels = doc.History().UndoCount();

  // Nothing of the drawing changed: no undo step, not modified.
  ApplyTextKinds(v, tools.records, doc);
  EXPECT_EQ(doc.History().UndoCount(), levels);
  EXPECT_FALSE(doc.IsModified());

  v.rows[3] = {4.0, 5.0, 0.5, 6};
  v.rows[0].width = 7.0;
  v.current = 3;
  v.bold = true;
  v.fontName = "ＭＳ 明朝";
  ApplyTextKinds(v, tools.records, doc);
  EXPECT_EQ(tools.records.TextKindNumber, 20003);
  EXPECT_EQ(doc.TextKind, 20003u);
  EXPECT_EQ(doc.TextKindWidth[3], 4.0);
  EXPECT_EQ(doc.TextKindColor[3], 6u);
  EXPECT_EQ(doc.TextWidth, 7.0);
  const CDataMoji& t = tools.records.TextTemplate;
  EXPECT_EQ(t.fontName, "ＭＳ 明朝");
  EXPECT_EQ(t.textKind, 20003u);
  // The sizes are those of row 3, the current one; the 7.0 set in row 0 goes to the drawing's
  // TextWidth.
  EXPECT_EQ(t.sizeX, 4.0);
  EXPECT_EQ(t.sizeY, 5.0);
  EXPECT_EQ(t.spacing, 0.5);
  EXPECT_EQ(t.penColour, 6);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.History().UndoCount(), levels + 1);

  // The free size current: editing its width changes the next texts' width.
  v.current = 0;
  v.rows[0].width = 9.0;
  ApplyTextKinds(v, tools.records, doc);
  EXPECT_EQ(tools.records.TextTemplate.sizeX, 9.0);
  // Bold is still set in v from the step before, hence 20000 plus row 0.
  EXPECT_EQ(tools.records.TextKindNumber, 20000);
}

}  // namespace
