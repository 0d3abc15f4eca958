// The window selections of one takeoff kind: the code ranges of the window
// and of the clicks, the edit base point, Escape.
#include <memory>

#include "TakeoffCommandFixture.h"
#include "model/CDataMoji.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "takeoff/CommandEditSelectSunpou.h"
#include "takeoff/CommandEditSelectSunpouDFuzoku.h"
#include "takeoff/CommandEditSelectSunpouDuct.h"
#include "takeoff/CommandEditSelectSunpouFuzoku.h"
#include "takeoff/CommandEditSelectSunpouHaisen.h"
#include "takeoff/CommandEditSelectSuuryoumoji.h"
#include "toolbars/CToolDialogbar.h"

namespace {

namespace select_by_kind_test {
using namespace mouse_flags;

// One dimension of each kind, 20 apart along y = 0.
constexpr std::uint32_t kCodes[] = {5, 25000, 1'000'000'005u, 2'000'000'005u, 300'000'000u};

// Drives the select commands over five dimensions that differ in line code, and reads the result
// back from their selected flags. SetUp builds the dimensions, Window starts a command and gives
// it two corners, and Selected lists what was taken. The document owns the dimensions; dims only
// borrows them, so a test that undoes one counts entities instead of reading the pointer.
class SelectByKind : public TakeoffCommandFixture {
 protected:
  void SetUp() override {
    TakeoffCommandFixture::SetUp();
    // Each line is 10 long with a gap of 10 after it: the first runs from x 0 to 10, the fifth
    // from 80 to 90. Clicks at 5, 25 and 85 therefore hit the middle of the first, second and
    // fifth.
    for (std::size_t i = 0; i < std::size(kCodes); ++i)
      dims.push_back(AddDimension(20.0 * static_cast<double>(i), 0, 20.0 * static_cast<double>(i) + 10, 0, kCodes[i]));
  }
  CDataSunpou* AddDimension(double x1, double y1, double x2, double y2, std::uint32_t lineCode) {
    auto dim = std::make_unique<CDataSunpou>();
    dim->line = CDataSen(x1, y1, x2, y2);
    dim->line.curveNumber = lineCode;
    dim->line.flags = kTakeoffLineFlag;
    dim->text = CDataMoji("1", 0, x1, y1 + 2, 3, 3, 0, 0, 0);
    dim->text.flags = kTakeoffTextFlag;
    return static_cast<CDataSunpou*>(tools.document.AddEntity(std::move(dim), 0, 0, 0));
  }
  /// The codes of the selected dimensions.
  std::vector<std::uint32_t> Selected() const {
    // Codes come out in building order, so a test can compare the whole list, and an extra
    // selection fails as well as a lacking one.
    std::vector<std::uint32_t> codes;
    for (const CDataSunpou* d : dims)
      if (d->selected) codes.push_back(d->line.curveNumber);
    return codes;
  }
  // The corners enclose all five dimensions, so only the command's own code range decides what is
  // selected. The flags go with the second click alone.
  void Window(CommandBaseEditer& c, unsigned flags = 0) {
    c.Begin();
    Left(c, -10, -20);
    Left(c, 120, 20, flags);
  }
  std::vector<CDataSunpou*> dims;
};

TEST_F(SelectByKind, EachMemberSelectsItsCodeRangeOnly) {
  CommandEditSelectSunpou pipe{&view, &canvas};
  CommandEditSelectSunpouFuzoku pipeFitting{&view, &canvas};
  CommandEditSelectSunpouDuct duct{&view, &canvas};
  CommandEditSelectSunpouDFuzoku ductFitting{&view, &canvas};
  CommandEditSelectSunpouHaisen wiring{&view, &canvas};
  using Codes = std::vector<std::uint32_t>;
  struct Case {
    CommandBaseEditer* command;
    bool fittingPageShown;
    // Both duct commands follow the tool page shown, not their own type: with the fitting page
    // either one takes 2000000005, with the duct page 1000000005. The wiring window takes every
    // kind.
    Codes selected;
  } cases[] = {
      {&pipe, false, {5}},
      {&pipeFitting, false, {25000}},
      {&duct, false, {1'000'000'005u}},
      {&duct, true, {2'000'000'005u}},
      {&ductFitting, true, {2'000'000'005u}},
      {&ductFitting, false, {1'000'000'005u}},
      {&wiring, false, Codes(std::begin(kCodes), std::end(kCodes))},
  };
  // The selection of one case is still there when the next begins; the exact comparison also shows
  // that it is dropped.
  for (const Case& c : cases) {
    if (c.fittingPageShown)
      tools.pages.ShowSunpou_d_fuzoku();
    else
      tools.pages.ShowSunpou_d();
    Window(*c.command);
    EXPECT_EQ(Selected(), c.selected) << c.command->GetTitle() << c.fittingPageShown;
    EXPECT_EQ(c.command->GetStep(), 2);
  }
}

TEST_F(SelectByKind, ClicksToggleInTheClickRangeAndASecondWindowReplaces) {
  CommandEditSelectSunpouHaisen wiring{&view, &canvas};
  Window(wiring);
  // The wiring click reaches wiring dimensions only.
  Left(wiring, 5, 0);
  // The click lies on the pipe dimension, which the wiring window took but the wiring click does
  // not reach, so it stays selected.
  EXPECT_TRUE(dims[0]->selected);
  Left(wiring, 85, 0);
  EXPECT_FALSE(dims[4]->selected);
  Left(wiring, 85, 0);
  EXPECT_TRUE(dims[4]->selected);

  CommandEditSelectSunpou pipe{&view, &canvas};
  pipe.Begin();
  // This window, x 15 to 35, holds only the second dimension, code 25000. The empty result also
  // shows that the wiring selection before it is gone.
  Left(pipe, 15, -5);
  Left(pipe, 35, 5);
  EXPECT_EQ(Selected(), std::vector<std::uint32_t>{});  // the accessory is not a pipe
  Left(pipe, 5, 0);
  EXPECT_EQ(Selected(), std::vector<std::uint32_t>{5});
  // A click on the accessory neither selects it nor disturbs the pipe already selected.
  Left(pipe, 25, 0);
  EXPECT_EQ(Selected(), std::vector<std::uint32_t>{5});
}

TEST_F(SelectByKind, WindowAndRightDragsMoveTheEditBasePoint) {
  CTORMELINDoc& doc = tools.document;
  AddLine(-100, -100, -60, -100);
  CommandEditSelectSunpou pipe{&view, &canvas};
  Window(pipe);
  // The base point is the middle of the window, (-10 + 120) / 2 = 55, not the middle of the
  // selected line, which would be 5.
  EXPECT_DOUBLE_EQ(doc.editBaseX, 55);
  EXPECT_DOUBLE_EQ(doc.editBaseY, 0);
  // 40 pixels up is a click; 60 up snaps to the line's end at the press.
  RightDrag(pipe, -100, -100, 0, -40);
  EXPECT_DOUBLE_EQ(doc.editBaseX, 55);
  RightDrag(pipe, -100, -100, 0, -60);
  EXPECT_DOUBLE_EQ(doc.editBaseX, -100);
  EXPECT_DOUBLE_EQ(doc.editBaseY, -100);
  ASSERT_FALSE(sink.status.empty());
  EXPECT_NE(sink.status.back().find("編集原点を線分の端点(交点) -100.000000,-100.000000 に変更しました"), std::string::npos);
  // To the right: the midpoint.
  RightDrag(pipe, -80, -100, 60, 0);
  EXPECT_DOUBLE_EQ(doc.editBaseX, -80);
  // An empty window leaves it.
  pipe.Begin();
  // The middle of this window would be (155, 105); as nothing lies in it the base point stays,
  // though the old selection is still cleared.
  Left(pipe, 150, 100);
  Left(pipe, 160, 110);
  EXPECT_DOUBLE_EQ(doc.editBaseX, -80);
  EXPECT_TRUE(Selected().empty());
}

TEST_F(SelectByKind, EscapeDropsAHeldCornerAndOtherwiseUndoesTheLastEdit) {
  CommandEditSelectSunpou pipe{&view, &canvas};
  const std::size_t before = Entities();
  pipe.Begin();
  Left(pipe, -10, -20);
  // With one corner held, Escape only drops the corner; the entity count shows that nothing was
  // undone.
  Key(pipe, vkey::kEscape);
  EXPECT_EQ(pipe.GetStep(), 0);
  EXPECT_EQ(Entities(), before);
  Window(pipe);
  // After a finished window no corner is held, so Escape undoes. The last change is the fifth
  // dimension added in SetUp, as selecting left no undo step of its own.
  Key(pipe, vkey::kEscape);
  EXPECT_EQ(pipe.GetStep(), 0);
  EXPECT_EQ(Entities(), before - 1);
}

TEST_F(SelectByKind, QuantityTextsByWindowAndClickButNotTheRightButton) {
  auto add = [this](double x, int kind, std::uint16_t flags) {
    auto text = std::make_unique<CDataMoji>("管－20A－3", 0, x, -40, 3, 3, 0, 0, 0);
    text->textKind = kind;
    text->flags = flags;
    return static_cast<CDataMoji*>(tools.document.AddEntity(std::move(text), 0, 0, 0));
  };
  CDataMoji* quantity = add(0, 30000, kQuantityFlag);
  CDataMoji* plain = add(40, 1, 0);
  CommandEditSelectSuuryoumoji select{&view, &canvas};
  select.Begin();
  // The window spans y -50 to -30: both texts at y -40 are in it, the dimensions at y 0 are not.
  Left(select, -10, -50);
  Left(select, 120, -30);
  EXPECT_TRUE(quantity->selected);
  EXPECT_FALSE(plain->selected);
  EXPECT_TRUE(Selected().empty());
  // Taken from the text's own start and moved one unit inwards, so that the click lands on the
  // text, not on its edge.
  const GeoPoint2 at{quantity->startX + 1, quantity->startY + 1};
  Left(select, at.x, at.y);
  EXPECT_FALSE(quantity->selected);
  Right(select, at.x, at.y);
  EXPECT_FALSE(quantity->selected);
  // The same point still toggles with the left button, so the right click above was ignored for
  // its button and not for missing the text.
  Left(select, at.x, at.y);
  EXPECT_TRUE(quantity->selected);
}

}  // namespace select_by_kind_test
}  // namespace
