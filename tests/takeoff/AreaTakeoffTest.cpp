// The area takeoff commands: rectangles by corners or at a fixed size,
// the second rectangle command, circles and ellipses, polygons cut into
// triangles; their solids and quantity texts, the text placed by a click
// with dot, leader and underline, and the undo steps.  Areas are checked
// against arithmetic of their own.  These commands, the band and the
// length quantity measure between exact decimals exactly.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TakeoffCommandFixture.h"
#include "model/CDataEnko.h"
#include "model/CDataMoji.h"
#include "model/CDataSolid.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "takeoff/CommandAddKosuu2.h"
#include "takeoff/CommandAddMensekiLine.h"
#include "takeoff/CommandAddSunpouEn.h"
#include "takeoff/CommandAddSunpouMenseki1.h"
#include "takeoff/CommandAddSunpouMenseki2.h"
#include "takeoff/CommandAddSunpouPolygon.h"
#include "takeoff/TakeoffAreaCommand.h"

namespace {

constexpr unsigned kShift = mouse_flags::kShift;
constexpr unsigned kCtrlShift = mouse_flags::kShift | mouse_flags::kControl;

GeoPoint2 BoxCentre(const CDataMoji& t) {
  return {(t.corners[0].x + t.corners[2].x) / 2, (t.corners[0].y + t.corners[2].y) / 2};
}

/// Shoelace area of a solid's corners.
double SolidArea(const CDataSolid& s) {
  double twice = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const GeoPoint2 a = s.corners[i], b = s.corners[(i + 1) % 4];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2;
}

/// The numbers of a text, in order (a leading sign not taken).
std::vector<double> NumbersIn(const std::string& text) {
  std::vector<double> numbers;
  for (std::size_t i = 0; i < text.size();) {
    if (std::isdigit(static_cast<unsigned char>(text[i]))) {
      char* end = nullptr;
      numbers.push_back(std::strtod(text.c_str() + i, &end));
      i = static_cast<std::size_t>(end - text.c_str());
    } else {
      ++i;
    }
  }
  return numbers;
}

class AreaTakeoff : public TakeoffCommandFixture {
 protected:
  void SetUp() override {
    TakeoffCommandFixture::SetUp();
    tools.document.GroupDrawScale[0] = 100;
    tools.records.PipeAttributes.Tani = "ｍ";
    Page().Name.Type("床　 ");
    Page().Spec.Type("A");
    Page().Multiplier.Type("");
    // Undoing to the start keeps the scale.
    tools.document.ResetHistory();
  }
  CToolDlgSunpouMenseki& Page() { return tools.pages.SunpouMenseki; }
  void FixSize(double w, double h) {
    tools.pages.Sikaku.SizeW = w;
    tools.pages.Sikaku.SizeH = h;
    tools.pages.Sikaku.SizeField.flag = 1;
  }
  void FixAngle(double deg) {
    tools.pages.Sikaku.Angle = deg;
    tools.pages.Sikaku.AngleField.flag = 1;
  }
  const CDataMoji* OnlyText() const {
    const auto texts = All<CDataMoji>();
    return texts.size() == 1 ? texts[0] : nullptr;
  }
  /// A box from the origin to (endX, endY) drawn with `flags`, with the
  /// page's multiplier and the pipe record's unit: the quantity text and
  /// where it lies; no text, nothing drawn, the status bar's word and the
  /// box asked for anew, for a multiplier that is no number.
  struct CornerCase {
    double endX, endY;
    unsigned flags;
    const char* multiplier;
    const char* unit;
    const char* text;
    double centreX, angle;
  };
  void ExpectCornerText(CommandBaseEditer& command, const CornerCase& c) {
    Page().Multiplier.Type(c.multiplier);
    tools.records.PipeAttributes.Tani = c.unit;
    sink.status.clear();
    Left(command, 0, 0);
    Left(command, c.endX, c.endY, c.flags);
    if (!c.text) {
      EXPECT_EQ(Entities(), 0u);
      EXPECT_EQ(command.GetStep(), 0);
      EXPECT_EQ(sink.status, std::vector<std::string>{"<<×の「" + std::string(c.multiplier) + "」を数値として読めません>>"});
      return;
    }
    const CDataMoji* text = OnlyText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, c.text);
    EXPECT_NEAR(BoxCentre(*text).x, c.centreX, 1e-9);
    EXPECT_NEAR(text->angle, c.angle, 1e-9);
  }
  static void ExpectCorners(const CDataSolid& solid, const GeoPoint2 (&expected)[4]) {
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(solid.corners[i].x, expected[i].x, 1e-9);
      EXPECT_NEAR(solid.corners[i].y, expected[i].y, 1e-9);
    }
  }
  /// The placement's companions: the dot at `dot`, a leader from there to
  /// the text's lower-left corner at `at`, all with the text's number.
  void ExpectPlaced(const CDataMoji& text, GeoPoint2 dot, GeoPoint2 at) {
    EXPECT_NEAR(text.corners[0].x, at.x, 1e-9);
    EXPECT_NEAR(text.corners[0].y, at.y, 1e-9);
    const auto dots = All<CDataEnko>();
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_NEAR(dots[0]->centreX, dot.x, 1e-9);
    EXPECT_NEAR(dots[0]->centreY, dot.y, 1e-9);
    EXPECT_EQ(dots[0]->curveNumber, text.curveNumber);
    EXPECT_EQ(dots[0]->penColour, 1);
    const auto lines = All<CDataSen>();
    ASSERT_GE(lines.size(), 2u);
    const CDataSen& leader = *lines[lines.size() - 2];
    ExpectLine(leader, dot.x, dot.y, at.x, at.y);
    ExpectLine(*lines.back(), text.corners[0].x, text.corners[0].y, text.corners[3].x, text.corners[3].y);
  }
};

// The one reading of the × field that the five area commands write with:
// its figure in the takeoff unit (metres here), empty for no height; for a
// field that holds no number nothing, and the status bar names the field
// and what it holds.
TEST_F(AreaTakeoff, TheTimesFieldIsReadAsAFigureOrToldAsNoNumber) {
  struct Case {
    const char* typed;
    std::optional<std::string> figure;  // none: refused
  };
  const std::optional<std::string> refused;
  const Case cases[] = {
      {"2500", "2.500"}, {"×２５００", "2.500"}, {"", ""},          {"　", ""},
      {"２＊", refused}, {"2*", refused},        {"表示", refused}, {"２×表示", refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Page().Multiplier.Type(c.typed);
    sink.status.clear();
    const TakeoffAreaCommand::AreaPage page = TakeoffAreaCommand::ReadAreaPage(tools, tools.document, true);
    EXPECT_EQ(TakeoffAreaCommand::ReadMultiplierFigure(page), c.figure);
    const std::vector<std::string> told = {"<<×の「" + std::string(c.typed) + "」を数値として読めません>>"};
    EXPECT_EQ(sink.status, c.figure ? std::vector<std::string>{} : told);
  }
}

// --- rectangle -------------------------------------------------------------------------------

/// The area takeoff with one command, begun; `name` is typed on the page
/// first unless null.
template <class Command>
class AreaCommandTakeoff : public AreaTakeoff {
 protected:
  explicit AreaCommandTakeoff(const char* name = nullptr) : name_(name) {}
  void SetUp() override {
    AreaTakeoff::SetUp();
    if (name_) Page().Name.Type(name_);
    command.Begin();
  }
  Command command{&view, &canvas};

 private:
  const char* name_;
};

using RectangleAreaTakeoff = AreaCommandTakeoff<CommandAddSunpouMenseki2>;

TEST_F(RectangleAreaTakeoff, CornersGiveASolidAndACentredTextPlacedWithItsLeaderAsOneUndoStep) {
  const std::size_t steps = UndoSteps();
  Left(command, 0, 0);
  EXPECT_EQ(command.GetStep(), 1);
  Left(command, 30, 20);
  EXPECT_EQ(command.GetStep(), 4);
  EXPECT_NE(view.prompt.find("文字配置点指示を指定してください  <L>"), std::string::npos);
  const auto solids = All<CDataSolid>();
  ASSERT_EQ(solids.size(), 1u);
  ExpectCorners(*solids[0], {{0, 0}, {30, 0}, {30, 20}, {0, 20}});
  EXPECT_EQ(solids[0]->penColour, 10);
  const CDataMoji* text = OnlyText();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "床－A－2.000W×3.000L");
  EXPECT_EQ(text->flags & kQuantityFlag, kQuantityFlag);
  EXPECT_EQ(text->textKind, kQuantityTextKind);
  EXPECT_EQ(text->curveNumber, kNoEquipmentNumber);
  EXPECT_EQ(text->penColour, 4);
  EXPECT_DOUBLE_EQ(text->sizeX, tools.records.PipeAttributes.SunpouMojihaba1 / 2);
  EXPECT_DOUBLE_EQ(text->sizeY, tools.records.PipeAttributes.SunpouMojitaka1);
  EXPECT_NEAR(text->angle, 0, 1e-9);
  EXPECT_NEAR(BoxCentre(*text).x, 15, 1e-9);
  EXPECT_NEAR(BoxCentre(*text).y, 10, 1e-9);
  EXPECT_EQ(tools.records.QuantityTextTemplate.text, text->text);
  EXPECT_EQ(UndoSteps(), steps);

  Left(command, 50, 40);
  EXPECT_EQ(command.GetStep(), 0);
  EXPECT_EQ(UndoSteps(), steps + 1);
  ExpectPlaced(*OnlyText(), {15, 10}, {50, 40});
  EXPECT_EQ(Entities(), 5u);
  // Escape at step 0 takes the whole rectangle back.
  Key(command, vkey::kEscape);
  EXPECT_EQ(Entities(), 0u);
}

TEST_F(RectangleAreaTakeoff, TextsOfTheCornerMode) {
  const CornerCase cases[] = {
      {-30, 20, 0, "", "ｍ", "床－A－2.000W×3.000L", -15, 180},
      {30, 20, kShift, "", "ｍ", "床－A－2.000W×2.000L", 10, 0},
      {30, 20, 0, "2500", "ｍ", "床－A－2.000W×2.500H×3.000L", 15, 0},
      {30, 20, 0, "abc", "ｍ", nullptr, 0, 0},
      {30, 20, 0, "2500", "mm", "床－A－2000.000W×2500.000H×3000.000L", 15, 0},
  };
  for (const CornerCase& c : cases) {
    SCOPED_TRACE(c.text ? c.text : c.multiplier);
    ASSERT_NO_FATAL_FAILURE(ExpectCornerText(command, c));
    Key(command, vkey::kEscape);  // the text stays: one undo step
    Key(command, vkey::kEscape);  // and it is taken back
    EXPECT_EQ(Entities(), 0u);
  }
}

TEST_F(RectangleAreaTakeoff, PageAngleTurnsTheRectangle) {
  FixAngle(30);
  const double a = 30 * M_PI / 180, b = 120 * M_PI / 180;
  Left(command, 0, 0);
  Left(command, 10 * std::cos(a) + 20 * std::cos(b), 10 * std::sin(a) + 20 * std::sin(b));
  const auto solids = All<CDataSolid>();
  ASSERT_EQ(solids.size(), 1u);
  // P0 then P3: the bottom side runs at 30 degrees (the clicks are whole
  // pixels: half a drawing unit).
  const GeoPoint2 p0 = solids[0]->corners[0], p3 = solids[0]->corners[1];
  EXPECT_NEAR(std::atan2(p3.y - p0.y, p3.x - p0.x), a, 1e-9);
  EXPECT_NEAR(OnlyText()->angle, 30, 1e-9);
  const std::vector<double> n = NumbersIn(OnlyText()->text);
  ASSERT_EQ(n.size(), 2u);
  EXPECT_NEAR(n[0], 2.0, 0.03);
  EXPECT_NEAR(n[1], 1.0, 0.03);
}

TEST_F(RectangleAreaTakeoff, FixedSizeLiesTowardsTheDirectionPoint) {
  FixSize(3000, 2000);
  struct Case {
    double dx, dy;
    double minX, minY, maxX, maxY;
  };
  const Case cases[] = {
      {10, 10, 0, 0, 30, 20},
      {-10, -10, -30, -20, 0, 0},
      {0.001, 0, -15, -10, 15, 10},
      {20, 0, 0, -10, 30, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    Left(command, 0, 0);
    EXPECT_NE(view.prompt.find("配置位置方向を指定してください"), std::string::npos);
    Left(command, c.dx, c.dy);
    const auto solids = All<CDataSolid>();
    ASSERT_EQ(solids.size(), 1u);
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (const GeoPoint2& p : solids[0]->corners) {
      minX = std::min(minX, p.x), minY = std::min(minY, p.y);
      maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
    EXPECT_NEAR(minX, c.minX, 1e-9);
    EXPECT_NEAR(minY, c.minY, 1e-9);
    EXPECT_NEAR(maxX, c.maxX, 1e-9);
    EXPECT_NEAR(maxY, c.maxY, 1e-9);
    EXPECT_NE(OnlyText()->text.find("2.000W×3.000L"), std::string::npos);
    Key(command, vkey::kEscape);
    Key(command, vkey::kEscape);
  }
}

TEST_F(RectangleAreaTakeoff, ARectangleWithoutAreaAddsNothingAndEscapeLeavesTheTextStep) {
  Left(command, 10, 0);
  Left(command, 10, 20);
  EXPECT_EQ(command.GetStep(), 4);
  EXPECT_EQ(Entities(), 0u);
  Left(command, 40, 40);
  EXPECT_EQ(command.GetStep(), 4);
  EXPECT_EQ(Entities(), 0u);
  Key(command, vkey::kEscape);
  EXPECT_EQ(command.GetStep(), 0);
}

TEST_F(RectangleAreaTakeoff, EscapeAtTheTextCentrePickKeepsTheRectangleAsAnUndoStep) {
  AddLine(60, 60, 80, 60);
  const std::size_t steps = UndoSteps();
  Left(command, -10, -10);
  Left(command, 10, 10);
  RightDrag(command, 60, 60, 60, 0);  // onto the line's end: point A
  EXPECT_EQ(command.GetStep(), 6);
  Key(command, vkey::kEscape);
  EXPECT_EQ(command.GetStep(), 0);
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_TRUE(tools.document.IsModified());
  EXPECT_EQ(Entities(), 3u);
  EXPECT_EQ(All<CDataEnko>().size(), 0u);
}

TEST_F(RectangleAreaTakeoff, TextPointKeysActAboutTheMiddleOfThePointsGiven) {
  struct Case {
    unsigned flags;
    double x, y, atX, atY;
  };
  const Case cases[] = {{kCtrlShift, 10, 1, 10, 0}, {kShift, 3, 7, 0, 7}, {kShift, 7, 3, 7, 0},
                        {mouse_flags::kControl, 3, 7, 3, 7}};
  for (const Case& c : cases) {
    Left(command, -10, -10);
    Left(command, 10, 10);
    Left(command, c.x, c.y, c.flags);
    EXPECT_NEAR(OnlyText()->corners[0].x, c.atX, 0.01);
    EXPECT_NEAR(OnlyText()->corners[0].y, c.atY, 0.01);
    Key(command, vkey::kEscape);
    EXPECT_EQ(Entities(), 0u);
  }
}

TEST_F(RectangleAreaTakeoff, StartAsTheMiddleOfAPointAndAClick) {
  AddLine(-40, -20, -40, 40);
  RightDrag(command, -40, -20, 60, 0);
  EXPECT_EQ(command.GetStep(), 2);
  Left(command, 0, -20);
  EXPECT_EQ(command.GetStep(), 1);
  EXPECT_NEAR(command.StartPoint.x, -20, 1e-9);
  EXPECT_NEAR(command.StartPoint.y, -20, 1e-9);
  // A drag of exactly 50 pixels is a plain right click at the release.
  RightDrag(command, -40, 40, 50, 0);
  EXPECT_EQ(command.GetStep(), 1);
}

// --- the second rectangle command --------------------------------------------------------------

class AltRectangleAreaTakeoff : public AreaCommandTakeoff<CommandAddSunpouMenseki1> {
 protected:
  AltRectangleAreaTakeoff() : AreaCommandTakeoff("床 ") {}
};

TEST_F(AltRectangleAreaTakeoff, TextInTheCurrentStyleIsAnUndoStepAtOnceAndItsPlacementAnother) {
  const std::size_t steps = UndoSteps();
  Left(command, 0, 0);
  Left(command, 30, 20);
  EXPECT_EQ(command.GetStep(), 4);
  EXPECT_EQ(UndoSteps(), steps + 1);
  ASSERT_EQ(All<CDataSolid>().size(), 1u);
  const CDataMoji* text = OnlyText();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "床 ;A;3.000×2.000");
  EXPECT_EQ(text->flags, kQuantityFlag);
  EXPECT_NEAR(BoxCentre(*text).x, 15, 1e-9);
  EXPECT_NEAR(BoxCentre(*text).y, 10, 1e-9);

  Left(command, 40, 30);
  EXPECT_EQ(command.GetStep(), 0);
  EXPECT_EQ(UndoSteps(), steps + 2);
  // The dot on the middle of the first side.
  ExpectPlaced(*OnlyText(), {0, 10}, {40, 30});
}

TEST_F(AltRectangleAreaTakeoff, TheMultiplierIsWrittenAsANumberOfTheUnit) {
  Page().Multiplier.Type("2500");
  Left(command, 0, 0);
  Left(command, 30, 20);
  EXPECT_EQ(OnlyText()->text, "床 ;A;3.000×2.000×2.500");
  // Escape keeps the text where it is, already its own undo step.
  const std::size_t steps = UndoSteps();
  Key(command, vkey::kEscape);
  EXPECT_EQ(command.GetStep(), 0);
  EXPECT_EQ(UndoSteps(), steps);
  Key(command, vkey::kEscape);
  EXPECT_EQ(Entities(), 0u);
}

TEST_F(AltRectangleAreaTakeoff, NoAreaAddsNothingAndTheStartDragTakesOnlyMidpoints) {
  Left(command, 0, 0);
  Left(command, 30, 0);
  EXPECT_EQ(command.GetStep(), 4);
  EXPECT_EQ(Entities(), 0u);
  Key(command, vkey::kEscape);
  EXPECT_EQ(command.GetStep(), 0);
  AddLine(-60, 0, -20, 0);
  RightDrag(command, -60, 15, 60, 0);  // off the line
  EXPECT_EQ(command.GetStep(), 0);
  RightDrag(command, -50, 0, 60, 0);  // on it: its middle
  EXPECT_EQ(command.GetStep(), 1);
  EXPECT_NEAR(command.StartPoint.x, -40, 1e-9);
}

// --- circle and ellipse --------------------------------------------------------------------------

using CircleAreaTakeoff = AreaCommandTakeoff<CommandAddSunpouEn>;

TEST_F(CircleAreaTakeoff, CircleSolidAndTextPlacedWithItsLeader) {
  const std::size_t steps = UndoSteps();
  Left(command, 0, 0);
  Left(command, 20, 20);
  const auto solids = All<CDataSolid>();
  ASSERT_EQ(solids.size(), 1u);
  const CDataSolid& s = *solids[0];
  EXPECT_EQ(s.penStyle, 101);
  EXPECT_EQ(s.penColour, 10);
  ExpectCorners(s, {{10, 10}, {10, 1}, {0, 0}, {6.3, 100}});
  ASSERT_FALSE(sink.status.empty());
  EXPECT_NE(sink.status.back().find("中心(10.000000,10.000000), 半径(10.000000), 扁平率(1.000000)"), std::string::npos);
  const CDataMoji* text = OnlyText();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "床－A－φ1.000×φ1.000×3.14");
  EXPECT_EQ(text->flags, kQuantityFlag);
  EXPECT_DOUBLE_EQ(text->sizeX, tools.records.PipeAttributes.Mojihaba);
  EXPECT_NEAR(BoxCentre(*text).x, 10, 1e-9);
  EXPECT_NEAR(BoxCentre(*text).y, 10, 1e-9);

  Left(command, 40, 30);
  EXPECT_EQ(UndoSteps(), steps + 1);
  ExpectPlaced(*OnlyText(), {10, 10}, {40, 30});
  EXPECT_NE(view.prompt.find("開始点を指定してください"), std::string::npos);
}

TEST_F(CircleAreaTakeoff, AnEllipseStatesItsOwnArea) {
  // A box of 30 × 20 at 1:100: semi-axes of 1.5 m and 1 m.
  Left(command, 0, 0);
  Left(command, 30, 20);
  const CDataSolid& s = *All<CDataSolid>().at(0);
  EXPECT_NEAR(s.corners[1].x, 15, 1e-9);
  EXPECT_NEAR(s.corners[1].y, 2.0 / 3.0, 1e-9);
  const CDataMoji* text = OnlyText();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "床－A－φ1.500×φ1.000×3.14");
  const std::vector<double> n = NumbersIn(text->text);
  ASSERT_EQ(n.size(), 3u);
  EXPECT_NEAR(n[0] * n[1] * M_PI, M_PI * (30 * 0.1 / 2) * (20 * 0.1 / 2), 1e-9);
}

TEST_F(CircleAreaTakeoff, TextsAndPlacesOfTheCornerMode) {
  const CornerCase cases[] = {
      {30, 20, kShift, "", "ｍ", "床－A－φ1.000×φ1.000×3.14", 10, 0},
      {-20, 20, 0, "", "ｍ", "床－A－φ1.000×φ1.000×3.14", -10, 180},
      {20, 20, 0, "3000", "ｍ", "床－A－φ1.000×φ1.000×3.14×3.000D", 10, 0},
      {20, 20, 0, "3000", "mm", "床－A－φ1000.000×φ1000.000×3.14×3000.000D", 10, 0},
  };
  for (const CornerCase& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_NO_FATAL_FAILURE(ExpectCornerText(command, c));
    // Escape leaves solid and text together, Undo takes them back together.
    Key(command, vkey::kEscape);
    EXPECT_EQ(Entities(), 2u);
    Key(command, vkey::kEscape);
    EXPECT_EQ(Entities(), 0u);
  }
}

TEST_F(CircleAreaTakeoff, FixedSizeAndABoxWithoutWidth) {
  FixSize(2000, 2000);
  struct Case {
    double dx, dy, cx, cy;
  };
  for (const Case& c : {Case{10, 10, 10, 10}, Case{0.001, 0, 0, 0}, Case{-10, 0, -10, 0}}) {
    Left(command, 0, 0);
    Left(command, c.dx, c.dy);
    const auto solids = All<CDataSolid>();
    ASSERT_EQ(solids.size(), 1u);
    EXPECT_NEAR(solids[0]->corners[0].x, c.cx, 1e-9);
    EXPECT_NEAR(solids[0]->corners[0].y, c.cy, 1e-9);
    EXPECT_NEAR(solids[0]->corners[1].x, 10, 1e-9);
    EXPECT_EQ(OnlyText()->text, "床－A－φ1.000×φ1.000×3.14");
    Key(command, vkey::kEscape);
    Key(command, vkey::kEscape);
  }
  tools.pages.Sikaku.SizeField.flag = 0;
  Left(command, 0, 0);
  Left(command, 0, 20);
  EXPECT_EQ(command.GetStep(), 4);
  EXPECT_EQ(Entities(), 0u);
  Key(command, vkey::kEscape);
  EXPECT_EQ(command.GetStep(), 0);
}

// --- polygon ----------------------------------------------------------------------------------

// The page's name "床　 " is written without its trailing blanks, as the
// other area commands write it.
class PolygonAreaTakeoff : public AreaCommandTakeoff<CommandAddSunpouPolygon> {
 protected:
  void Corners(std::initializer_list<GeoPoint2> points) {
    for (const GeoPoint2& p : points) Left(command, p.x, p.y);
  }
  std::vector<const CDataMoji*> Texts(std::uint16_t flags) const {
    std::vector<const CDataMoji*> found;
    for (const CDataMoji* t : All<CDataMoji>())
      if (t->flags == flags) found.push_back(t);
    return found;
  }
};

TEST_F(PolygonAreaTakeoff, RectangleOfTwoTrianglesWithLabelsOutlinesAndThePlacedText) {
  const std::size_t steps = UndoSteps();
  Corners({{0, 0}, {30, 0}, {30, 20}, {0, 20}});
  EXPECT_EQ(command.GetStep(), 2);
  Key(command, vkey::kReturn);
  EXPECT_EQ(command.GetStep(), 4);
  EXPECT_EQ(All<CDataSolid>().size(), 2u);
  const auto quantity = Texts(kQuantityFlag);
  ASSERT_EQ(quantity.size(), 1u);
  EXPECT_EQ(quantity[0]->text, "床－A－(3.000+3.000)");
  EXPECT_NEAR(BoxCentre(*quantity[0]).x, 15, 1e-5);
  EXPECT_NEAR(BoxCentre(*quantity[0]).y, 10, 1e-5);
  const auto labels = Texts(0);
  ASSERT_EQ(labels.size(), 8u);
  std::multiset<std::string> strings;
  for (const CDataMoji* t : labels) strings.insert(t->text);
  EXPECT_EQ(strings.count("[3.000m^u2]"), 2u);
  EXPECT_EQ(strings.count("2.000"), 2u);
  EXPECT_EQ(strings.count("3.000"), 2u);
  EXPECT_EQ(strings.count("3.606"), 2u);
  const auto outlines = All<CDataSen>();
  ASSERT_EQ(outlines.size(), 6u);
  for (const CDataSen* line : outlines) {
    EXPECT_EQ(line->penStyle, 2);
    EXPECT_EQ(line->penColour, 102);
  }
  EXPECT_EQ(UndoSteps(), steps);

  Left(command, 50, 40);
  EXPECT_EQ(command.GetStep(), 0);
  EXPECT_TRUE(command.Corners.empty());
  EXPECT_EQ(UndoSteps(), steps + 1);
  const CDataMoji& placed = *Texts(kQuantityFlag)[0];
  EXPECT_NEAR(placed.corners[0].x, 50, 1e-9);
  const auto dots = All<CDataEnko>();
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_NEAR(dots[0]->centreX, 15, 1e-5);
  EXPECT_NEAR(dots[0]->centreY, 10, 1e-5);
}

TEST_F(PolygonAreaTakeoff, AnLShapeSumsToItsArea) {
  // 40 × 10 and 10 × 20 drawing units at 1:100: 4 + 2 = 6 square metres.
  Corners({{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 30}, {0, 30}});
  Key(command, vkey::kReturn);
  const auto solids = All<CDataSolid>();
  ASSERT_EQ(solids.size(), 4u);
  double drawn = 0;
  for (const CDataSolid* s : solids) drawn += SolidArea(*s) * 2;  // a triangle: its fourth corner repeats the third
  EXPECT_NEAR(drawn / 2, 600, 1e-3);
  const std::string text = Texts(kQuantityFlag).at(0)->text;
  ASSERT_EQ(text.rfind("床－A－(", 0), 0u);
  double sum = 0;
  for (double term : NumbersIn(text)) sum += term;
  EXPECT_NEAR(sum, 6.0, 0.002);
}

TEST_F(PolygonAreaTakeoff, TextsOfOneTriangleAndOfTheFactor) {
  Corners({{0, 0}, {30, 0}, {0, 20}});
  Key(command, vkey::kReturn);
  ASSERT_EQ(All<CDataMoji>().size(), 1u);
  EXPECT_EQ(OnlyText()->text, "床－A－(3.000)");
  EXPECT_NEAR(BoxCentre(*OnlyText()).x, 10, 1e-5);
  EXPECT_NEAR(BoxCentre(*OnlyText()).y, 20.0 / 3, 1e-5);
  EXPECT_TRUE(All<CDataSen>().empty());
  Key(command, vkey::kEscape);
  Key(command, vkey::kEscape);
  EXPECT_EQ(Entities(), 0u);

  Page().Multiplier.Type("2500");
  tools.records.PipeAttributes.Tani = "mm";
  // Clockwise: the same areas.
  Corners({{0, 0}, {0, 20}, {30, 20}, {30, 0}});
  Key(command, vkey::kReturn);
  EXPECT_EQ(Texts(kQuantityFlag).at(0)->text, "床－A－(3000000.000+3000000.000)×2500.000");
  std::size_t mmLabels = 0;
  for (const CDataMoji* t : Texts(0)) mmLabels += t->text == "[3000000.000mm^u2]";
  EXPECT_EQ(mmLabels, 2u);
}

TEST_F(PolygonAreaTakeoff, TooFewCornersOrNoTrianglesAddNothing) {
  Corners({{0, 0}, {30, 0}});
  Key(command, vkey::kReturn);
  EXPECT_EQ(command.GetStep(), 2);
  EXPECT_EQ(Entities(), 0u);
  // A bow-tie has no ear.
  Corners({{0, 20}, {30, 20}});
  Key(command, vkey::kReturn);
  EXPECT_EQ(Entities(), 0u);
  EXPECT_EQ(command.GetStep(), 2);
}

TEST_F(PolygonAreaTakeoff, EscapeDropsTheLastCornerOnly) {
  AddLine(100, 100, 120, 100);
  const std::size_t steps = UndoSteps();
  Corners({{0, 0}, {30, 0}, {30, 20}});
  Key(command, vkey::kEscape);
  EXPECT_EQ(command.Corners.size(), 2u);
  EXPECT_EQ(command.GetStep(), 2);
  EXPECT_EQ(UndoSteps(), steps);
  EXPECT_EQ(Entities(), 1u);
  Key(command, vkey::kEscape);
  Key(command, vkey::kEscape);
  EXPECT_EQ(command.GetStep(), 0);
  EXPECT_EQ(Entities(), 1u);
  // With no corner Escape undoes as the other commands do.
  Key(command, vkey::kEscape);
  EXPECT_EQ(Entities(), 0u);
}

TEST_F(PolygonAreaTakeoff, CornerRules) {
  Left(command, 0, 0);
  Left(command, 30, 2, kShift);
  EXPECT_NEAR(command.Corners[1].y, 0, 1e-9);
  Left(command, 30.001, 0);  // within 0.01 of the previous corner
  EXPECT_EQ(command.Corners.size(), 2u);
  Left(command, 30, 20);
  // A right click on the first corner closes the polygon.
  Right(command, 0, 0);
  EXPECT_EQ(command.GetStep(), 4);
  EXPECT_EQ(All<CDataSolid>().size(), 1u);
  Key(command, vkey::kEscape);

  Left(command, 0, 0);
  Left(command, 30, 9, kCtrlShift);
  const double t = 15 * M_PI / 180;
  const double along = 30 * std::cos(t) + 9 * std::sin(t);
  EXPECT_NEAR(command.Corners[1].x, along * std::cos(t), 1e-9);
  EXPECT_NEAR(command.Corners[1].y, along * std::sin(t), 1e-9);
}

TEST_F(PolygonAreaTakeoff, TheCornerLimit) {
  for (int i = 0; i < 199; ++i) Left(command, (i % 2) * 10.0 + i * 0.5, i * 0.5);
  EXPECT_EQ(command.Corners.size(), 199u);
  EXPECT_TRUE(sink.messages.empty());
  Left(command, -50, 50);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0], "ポイント数は、199までです");
  EXPECT_TRUE(command.Corners.empty());
  Left(command, -60, 50);
  EXPECT_EQ(command.GetStep(), 0);
  EXPECT_TRUE(command.Corners.empty());
}

// --- measured values -------------------------------------------------------------------------

// Each command measures between points that are exact decimals on the
// paper, taken by right clicks on the ends of lines drawn there; the
// binary coordinates hold them a hair off (5.17 mm from x = -150.25 is
// 5.1700000000000159 or a hair below, as the decimals fall), which must
// not move a value off its exact half: each text reads the exact decimal
// value rounded half up to three decimals.
template <class Command>
std::unique_ptr<CommandBaseEditer> Make(ViewHost* view, TDPrnCanvas2d* canvas) {
  return std::make_unique<Command>(view, canvas);
}

TEST_F(AreaTakeoff, ValuesMeasuredBetweenExactDecimalsReadTheirExactDecimal) {
  struct Case {
    const char* name;
    std::unique_ptr<CommandBaseEditer> (*command)(ViewHost*, TDPrnCanvas2d*);
    double scale;
    std::vector<GeoPoint2> points;  // clicked in this order, on lines joining them
    const char* text;
    const char* unit = "ｍ";
  };
  // 5.17 mm at 1/50 is 0.2585 m; 10.17 mm at 1/100 a radius of 0.5085 m;
  // the triangle 0.8685 m² at 1/100, and one of 1013805281.055 mm², a
  // 13th digit that the sides' 12 digits give; 17.45 mm at 1/50 0.8725 m;
  // 14.55 mm along a 3-4-5 slope at 1/50 0.7275 m.
  const Case cases[] = {
      {"rectangle", Make<CommandAddSunpouMenseki2>, 50, {{-150.25, 60.35}, {-145.08, 80.35}}, "床－A－1.000W×0.259L"},
      {"second rectangle", Make<CommandAddSunpouMenseki1>, 50, {{-150.25, 60.35}, {-145.08, 80.35}},
       "床　 ;A;0.259×1.000"},
      {"circle", Make<CommandAddSunpouEn>, 100, {{-150.25, 60.35}, {-140.08, 70.52}}, "床－A－φ0.509×φ0.509×3.14"},
      {"triangle", Make<CommandAddSunpouPolygon>, 100, {{82.21, 50.85}, {71.11, 42.24}, {76.81, 62.31}},
       "床－A－(0.869)"},
      {"triangle of 10^9 mm²", Make<CommandAddSunpouPolygon>, 100, {{0, 0}, {450.123, 0}, {0, 450.457}},
       "床－A－(1013805281.055)", "mm"},
      {"band", Make<CommandAddMensekiLine>, 50, {{-150.25, 60.35}, {-132.8, 60.35}}, "床－A－0.400W×0.873L"},
      {"length quantity", Make<CommandAddKosuu2>, 50, {{-150.25, 60.35}, {-141.52, 71.99}}, "床－A－0.728"},
  };
  tools.pages.Brush.BrushWidth = 400;
  tools.pages.Kosuu2.Name.Type("床");
  tools.pages.Kosuu2.Spec.Type("A");
  tools.pages.Kosuu2.Multiplier.Type("");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tools.document.entities.clear();
    tools.document.GroupDrawScale[0] = c.scale;
    tools.records.PipeAttributes.Tani = c.unit;
    for (std::size_t i = 0; i + 1 < c.points.size(); ++i)
      AddLine(c.points[i].x, c.points[i].y, c.points[i + 1].x, c.points[i + 1].y);
    const std::unique_ptr<CommandBaseEditer> command = c.command(&view, &canvas);
    command->Begin();
    for (const GeoPoint2& p : c.points) Right(*command, p.x, p.y);
    if (c.points.size() > 2) Right(*command, c.points[0].x, c.points[0].y);  // closes the polygon
    std::vector<std::string> texts;
    for (const CDataMoji* t : All<CDataMoji>())
      if (t->flags == kQuantityFlag) texts.push_back(t->text);
    EXPECT_EQ(texts, std::vector<std::string>{c.text});
  }
}

}  // namespace
