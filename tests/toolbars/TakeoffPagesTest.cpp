// The pipe, duct and duct-fitting pages without widgets: their lists from
// the pen-number and sub-item tables, the codes and names they write into
// the duct record, the pen-number table and the templates, the refusals of
// sizes that give no code, and the pastes they start.
#include <gtest/gtest.h>

#include "support/FakeToolHost.h"
#include "support/RecordingSink.h"
#include "toolbars/DuctSizes.h"

namespace {

class TakeoffPages : public ::testing::Test {
 protected:
  MainFrameRecords& r = tools.records;
  testsupport::RecordingSink sink;
  FakeToolHost tools;
  CToolDlgSunpou& pipe = tools.pages.Sunpou;
  CToolDlgSunpou_d& duct = tools.pages.Sunpou_d;
  CToolDlgSunpou_d_fuzoku& fitting = tools.pages.Sunpou_d_fuzoku;

  /// Chooses the kind of that name.
  static void ChooseKind(DuctPageBase& page, const std::string& name) {
    page.Kind.Select(page.Kind.FindExact(name));
    page.OnCbnSelchangeWidth();
  }
  static void TypeSize(ComboList& field, const std::string& text, DuctPageBase& page) {
    field.Type(text);
    page.OnCbnSelchangeWidth();
  }
};

TEST_F(TakeoffPages, PipeSizesOrAccessoriesComeFromThePenNumberTable) {
  r.PenNumberTable.Insert(20000, "境界", 10, 5, {});
  pipe.ReloadLists();
  EXPECT_EQ(pipe.SizeLabel, "サイズ");
  for (const std::string& number : pipe.PenNumbers) EXPECT_LT(LeadingNumber(number), 20000u) << number;
  EXPECT_EQ(pipe.Size.FindExact("境界"), -1);
  pipe.SetListMode(1);
  EXPECT_EQ(pipe.SizeLabel, "名称");
  EXPECT_EQ(pipe.Size.FindExact("境界"), -1);
  // Duct kinds are accessories' neighbours in the table.
  EXPECT_GE(pipe.Size.FindExact("亜鉛鉄板ﾀﾞｸﾄ"), 0);
  for (const std::string& number : pipe.PenNumbers) EXPECT_GT(LeadingNumber(number), 20000u) << number;

  // "＆" offers ×1 to ×16 and starts without a choice.
  EXPECT_EQ(pipe.Suffix.Count(), 16);
  EXPECT_EQ(pipe.Suffix.ItemText(15), "×16");
  EXPECT_EQ(pipe.Suffix.Text(), "");
}

TEST_F(TakeoffPages, ChoosingASizeWritesTheRecordAndThePenTemplate) {
  r.PenNumberTable.Clear();
  r.PenNumberTable.Insert(1500, "100", 30, 7, {});
  r.PenNumberTable.Insert(1501, "10", 20, 8, {});
  // The pen template's size is chosen by its whole name: "10", not "100".
  r.PenTemplate().curveNumber = 1501;
  pipe.ReloadLists();
  EXPECT_EQ(pipe.Size.SelectedText(), "10");
  EXPECT_EQ(r.PipeAttributes.SenHabaGroupNo, 1501);
  EXPECT_EQ(r.PipeAttributes.SenHaba, 20);
  EXPECT_EQ(r.PipeAttributes.MojiLinkColorNo, "8");
  EXPECT_EQ(pipe.SizeSwatch, 8);
  // A pen number without a size entry: the second entry.
  r.PenTemplate().curveNumber = 999;
  pipe.ReloadLists();
  EXPECT_EQ(pipe.Size.Selected(), 1);
  EXPECT_EQ(r.PenTemplate().curveNumber, 1501u);

  // With an empty table the fixed sizes keep their listed pen numbers.
  r.PenNumberTable.Clear();
  pipe.ReloadLists();
  ASSERT_EQ(pipe.Size.Count(), 16);
  pipe.Size.Select(5);  // "50"
  pipe.OnSizeChanged();
  EXPECT_EQ(r.PipeAttributes.SenHabaGroupNo, 1005);
  EXPECT_EQ(r.PipeAttributes.SenHaba, 0);
  EXPECT_EQ(r.PipeAttributes.MojiLinkColorNo, "0");
  EXPECT_EQ(r.PenTemplate().curveNumber, 1005u);
}

TEST_F(TakeoffPages, DetailAndWorkFormGiveTheSubItemColour) {
  // Colour 250 is row 108: place 2, item 18, base colour 160.
  pipe.SelectByCode(250, 0);
  EXPECT_EQ(r.PipeAttributes.SenColorIndex, 250);
  EXPECT_EQ(r.PipeAttributes.SenColorNo, "160\n");
  EXPECT_EQ(pipe.Lists.Swatch, 160);
  const std::string detail = pipe.Lists.Detail.SelectedText();
  pipe.Lists.WorkForm.Select(0);
  pipe.OnDetailChanged();
  EXPECT_EQ(pipe.Lists.Detail.SelectedText(), detail);
  EXPECT_EQ(r.PipeAttributes.SenColorIndex, 142 + 2 * 45);
  EXPECT_EQ(r.PipeAttributes.SenColorNo, "142\n");
  // The duct page shares the rule, on the duct record.
  duct.SelectByCode(250, 0);
  EXPECT_EQ(r.DuctAttributes.SenColorIndex, 250);
  EXPECT_EQ(r.DuctAttributes.SenColorNo, "160\n");

  pipe.OnPaste(0);
  pipe.OnPaste(2);
  pipe.OnReapply();
  EXPECT_EQ(tools.commands, (std::vector<int>{33118, 33427}));
  EXPECT_EQ(tools.reapplied, std::vector<ToolHost::TakeoffFamily>{ToolHost::TakeoffFamily::Pipe});
}

TEST_F(TakeoffPages, DuctSizesGiveTheirCodeAndAreRegisteredBeforeAPaste) {
  EXPECT_EQ(duct.Width.Count(), 39);
  EXPECT_EQ(duct.Width.FindExact("1050"), -1);
  EXPECT_EQ(duct.Width.ItemText(20), "1100");
  ChooseKind(duct, "亜鉛鉄板ﾀﾞｸﾄ");
  TypeSize(duct.Width, "500", duct);
  TypeSize(duct.Height, "300", duct);
  EXPECT_EQ(static_cast<std::uint32_t>(r.DuctAttributes.SenHabaGroupNo), 1050030000u);
  EXPECT_EQ(r.DuctAttributes.Ten1HabaGroupNo, 32001u);
  EXPECT_EQ(r.DuctAttributes.DuctColorNo, 102);
  EXPECT_EQ(duct.KindSwatch, 102);
  EXPECT_EQ(r.DuctPenNumber(), 1050030000u);

  // Sizes as an input method types them are their numbers; a size off
  // the 10 mm grid would share its code with the one below it (405 with
  // 400) and is refused with a message of its own.
  struct Case {
    const char* w;
    const char* h;
    bool counts;
    std::uint32_t code;
    bool offTheGrid;
  };
  const Case cases[] = {
      {"250*2", "300", true, 1050030000u, false},  {"５００", "３００", true, 1050030000u, false},
      {"２５０＊２", " 300 ", true, 1050030000u, false}, {"9990", "10", true, 1999001000u, false},
      {"405", "300", false, 0, true},             {"505", "300", false, 0, true},
      {"400", "300.5", false, 0, true},           {"5", "300", false, 0, true},
      {"10000", "300", false, 0, false},          {"-500", "300", false, 0, false},
      {"500", "10000", false, 0, false},          {"", "300", false, 0, false},
      {"　", "300", false, 0, false},             {"abc", "300", false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.w) + " x " + c.h);
    duct.Width.Type(c.w);
    duct.Height.Type(c.h);
    ASSERT_EQ(duct.FieldSize().has_value(), c.counts);
    if (c.counts) {
      EXPECT_EQ(duct.FieldSize()->code, c.code);
    }
    EXPECT_EQ(duct.SizeOffTheGrid(), c.offTheGrid);
  }

  // The paste: the size goes into the table under its evaluated name.
  duct.Width.Type("250*2");
  duct.Height.Type("300");
  duct.OnPaste(10);
  ASSERT_NE(r.PenNumberTable.Find(1050030000u), nullptr);
  EXPECT_EQ(r.PenNumberTable.GetName(1050030000u), "500×300");
  EXPECT_EQ(r.PenNumberTable.GetWidth(1050030000u), 50);
  EXPECT_EQ(r.PenNumberTable.GetColorNo(1050030000u), 102);
  EXPECT_EQ(r.DuctAttributes.MojiColorNo, "102");
  EXPECT_EQ(tools.commands, std::vector<int>{40241});
  // A W of 5 gives no code: the selection handler and the paste keep the
  // old one silently, and the paste goes on with it.
  TypeSize(duct.Width, "5", duct);
  EXPECT_EQ(static_cast<std::uint32_t>(r.DuctAttributes.SenHabaGroupNo), 1050030000u);
  duct.OnPaste(12);
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(static_cast<std::uint32_t>(r.DuctAttributes.SenHabaGroupNo), 1050030000u);
  TypeSize(duct.Width, "800", duct);
  duct.OnPaste(13);
  duct.OnPaste(11);
  EXPECT_EQ(tools.commands, (std::vector<int>{40241, 40244, 40243, 40242}));
}

TEST_F(TakeoffPages, WithoutDuctKindsASizeIsNotRegisteredYetPasted) {
  for (std::uint32_t number = 32001; number <= 32005; ++number) r.PenNumberTable.UpdateEntry(number, "", 10, 0, {});
  CToolDlgSunpou_d empty(tools);
  EXPECT_EQ(empty.Kind.Count(), 0);
  empty.OnCbnSelchangeWidth();
  EXPECT_EQ(r.DuctAttributes.DuctColorNo, 0);
  EXPECT_EQ(r.DuctAttributes.Ten1HabaGroupNo, CSunpouZokusei::kNoKind);
  const std::size_t entries = r.PenNumberTable.GetCount();
  empty.OnPaste(10);
  EXPECT_EQ(sink.messages, std::vector<std::string>{"寸法を指定してください！"});
  EXPECT_EQ(r.PenNumberTable.GetCount(), entries);
  EXPECT_EQ(tools.commands, std::vector<int>{40241});
}

TEST_F(TakeoffPages, TheDuctPageShowsThePickedDuct) {
  r.PenNumberTable.Insert(1080040000u, "800×400", 80, 103, {});
  r.DuctLineTemplate().curveNumber = 1080040000u;
  r.DuctTemplate.points[0].curveNumber = 32003;
  ASSERT_TRUE(duct.SetFromSunpou());
  EXPECT_EQ(duct.Width.Text(), "800");
  EXPECT_EQ(duct.Height.Text(), "400");
  EXPECT_EQ(duct.Kind.SelectedText(), "塩ビ被覆ﾀﾞｸﾄ");
  EXPECT_EQ(static_cast<std::uint32_t>(r.DuctAttributes.SenHabaGroupNo), 1080040000u);
  // A fitting code leaves the sizes as they are.
  r.DuctLineTemplate().curveNumber = 2050030020u;
  ASSERT_TRUE(duct.SetFromSunpou());
  EXPECT_EQ(duct.Width.Text(), "800");
  // Without a document only the detail list is filled.
  tools.hasDocument = false;
  EXPECT_FALSE(duct.SetFromSunpou());
}

TEST_F(TakeoffPages, FittingCodesNamesAndTexts) {
  EXPECT_EQ(fitting.Kind.ItemText(0), "ﾁｬﾝﾊﾞｰ");
  EXPECT_EQ(fitting.Kind.Selected(), 2);
  r.PenNumberTable.Insert(36500, "ﾕｰｻﾞｰ箱", 10, 110, {});
  CToolDlgSunpou_d_fuzoku page(tools);
  EXPECT_EQ(page.Kind.ItemText(page.Kind.FindExact("ﾕｰｻﾞｰ箱") - 1), "消音ﾎﾞｯｸｽ(塗装共)");  // 36081 before 36500

  ChooseKind(fitting, "ﾁｬﾝﾊﾞｰ");
  TypeSize(fitting.Width, "500", fitting);
  TypeSize(fitting.Height, "300", fitting);
  TypeSize(fitting.Depth, "200", fitting);
  EXPECT_EQ(static_cast<std::uint32_t>(r.DuctAttributes.SenHabaGroupNo), 2050030020u);
  EXPECT_EQ(r.DuctAttributes.Ten1HabaGroupNo, 36011u);
  EXPECT_EQ(r.DuctAttributes.DuctFuzokuhinColorNo, 102);
  fitting.Count.Type("2");
  std::uint32_t kind = 0, code = 0;
  std::string text;
  ASSERT_TRUE(fitting.ComposeAttributes(kind, code, text));
  EXPECT_EQ(text, "[ﾁｬﾝﾊﾞｰ500×300×200]2");
  EXPECT_EQ(kind, 36011u);
  EXPECT_EQ(code, 2050030020u);
  EXPECT_EQ(r.PenNumberTable.GetName(2050030020u), "500×300×200");
  EXPECT_EQ(r.PenNumberTable.GetWidth(2050030020u), 50);
  // A count typed with a leading × is that count.
  fitting.Count.Type(" ×２");
  ASSERT_TRUE(fitting.ComposeAttributes(kind, code, text));
  EXPECT_EQ(text, "[ﾁｬﾝﾊﾞｰ500×300×200]２");

  // An empty depth counts as 0; W of 1500 gives a code above the signed
  // range, kept unsigned.
  TypeSize(fitting.Depth, "", fitting);
  TypeSize(fitting.Width, "1500", fitting);
  EXPECT_EQ(static_cast<std::uint32_t>(r.DuctAttributes.SenHabaGroupNo), 2150030000u);
  EXPECT_EQ(fitting.SizeName(), "1500×300×");

  // What refuses a fitting paste, with its message; no text is given.  A
  // depth that is no number is no "no depth".
  struct Case {
    const char* w;
    const char* d;
    const char* count;
    const char* message;
  };
  const Case cases[] = {{"5", "", "2", "寸法は10mm単位で指定してください！"},
                        {"0", "", "2", "寸法を指定してください！"},
                        {"500", "(400", "2", "寸法を指定してください！"},
                        {"500", "表示", "2", "寸法を指定してください！"},
                        {"500", "", "", "数量を指定してください！"},
                        {"500", "", "　×", "数量を指定してください！"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.w) + " " + c.d + " " + c.message);
    sink.messages.clear();
    fitting.Width.Type(c.w);
    fitting.Depth.Type(c.d);
    fitting.Count.Type(c.count);
    text = "untouched";
    EXPECT_FALSE(fitting.ComposeAttributes(kind, code, text));
    EXPECT_EQ(text, "untouched");
    EXPECT_EQ(sink.messages, std::vector<std::string>{c.message});
  }
  fitting.Count.Type("1");
  fitting.Kind.Select(-1);
  sink.messages.clear();
  EXPECT_FALSE(fitting.ComposeAttributes(kind, code, text));
  EXPECT_EQ(sink.messages, std::vector<std::string>{"付属品名を指定してください！"});
  // Without a kind every button says so and goes on to the document's
  // paste, which for all but 11 asks for the fitting's name.
  sink.messages.clear();
  fitting.OnPaste(11);
  fitting.OnPaste(13);
  EXPECT_EQ(tools.commands, (std::vector<int>{40252, 40253}));
  EXPECT_EQ(sink.messages, (std::vector<std::string>{"寸法を指定してください！", "寸法を指定してください！"}));
}

TEST_F(TakeoffPages, TheFittingPageShowsThePickedFitting) {
  r.PenNumberTable.Insert(2050030020u, "500×300×200", 50, 102, {});
  r.PenNumberTable.Insert(2008030020u, "080×300×200", 8, 102, {});
  r.DuctLineTemplate().curveNumber = 2050030020u;
  r.DuctTemplate.points[0].curveNumber = 36041;
  r.TextTemplate.text = "[ﾁｬﾝﾊﾞｰ500×300×200]12";
  ASSERT_TRUE(fitting.SetFromSunpou());
  EXPECT_EQ(fitting.Width.Text(), "500");
  EXPECT_EQ(fitting.Height.Text(), "300");
  EXPECT_EQ(fitting.Depth.Text(), "200");
  EXPECT_EQ(fitting.Kind.SelectedText(), "消音ﾎﾞｯｸｽ");
  EXPECT_EQ(fitting.Count.ItemText(0), "12");
  EXPECT_EQ(fitting.Count.Selected(), 0);
  EXPECT_EQ(fitting.Count.Count(), 11);
  // A listed count is chosen, not added; sizes are decimal ("080" is 80).
  r.TextTemplate.text = "[x]3";
  r.DuctLineTemplate().curveNumber = 2008030020u;
  ASSERT_TRUE(fitting.SetFromSunpou());
  EXPECT_EQ(fitting.Width.Text(), "80");
  EXPECT_EQ(fitting.Count.SelectedText(), "3");
  EXPECT_EQ(fitting.Count.Count(), 11);
}

}  // namespace
