// The partial erase of takeoff lines, per family: the pieces left of a cut
// keep the cut dimension's codes and are measured again, a cut is one undo
// step, a dimension of another family or on a protected layer is not cut,
// and Escape never undoes while a dimension is held.
#include <functional>
#include <memory>

#include "TakeoffCommandFixture.h"
#include "model/CDataEnko.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "takeoff/CommandAddSunpou.h"
#include "takeoff/CommandAddSunpouE1.h"
#include "takeoff/CommandAddSunpou_d.h"
#include "takeoff/CommandEditDelDuctLine.h"
#include "takeoff/CommandEditDelHaisenLine.h"
#include "takeoff/CommandEditDelLine.h"

namespace {

class PartialErase : public TakeoffCommandFixture {
 protected:
  void SetUp() override {
    TakeoffCommandFixture::SetUp();
    MeasureRunsInMetres();
    CToolDlgSunpou_d& duct = tools.pages.Sunpou_d;
    duct.Kind.Select(duct.Kind.FindExact("亜鉛鉄板ﾀﾞｸﾄ"));
    duct.Width.Type("500");
    duct.Height.Type("300");
    CToolDlgSunpouHaisen& wiring = tools.pages.SunpouHaisen;
    wiring.Power.Select(1);
    wiring.Circuit.Select(ItemWithNumber(wiring.Circuit, 10));
    wiring.Cable.Select(ItemWithNumber(wiring.Cable, 20100));
    wiring.Protection.Select(ItemWithNumber(wiring.Protection, 10100));
    wiring.Detail.Select(1);
    wiring.BasePoint.Select(4);
    wiring.Count.Select(0);
    wiring.PackCodes();
    for (CommandBaseEditer* c : std::initializer_list<CommandBaseEditer*>{&pipeRun, &ductRun, &wiringRun, &pipeCut,
                                                                          &ductCut, &wiringCut})
      c->Begin();
  }
  static int ItemWithNumber(const ComboList& list, int number) {
    for (int i = 0; i < list.Count(); ++i)
      if ((list.ItemData(i) & 0xFFFF) == number) return i;
    return -1;
  }

  struct Family {
    const char* name;
    CommandBaseEditer* run;
    TakeoffCutCommand* cut;
    /// Changes the family's tools so that only the pick can give the
    /// picked dimension's codes back.
    std::function<void()> disturb;
  };
  std::vector<Family> Families() {
    return {
        {"pipe", &pipeRun, &pipeCut,
         [this] {
           tools.pages.Sunpou.Size.Select(3);
           tools.pages.Sunpou.OnSizeChanged();
         }},
        {"duct", &ductRun, &ductCut, [this] { tools.pages.Sunpou_d.Width.Type("800"); }},
        {"wiring", &wiringRun, &wiringCut,
         [this] {
           CToolDlgSunpouHaisen& page = tools.pages.SunpouHaisen;
           page.Circuit.Select(ItemWithNumber(page.Circuit, 12));
           page.PackCodes();
         }},
    };
  }
  /// Pick at `pick`, then the cut points by the left button.
  void Cut(TakeoffCutCommand& cut, GeoPoint2 pick, GeoPoint2 c1, GeoPoint2 c2) {
    Left(cut, pick.x, pick.y);
    Left(cut, c1.x, c1.y);
    Left(cut, c2.x, c2.y);
  }

  CommandAddSunpou pipeRun{&view, &canvas};
  CommandAddSunpou_d ductRun{&view, &canvas};
  CommandAddSunpouE1 wiringRun{&view, &canvas};
  CommandEditDelLine pipeCut{&view, &canvas};
  CommandEditDelDuctLine ductCut{&view, &canvas};
  CommandEditDelHaisenLine wiringCut{&view, &canvas};
};

TEST_F(PartialErase, AMiddleCutLeavesTwoPiecesWithTheCutDimensionsCodesInOneUndoStep) {
  for (const Family& f : Families()) {
    SCOPED_TRACE(f.name);
    tools.document.entities.clear();
    const CDataSunpou original = *Run(*f.run, 0, 0, 100, 0);
    EXPECT_EQ(original.text.text, "10.00");
    f.disturb();

    // Cut points beside the line are dropped onto it.
    Left(*f.cut, 50, 1);
    const std::size_t steps = UndoSteps();
    Left(*f.cut, 30, 5);
    Left(*f.cut, 60, -3);
    EXPECT_EQ(f.cut->GetStep(), 0);
    const std::vector<CDataSunpou*> pieces = Dimensions();
    ASSERT_EQ(pieces.size(), 2u);
    ExpectLine(pieces[0]->line, 0, 0, 30, 0);
    ExpectLine(pieces[1]->line, 60, 0, 100, 0);
    EXPECT_EQ(pieces[0]->text.text, "3.00");
    EXPECT_EQ(pieces[1]->text.text, "4.00");
    // Both pieces are parts of the same run: a wiring piece keeps the
    // run's base-point number too.
    for (const CDataSunpou* piece : pieces) {
      EXPECT_EQ(piece->line.curveNumber, original.line.curveNumber);
      EXPECT_EQ(piece->text.curveNumber, original.text.curveNumber);
      EXPECT_EQ(piece->points[0].curveNumber, original.points[0].curveNumber);
      EXPECT_EQ(piece->flags, original.flags);
      EXPECT_FALSE(piece->selected);
    }

    // One undo step brings the whole dimension back, alone.
    EXPECT_EQ(UndoSteps(), steps + 1);
    Key(*f.cut, vkey::kEscape);
    ASSERT_EQ(Dimensions().size(), 1u);
    ExpectLine(Dimensions()[0]->line, 0, 0, 100, 0);
  }
}

// Runs drawn with full-width digits, the wiring run with the count "×3";
// the records and the count then set back before the cut.  The pieces
// keep the digits' width and the count of the run they were cut from.
TEST_F(PartialErase, PiecesKeepTheRunsFullWidthDigitsAndItsWiringCount) {
  std::vector<CSunpouZokusei*> records = {&tools.records.PipeAttributes, &tools.records.DuctAttributes,
                                          &tools.records.WiringAttributes};
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"３.００", "４.００"}, {"３.００", "４.００"}, {"３.００×3", "４.００×3"}};
  const std::vector<Family> families = Families();
  for (std::size_t i = 0; i < families.size(); ++i) {
    const Family& f = families[i];
    SCOPED_TRACE(f.name);
    tools.document.entities.clear();
    records[i]->SunpouFlg |= kFullWidthDigitsFlag;
    tools.pages.SunpouHaisen.Count.Select(2);
    Run(*f.run, 0, 0, 100, 0);
    records[i]->SunpouFlg &= static_cast<std::uint16_t>(~kFullWidthDigitsFlag);
    tools.pages.SunpouHaisen.Count.Select(0);
    Cut(*f.cut, {50, 0}, {30, 0}, {60, 0});
    const std::vector<CDataSunpou*> pieces = Dimensions();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(std::pair(pieces[0]->text.text, pieces[1]->text.text), expected[i]);
    for (const CDataSunpou* piece : pieces) EXPECT_TRUE(piece->text.flags & kFullWidthDigitsFlag);
  }
}

TEST_F(PartialErase, OnePointSplitsWithTheDistancePagesGapAtTheWriteGroupsScale) {
  struct Case {
    const char* name;
    double distance;
    double at;
    std::vector<std::pair<double, double>> pieces;
  };
  // 400 at full size is a gap of 4 at scale 100.
  const Case cases[] = {
      {"touching", 0, 40, {{0, 40}, {40, 100}}},
      {"gap", 400, 40, {{0, 38}, {42, 100}}},
      {"gap wider than the start side leaves nothing there", 400, 1, {{3, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tools.document.entities.clear();
    Run(pipeRun, 0, 0, 100, 0);
    tools.pages.Trim.SetDistances(c.distance, 5);
    Cut(pipeCut, {50, 0}, {c.at, 0}, {c.at, 0});
    const std::vector<CDataSunpou*> dims = Dimensions();
    ASSERT_EQ(dims.size(), c.pieces.size());
    for (std::size_t i = 0; i < dims.size(); ++i) ExpectLine(dims[i]->line, c.pieces[i].first, 0, c.pieces[i].second, 0);
  }
}

TEST_F(PartialErase, ACutToBeyondTheEndLeavesOnePieceAndAPieceTooShortLeavesTheLine) {
  Run(pipeRun, 0, 0, 100, 0);
  Cut(pipeCut, {50, 0}, {70, 0}, {130, 0});
  ASSERT_EQ(Dimensions().size(), 1u);
  ExpectLine(Dimensions()[0]->line, 0, 0, 70, 0);
  EXPECT_EQ(Dimensions()[0]->text.text, "7.00");

  const std::size_t steps = UndoSteps();
  Cut(pipeCut, {50, 0}, {0.005, 0}, {90, 0});
  ASSERT_EQ(Dimensions().size(), 1u);
  ExpectLine(Dimensions()[0]->line, 0, 0, 70, 0);
  EXPECT_EQ(UndoSteps(), steps);
  EXPECT_EQ(pipeCut.GetStep(), 0);
}

TEST_F(PartialErase, CutPointsFromCentrePicksAndFoundPoints) {
  Run(pipeRun, 0, 0, 100, 0);
  AddLine(10, 20, 10, 40);
  tools.document.AddEntity(std::make_unique<CDataEnko>(80, 30, 5), 0, 0, 0);
  Left(pipeCut, 50, 0);
  // A right drag onto (10, 20), point B at (30, 20): cut point 1 is their
  // middle (20, 20) dropped onto the line.
  RightDrag(pipeCut, 10, 20, 60, 0);
  EXPECT_EQ(pipeCut.GetStep(), TakeoffCutCommand::kCut1BStep);
  Left(pipeCut, 30, 20);
  EXPECT_EQ(pipeCut.GetStep(), TakeoffCutCommand::kCut2Step);
  EXPECT_NEAR(pipeCut.Cut1.x, 20, 1e-9);
  EXPECT_NEAR(pipeCut.Cut1.y, 0, 1e-9);
  // A right drag starting on the circle finds its centre, used unchanged.
  RightDrag(pipeCut, 85, 30, 60, 0);
  EXPECT_NEAR(pipeCut.Cut2.x, 80, 1e-9);
  EXPECT_NEAR(pipeCut.Cut2.y, 30, 1e-9);
  ASSERT_EQ(Dimensions().size(), 2u);
  ExpectLine(Dimensions()[0]->line, 0, 0, 20, 0);
  ExpectLine(Dimensions()[1]->line, 80, 0, 100, 0);

  // A right click that finds nothing does nothing.
  Left(pipeCut, 90, 0);
  Right(pipeCut, 90, 100);
  EXPECT_EQ(pipeCut.GetStep(), TakeoffCutCommand::kCut1Step);
}

TEST_F(PartialErase, AnotherFamilyOrAProtectedLayerIsNotCutAndTheDuctPageIsNotNeeded) {
  CDataSunpou* duct = Run(ductRun, 0, 0, 100, 0);
  const std::uint32_t code = duct->line.curveNumber;
  Run(pipeRun, 0, 20, 100, 20);

  // Another family's dimension is refused at the pick.
  std::size_t steps = UndoSteps();
  Left(pipeCut, 50, 0);
  EXPECT_EQ(pipeCut.GetStep(), 0);
  EXPECT_EQ(sink.status.back(), "<<検索対象要素はありませんでした>>");
  Left(wiringCut, 50, 20);
  EXPECT_EQ(wiringCut.GetStep(), 0);
  Left(ductCut, 50, 20);
  EXPECT_EQ(ductCut.GetStep(), 0);
  EXPECT_EQ(UndoSteps(), steps);

  // The duct page loses its size after the pick: the pieces keep the
  // duct's own, without a word.
  Left(ductCut, 50, 0);
  EXPECT_EQ(ductCut.GetStep(), 1);
  const std::size_t told = sink.messages.size();
  tools.pages.Sunpou_d.Height.Type("");
  Left(ductCut, 30, 0);
  Left(ductCut, 60, 0);
  EXPECT_EQ(sink.messages.size(), told);
  ASSERT_EQ(Dimensions().size(), 3u);
  EXPECT_EQ(Dimensions()[1]->line.curveNumber, code);
  EXPECT_EQ(Dimensions()[2]->line.curveNumber, code);

  // A dimension on a protected layer stays whole.
  const std::uint32_t pipeCode = Dimensions()[0]->line.curveNumber;
  tools.document.LayerProtect[0][0] = 1;
  Left(pipeCut, 50, 20);
  steps = UndoSteps();
  Left(pipeCut, 30, 20);
  Left(pipeCut, 60, 20);
  ASSERT_EQ(Dimensions().size(), 3u);
  EXPECT_EQ(UndoSteps(), steps);
  ExpectLine(Dimensions()[0]->line, 0, 20, 100, 20);
  EXPECT_EQ(Dimensions()[0]->line.curveNumber, pipeCode);
}

TEST_F(PartialErase, EscapeWithADimensionHeldNeverUndoesAndAGoneDimensionIsNotCut) {
  Run(pipeRun, 0, 0, 100, 0);
  Run(pipeRun, 0, 20, 100, 20);
  // The pick takes the dimension's text size into the drawing's text
  // settings without an undo step of its own.
  const std::size_t steps = UndoSteps();
  for (int step : {TakeoffCutCommand::kCut1Step, TakeoffCutCommand::kCut2Step, TakeoffCutCommand::kCut1BStep}) {
    SCOPED_TRACE(step);
    Left(pipeCut, 50, 0);
    if (step >= TakeoffCutCommand::kCut2Step) Left(pipeCut, 30, 0);
    if (step == TakeoffCutCommand::kCut1BStep) pipeCut.SetStep(step);
    Key(pipeCut, vkey::kEscape);
    EXPECT_EQ(pipeCut.GetStep(), 0);
    EXPECT_EQ(Dimensions().size(), 2u);
    EXPECT_EQ(UndoSteps(), steps);
  }
  // At step 0 Escape undoes the last edit.
  Key(pipeCut, vkey::kEscape);
  EXPECT_EQ(Dimensions().size(), 1u);

  // The held dimension undone under the pick (every entity is rebuilt):
  // the cut finds nothing to cut and adds nothing.
  Run(pipeRun, 0, 20, 100, 20);
  Left(pipeCut, 50, 20);
  Left(pipeCut, 30, 20);
  ASSERT_TRUE(tools.document.Undo());
  Left(pipeCut, 60, 20);
  EXPECT_EQ(pipeCut.GetStep(), 0);
  ASSERT_EQ(Dimensions().size(), 1u);
  ExpectLine(Dimensions()[0]->line, 0, 0, 100, 0);
}

}  // namespace
