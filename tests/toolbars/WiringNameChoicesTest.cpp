// The circuit dialog's flags and the reuse grid's rows and codes, without
// windows.
#include <gtest/gtest.h>

#include "model/CDataSunpou.h"
#include "model/TakeoffCodes.h"
#include "support/FakeToolHost.h"
#include "toolbars/WiringNameChoices.h"

namespace {

using SunpouGroupCode::WiringCode1;
using SunpouGroupCode::WiringCode2;

// The flags are indexed by circuit number: 0 stands for no circuit, letter B is 2, the plain
// numbers start at 10 and the E series at 190.
std::array<std::uint16_t, 256> NoCircuits() {
  std::array<std::uint16_t, 256> flags{};
  return flags;
}

TEST(CircuitChoice, SeriesLettersPAndClear) {
  CircuitChoice choice(NoCircuits(), 0);
  // With no flag set at all the choice already counts as cleared, just as it does with flag 0 set
  // after Clear below.
  EXPECT_TRUE(choice.ClearPressed());
  EXPECT_EQ(choice.NumberCaption(0), "1");
  choice.SetNumber(11, true);  // 12
  // Button 11 carries the number 12, and the plain series starts at flag 10, so the flag is 10 +
  // 11 = 21.
  EXPECT_EQ(choice.Flags()[21], 1);
  EXPECT_FALSE(choice.ClearPressed());

  // "E" and "G" have thirty numbers.
  choice.SetPrefix(3);
  EXPECT_EQ(choice.NumberCaption(29), "E30");
  EXPECT_TRUE(choice.NumberEnabled(29));
  EXPECT_FALSE(choice.NumberEnabled(30));
  // Without the limit, button 40 would set flag 190 + 40 = 230, outside the thirty flags 190 to
  // 219 of the E series.
  choice.SetNumber(40, true);
  EXPECT_EQ(choice.Flags()[230], 0) << "a disabled button sets nothing";
  choice.SetNumber(0, true);  // E1
  EXPECT_EQ(choice.Flags()[190], 1);

  // A letter with numbers: after the next series change only the letter stays.
  choice.SetLetter(1, true);  // B
  choice.SetPrefix(0);
  EXPECT_EQ(choice.Flags()[2], 1);
  EXPECT_EQ(choice.Flags()[21], 0);
  EXPECT_EQ(choice.Flags()[190], 0);
  // Returning to the plain series does not bring back the 12 chosen there earlier.
  EXPECT_FALSE(choice.NumberPressed(11));

  choice.SetP(0, true);
  choice.Clear();
  for (int i = 1; i < 255; ++i) ASSERT_EQ(choice.Flags()[static_cast<std::size_t>(i)], 0) << i;
  EXPECT_EQ(choice.Flags()[0], 1);
  EXPECT_TRUE(choice.ClearPressed());
}

TEST(CircuitChoice, TwoNumbersBecomeSeveralCircuitsOnThePage) {
  FakeToolHost tools;
  CToolDlgSunpouHaisen& page = tools.pages.SunpouHaisen;
  CircuitChoice choice(page.PrepareCircuitDialog(), page.KairoClass);
  // Buttons 0 and 1 are flags 10 and 11, as the new page starts in the plain series.
  choice.SetNumber(0, true);
  choice.SetNumber(1, true);
  page.ApplyCircuitDialog(choice.Flags(), choice.Prefix());
  // Two circuits do not fit one list entry, so the page selects entry 255, "*", and the tooltip
  // joins the names in flag order.
  EXPECT_EQ(page.Circuit.Selected(), 255);
  const std::string one = tools.records.CircuitNumbers.FindByNo(10)->name;
  const std::string two = tools.records.CircuitNumbers.FindByNo(11)->name;
  EXPECT_EQ(page.CircuitTooltip, one + "|" + two);
}

TEST(ReuseSelection, RowsOfTheWriteLayerAndTheCodesOfEachColumn) {
  FakeToolHost tools;
  CTORMELINDoc& doc = tools.document;
  // Stores the codes where the wiring page puts them, the first in the text's curve number and the
  // second in the line's, on the current write layer from which the rows are collected.
  auto wiring = [&](std::uint32_t code1, std::uint32_t code2, const char* text) {
    auto d = std::make_unique<CDataSunpou>();
    d->text.curveNumber = code1;
    d->line.curveNumber = code2;
    d->text.text = text;
    d->layerGroup = doc.WriteLayerGroup();
    d->layer = doc.WriteLayer();
    doc.AddEntity(std::move(d), 0, 0, 0);
  };
  // The fields of the first code are cable, conduit group, circuit and power; the second begins
  // with conduit and detail.
  const std::uint32_t code1 = WiringCode1{20100, 4, 10, 1}.Encode();
  const std::uint32_t code2 = WiringCode2{10100, 1, 3, 2}.Encode();
  wiring(code1, code2, "12.5");
  wiring(code1, code2, "12.5");                              // the same combination
  wiring(WiringCode1{60000, 4, 10, 1}.Encode(), code2, "1");  // no such cable: left out
  const std::vector<ReuseRow> rows = CollectReuseRows(doc, tools.records);
  ASSERT_EQ(rows.size(), 1u);
  const ReuseRow& row = rows[0];
  // The values run power, circuit, cable, conduit group, conduit, detail.
  EXPECT_EQ(row.values, (std::array<int, 6>{1, 10, 20100, tools.records.Conduits.FindByNo(10100)->groupCode, 10100, 1}));
  EXPECT_EQ(row.texts[2], tools.records.Cables.FindByNo(20100)->name);
  EXPECT_EQ(row.texts[5], row.texts[2] + " (" + row.texts[3] + ")" + row.texts[4]);

  // The current codes: another power, circuit, cable, conduit and detail.
  const std::uint32_t current1 = WiringCode1{20200, 2, 20, 3}.Encode();
  const std::uint32_t current2 = WiringCode2{10200, 2, 7, 5}.Encode();
  struct Case {
    int column;
    WiringCode1 code1;
    WiringCode2 code2;
  };
  const auto group = static_cast<std::uint8_t>(row.values[3]);
  // Column 0 takes the whole row, 1 the power, 2 the circuit, 3 the cable with its conduit group,
  // 4 the conduit with its detail, 5 the detail alone, and 6 the cable, conduit and detail. What a
  // column does not take stays current, so columns 4 and 6 keep group 2. The last two fields of
  // the second code come out as 0 in each case, whatever the row or the current code held.
  for (const Case& c : {Case{0, {20100, group, 10, 1}, {10100, 1, 0, 0}},
                        Case{1, {20200, 2, 20, 1}, {10200, 2, 0, 0}},
                        Case{2, {20200, 2, 10, 3}, {10200, 2, 0, 0}},
                        Case{3, {20100, group, 20, 3}, {10200, 2, 0, 0}},
                        Case{4, {20200, 2, 20, 3}, {10100, 1, 0, 0}},
                        Case{5, {20200, 2, 20, 3}, {10200, 1, 0, 0}},
                        Case{6, {20100, 2, 20, 3}, {10100, 1, 0, 0}}}) {
    const auto [new1, new2] = ReuseCodes(current1, current2, row, c.column);
    EXPECT_EQ(WiringCode1::Decode(new1), c.code1) << "column " << c.column;
    EXPECT_EQ(WiringCode2::Decode(new2), c.code2) << "column " << c.column;
  }
}

}  // namespace
