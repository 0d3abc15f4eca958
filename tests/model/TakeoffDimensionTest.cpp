// A takeoff dimension built from a measured line and a takeoff attribute
// record.

#include <gtest/gtest.h>

#include <string>

#include "model/CDataSunpou.h"
#include "model/CSunpouZokusei.h"
#include "model/JwwHeader.h"
#include "model/TakeoffCodes.h"

namespace {

// Tolerance for coordinates and angles that come out of floating-point arithmetic; values copied
// straight from the record or the line are compared exactly.
constexpr double kEps = 1e-9;

// Only the write group's slot gets the tested scale. The other groups stay at 1.0, so a length
// measured with another group's scale would give a different text. The group number is masked to
// its low four bits here too, so 0x13 fills slot 3.
CJwwHeader DocWithScale(double scale, std::uint32_t writeGroup = 3, std::uint32_t writeLayerIndex = 16 * 3 + 5) {
  CJwwHeader doc;
  doc.GroupDrawScale.fill(1.0);
  doc.WriteGroup = writeGroup;
  doc.GroupWriteLayer[writeGroup & 0x0F] = writeLayerIndex;
  doc.GroupDrawScale[writeGroup & 0x0F] = scale;
  return doc;
}

// Each call fills a new dimension, so nothing carries over between the cases of a table. Mode 0 is
// the plain form; mode 1, the wiring form, is tested by calling ConstructFromLine directly.
CDataSunpou Build(const CDataSen& line, double scale, const CSunpouZokusei& record, int mode = 0) {
  CDataSunpou dim;
  dim.ConstructFromLine(line, DocWithScale(scale), record, mode);
  return dim;
}

}  // namespace

// The measured length is the drawn length times the group scale, in millimetres, and only the
// full-width "ｍ" divides it by 1000. So 100 at scale 50 is 5000 and reads "5.0" in metres, and
// 1234.5678 becomes 1.2345678 and rounds to "1.235". Zero lengths keep their decimals whatever the
// rounding, and 0.005 counts as zero instead of showing as "0.005".
TEST(TakeoffDimension, LengthTextFollowsUnitDecimalsAndRounding) {
  struct Case {
    const char* name;
    double lineLength;
    double scale;
    const char* tani;
    const char* shousuten;
    const char* ketaika;
    const char* text;
  };
  const Case cases[] = {
      {"metres, one decimal", 100, 50, "ｍ", "1桁", "四捨五入", "5.0"},
      {"millimetres, no decimals", 100, 50, "mm", "0桁", "四捨五入", "5000"},
      {"only the exact unit divides", 100, 50, "m", "1桁", "四捨五入", "5000.0"},
      {"up", 1.234, 1, "mm", "2桁", "切上", "1.24"},
      {"down", 1.234, 1, "mm", "2桁", "切捨", "1.23"},
      {"half up by default", 1.234, 1, "mm", "2桁", "other", "1.23"},
      {"half up at the half", 1.25, 1, "mm", "1桁", "四捨五入", "1.3"},
      // A half that lies just below in doubles rounds up, as the bars show it.
      {"half up of 1.005", 1.005, 1, "mm", "2桁", "四捨五入", "1.01"},
      {"three decimals", 1234.5678, 1, "ｍ", "3桁", "四捨五入", "1.235"},
      {"zero length, 0 decimals", 0, 50, "ｍ", "", "四捨五入", "0"},
      {"zero length, 1 decimal", 0, 50, "ｍ", "1桁", "四捨五入", "0.0"},
      {"zero length, 2 decimals", 0, 50, "ｍ", "2桁", "切上", "0.00"},
      {"zero length, 3 decimals", 0, 50, "ｍ", "3桁", "切捨", "0.000"},
      {"below the coincidence tolerance", 0.005, 1, "mm", "3桁", "四捨五入", "0.000"},
      {"scale 0 counts as 1", 100, 0, "mm", "1桁", "四捨五入", "100.0"},
      {"negative scale counts as 1", 100, -50, "ｍ", "2桁", "四捨五入", "0.10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSunpouZokusei record;
    record.Tani = c.tani;
    record.Shousuten = c.shousuten;
    record.Ketaika = c.ketaika;
    const CDataSunpou dim = Build(CDataSen(0, 0, c.lineLength, 0), c.scale, record);
    EXPECT_EQ(dim.text.text, c.text);
  }
}

// Nearly every code and pen in the record has its own value, so a part that takes the wrong field
// shows up. One dimension is built three times in a row, which also checks that each build
// overwrites what the one before it set.
TEST(TakeoffDimension, PartsTakeTheWriteLayerCodesAndPensOfTheRecord) {
  CSunpouZokusei record;  // defaults: "ｍ", "1桁", half up, fixed bold text
  record.SenColorNo = "142abc";
  record.MojiLinkColorNo = "33";
  record.MojiColorNo = "44";
  record.SenHaba = 25;
  record.SenHabaGroupNo = 1234;
  record.SenColorIndex = 187;
  record.MojiHabaGroupNo = 0x10A44E84;
  record.Ten1HabaGroupNo = 32005;
  record.FontName = "ＭＳ 明朝";
  // The default offset would lift the text by 0.5; with both offsets at zero the base point falls
  // on the line's midpoint.
  record.MojiOffX = 0;
  record.MojiOffY = 0;
  CDataSen source(0, 0, 100, 0);
  // The measured line's own pen and curve number must not reach the result: the record's 142 and
  // 1234 replace them.
  source.penColour = 9;
  source.curveNumber = 77;

  CDataSunpou dim;
  // Both numbers carry bits above the low four. Group 0x13 gives 3, and layer index 48 + 0x25 =
  // 0x55 gives layer 5. The group comes from the write group, since the upper half of the layer
  // index would give 5.
  dim.ConstructFromLine(source, DocWithScale(50, 0x13, 16 * 3 + 0x25), record, 0);
  EXPECT_EQ(dim.text.text, "5.0");
  EXPECT_EQ(dim.sxfMode, 0);
  // Line part.
  EXPECT_EQ(dim.line.endX, 100.0);
  EXPECT_EQ(dim.line.layerGroup, 3);
  EXPECT_EQ(dim.line.layer, 5);
  EXPECT_EQ(dim.line.flags, kTakeoffLineFlag);
  EXPECT_EQ(dim.line.penColour, 142);
  EXPECT_EQ(dim.line.penStyle, 1);
  EXPECT_EQ(dim.line.penWidth, 25);
  EXPECT_EQ(dim.line.curveNumber, 1234u);
  // The dimension's header is its line's, with its own flag word.
  EXPECT_EQ(dim.curveNumber, 1234u);
  EXPECT_EQ(dim.layer, 5);
  EXPECT_EQ(dim.flags, kTakeoffTextFlag);
  // Text part: base point at the midpoint, bottom centre.
  EXPECT_NEAR((dim.text.startX + dim.text.endX) / 2, 50, kEps);
  EXPECT_NEAR(dim.text.startY, 0, kEps);
  EXPECT_NEAR(dim.text.angle, 0, kEps);
  EXPECT_EQ(dim.text.sizeX, 5.0);
  EXPECT_EQ(dim.text.sizeY, 5.0);
  // The text takes MojiLinkColorNo here, not the 44 in MojiColorNo; the record's LinkString is
  // left at its default.
  EXPECT_EQ(dim.text.penColour, 33);
  EXPECT_EQ(dim.text.penStyle, 1);
  EXPECT_EQ(dim.text.curveNumber, 187u);
  EXPECT_EQ(dim.text.textKind, 30000u);
  EXPECT_EQ(dim.text.fontName, "ＭＳ 明朝");
  EXPECT_EQ(dim.text.layer, 5);
  EXPECT_EQ(dim.text.layerGroup, 3);
  EXPECT_EQ(dim.text.flags, kTakeoffTextFlag);
  // The plain form leaves the first point's code at 0 although the record holds 32005; only the
  // duct form below writes it.
  EXPECT_EQ(dim.points[0].curveNumber, 0u);
  EXPECT_EQ(dim.points[0].scale, 0.0);

  // Wiring mode: flag 5 and the first wiring code on the text.
  dim.ConstructFromLine(source, DocWithScale(50), record, 1);
  EXPECT_EQ(dim.flags, kWiringDimensionFlag);
  EXPECT_EQ(dim.text.curveNumber, 0x10A44E84u);

  // Duct form: the line's flag word stays and the first point takes the kind.
  dim.ConstructFromLine2(source, DocWithScale(50), record);
  EXPECT_EQ(dim.flags, kTakeoffLineFlag);
  // The wiring code of the previous build is gone: the duct form writes SenColorIndex to the text
  // again.
  EXPECT_EQ(dim.text.curveNumber, 187u);
  EXPECT_EQ(dim.points[0].curveNumber, 32005u);
}

// A fixed typeface gives 20000 and drops the record's own kind 7; otherwise that kind is the base.
// Bold adds 10000 to either, hence 30000 and 10007.
TEST(TakeoffDimension, TextKindAndColourChoices) {
  struct Case {
    const char* name;
    int shotai, futoji, linkString;
    const char* colour;
    std::uint32_t textKind;
    std::uint16_t textColour;
  };
  const Case cases[] = {
      {"fixed and bold", 1, 1, 1, "121", 30000, 121},
      {"own kind, bold", 0, 1, 1, "121", 10007, 121},
      {"own kind, plain, own colour", 0, 0, 0, "55", 7, 55},
      {"colour without leading digits", 1, 0, 0, "x55", 20000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSunpouZokusei record;
    record.Shotai = c.shotai;
    record.Futoji = c.futoji;
    record.MojiShu = 7;
    record.LinkString = c.linkString;
    record.MojiLinkColorNo = c.colour;
    // All three colour fields hold the same string, so one expected number serves for both text
    // and line. "x55" has no leading digits and gives 0.
    record.MojiColorNo = c.colour;
    record.SenColorNo = c.colour;
    const CDataSunpou dim = Build(CDataSen(0, 0, 10, 0), 1, record);
    EXPECT_EQ(dim.text.textKind, c.textKind);
    EXPECT_EQ(dim.text.penColour, c.textColour);
    EXPECT_EQ(dim.line.penColour, c.textColour);
  }
}

// Angles are in degrees and run counterclockwise from 0 upwards, so a line straight down gives 270
// and not -90. A line without length has no direction and gives 0.
TEST(TakeoffDimension, TextAngleFollowsTheLineDirection) {
  struct Case {
    double x2, y2, angle;
  };
  const Case cases[] = {{0, -10, 270}, {10, 10, 45}, {-10, 0, 180}, {0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    const CDataSunpou dim = Build(CDataSen(0, 0, c.x2, c.y2), 1, CSunpouZokusei());
    EXPECT_NEAR(dim.text.angle, c.angle, 1e-9);
  }
}

TEST(TakeoffDimension, SelectionAndOwnLineAreTakenOver) {
  CDataSen selectedLine(0, 0, 100, 0);
  selectedLine.selected = 1;
  const CDataSunpou dim = Build(selectedLine, 50, CSunpouZokusei());
  EXPECT_EQ(dim.selected, 1);
  EXPECT_EQ(dim.line.selected, 1);

  // Rebuilding a dimension from its own line measures that line.
  CDataSunpou again = dim;
  again.line.endX = 200;
  // The source is a reference to the line that this call rewrites, so its geometry has to survive
  // the build. 200 at scale 50 is 10000 mm, or "10.0".
  again.ConstructFromLine(again.line, DocWithScale(50), CSunpouZokusei(), 0);
  EXPECT_EQ(again.text.text, "10.0");
  EXPECT_EQ(again.line.endX, 200.0);
}

TEST(TakeoffDimension, TextBoxIsLaidOutWithTheRecordSpacing) {
  CSunpouZokusei record;
  record.SunpouMojikankaku1 = 1.0;
  record.MojiOffX = 0;
  record.MojiOffY = 0.5;
  // "5.0": three half-width characters at a pitch of (5 + 1) / 2 each.
  const CDataSunpou dim = Build(CDataSen(0, 0, 100, 0), 50, record);
  EXPECT_EQ(dim.text.spacing, 1.0);
  // Three characters at a pitch of 3 make a box 9 wide, centred on the midpoint 50, so it runs
  // from 45.5 to 54.5. The line is horizontal, so MojiOffY lifts the base point straight up by
  // 0.5.
  EXPECT_NEAR(dim.text.startX, 50 - 4.5, kEps);
  EXPECT_NEAR(dim.text.endX, 50 + 4.5, kEps);
  EXPECT_NEAR(dim.text.startY, 0.5, kEps);
}

// The record's width is a signed 32-bit number and the pen's an unsigned 16-bit one. A bare cast
// would wrap 70000 to 4464 and -3 to 65533, so values outside the range go to the nearest end.
TEST(TakeoffDimension, LineWidthIsClampedToTheSixteenBitField) {
  struct Case {
    std::int32_t senHaba;
    std::uint16_t width;
  };
  for (const Case& c : {Case{20, 20}, Case{65535, 65535}, Case{70000, 65535}, Case{-3, 0}}) {
    SCOPED_TRACE(c.senHaba);
    CSunpouZokusei record;
    record.SenHaba = c.senHaba;
    EXPECT_EQ(Build(CDataSen(0, 0, 1, 0), 1, record).line.penWidth, c.width);
  }
}
