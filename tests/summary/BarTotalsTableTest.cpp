// Every bar totalled on every drawing the tests use, against totals worked
// out from the exact decimals of the drawings' texts: the quantity, length
// and duct bars' pick-up, totals and subtotals on the sample drawing, the
// drawings of the reading tests, the shared Jw_cad drawings and drawings
// built here that hold texts as takeoffs wrote them, among them texts that
// cannot be read ("2*", "表示", a function without its argument).  A change
// that moves any total fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "catalog/PenNameColorNoKikai.h"
#include "catalog/PenNameWidthNoKikai.h"
#include "model/CDataMoji.h"
#include "model/CDataSunpou.h"
#include "model/CSunpouZokusei.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "summary/DuctSummary.h"
#include "summary/LengthSummary.h"
#include "summary/QuantitySummary.h"
#include "summary/SummarySources.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

/// Label, cells 1..last of each data row of a grid, joined by "|".
void AddRows(std::vector<std::string>& out, const std::string& label, const SummaryGrid& grid, int last) {
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
    std::string line = label;
    for (int c = 1; c <= last; ++c) line += (c == 1 ? " " : "|") + grid.Text(r, c);
    out.push_back(line);
  }
}

/// Every bar on every layer of the drawing, with the built-in tables and
/// the sizes `extraSizes` adds.
std::vector<std::string> Totals(CTORMELINDoc& doc, const CSunpouZokusei& record,
                                const std::function<void(CPenNameWidthNoKikai&)>& extraSizes = {}) {
  CPenNameWidthNoKikai pens;
  if (extraSizes) extraSizes(pens);
  const CPenNameColorNoKikai subItems;
  SummarySources sources;
  sources.doc = &doc;
  sources.pens = &pens;
  sources.subItems = &subItems;
  sources.attributes = &record;
  sources.drawingFileStem = "plan";
  std::vector<std::string> out;
  for (int g = 0; g < 16; ++g) {
    for (int l = 0; l < 16; ++l) {
      doc.SetWriteLayer(g, l);
      const std::string layer = std::to_string(g) + "-" + std::to_string(l) + " ";
      QuantitySummary quantities;
      quantities.CollectQuantityTexts(sources);
      quantities.MakeTotals(sources);
      AddRows(out, layer + "数量", quantities.Grid(QuantitySummary::kPickupView), 4);
      AddRows(out, layer + "数量計", quantities.Grid(QuantitySummary::kTotalView), 4);
      LengthSummary lengths;
      lengths.CollectLengthTakeoff(sources, true);
      lengths.BuildSubtotals(sources);
      AddRows(out, layer + "長さ", lengths.Grid(LengthSummary::kPickupView), 4);
      AddRows(out, layer + "長さ小計", lengths.Grid(LengthSummary::kSubtotalView), 4);
      DuctSummary ducts;
      ducts.CollectDuctTakeoff(sources);
      ducts.BuildSubtotals(sources);
      AddRows(out, layer + "ダクト", ducts.Grid(DuctSummary::kPickupView), 5);
      AddRows(out, layer + "ダクト小計", ducts.Grid(DuctSummary::kSubtotalView), 4);
    }
  }
  return out;
}

/// Takeoff entities as the pages wrote them, on group 0.
struct Built {
  CTORMELINDoc doc;
  CSunpouZokusei record;
  const CPenNameColorNoKikai subItems;

  CDataSunpou& Run(std::uint32_t size, const std::string& subItem, const std::string& text, int layer = 0) {
    auto d = std::make_unique<CDataSunpou>();
    d->layer = d->line.layer = d->text.layer = static_cast<std::uint16_t>(layer);
    d->flags = 0x10;
    d->line.curveNumber = size;
    d->text.curveNumber = static_cast<std::uint32_t>(subItems.FindColorNoByCodes(subItem, "-"));
    d->text.text = text;
    CDataSunpou& ref = *d;
    doc.entities.push_back(std::move(d));
    return ref;
  }
  void Duct(std::uint32_t kind, std::uint32_t size, const std::string& subItem, const std::string& text) {
    Run(size, subItem, text).points[0].curveNumber = kind;
  }
  void Quantity(const std::string& text, std::uint32_t item, int layer = 0) {
    auto t = std::make_unique<CDataMoji>();
    t->text = text;
    t->curveNumber = item;
    t->flags = kQuantityFlag;
    t->layer = static_cast<std::uint16_t>(layer);
    doc.entities.push_back(std::move(t));
  }
};

/// Pipe runs and fittings as measured, typed and written by the pages,
/// and texts older takeoffs wrote that cannot be read.
void AddPipes(Built& b) {
  b.Run(1001, "A-a", "1.5");
  b.Run(1001, "A-a", "[SGP]2.0[x]");
  b.Run(1001, "A-a", "２.０");
  b.Run(1002, "A-a", "2*");  // a riser written before such values were refused
  b.Run(1002, "A-a", "4.0");
  b.Run(1002, "B-0", "3.000");
  b.Run(1002, "B-0", "4.000×2*");
  b.Run(1002, "C-0", "3.000");
  b.Run(1002, "C-0", "2.000×表示");
  b.Run(1001, "D-0", "1.25");
  b.Run(1001, "D-0", "2.25");
  b.Run(1001, "D-0", "1.00");
  b.Run(1001, "E-0", "0.35H");
  b.Run(1001, "E-0", "1.45H");
  b.Run(1001, "E-0", "0.25H");
  b.Run(1001, "G-0", "１２．５×２");
  b.Run(1001, "G-0", "cos");
  b.Run(21001, "A-0", "1");
  b.Run(21001, "A-0", "２＊");
  b.Run(21001, "A-0", "2");
  b.Run(21001, "F-0", "3ー");
  b.Run(21001, "F-0", "ー２");
  b.Run(1003, "A-a", "9.9", 1);
}

constexpr std::uint32_t kZincKind = 32001, kChamberKind = 36011, kBoxKind = 36031;
constexpr std::uint32_t kDuctSize = 1'040'030'000u, kChamberSize = 2'040'030'150u, kBoxSize = 2'050'030'100u;

void DuctSizes(CPenNameWidthNoKikai& pens) {
  pens.Insert(kDuctSize, "400×300", 1, 0, {});
  pens.Insert(kChamberSize, "400×300×150", 1, 0, {});
  pens.Insert(kBoxSize, "500×300×100", 1, 0, {});
}

void AddDucts(Built& b) {
  b.Duct(kZincKind, kDuctSize, "A-a", "1.5");
  b.Duct(kZincKind, kDuctSize, "A-a", "2.5");
  b.Duct(kZincKind, kDuctSize, "B-0", "12.45");
  b.Duct(kBoxKind, kBoxSize, "A-a", "[ﾎﾞｯｸｽ500×300×100]1");
  b.Duct(kBoxKind, kBoxSize, "A-a", "[ﾎﾞｯｸｽ500×300×100]2*");
  b.Duct(kChamberKind, kChamberSize, "A-a", "[ﾁｬﾝﾊﾞｰ400×300×150]2");
  b.Duct(kChamberKind, kChamberSize, "A-a", "[ﾁｬﾝﾊﾞｰ400×300×150]表示");
  b.Duct(kChamberKind, kChamberSize, "A-a", "[ﾁｬﾝﾊﾞｰ400×300×150]２");
}

void AddQuantities(Built& b) {
  b.Quantity("照明－A－1", 1);
  b.Quantity("照明－A－2*", 1);
  b.Quantity("照明－A－２＊", 1);
  b.Quantity("器具D－T－1/3", 2);
  b.Quantity("器具D－T－1/3", 2);
  b.Quantity("器具D－T－1/3", 2);
  b.Quantity("器具A－X－9876543.21", 3);
  b.Quantity("器具A－X－0.01", 3);
  b.Quantity("器具C－Z－3000.123W×4000.456L", 4);
  b.Quantity("床－A－2.000W×0.000H×4.000L", 5);
  b.Quantity("品－J－２ー", 6);
  b.Quantity("品－J－３", 6);
  b.Quantity("品－J－cos", 6);
  b.Quantity("品－J－表示", 6);
  b.Quantity("器具－B－ー２", 7);
  b.Quantity("器具－B－５ー２", 7);
  b.Quantity("器具－B－（１＋２）×２", 7);
  b.Quantity("配管－－3", 8, 1);
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

// The totals of the drawings built here: each row's texts summed as the
// exact decimals they hold, a text that cannot be read counting 0 ("2*",
// "２＊", "表示", "cos", "4.000×2*"), the length and duct bars' rows
// rounded once to their decimals, half up ("0.35H+1.45H+0.25H" is 2.05:
// 2.1 at one decimal) and subtotalled as shown.
constexpr const char* kBuiltTotals = R"(0-0 数量 照明|A|1|1
0-0 数量 照明|A|2*|0
0-0 数量 照明|A|２＊|0
0-0 数量 器具D|T|1/3|0.333333333333333
0-0 数量 器具D|T|1/3|0.333333333333333
0-0 数量 器具D|T|1/3|0.333333333333333
0-0 数量 器具A|X|9876543.21|9876543.21
0-0 数量 器具A|X|0.01|0.01
0-0 数量 器具C|Z|3000.123W×4000.456L|12001860.056088
0-0 数量 床|A|2.000W×0.000H×4.000L|0
0-0 数量 品|J|２ー|2
0-0 数量 品|J|３|3
0-0 数量 品|J|cos|0
0-0 数量 品|J|表示|0
0-0 数量 器具|B|ー２|-2
0-0 数量 器具|B|５ー２|3
0-0 数量 器具|B|（１＋２）×２|6
0-0 数量計 照明|A|1+[2*]+[２＊]|1
0-0 数量計 器具D|T|1/3+1/3+1/3|1
0-0 数量計 器具A|X|9876543.21+0.01|9876543.22
0-0 数量計 器具C|Z|3000.123W×4000.456L|12001860.056088
0-0 数量計 床|A|2.000W×0.000H×4.000L|0
0-0 数量計 品|J|２ー+３+[cos]+[表示]|5
0-0 数量計 器具|B|ー２+５ー２+（１＋２）×２|7
0-0 長さ 15A|A-a|1.5++2.0|3.5
0-0 長さ 15A|D-0|1.25+2.25+1.00|4.5
0-0 長さ 15A|E-0|0.35H+1.45H+0.25H|2.1
0-0 長さ 15A|G-0|12.5×2+[cos]|25.0
0-0 長さ 20A|A-a|[2*]+4.0|4.0
0-0 長さ 20A|B-0|3.000+[4.000×2*]|3.0
0-0 長さ 20A|C-0|3.000+[2.000×表示]|3.0
0-0 長さ GV-10A|A-0|1+[2＊]+2|3.0
0-0 長さ GV-10A|F-0|3ー+ー2|1.0
0-0 長さ小計 --配管小計[plan]--|||
0-0 長さ小計 ABC.機械室･便所 計|15A|3.5|3.5
0-0 長さ小計 ABC.機械室･便所 計|20A|4.0+3.0+3.0|10.0
0-0 長さ小計 DEF.一般 計|15A|4.5+2.1|6.6
0-0 長さ小計 G.屋外土中 計|15A|25.0|25.0
0-0 長さ小計 --付属品小計[plan]--|||
0-0 長さ小計 ABC.機械室･便所 計|GV-10A|3.0|3.0
0-0 長さ小計 DEF.一般 計|GV-10A|1.0|1.0
0-0 長さ小計 --保温小計[plan]--|||
0-0 長さ小計 a.屋内露出(一般室)(衛生) 計|15A|3.5|3.5
0-0 長さ小計 a.屋内露出(一般室)(衛生) 計|20A|4.0|4.0
0-0 ダクト 亜鉛鉄板ﾀﾞｸﾄ|400×300|A-a|1.5+2.5|4.0
0-0 ダクト 亜鉛鉄板ﾀﾞｸﾄ|400×300|B-0|12.45|12.5
0-0 ダクト ﾁｬﾝﾊﾞｰ|400×300×150|A-a|2+[表示]+2|4.0
0-0 ダクト ﾎﾞｯｸｽ|500×300×100|A-a|1+[2*]|1.0
0-0 ダクト小計 --亜鉛鉄板ﾀﾞｸﾄ小計[plan]--|||
0-0 ダクト小計 ABC.機械室･便所 計|400×300|4.0+12.5|16.5
0-0 ダクト小計 --ﾁｬﾝﾊﾞｰ小計[plan]--|||
0-0 ダクト小計 ABC.機械室･便所 計|400×300×150|4.0|4.0
0-0 ダクト小計 --ﾎﾞｯｸｽ小計[plan]--|||
0-0 ダクト小計 ABC.機械室･便所 計|500×300×100|1.0|1.0
0-0 ダクト小計 --保温小計[plan]--|||
0-0 ダクト小計 a.屋内露出(一般室)(衛生) 計|400×300|4.0|4.0
0-0 ダクト小計 a.屋内露出(一般室)(衛生) 計|400×300×150|4.0|4.0
0-0 ダクト小計 a.屋内露出(一般室)(衛生) 計|500×300×100|1.0|1.0
0-1 数量 配管||3|3
0-1 数量計 配管||3|3
0-1 長さ 25A|A-a|9.9|9.9
0-1 長さ小計 --配管小計[plan]--|||
0-1 長さ小計 ABC.機械室･便所 計|25A|9.9|9.9
0-1 長さ小計 --保温小計[plan]--|||
0-1 長さ小計 a.屋内露出(一般室)(衛生) 計|25A|9.9|9.9)";

// The same with the plan and riser split and two decimals.
constexpr const char* kBuiltSplitTotals = R"(0-0 数量 照明|A|1|1
0-0 数量 照明|A|2*|0
0-0 数量 照明|A|２＊|0
0-0 数量 器具D|T|1/3|0.333333333333333
0-0 数量 器具D|T|1/3|0.333333333333333
0-0 数量 器具D|T|1/3|0.333333333333333
0-0 数量 器具A|X|9876543.21|9876543.21
0-0 数量 器具A|X|0.01|0.01
0-0 数量 器具C|Z|3000.123W×4000.456L|12001860.056088
0-0 数量 床|A|2.000W×0.000H×4.000L|0
0-0 数量 品|J|２ー|2
0-0 数量 品|J|３|3
0-0 数量 品|J|cos|0
0-0 数量 品|J|表示|0
0-0 数量 器具|B|ー２|-2
0-0 数量 器具|B|５ー２|3
0-0 数量 器具|B|（１＋２）×２|6
0-0 数量計 照明|A|1+[2*]+[２＊]|1
0-0 数量計 器具D|T|1/3+1/3+1/3|1
0-0 数量計 器具A|X|9876543.21+0.01|9876543.22
0-0 数量計 器具C|Z|3000.123W×4000.456L|12001860.056088
0-0 数量計 床|A|2.000W×0.000H×4.000L|0
0-0 数量計 品|J|２ー+３+[cos]+[表示]|5
0-0 数量計 器具|B|ー２+５ー２+（１＋２）×２|7
0-0 長さ 15A|A-a|[平面]1.5++2.0+|3.50
0-0 長さ 15A|D-0|[平面]1.25+2.25+1.00+|4.50
0-0 長さ 15A|E-0|[立上]0.35H+1.45H+0.25H+|2.05
0-0 長さ 15A|G-0|[平面]12.5×2+[cos]+|25.00
0-0 長さ 20A|A-a|[平面] [2*]+4.0+|4.00
0-0 長さ 20A|B-0|[平面]3.000+[4.000×2*]+|3.00
0-0 長さ 20A|C-0|[平面]3.000+[2.000×表示]+|3.00
0-0 長さ GV-10A|A-0|[平面]1+[2＊]+2+|3.00
0-0 長さ GV-10A|F-0|[平面]3ー+ー2+|1.00
0-0 長さ小計 --配管小計[plan]--|||
0-0 長さ小計 ABC.機械室･便所 計|15A|3.50|3.50
0-0 長さ小計 ABC.機械室･便所 計|20A|4.00+3.00+3.00|10.00
0-0 長さ小計 DEF.一般 計|15A|4.50+2.05|6.55
0-0 長さ小計 G.屋外土中 計|15A|25.00|25.00
0-0 長さ小計 --付属品小計[plan]--|||
0-0 長さ小計 ABC.機械室･便所 計|GV-10A|3.00|3.00
0-0 長さ小計 DEF.一般 計|GV-10A|1.00|1.00
0-0 長さ小計 --保温小計[plan]--|||
0-0 長さ小計 a.屋内露出(一般室)(衛生) 計|15A|3.50|3.50
0-0 長さ小計 a.屋内露出(一般室)(衛生) 計|20A|4.00|4.00
0-0 ダクト 亜鉛鉄板ﾀﾞｸﾄ|400×300|A-a|[平面]1.5+2.5+|4.00
0-0 ダクト 亜鉛鉄板ﾀﾞｸﾄ|400×300|B-0|[平面]12.45+|12.45
0-0 ダクト ﾁｬﾝﾊﾞｰ|400×300×150|A-a|[平面]2+[表示]+2+|4.00
0-0 ダクト ﾎﾞｯｸｽ|500×300×100|A-a|[平面]1+[2*]+|1.00
0-0 ダクト小計 --亜鉛鉄板ﾀﾞｸﾄ小計[plan]--|||
0-0 ダクト小計 ABC.機械室･便所 計|400×300|4.00+12.45|16.45
0-0 ダクト小計 --ﾁｬﾝﾊﾞｰ小計[plan]--|||
0-0 ダクト小計 ABC.機械室･便所 計|400×300×150|4.00|4.00
0-0 ダクト小計 --ﾎﾞｯｸｽ小計[plan]--|||
0-0 ダクト小計 ABC.機械室･便所 計|500×300×100|1.00|1.00
0-0 ダクト小計 --保温小計[plan]--|||
0-0 ダクト小計 a.屋内露出(一般室)(衛生) 計|400×300|4.00|4.00
0-0 ダクト小計 a.屋内露出(一般室)(衛生) 計|400×300×150|4.00|4.00
0-0 ダクト小計 a.屋内露出(一般室)(衛生) 計|500×300×100|1.00|1.00
0-1 数量 配管||3|3
0-1 数量計 配管||3|3
0-1 長さ 25A|A-a|[平面]9.9+|9.90
0-1 長さ小計 --配管小計[plan]--|||
0-1 長さ小計 ABC.機械室･便所 計|25A|9.90|9.90
0-1 長さ小計 --保温小計[plan]--|||
0-1 長さ小計 a.屋内露出(一般室)(衛生) 計|25A|9.90|9.90)";

// The sample drawing's pipe runs.
constexpr const char* kSampleTotals = R"(0-1 長さ 15A|A-0|2.5+3.2|5.7
0-1 長さ 20A|A-0|3.2+2.5|5.7
0-1 長さ 25A|A-0|3.1+10.0|13.1
0-1 長さ小計 --配管小計[plan]--|||
0-1 長さ小計 ABC.機械室･便所 計|15A|5.7|5.7
0-1 長さ小計 ABC.機械室･便所 計|20A|5.7|5.7
0-1 長さ小計 ABC.機械室･便所 計|25A|13.1|13.1)";

TEST(BarTotalsTable, EveryBarOnEveryDrawingTotalsAsWorkedOut) {
  testsupport::RecordingSink sink;
  {
    Built b;
    AddPipes(b);
    AddDucts(b);
    AddQuantities(b);
    EXPECT_EQ(Joined(Totals(b.doc, b.record, DuctSizes)), kBuiltTotals);
    b.record.XyzWay = 1;
    b.record.Shousuten = "2桁";
    EXPECT_EQ(Joined(Totals(b.doc, b.record, DuctSizes)), kBuiltSplitTotals);
  }
  // The drawings the reading tests open, and Jw_cad's own: their totals,
  // none where they hold no takeoff (Jw_cad's settings texts count in no
  // bar).
  std::vector<std::pair<fs::path, const char*>> files = {
      {testsupport::SourceDir() / "samples" / "floor-plan.jww", kSampleTotals}};
  for (const char* name : {"drawing-v222.bin", "drawing-v351.bin", "drawing-v420.bin", "drawing-v700.bin"})
    files.emplace_back(testsupport::DataDir() / "fuzz" / "jww" / name, "");
  if (!testsupport::FixtureDir().empty())
    for (const char* name : {"template-v700-cp932.jww", "two-blocks-v700-utf16.jww", "block-out1-in2-v700-utf16.jww"})
      files.emplace_back(testsupport::FixtureDir() / name, "");
  testsupport::TempDir dir;
  for (auto [file, expected] : files) {
    SCOPED_TRACE(file.string());
    // The reading tests' drawings begin with a byte that chooses the reader.
    if (file.extension() == ".bin") {
      const std::string bytes = testsupport::ReadFileBytes(file);
      ASSERT_FALSE(bytes.empty());
      file = dir / file.filename().replace_extension(".jww").string();
      testsupport::WriteFileBytes(file, bytes.substr(1));
    }
    CTORMELINDoc doc;
    ASSERT_EQ(doc.ReadJwwFile(file.string()), 1);
    const CSunpouZokusei record;
    EXPECT_EQ(Joined(Totals(doc, record)), expected);
  }
}

}  // namespace
