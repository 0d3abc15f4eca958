// The takeoff-dimension builders of the command base and the attribute
// pick: codes, the duct page's size and kind, full-width digits, the
// circuit bits, undo steps and refusals.
#include <gtest/gtest.h>

#include <memory>

#include "FakeViewHost.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "shell/protocol/CommandBaseEditer.h"
#include "support/FakeToolHost.h"
#include "support/RecordingSink.h"

namespace {

// Each test sets up records and dialog pages in `tools`, calls `command`, then reads back the
// document, the records and the pages. `command` is constructed before SetUp fills `host`, so it
// has to reach the document and the tools through the host at the time of each call; a test may
// therefore change those pointers midway.
class TakeoffBuilders : public ::testing::Test {
 protected:
  void SetUp() override {
    host.document = &tools.document;
    host.tools = &tools;
  }
  // The count stands at 2 after a test's first successful call and grows by one with each later
  // one, so the expected values below are the successful calls plus one.
  std::size_t UndoSteps() const { return tools.document.History().UndoCount(); }

  testsupport::RecordingSink sink;
  FakeToolHost tools;
  FakeViewHost host;
  TDPrnCanvas2d canvas;
  CommandBaseEditer command{&host, &canvas};
  CDataSen line{0, 0, 1000, 0};
};

TEST_F(TakeoffBuilders, APipeDimensionCarriesTheGeneralRecordAndTheGivenText) {
  tools.records.PipeAttributes.SenHabaGroupNo = 1003;
  tools.records.PipeAttributes.SenColorIndex = 250;
  CDataSunpou* dim = command.AddSunpouFromLine(line, "");
  ASSERT_NE(dim, nullptr);
  EXPECT_EQ(dim->line.curveNumber, 1003u);
  EXPECT_EQ(dim->text.curveNumber, 250u);
  EXPECT_EQ(tools.document.entities.size(), 1u);
  EXPECT_EQ(UndoSteps(), 2u);
  EXPECT_TRUE(tools.document.IsModified());

  // The record's full-width option: digits and signs, not the point.
  tools.records.PipeAttributes.SunpouFlg = 8;
  dim = command.AddSunpouFromLine(line, "-12.5");
  ASSERT_NE(dim, nullptr);
  // The sign and the three digits become full-width while the point stays half-width: "-12.5"
  // gives "－１２.５".
  EXPECT_EQ(dim->text.text, "－１２.５");
  EXPECT_EQ(dim->text.flags & 8, 8);
  EXPECT_EQ(UndoSteps(), 3u);

  // Without the frame's tools nothing is built.
  host.tools = nullptr;
  // Only the host's pointer is cleared. The document belongs to the fixture's own `tools`, so its
  // entity count can still be read afterwards.
  EXPECT_EQ(command.AddSunpouFromLine(line, ""), nullptr);
  EXPECT_EQ(tools.document.entities.size(), 2u);
}

TEST_F(TakeoffBuilders, ADuctTakesTheSizeAndKindOfTheDuctPage) {
  CToolDlgSunpou_d& page = tools.pages.Sunpou_d;
  page.Kind.Select(page.Kind.FindExact("亜鉛鉄板ﾀﾞｸﾄ"));
  page.OnCbnSelchangeWidth();
  page.Width.Type("400");
  page.Height.Type("200");
  CDataSunpou* dim = command.AddDuctSunpouFromLine(line, "");
  ASSERT_NE(dim, nullptr);
  // The code packs the sizes in units of 10 mm, three digits each, behind a leading 1: 400 gives
  // 040 and 200 gives 020, hence 1 040 020 000.
  EXPECT_EQ(dim->line.curveNumber, 1040020000u);
  EXPECT_EQ(dim->points[0].curveNumber, 32001u);
  EXPECT_EQ(tools.records.PenNumberTable.GetName(1040020000u), "400×200");
  EXPECT_EQ(tools.records.PenNumberTable.GetWidth(1040020000u), 40);
  EXPECT_EQ(tools.records.DuctPenNumber(), 1040020000u);
  EXPECT_EQ(tools.records.DuctAttributes.MojiColorNo, "102");
  EXPECT_EQ(host.cacheRepaints, 1);

  // The same size typed as an expression; the table entry stays.
  tools.records.PenNumberTable.UpdateEntry(1040020000u, "edited", 40, 102, {});
  // 2*200 evaluates to 400, so the code is the same as for the typed size.
  page.Width.Type("2*200");
  dim = command.AddDuctSunpouFromLine(line, "");
  ASSERT_NE(dim, nullptr);
  EXPECT_EQ(dim->line.curveNumber, 1040020000u);
  EXPECT_EQ(tools.records.PenNumberTable.GetName(1040020000u), "edited");
  EXPECT_EQ(UndoSteps(), 3u);

  // A size that gives no code never builds with the previous one; one off
  // the 10 mm grid, which would take the code of the size below it, says
  // so.
  const struct {
    const char* width;
    const char* message;
  } refused[] = {
      {"405", "寸法は10mm単位で指定してください！"},
      {"5", "寸法は10mm単位で指定してください！"},
      {"10000", "寸法を指定してください！"},
      {"", "寸法を指定してください！"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.width);
    // Cleared for each case, so the comparison below also proves that a refusal gives exactly one
    // message.
    sink.messages.clear();
    page.Width.Type(c.width);
    EXPECT_EQ(command.AddDuctSunpouFromLine(line, ""), nullptr);
    EXPECT_EQ(sink.messages, std::vector<std::string>{c.message});
  }
  // A valid width again, so that the missing kind is the only reason left to refuse.
  page.Width.Type("400");
  page.Kind.Select(-1);
  EXPECT_EQ(command.AddDuctSunpouFromLine(line, ""), nullptr);
  // Still the two ducts built above: the refused calls left neither an entity nor an undo step.
  EXPECT_EQ(tools.document.entities.size(), 2u);
  EXPECT_EQ(UndoSteps(), 3u);
}

TEST_F(TakeoffBuilders, CircuitNumbersGoIntoBitsTwentyToTwentySeven) {
  CDataSunpou dim;
  dim.text.curveNumber = 0x10A44E84;
  // The top four bits (0xF) differ from the text part's (0x1), so that copying them shows.
  dim.line.curveNumber = 0xF0012774;
  EXPECT_EQ(command.SetCodeBits(nullptr, 3), 0);
  EXPECT_EQ(command.SetCodeBits(&dim, 0), 0);
  // 256 shifted left by 20 sets bit 28, so the accepted numbers end at 255.
  EXPECT_EQ(command.SetCodeBits(&dim, 256), 0);  // would spill into the top bits
  EXPECT_EQ(dim.text.curveNumber, 0x10A44E84u);
  ASSERT_EQ(command.SetCodeBits(&dim, 7), 1);
  // 0x0A in bits 20 to 27 becomes 0x07; the top 0x1 and the low 0x44E84 stay.
  EXPECT_EQ(dim.text.curveNumber, 0x10744E84u);
  // The line part's top four bits are the text part's.
  EXPECT_EQ(dim.line.curveNumber, 0x10712774u);
}

TEST_F(TakeoffBuilders, PickingALineTakesItsLayerAndPenOnly) {
  auto picked = std::make_unique<CDataSen>(0, 0, 10, 0);
  picked->layerGroup = 3;
  picked->layer = 4;
  picked->penColour = 6;
  picked->penWidth = 35;
  // A copy taken before the pick, since the record itself is what the pick might change.
  const CSunpouZokusei before = tools.records.PipeAttributes;
  command.PickAttributesToTools(picked.get());
  EXPECT_EQ(tools.document.WriteLayerGroup(), 3);
  EXPECT_EQ(tools.document.WriteLayer(), 4);
  EXPECT_EQ(tools.records.PenTemplate().penColour, 6);
  EXPECT_EQ(tools.records.PenTemplate().penWidth, 35);
  EXPECT_EQ(tools.pages.Pen.Width.Text(), "35");
  EXPECT_EQ(tools.records.PipeAttributes.MojiShu, before.MojiShu);
  EXPECT_EQ(tools.records.PipeAttributes.SenHabaGroupNo, before.SenHabaGroupNo);

  // A pipe dimension gives the pipe page its codes and the record its text.
  CDataSunpou dim;
  dim.ConstructFromLine(line, tools.document, CSunpouZokusei(), 0);
  // Set after ConstructFromLine, so that the pick meets these values and not those taken from the
  // default record.
  dim.text.curveNumber = 250;
  dim.line.curveNumber = 1003;
  dim.text.textKind = 20005;
  dim.text.sizeX = 7;
  dim.text.flags |= 0x20;
  command.PickAttributesToTools(&dim);
  EXPECT_EQ(tools.records.PipeAttributes.MojiShu, 20005u);
  EXPECT_EQ(tools.records.PipeAttributes.Mojihaba, 7);
  EXPECT_EQ(tools.records.PipeAttributes.SenColorIndex, 250);
  EXPECT_EQ(tools.records.PenTemplate().curveNumber, 1003u);
  EXPECT_TRUE(tools.pages.Moji.Vertical);
  EXPECT_EQ(tools.document.TextWidth, 7);
}

TEST_F(TakeoffBuilders, WiringRunsCarryTheCountAndAdvanceTheBasePoint) {
  CToolDlgSunpouHaisen& page = tools.pages.SunpouHaisen;
  page.Count.Select(2);  // ×3
  page.BasePoint.Select(5);
  page.OnCbnSelchangeKitenNo();
  std::vector<std::uint32_t> basePoints;
  for (int run = 0; run < 3; ++run) {
    CDataSunpou* dim = command.AddWiringSunpouFromLine(line, "");
    ASSERT_NE(dim, nullptr);
    basePoints.push_back((dim->line.curveNumber >> 20) & 0xFF);
    // The top four bits hold the list index of the count, one less than the count itself: 2 for
    // ×3.
    EXPECT_EQ(dim->line.curveNumber >> 28, 2u);
    EXPECT_TRUE(dim->text.text.ends_with("×3")) << dim->text.text;
    EXPECT_EQ(dim->text.curveNumber, tools.records.WiringAttributes.MojiHabaGroupNo);
  }
  // Each run takes the current number and then advances it, which leaves 8 selected for the next
  // one.
  EXPECT_EQ(basePoints, (std::vector<std::uint32_t>{5, 6, 7}));
  EXPECT_EQ(page.BasePoint.SelectedText(), "8");
  EXPECT_EQ(UndoSteps(), 4u);
}

TEST_F(TakeoffBuilders, SeveralCircuitsGiveOneDimensionAndOneUndoStepEach) {
  CToolDlgSunpouHaisen& page = tools.pages.SunpouHaisen;
  page.BasePoint.Select(4);
  page.OnCbnSelchangeKitenNo();
  std::array<std::uint16_t, 256> flags{};
  // The flags are indexed by circuit number, so this asks for circuits 3 and 7.
  flags[3] = flags[7] = 1;
  page.ApplyCircuitDialog(flags, 0);
  ASSERT_EQ(page.Circuit.Selected(), 255);
  // Chosen again after the dialog, so that the 4 expected below does not depend on what the dialog
  // did to the base point.
  page.BasePoint.Select(4);
  page.OnCbnSelchangeKitenNo();
  CDataSunpou* last = command.AddWiringSunpouFromLine(line, "");
  ASSERT_NE(last, nullptr);
  ASSERT_EQ(tools.document.entities.size(), 2u);
  // One call, but two dimensions and two undo steps, so each circuit can be undone by itself.
  EXPECT_EQ(UndoSteps(), 3u);
  std::vector<std::uint32_t> circuits;
  for (const auto& entity : tools.document.entities) {
    const auto& dim = static_cast<const CDataSunpou&>(*entity);
    circuits.push_back((dim.text.curveNumber >> 20) & 0xFF);
    // The second code keeps its base-point number and count.
    EXPECT_EQ(dim.line.curveNumber, tools.records.WiringTemplate.line.curveNumber);
    // Both circuits share base point 4; the number does not advance between the dimensions of one
    // call.
    EXPECT_EQ((dim.line.curveNumber >> 20) & 0xFF, 4u);
  }
  EXPECT_EQ(circuits, (std::vector<std::uint32_t>{3, 7}));
  EXPECT_EQ(last, tools.document.entities.back().get());

  // "*" with no circuit flagged makes nothing.
  tools.records.WiringAttributes.MultKairoNo.fill(0);
  // Entry 255 stands for the "*" choice and not for a circuit, so it must not yield a dimension.
  tools.records.WiringAttributes.MultKairoNo[255] = 1;
  EXPECT_EQ(command.AddWiringSunpouPerCircuit(line, ""), nullptr);
  EXPECT_EQ(tools.document.entities.size(), 2u);
}

TEST_F(TakeoffBuilders, PickingAWiringDimensionMakesItTheWiringTemplate) {
  CDataSunpou dim;
  dim.ConstructFromLine(line, tools.document, CSunpouZokusei(), 1);
  dim.text.curveNumber = 0x10A44E84;
  dim.line.curveNumber = 0x00512774;
  dim.text.sizeY = 6;
  command.PickSunpouAttributesToTools(&dim);
  EXPECT_EQ(tools.records.WiringAttributes.MojiHabaGroupNo, 0x10A44E84u);
  EXPECT_EQ(static_cast<std::uint32_t>(tools.records.WiringAttributes.SenHabaGroupNo), 0x00512774u);
  EXPECT_EQ(tools.records.WiringAttributes.Mojitaka, 6);
  // Bits 20 to 27 of 0x00512774 are 0x05, the base point.
  EXPECT_EQ(tools.pages.SunpouHaisen.KitenNo, 5);
  // The text code holds circuit number 0x0A, that is 10, while the list shows the circuit's name,
  // "01".
  EXPECT_EQ(tools.pages.SunpouHaisen.Circuit.SelectedText(), "01");
  // The general record is left alone.
  EXPECT_NE(tools.records.PipeAttributes.Mojitaka, 6);
}

}  // namespace
