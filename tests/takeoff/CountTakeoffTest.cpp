// The count takeoff: each click writes a quantity text composed from the
// count page with the equipment's id and a red ring; Ctrl on a text takes a
// unit text; centre picks; Escape undoes one count whole.
#include "TakeoffCommandFixture.h"
#include "model/CDataEnko.h"
#include "model/CDataMoji.h"
#include "model/CDataSolid.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "takeoff/CommandAddKosuu.h"

namespace {

namespace count_takeoff_test {
using namespace mouse_flags;

class CountTakeoff : public TakeoffCommandFixture {
 protected:
  void SetUp() override {
    TakeoffCommandFixture::SetUp();
    command.Begin();
  }
  CToolDlgKosuu& Page() { return tools.pages.Kosuu; }
  std::vector<CDataMoji*> Texts() const { return All<CDataMoji>(); }
  CommandAddKosuu command{&view, &canvas};
};

TEST_F(CountTakeoff, TextIsComposedFromThePageAsTyped) {
  struct Case {
    std::string name, spec, multiplier, unit, expected;
  };
  const Case cases[] = {
      {"照明器具", "FL40", "1", "", "照明器具－FL40－1"},
      {"照明器具", "FL40", "2", "台", "照明器具－FL40－2[台]"},
      // Trailing blanks go, the multiplier stays unevaluated.
      {"換気扇  ", "φ150 ", "2*3", "", "換気扇－φ150－2*3"},
      // An empty field counts one, as a bare name does; a leading count
      // mark and the blanks around name and size go.
      {"", "", "", "", "－－1"},
      {"　照明", " A　", "×２", "", "照明－A－２"},
  };
  for (const Case& c : cases) {
    Page().Name.Type(c.name);
    Page().Spec.Type(c.spec);
    Page().Multiplier.Type(c.multiplier);
    Page().Unit.Type(c.unit);
    Left(command, 10, 20);
    ASSERT_FALSE(Texts().empty());
    EXPECT_EQ(Texts().back()->text, c.expected);
  }
}

TEST_F(CountTakeoff, OneCountIsATextAndARingInOneUndoStep) {
  tools.records.PipeAttributes.SunpouMojihaba1 = 6.0;
  tools.records.PipeAttributes.SunpouMojitaka1 = 5.0;
  Page().Name.Type("器具");
  Page().Spec.Add("A型", 417);
  Page().Spec.Select(0);
  Page().Multiplier.Type("1");
  const std::size_t steps = UndoSteps();

  Left(command, 30, -40);
  ASSERT_EQ(Entities(), 2u);
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_TRUE(tools.document.IsModified());
  const auto* text = dynamic_cast<const CDataMoji*>(tools.document.entities[0].get());
  const auto* ring = dynamic_cast<const CDataSolid*>(tools.document.entities[1].get());
  ASSERT_TRUE(text && ring);
  EXPECT_EQ(text->text, "器具－A型－1");
  EXPECT_EQ(text->curveNumber, 417u);
  EXPECT_EQ(text->textKind, kQuantityTextKind);
  EXPECT_EQ(text->penColour, 4);
  EXPECT_TRUE(text->flags & kQuantityFlag);
  EXPECT_DOUBLE_EQ(text->sizeX, 3.0);
  EXPECT_DOUBLE_EQ(text->sizeY, 5.0);
  // Anchor bottom left on the point.
  EXPECT_NEAR(text->startX, 30, 1e-9);
  EXPECT_NEAR(text->startY, -40, 1e-9);
  EXPECT_EQ(ring->penStyle, 106);
  EXPECT_EQ(ring->penColour, 10);
  EXPECT_EQ(ring->rgb, 0x880000FFu);
  EXPECT_TRUE(ring->flags & kQuantityFlag);
  EXPECT_NEAR(ring->corners[0].x, 30, 1e-9);
  EXPECT_NEAR(ring->corners[0].y, -40, 1e-9);
  EXPECT_DOUBLE_EQ(ring->corners[1].x, 4.0);
  EXPECT_NEAR(ring->corners[3].x, 6.2831853071796, 1e-12);
  EXPECT_DOUBLE_EQ(ring->corners[3].y, 2.0);
  // The quantity template is the last count text.
  EXPECT_EQ(tools.records.QuantityTextTemplate.text, text->text);
  EXPECT_EQ(tools.records.QuantityTextTemplate.curveNumber, 417u);
  EXPECT_EQ(tools.records.QuantityTextTemplate.textKind, kQuantityTextKind);

  // No spec item chosen: no equipment.
  Page().Spec.Type("A型");
  Left(command, 0, 0);
  EXPECT_EQ(Texts().back()->curveNumber, kNoEquipmentNumber);

  // Escape takes one count back whole.
  Key(command, vkey::kEscape);
  EXPECT_EQ(Entities(), 2u);
  Key(command, vkey::kEscape);
  EXPECT_EQ(Entities(), 0u);
}

TEST_F(CountTakeoff, CtrlOnATextTakesTheUnitAndWritesNothing) {
  tools.document.AddEntity(std::make_unique<CDataMoji>("ｍ2", 0, 0, 0, 4, 4, 0, 0, 0), 0, 0, 0);
  Page().Unit.Add("M2");
  Left(command, 2, 2, kControl);
  EXPECT_EQ(Entities(), 1u);
  EXPECT_EQ(Page().Unit.Text(), "ｍ2");
  EXPECT_EQ(Page().Unit.Count(), 2);
  Left(command, 2, 2, kControl);
  EXPECT_EQ(Page().Unit.Count(), 2);  // listed once
  // The next click writes with it; a Ctrl-click off any text writes too.
  Left(command, 50, 50);
  EXPECT_EQ(Texts().back()->text, "－－1[ｍ2]");
  Left(command, 80, 50, kControl);
  EXPECT_EQ(Texts().size(), 3u);
}

TEST_F(CountTakeoff, RightButtonSearchesAndCentrePicks) {
  AddLine(0, 0, 100, 0);
  tools.document.AddEntity(std::make_unique<CDataEnko>(-60, 40, 10), 0, 0, 0);
  const std::size_t base = Entities();
  // A plain right click off any point writes nothing.
  Right(command, 50, 30);
  EXPECT_EQ(Entities(), base);
  // Exactly 50 pixels is no drag: a plain search at the release finds nothing.
  RightDrag(command, -60, 40, 50, 0);
  EXPECT_EQ(Entities(), base);
  // A drag that starts on a circle counts at its centre at once.
  RightDrag(command, -50, 40, 51, 0);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_NEAR(Texts()[0]->startX, -60, 1e-9);
  EXPECT_EQ(command.GetStep(), 0);
  // From an end point: a centre pick, every left click midway from A.
  RightDrag(command, 0, 0, 60, 0);
  EXPECT_EQ(command.GetStep(), CommandAddKosuu::kCentreStep);
  EXPECT_EQ(Texts().size(), 1u);
  Left(command, 0, 40);
  Left(command, 40, 0);
  EXPECT_EQ(command.GetStep(), CommandAddKosuu::kCentreStep);
  ASSERT_EQ(Texts().size(), 3u);
  EXPECT_NEAR(Texts()[1]->startY, 20, 1e-9);
  EXPECT_NEAR(Texts()[2]->startX, 20, 1e-9);
  // A right click ends it, at the middle of A and the found point.
  Right(command, 100, 0);
  EXPECT_EQ(command.GetStep(), 0);
  ASSERT_EQ(Texts().size(), 4u);
  EXPECT_NEAR(Texts()[3]->startX, 50, 1e-9);
  // Escape during a centre pick only leaves it.
  RightDrag(command, 0, 0, 60, 0);
  Key(command, vkey::kEscape);
  EXPECT_EQ(command.GetStep(), 0);
  EXPECT_EQ(Texts().size(), 4u);
}

}  // namespace count_takeoff_test
}  // namespace
