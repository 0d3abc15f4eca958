// The wiring page without widgets: packing the two wiring codes (every
// field held to its width), the resets of the detail and the base point,
// the circuit choice and classes, and setting the page from a dimension.
#include <gtest/gtest.h>

#include "model/CDataSunpou.h"
#include "support/FakeToolHost.h"
#include "support/RecordingSink.h"

namespace {

class WiringPage : public ::testing::Test {
 protected:
  testsupport::RecordingSink sink;
  FakeToolHost tools;
  CToolDlgSunpouHaisen& page = tools.pages.SunpouHaisen;
  CSunpouZokusei& record = tools.records.WiringAttributes;

  static int ItemWithNumber(const ComboList& list, int number) {
    for (int i = 0; i < list.Count(); ++i)
      if ((list.ItemData(i) & 0xFFFF) == number) return i;
    return -1;
  }
  /// A run on one circuit: power group 1, circuit 10, cable
  /// 20100, conduit 10100 (group 4), detail group 1.
  void ChooseOneCircuitRun() {
    page.Power.Select(1);
    page.Circuit.Select(ItemWithNumber(page.Circuit, 10));
    page.Cable.Select(ItemWithNumber(page.Cable, 20100));
    page.Protection.Select(ItemWithNumber(page.Protection, 10100));
    page.Detail.Select(1);
    page.BasePoint.Select(0);
    page.Count.Select(0);
  }
};

TEST_F(WiringPage, ARunOnOneCircuitPacksToItsCodes) {
  ChooseOneCircuitRun();
  page.PackCodes();
  EXPECT_EQ(page.CodesText, "10a44e84-00012774");
  EXPECT_EQ(sink.status.back(), "10a44e84-00012774");
  EXPECT_EQ(record.MojiHabaGroupNo, 0x10A44E84u);
  EXPECT_EQ(static_cast<std::uint32_t>(record.SenHabaGroupNo), 0x00012774u);
  EXPECT_EQ(tools.records.WiringTemplate.text.curveNumber, 0x10A44E84u);
  EXPECT_EQ(tools.records.WiringTemplate.line.curveNumber, 0x00012774u);
  // A single circuit is the only flag.
  EXPECT_EQ(record.MultKairoNo[10], 1);
  EXPECT_EQ(std::count(record.MultKairoNo.begin(), record.MultKairoNo.end(), 1), 1);
  // The cable's and the conduit's colours follow.
  const CIndexString* cable = tools.records.Cables.FindByNo(20100);
  ASSERT_NE(cable, nullptr);
  EXPECT_EQ(page.CableSwatch, cable->colorNo);
  EXPECT_EQ(record.SenHaba, cable->lineWidth);
}

TEST_F(WiringPage, FieldsAreHeldToTheirWidths) {
  ChooseOneCircuitRun();
  // A typed count (marked 15) and the last base-point number; a count
  // field emptied by typing is no listed entry either.
  page.Count.Type("×12");
  page.BasePoint.Select(255);
  page.PackCodes();
  EXPECT_EQ(static_cast<std::uint32_t>(record.SenHabaGroupNo), 0xFFF12774u);
  page.Count.Type("");
  page.PackCodes();
  EXPECT_EQ(static_cast<std::uint32_t>(record.SenHabaGroupNo), 0xFFF12774u);
  page.Count.Select(2);  // ×3
  page.BasePoint.Select(-1);
  page.PackCodes();
  EXPECT_EQ(static_cast<std::uint32_t>(record.SenHabaGroupNo), 0x20012774u);
  // A list without a choice packs nothing.
  const std::uint32_t before = record.MojiHabaGroupNo;
  page.Cable.Select(-1);
  page.Power.Select(2);
  page.PackCodes();
  EXPECT_EQ(record.MojiHabaGroupNo, before);
}

TEST_F(WiringPage, PlacesResetTheDetailAndCatalogueChoicesTheBasePoint) {
  ChooseOneCircuitRun();
  page.Protection.Select(1);  // 天井・ﾋﾟｯﾄ, a place without a conduit
  page.OnCbnSelchangeList();
  EXPECT_EQ(page.Detail.Selected(), 0);
  page.Detail.Select(2);
  page.Protection.Select(ItemWithNumber(page.Protection, 10100));
  page.OnCbnSelchangeList();
  EXPECT_EQ(page.Detail.Selected(), 2);

  page.BasePoint.Select(5);
  page.OnCbnSelchangeKitenNo();
  EXPECT_EQ(page.KitenNo, 5);
  page.Detail.Select(1);
  page.OnDetailChanged();
  EXPECT_EQ(page.KitenNo, 5);
  page.OnCircuitNext();
  EXPECT_EQ(page.KitenNo, 0);
  EXPECT_EQ(page.BasePoint.Selected(), 0);
  EXPECT_EQ(page.Circuit.Selected(), ItemWithNumber(page.Circuit, 11));

  // "＋" on "*" and "－" on "-" change nothing.
  page.Circuit.Select(255);
  page.OnCircuitNext();
  EXPECT_EQ(page.Circuit.Selected(), 255);
  page.Circuit.Select(0);
  page.OnCircuitPrev();
  EXPECT_EQ(page.Circuit.Selected(), 0);

  page.AdvanceBasePoint();
  EXPECT_EQ(page.KitenNo, 1);
  page.BasePoint.Select(255);
  page.OnCbnSelchangeKitenNo();
  page.AdvanceBasePoint();
  EXPECT_EQ(page.KitenNo, 255);
  EXPECT_EQ(page.BasePoint.Selected(), 255);
}

TEST_F(WiringPage, CircuitChoicesAndClasses) {
  struct Case {
    int circuit, circuitClass;
  };
  for (const Case c : {Case{0, 0}, Case{69, 0}, Case{70, 1}, Case{129, 1}, Case{130, 2}, Case{190, 3}, Case{220, 4},
                       Case{249, 4}, Case{250, 0}, Case{255, 0}})
    EXPECT_EQ(CToolDlgSunpouHaisen::KairoClassOf(c.circuit), c.circuitClass) << c.circuit;

  ChooseOneCircuitRun();
  // "*" keeps the flags; the dialog starts from the single circuit.
  std::array<std::uint16_t, 256> flags = page.PrepareCircuitDialog();
  EXPECT_EQ(flags[10], 1);
  flags[10] = 0;
  flags[12] = 1;  // 03
  page.ApplyCircuitDialog(flags, 2);
  EXPECT_EQ(page.Circuit.SelectedText(), "03");
  EXPECT_EQ(page.KairoClass, 2);
  EXPECT_EQ(page.CircuitTooltip, "03");
  EXPECT_EQ(page.KairoText, " 【回路は |03| に設定されました。】");
  EXPECT_EQ(sink.status.back(), page.KairoText);

  flags[11] = 1;  // 02
  page.BasePoint.Select(4);
  page.OnCbnSelchangeKitenNo();
  page.ApplyCircuitDialog(flags, 0);
  EXPECT_EQ(page.Circuit.Selected(), 255);
  EXPECT_EQ(record.MultKairoNo[255], 1);
  EXPECT_EQ(record.MultKairoNo[11], 1);
  EXPECT_EQ(page.KairoText, " 【回路は |02|03| に設定されました。】");
  EXPECT_EQ(page.KitenNo, 0);  // a new choice of circuits starts the base points again
  page.PackCodes();
  EXPECT_EQ(record.MultKairoNo[11], 1);  // "*" keeps them

  page.ApplyCircuitDialog({}, 0);
  EXPECT_EQ(page.Circuit.Selected(), 0);
  EXPECT_EQ(page.CircuitTooltip, "複数回路の設定");

  // Every circuit: the status text stays of a bounded length.
  std::array<std::uint16_t, 256> all{};
  all.fill(1);
  page.ApplyCircuitDialog(all, 0);
  EXPECT_LT(page.KairoText.size(), 600u);
}

TEST_F(WiringPage, APickedDimensionSetsTheLists) {
  CDataSunpou dim;
  dim.text.curveNumber = 0x10A44E84;
  dim.line.curveNumber = 0x52512774;  // count bits 5, base point 37
  page.Count.Select(1);
  page.SetFromSunpou(dim);
  EXPECT_EQ(page.KitenNo, 0x25);
  EXPECT_EQ(page.BasePoint.SelectedText(), "37");
  EXPECT_EQ(page.Count.Selected(), 1);  // the count bits are not read
  EXPECT_EQ(page.Cable.ItemData(page.Cable.Selected()) & 0xFFFF, 20100);
  EXPECT_EQ(page.Circuit.SelectedText(), "01");

  // Codes no entry carries: the cable falls back to its first entry, the
  // others keep their choice.
  page.Protection.Select(3);
  dim.text.curveNumber = 0x10A4FFFF;
  dim.line.curveNumber = 0x0001FFFE;
  page.SetFromSunpou(dim);
  EXPECT_EQ(page.Cable.Selected(), 0);
  EXPECT_EQ(page.Protection.Selected(), 3);

  page.OnPaste(4);
  page.OnUpdateDimensions();
  page.OnReuseBrowser();
  EXPECT_EQ(tools.commands, (std::vector<int>{35004, 33492}));
  EXPECT_EQ(tools.records.ReuseSelectionTarget, 1);
  EXPECT_EQ(tools.reapplied, std::vector<ToolHost::TakeoffFamily>{ToolHost::TakeoffFamily::Wiring});
}

}  // namespace
