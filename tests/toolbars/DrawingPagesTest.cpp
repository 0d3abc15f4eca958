// The drawing tools' pages without widgets: value fields (flags,
// thresholds, the remainder of 360, "(無指定)"), redraw countdowns and the
// calls to the current command; pen, brush, edit and print values; and
// which pages each show method of the bar shows and resets.
#include <gtest/gtest.h>

#include <functional>

#include "model/CDataSen.h"
#include "support/FakeToolHost.h"
#include "support/RecordingSink.h"

namespace {

/// The user types into a field: the list takes the text, then the page.
void Type(ComboList& list, const std::string& text) { list.Type(text); }

/// The user chooses item `index` of a field's list.
void Choose(ComboList& list, int index) { list.Select(index); }

// Each test gets its own FakeToolHost, so values and counters start fresh. The tests put text or a
// choice into a page's list, call the page's handler with the event a widget would have sent, and
// then read the page's value, flag and text together with what the host recorded: countdowns,
// applications to the current command, focus requests and commands.
class DrawingPages : public ::testing::Test {
 protected:
  FakeToolHost tools;
  // A reference into `tools`, so it must stay declared after it: members are initialised in the
  // order of declaration.
  CToolDialogbar& pages = tools.pages;
};

// The remainder of 360 keeps the sign, so 370 gives 10 and -370 gives -10. The flag follows the
// remainder and not the typed number, which is why 360 and 720 count as no angle at all.
TEST_F(DrawingPages, LineAnglesAreReducedAndTooSmallValuesClearTheFlag) {
  CToolDlgSen& line = pages.Sen;
  struct Case {
    const char* typed;
    FieldEvent event;
    double angle;
    int flag;
    const char* text;
  };
  // The rows run on one page without a reset between them, so the rows that expect an empty text
  // and flag 0 also prove that the previous row's state is cleared. The row 0.0000001 keeps its
  // value although its flag is off.
  const Case cases[] = {
      {"370", FieldEvent::EditChanged, 10, 1, "370"},
      {"-370", FieldEvent::EditChanged, -10, 1, "-370"},
      {"360", FieldEvent::EditChanged, 0, 0, ""},
      {"720", FieldEvent::EditChanged, 0, 0, ""},
      {"0.0000001", FieldEvent::EditChanged, 0.0000001, 0, ""},
      {"185+185", FieldEvent::EditChanged, 10, 1, "370"},
      {"junk", FieldEvent::EditChanged, 0, 0, ""},
      {"185+185", FieldEvent::FocusLost, 10, 1, "185+185"},  // the text is kept on leaving
  };
  for (const Case& c : cases) {
    // "185+185" occurs twice with different expected texts, so the trace names the event as well
    // as the input.
    SCOPED_TRACE(std::string(c.typed) + (c.event == FieldEvent::FocusLost ? " (focus lost)" : ""));
    Type(line.AngleField.list, c.typed);
    line.OnAngle(c.event);
    EXPECT_DOUBLE_EQ(line.Angle, c.angle);
    EXPECT_EQ(line.AngleField.flag, c.flag);
    EXPECT_EQ(line.AngleField.text, c.text);
    EXPECT_EQ(tools.countdowns.back(), 2);
  }
  // Leaving the field shows the kept text.
  EXPECT_EQ(line.AngleField.list.Text(), "185+185");

  // A preset sets the value; "(無指定)" only clears the flag.
  Choose(line.LengthField.list, 3);  // 300
  line.OnLength(FieldEvent::SelectionChanged);
  EXPECT_EQ(line.Length, 300);
  EXPECT_TRUE(line.LengthSet());
  Choose(line.LengthField.list, 0);
  // The value outlives its flag: Length is still 300 here. Code that reads Length must ask
  // LengthSet() first.
  line.OnLength(FieldEvent::SelectionChanged);
  EXPECT_FALSE(line.LengthSet());
  EXPECT_EQ(line.Length, 300);
  // The length is not reduced.
  Type(line.LengthField.list, "2*500");
  // On leaving, this field shows the computed result, 2*500 as "1000", whereas the angle field
  // above keeps the expression as typed.
  line.OnLength(FieldEvent::FocusLost);
  EXPECT_EQ(line.Length, 1000);
  EXPECT_EQ(line.LengthField.list.Text(), "1000");
}

TEST_F(DrawingPages, RectangleSizesTakeTwoValuesAndReachTheCurrentCommand) {
  CToolDlgSikaku& box = pages.Sikaku;
  Type(box.SizeField.list, "500");
  // One number serves for both sides: "500" becomes 500 by 500, and the kept text is written out
  // as a pair.
  box.OnSize(FieldEvent::EditChanged);
  EXPECT_EQ(box.SizeW, 500);
  EXPECT_EQ(box.SizeH, 500);
  EXPECT_TRUE(box.SizeSet());
  EXPECT_EQ(box.SizeField.text, "500 , 500");
  EXPECT_EQ(tools.countdowns.back(), 1);
  EXPECT_EQ(tools.toolSizeApplications, 0);  // typing alone applies nothing

  box.OnSize(FieldEvent::FocusLost);
  EXPECT_EQ(tools.toolSizeApplications, 1);
  EXPECT_EQ(box.SizeField.list.Text(), "500 , 500");

  Type(box.SizeField.list, "500,0");
  // One zero side makes the whole size invalid: the flag goes off and the list is emptied, so the
  // 500 beside it is not used alone.
  box.OnSize(FieldEvent::FocusLost);
  EXPECT_FALSE(box.SizeSet());
  EXPECT_EQ(box.SizeField.list.Text(), "");
  EXPECT_EQ(tools.toolSizeApplications, 1);  // an invalid size is not applied

  Choose(box.SizeField.list, 4);  // "400,400"
  box.OnSize(FieldEvent::SelectionChanged);
  EXPECT_EQ(box.SizeW, 400);
  EXPECT_TRUE(box.SizeSet());
  EXPECT_EQ(tools.toolSizeApplications, 2);
  // Of the four size events so far, the counts show two applications and two requests for focus.
  EXPECT_EQ(tools.focusRequests, 2);
  EXPECT_EQ(tools.countdowns.back(), 1);

  // Closing the list asks for countdown 0, and Enter for 2. Together the two calls add a single
  // application, from 2 to 3.
  box.OnSize(FieldEvent::DropDownClosed);
  EXPECT_EQ(tools.countdowns.back(), 0);
  box.OnEnter();
  EXPECT_EQ(tools.toolSizeApplications, 3);
  EXPECT_EQ(tools.countdowns.back(), 2);

  Choose(box.AngleField.list, 2);  // 30
  // Choosing an angle also goes through the size application, so the same counter rises from 3 to
  // 4.
  box.OnAngle(FieldEvent::SelectionChanged);
  EXPECT_EQ(box.Angle, 30);
  EXPECT_TRUE(box.AngleSet());
  EXPECT_EQ(tools.toolSizeApplications, 4);
}

// The arc angle 370 stays 370, where the line page would make it 10. Typing and leaving a field
// only store the value; the command hears of it when an item is chosen or Enter is pressed.
TEST_F(DrawingPages, ArcValuesAreNotReducedAndReachTheArcCommandOnlyOnEnterOrChoice) {
  CToolDlgEnko& arc = pages.Enko;
  Type(arc.AngleField.list, "370");
  arc.OnAngle(FieldEvent::EditChanged);
  EXPECT_EQ(arc.Angle, 370);
  Type(arc.RadiusField.list, "250");
  arc.OnRadius(FieldEvent::FocusLost);
  EXPECT_EQ(arc.Radius, 250);
  EXPECT_EQ(tools.arcApplications, 0);
  EXPECT_EQ(tools.countdowns.back(), 0);

  Choose(arc.FlatnessField.list, 1);  // 50
  arc.OnFlatness(FieldEvent::SelectionChanged);
  EXPECT_EQ(arc.Flatness, 50);
  EXPECT_EQ(tools.arcApplications, 1);
  arc.OnEnter();
  EXPECT_EQ(tools.arcApplications, 2);

  // This reset puts the values back as well as the flags. Flatness returns to 1.0 and not to 0
  // like the other two.
  arc.Reset();
  EXPECT_FALSE(arc.RadiusSet() || arc.FlatnessSet() || arc.AngleSet());
  EXPECT_EQ(arc.Radius, 0);
  EXPECT_EQ(arc.Flatness, 1.0);
  EXPECT_EQ(arc.Angle, 0);
  EXPECT_EQ(arc.RadiusField.list.Text(), "(無指定)");
}

// Both numbers are stored even when the pair is invalid: after (5, 0) Distance1 is 5 while the
// text is empty and the flag off. Only DistanceSet() tells whether the pair may be used.
TEST_F(DrawingPages, DistancesAreSetByTheDoubleLineCommandAndNeedBothValues) {
  CToolDlgTrim& trim = pages.Trim;
  trim.SetDistances(5, 5);
  EXPECT_EQ(trim.DistanceField.text, "5.000, 5.000");
  EXPECT_TRUE(trim.DistanceSet());
  trim.SetDistances(5, 0);
  EXPECT_EQ(trim.DistanceField.text, "");
  EXPECT_FALSE(trim.DistanceSet());
  EXPECT_EQ(trim.Distance1, 5);
  EXPECT_EQ(trim.Distance2, 0);

  Type(trim.DistanceField.list, "3,4");
  trim.OnDistance(FieldEvent::EditChanged);
  EXPECT_TRUE(trim.DistanceSet());
  EXPECT_EQ(trim.Distance2, 4);
  Choose(trim.DistanceField.list, 0);
  // Unlike the line's length, which keeps 300 when its first item is chosen, both distances go
  // back to 0 here.
  trim.OnDistance(FieldEvent::SelectionChanged);
  EXPECT_FALSE(trim.DistanceSet());
  EXPECT_EQ(trim.Distance1, 0);
  EXPECT_EQ(trim.Distance2, 0);
}

TEST_F(DrawingPages, PenWidthsApplyAtOnceWithinTheTemplatesField) {
  CToolDlgPen& pen = pages.Pen;
  struct Case {
    const char* typed;
    int width;
  };
  // The result is cut to a whole number, 12.9 to 12, and held to 0 through 65535, the range of 16
  // bits. Without that limit 70000 would wrap to 4464 in such a field.
  const Case cases[] = {{"2*10", 20}, {"12.9", 12}, {"70000", 65535}, {"-5", 0}, {"junk", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(pen.Width, c.typed);
    pen.OnWidth(FieldEvent::EditChanged);
    EXPECT_EQ(tools.records.PenTemplate().penWidth, c.width);
  }
  Choose(pen.Width, 3);  // "20"
  pen.OnWidth(FieldEvent::SelectionChanged);
  EXPECT_EQ(tools.records.PenTemplate().penWidth, 20);

  const std::size_t before = tools.countdowns.size();
  // The width is 20 already, yet setting it again still asks for exactly one more countdown.
  pen.SetWidth(20);
  EXPECT_EQ(pen.Width.Text(), "20");
  EXPECT_EQ(tools.countdowns.size(), before + 1);

  struct Style {
    int lineType, item;
  };
  // Items count from 0 and line types from 1, so type 2 is item 1 and type 9 is item 8. Type 0
  // shares item 0 with type 1, and type 12 reads as item 1.
  for (const Style s : {Style{0, 0}, Style{1, 0}, Style{2, 1}, Style{9, 8}, Style{12, 1}}) {
    tools.records.PenTemplate().penStyle = static_cast<std::uint8_t>(s.lineType);
    EXPECT_EQ(pen.CheckedLineTypeItem(), s.item) << s.lineType;
  }
  // The way back adds the one again: item 3 stores line type 4.
  pen.ChooseLineType(3);
  EXPECT_EQ(tools.records.PenTemplate().penStyle, 4);
  pen.SetColor(5);
  EXPECT_EQ(tools.records.PenTemplate().penColour, 5);
}

TEST_F(DrawingPages, AlphaTakesOnlyChosenItemsHeldToAByte) {
  CToolDlgBrush& brush = pages.Brush;
  EXPECT_EQ(brush.Alpha.Text(), "設定なし");
  Choose(brush.Alpha, 7);  // 255
  // The alpha is kept in the top byte of the word: 255 shifted left by 24 bits is 0xFF000000.
  brush.OnAlpha(FieldEvent::SelectionChanged);
  EXPECT_EQ(tools.records.SolidAlpha, 0xFF000000u);
  Type(brush.Alpha, "128");
  // Typing 128 changes nothing; the word still holds the 255 chosen before.
  brush.OnAlpha(FieldEvent::EditChanged);
  EXPECT_EQ(tools.records.SolidAlpha, 0xFF000000u);
  // An entry the user added beyond a byte would wrap to 0.
  Choose(brush.Alpha, brush.Alpha.Add("300"));
  brush.OnAlpha(FieldEvent::SelectionChanged);
  EXPECT_EQ(tools.records.SolidAlpha, 0xFF000000u);
  Choose(brush.Alpha, 0);
  brush.OnAlpha(FieldEvent::SelectionChanged);
  EXPECT_EQ(tools.records.SolidAlpha, 0u);

  Type(brush.Width, "2*300");
  brush.OnWidth(FieldEvent::EditChanged);
  EXPECT_EQ(brush.BrushWidth, 600);
}

TEST_F(DrawingPages, EditScaleAndRotation) {
  CToolDlgEdit& edit = pages.Edit;
  struct Case {
    const char* typed;
    double x, y;
    const char* shown;
  };
  // One number scales both directions, and a negative one is accepted. A zero or unreadable input
  // sets both factors to 1 and empties the field, so the 2 of "2,0" is dropped too.
  const Case scales[] = {{"2", 2, 2, "2 , 2"}, {"-1 , 1", -1, 1, "-1 , 1"}, {"2,0", 1, 1, ""}, {"junk", 1, 1, ""}};
  for (const Case& c : scales) {
    SCOPED_TRACE(c.typed);
    Type(edit.Scale, c.typed);
    edit.OnScale(FieldEvent::FocusLost);
    EXPECT_EQ(edit.ScaleX, c.x);
    EXPECT_EQ(edit.ScaleY, c.y);
    EXPECT_EQ(edit.Scale.Text(), c.shown);
  }
  Type(edit.Rotation, "450");
  edit.OnRotation(FieldEvent::FocusLost);
  EXPECT_EQ(edit.RotationDeg, 90);
  EXPECT_EQ(edit.Rotation.Text(), "450");
  // The button adds to the reduced angle and not to the text: the field reads "450" but the angle
  // is 90, so the result is 180. The field is then rewritten to match.
  edit.OnAdd90();
  EXPECT_EQ(edit.RotationDeg, 180);
  EXPECT_EQ(edit.Rotation.Text(), "180");
  Type(edit.Rotation, "-30");
  edit.OnRotation(FieldEvent::EditChanged);
  EXPECT_EQ(edit.RotationDeg, -30);
  edit.OnAdd90();
  EXPECT_EQ(edit.RotationDeg, 60);
  EXPECT_EQ(edit.RotationCopy, 60);
  // Starting from 60, the fourth press reaches 420, which is reduced to 60 again.
  for (double want : {150.0, 240.0, 330.0, 60.0}) {
    edit.OnAdd90();
    EXPECT_EQ(edit.RotationDeg, want);
  }

  edit.UpdateSelectByAttributeButton();
  EXPECT_FALSE(edit.SelectByAttributeEnabled);
  auto line = std::make_unique<CDataSen>(0, 0, 10, 0);
  // The line is marked as selected and put straight into the entity list. The button takes notice
  // only at the next update call.
  line->selected = 1;
  tools.document.entities.push_back(std::move(line));
  edit.UpdateSelectByAttributeButton();
  EXPECT_TRUE(edit.SelectByAttributeEnabled);
  edit.OnSelectByAttribute();
  edit.OnDrawingAttributes();
  EXPECT_EQ(tools.commands, (std::vector<int>{33338, 33107}));
}

TEST_F(DrawingPages, PrintScalePresetsAndTheArbitraryScale) {
  // Collects the messages from here on, so the count of 1 further down belongs to the refused
  // scale alone.
  testsupport::RecordingSink sink;
  CToolDlgPrint& print = pages.Print;
  EXPECT_EQ(CToolDlgPrint::EntryOf(1.41), 1);
  EXPECT_EQ(CToolDlgPrint::EntryOf(0.71), 3);
  EXPECT_EQ(CToolDlgPrint::EntryOf(0.8), CToolDlgPrint::kArbitrary);
  EXPECT_EQ(print.ScaleList.ItemText(7), "任意倍率 (100.00%)");

  Choose(print.ScaleList, 1);
  print.OnScaleSelected();
  EXPECT_EQ(tools.document.PrintScale, 1.41);
  EXPECT_TRUE(tools.document.IsModified());
  EXPECT_EQ(tools.printScales.back().first, 1.41);

  // The text is a percentage: "80" becomes the factor 0.8. An empty optional, used further down,
  // stands for Cancel.
  print.ApplyArbitraryScale(std::string("80"));
  EXPECT_DOUBLE_EQ(tools.document.PrintScale, 0.8);
  EXPECT_EQ(print.ScaleList.Selected(), 7);
  EXPECT_EQ(print.ScaleList.ItemText(7), "任意倍率 (80.00%)");
  pages.ShowPrint();
  EXPECT_EQ(print.ScaleList.Selected(), 7);

  // A scale outside 25 % to 200 % is refused and the scale stays.
  print.ApplyArbitraryScale(std::string("0"));
  EXPECT_DOUBLE_EQ(tools.document.PrintScale, 0.8);
  ASSERT_EQ(sink.messages.size(), 1u);
  // Cancel sets 100 %, which the chosen entry reads.
  print.ApplyArbitraryScale(std::nullopt);
  EXPECT_EQ(tools.document.PrintScale, 1.0);
  // 1.0 has a preset of its own, but after Cancel the arbitrary entry stays chosen and just
  // changes its caption.
  EXPECT_EQ(print.ScaleList.Selected(), 7);
  EXPECT_EQ(print.ScaleList.ItemText(7), "任意倍率 (100.00%)");

  // A drawing's scale from a file: one of no preset reads in the arbitrary
  // entry; one outside 25 % to 200 % is framed and listed as the 100 % it
  // is printed at, and the drawing keeps it.
  tools.document.PrintScale = 1.2;
  pages.ShowPrint();
  EXPECT_EQ(print.ScaleList.Selected(), 7);
  EXPECT_EQ(print.ScaleList.ItemText(7), "任意倍率 (120.00%)");
  EXPECT_EQ(tools.printScales.back().first, 1.2);
  tools.document.PrintScale = 3.0;
  pages.ShowPrint();
  // Entry 2 is the 100 % preset. The list and the frame use the replacement 1.0, while the
  // document's 3.0 is left alone.
  EXPECT_EQ(print.ScaleList.Selected(), 2);
  EXPECT_EQ(tools.printScales.back().first, 1.0);
  EXPECT_EQ(tools.document.PrintScale, 3.0);

  print.SetBatchFileCount(3);
  EXPECT_EQ(print.PrintCaption, "一括印刷実行");
  EXPECT_EQ(print.BatchTooltip, "一括印刷に 003個のファイルが設定されています");
  print.SetBatchFileCount(0);
  EXPECT_EQ(print.PrintCaption, "編集中のデータを印刷");
}

TEST_F(DrawingPages, EachShowMethodShowsItsPagesAndResetsThoseItNames) {
  using P = ToolPageId;
  struct Case {
    const char* name;
    void (CToolDialogbar::*show)();
    std::vector<P> pages;
    bool resetsLine, resetsBox, resetsArc;
  };
  // Showing a page and resetting it are separate matters. ShowSikakuAndMenseki shows the box page
  // without a reset, and ShowBrushAndMenseki resets the box size although that page is not shown.
  const Case cases[] = {
      {"ShowPenAndEdit", &CToolDialogbar::ShowPenAndEdit, {P::Pen, P::Edit}, false, false, false},
      {"ShowMoji", &CToolDialogbar::ShowMoji, {P::Moji}, false, false, false},
      {"ShowPenAndSen", &CToolDialogbar::ShowPenAndSen, {P::Pen, P::Sen}, true, false, false},
      {"ShowPenAndSikaku", &CToolDialogbar::ShowPenAndSikaku, {P::Pen, P::Sikaku}, false, true, false},
      {"ShowSunpou", &CToolDialogbar::ShowSunpou, {P::Sunpou}, false, false, false},
      {"ShowSunpou_d", &CToolDialogbar::ShowSunpou_d, {P::SunpouDuct}, false, false, false},
      {"ShowSunpou_d_fuzoku", &CToolDialogbar::ShowSunpou_d_fuzoku, {P::SunpouDuctFitting}, false, false, false},
      {"ShowSunpouHaisen", &CToolDialogbar::ShowSunpouHaisen, {P::SunpouHaisen}, false, false, false},
      {"ShowPrint", &CToolDialogbar::ShowPrint, {P::Print}, false, false, false},
      {"ShowBrush", &CToolDialogbar::ShowBrush, {P::Brush}, false, false, false},
      {"ShowBrushAndSen", &CToolDialogbar::ShowBrushAndSen, {P::Brush, P::Sen}, true, false, false},
      {"ShowBrushAndSikaku", &CToolDialogbar::ShowBrushAndSikaku, {P::Brush, P::Sikaku}, false, true, false},
      {"ShowFillTool", &CToolDialogbar::ShowFillTool, {}, false, false, false},
      {"ShowSikakuAndMenseki", &CToolDialogbar::ShowSikakuAndMenseki, {P::Sikaku, P::SunpouMenseki}, false, false,
       false},
      {"ShowBrushAndMenseki", &CToolDialogbar::ShowBrushAndMenseki, {P::Brush, P::SunpouMenseki}, false, true, false},
      {"ShowKosuu", &CToolDialogbar::ShowKosuu, {P::Kosuu}, false, false, false},
      {"ShowKosuu2", &CToolDialogbar::ShowKosuu2, {P::Kosuu2}, false, false, false},
      {"ShowPenAndEnko", &CToolDialogbar::ShowPenAndEnko, {P::Pen, P::Enko}, false, false, true},
  };
  // Right after start: pen, then edit 2 pixels right of it.
  ASSERT_EQ(pages.Shown().size(), 2u);
  EXPECT_EQ(pages.Shown()[1], (ToolPagePlace{P::Edit, 2, 1, true}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fixed values on every page that can be reset.
    for (ValueField* field : {&pages.Sen.LengthField, &pages.Sikaku.SizeField, &pages.Enko.RadiusField}) {
      field->list.Type("300");
    }
    // These calls turn the three flags on. Without them a flag would be off before the show method
    // runs, and a reset could not be told from a value that was missing all along.
    pages.Sen.OnLength(FieldEvent::EditChanged);
    pages.Sikaku.OnSize(FieldEvent::EditChanged);
    pages.Enko.OnRadius(FieldEvent::EditChanged);
    int notified = 0;
    // Set after the fields are filled, so that only the show call can count, and set anew on each
    // turn because it refers to that turn's counter.
    pages.onLayoutChanged = [&notified] { ++notified; };
    CToolDialogbar& bar = tools.pages;
    (bar.*(c.show))();
    std::vector<P> shown;
    for (const ToolPagePlace& place : pages.Shown()) shown.push_back(place.page);
    EXPECT_EQ(shown, c.pages);
    // One notice per call, whether the method shows two pages, one page or, like ShowFillTool,
    // none.
    EXPECT_EQ(notified, 1);
    // The comparison works both ways: a missing reset fails, and so does a reset the row does not
    // name.
    EXPECT_EQ(!pages.Sen.LengthSet(), c.resetsLine);
    EXPECT_EQ(!pages.Sikaku.SizeSet(), c.resetsBox);
    EXPECT_EQ(!pages.Enko.RadiusSet(), c.resetsArc);
    // A reset keeps the value; the field shows "(無指定)".
    if (c.resetsLine) {
      EXPECT_EQ(pages.Sen.Length, 300);
      EXPECT_EQ(pages.Sen.LengthField.list.Text(), "(無指定)");
    }
    // Takeoff pages stand 3 pixels down; a second page follows the first.
    if (!pages.Shown().empty()) {
      // The prefix matches the four ShowSunpou rows. ShowSikakuAndMenseki and ShowBrushAndMenseki
      // include a Sunpou page too, but their first page stands at 1.
      EXPECT_EQ(pages.Shown()[0].y, std::string(c.name).starts_with("ShowSunpou") ? 3 : 1);
    }
    if (pages.Shown().size() == 2) {
      // The second page has offset 0 here, whereas the edit page had 2 right after start.
      EXPECT_EQ(pages.Shown()[1], (ToolPagePlace{c.pages[1], 0, 1, true}));
    }
  }
}

}  // namespace
