// The text page and the text settings it shares with the count page: the
// bounded history, styles and their captions, vertical writing, the angle
// and the anchor with its offsets.
#include <gtest/gtest.h>

#include <optional>

#include "model/CDataMoji.h"
#include "support/FakeToolHost.h"
#include "support/RecordingSink.h"
#include "toolbars/TextSettings.h"

namespace {

class TextPage : public ::testing::Test {
 protected:
  FakeToolHost tools;
  CToolDlgMoji& text = tools.pages.Moji;
};

TEST_F(TextPage, TheHistoryKeepsTwentyTextsNewestFirst) {
  for (int i = 1; i <= 20; ++i) text.AddToHistory("text" + std::to_string(i));
  ASSERT_EQ(text.Input.Count(), 20);
  EXPECT_EQ(text.Input.ItemText(0), "text20");
  text.AddToHistory("text21");
  ASSERT_EQ(text.Input.Count(), 20);
  EXPECT_EQ(text.Input.ItemText(0), "text21");
  EXPECT_EQ(text.Input.ItemText(19), "text2");  // the oldest is gone
  text.AddToHistory("TEXT5");                    // listed (letter case aside): stays where it is
  text.AddToHistory("");
  EXPECT_EQ(text.Input.ItemText(0), "text21");
  EXPECT_EQ(text.Input.Count(), 20);

  // Enter in the field joins the history the same way, never beyond 20.
  text.Input.Type("typed");
  text.OnInput(FieldEvent::EditChanged);
  EXPECT_EQ(tools.records.TextTemplate.text, "typed");
  EXPECT_EQ(tools.textInputChanges, std::vector<bool>{false});
  EXPECT_FALSE(text.OnInputEnter());
  EXPECT_EQ(text.Input.Count(), 20);
  EXPECT_EQ(text.Input.ItemText(0), "typed");
  tools.textEnterTaken = true;
  EXPECT_TRUE(text.OnInputEnter());
  EXPECT_EQ(tools.textEnters, 2);

  text.Input.Select(3);
  text.OnInput(FieldEvent::SelectionChanged);
  EXPECT_EQ(tools.records.TextTemplate.text, text.Input.ItemText(3));
  EXPECT_EQ(tools.textInputChanges.back(), true);
  text.SetText("置く文字");
  EXPECT_EQ(text.GetText(), "置く文字");
}

TEST_F(TextPage, StylesCountModuloTenThousandAndAKindBeyondTenIsOne) {
  struct Case {
    int kind, style;
  };
  for (const Case c : {Case{0, 0}, Case{3, 3}, Case{10003, 3}, Case{10, 10}, Case{15, 1}, Case{-5, 0}, Case{-10003, 0}})
    EXPECT_EQ(TextStyleIndex(c.kind), c.style) << c.kind;

  CTORMELINDoc& doc = tools.document;
  doc.TextKindWidth[3] = 5.0;
  doc.TextKindHeight[3] = 6.0;
  doc.TextKindSpacing[3] = 0.5;
  doc.TextKindColor[3] = 7;
  EXPECT_EQ(TextStyleCaption(doc, 3), "[ 3] W=5.0 H=6.0 D=0.5 (7)");
  doc.TextWidth = 2.5;
  EXPECT_EQ(TextStyleCaption(doc, 0).substr(0, 12), "[ 0] W=2.5 H");

  tools.records.TextTemplate.penColour = 9;
  text.SetTextStyle(10003, nullptr);
  EXPECT_EQ(tools.records.TextKindNumber, 10003);
  EXPECT_EQ(text.CurrentStyle(), 3);
  EXPECT_EQ(tools.records.TextTemplate.sizeY, 6.0);
  EXPECT_EQ(tools.records.TextTemplate.penColour, 7);
  // The free size keeps the colour.
  text.SetTextStyle(0, nullptr);
  EXPECT_EQ(tools.records.TextTemplate.sizeX, 2.5);
  EXPECT_EQ(tools.records.TextTemplate.penColour, 7);
  // A negative kind is the free size, not a kind outside the table.
  text.SetTextStyle(-7, nullptr);
  EXPECT_EQ(text.CurrentStyle(), 0);
  EXPECT_FALSE(doc.IsModified());

  // A picked text's size becomes the drawing's free size: a change of the
  // drawing, offered for saving.
  CDataMoji picked;
  picked.sizeX = 8;
  picked.sizeY = 9;
  picked.spacing = 1;
  picked.penColour = 3;
  text.SetTextStyle(0, &picked);
  EXPECT_EQ(doc.TextWidth, 8);
  EXPECT_EQ(doc.TextColor, 3u);
  EXPECT_EQ(tools.records.TextTemplate.sizeY, 9);
  EXPECT_EQ(tools.records.TextTemplate.penColour, 3);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.History().UndoCount(), 2u);

  // Without a document nothing happens.
  tools.hasDocument = false;
  text.SetTextStyle(5, nullptr);
  EXPECT_EQ(tools.records.TextKindNumber, 0);
}

// The angle field takes a text that reads as a number, "(無指定)" and a
// blank as they are typed; a text half typed waits, one that is no number
// is told when the field is left or entered, and the angle, the field and
// the list stay as they were.
TEST_F(TextPage, TheAngleTakesOnlyTextsThatRead) {
  testsupport::RecordingSink sink;
  const std::size_t presets = static_cast<std::size_t>(text.Angle.Count());
  const struct {
    const char* typed;
    std::optional<FieldEvent> event;  // none: Enter
    double angle;
    const char* shown;
    bool told;
  } cases[] = {
      {"30", FieldEvent::EditChanged, 30, "30", false},
      {"-", FieldEvent::EditChanged, 30, "-", false},
      {"abc", FieldEvent::EditChanged, 30, "abc", false},
      {"abc", FieldEvent::FocusLost, 30, "30", true},
      {"xyz", std::nullopt, 30, "30", true},
      {"", FieldEvent::EditChanged, 0, "", false},
      {"(無指定)", FieldEvent::FocusLost, 0, "(無指定)", false},
      {"－７．５", std::nullopt, -7.5, "－７．５", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    sink.messages.clear();
    text.Angle.Type(c.typed);
    if (c.event)
      text.OnAngle(*c.event);
    else
      text.OnAngleEnter();
    EXPECT_EQ(tools.records.TextTemplate.angle, c.angle);
    EXPECT_EQ(text.Angle.Text(), c.shown);
    EXPECT_EQ(sink.messages.size(), c.told ? 1u : 0u);
  }
  ASSERT_EQ(static_cast<std::size_t>(text.Angle.Count()), presets + 1);
  EXPECT_EQ(text.Angle.ItemText(static_cast<int>(presets)), "－７．５");
}

TEST_F(TextPage, VerticalAngleAndAnchor) {
  tools.records.TextTemplate.flags = 0x20;
  text.OnVertical(false);
  EXPECT_EQ(tools.records.TextTemplate.flags & 0x20, 0);
  text.OnVertical(true);
  EXPECT_EQ(tools.records.TextTemplate.flags & 0x20, 0x20);
  // SetVertical shows a picked text's flag without touching the template.
  text.SetVertical(0);
  EXPECT_FALSE(text.Vertical);
  EXPECT_EQ(tools.records.TextTemplate.flags & 0x20, 0x20);

  text.Angle.Type("30+15");
  text.OnAngle(FieldEvent::FocusLost);
  EXPECT_EQ(tools.records.TextTemplate.angle, 45);
  text.Angle.Select(0);
  text.OnAngle(FieldEvent::SelectionChanged);
  EXPECT_EQ(tools.records.TextTemplate.angle, 0);

  EXPECT_EQ(TextAnchorCaption(0), "基点(左下)");
  EXPECT_EQ(TextAnchorCaption(13), "基点(中央)");
  EXPECT_EQ(TextAnchorCaption(8), "基点(右上)");

  TextAnchorSettings same = CurrentTextAnchor(tools.records, tools.document);
  same.anchor = 5;
  text.ApplyAnchor(same);
  EXPECT_EQ(tools.records.TextAnchor, 5);
  EXPECT_FALSE(tools.document.IsModified());  // only the frame's anchor changed
  TextAnchorSettings offsets = same;
  offsets.useOffsets = 1;
  offsets.offsetX = {1, 2, 3};
  text.ApplyAnchor(offsets);
  EXPECT_EQ(tools.document.BaseOffsetFlag, 1u);
  EXPECT_EQ(tools.document.BaseOffsetX[2], 3);
  EXPECT_TRUE(tools.document.IsModified());
}

}  // namespace
