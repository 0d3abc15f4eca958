// The text commands driven in drawing coordinates: writing through the
// input box, editing, moving, copying and putting back with the text page,
// the temporary move, and the move with a leader.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "CommandDriver.h"
#include "commands/CommandAddHikidashiSen.h"
#include "commands/CommandAddSen.h"
#include "commands/CommandAddText.h"
#include "commands/CommandEditText.h"
#include "commands/CommandMoveText.h"
#include "commands/TextCommandSupport.h"
#include "model/CDataMoji.h"
#include "model/CDataSunpou.h"
#include "toolbars/CToolDialogbar.h"

namespace {

namespace text_commands_test {
using namespace commandtest;
using mouse_flags::kControl;
using mouse_flags::kShift;

/// "é" and an emoji: characters no drawing file can hold.
const std::string kUnwritable = "caf\xC3\xA9 \xF0\x9F\x98\x80";

class TextCommands : public ::testing::Test, public Driver {
 protected:
  /// The document takes the text style of the same records the commands
  /// and pages use, as under the main frame.
  struct SharedStyleHost : FakeDocumentHost {
    const MainFrameRecords* records = nullptr;
    const CDataMoji& TextTemplate() const override { return records->TextTemplate; }
  };

  void SetUp() override {
    styleHost.records = &tools.records;
    doc.SetHost(&styleHost);
    tools.records.TextTemplate.sizeX = 5.0;
    tools.records.TextTemplate.sizeY = 5.0;
    tools.records.TextTemplate.angle = 0.0;
  }

  std::vector<const CDataMoji*> Texts() const {
    std::vector<const CDataMoji*> out;
    for (const auto& e : doc.entities)
      if (auto* t = dynamic_cast<const CDataMoji*>(e.get())) out.push_back(t);
    return out;
  }
  /// A text of size × size characters with its bottom left corner at (x, y).
  CDataMoji& AddText(const std::string& s, double x, double y, int layer = 0, double size = 10.0) {
    auto text = std::make_unique<CDataMoji>(s, 0, x, y, size, size, 0.0, 0.0, 0.0);
    text->layer = static_cast<std::uint16_t>(layer);
    return static_cast<CDataMoji&>(*doc.AddEntity(std::move(text), 0, 0, 0));
  }
  void AddLine(double x1, double y1, double x2, double y2) {
    doc.AddEntity(std::make_unique<CDataSen>(x1, y1, x2, y2), 0, 0, 0);
  }
  CToolDlgMoji& Page() { return tools.pages.Moji; }
  /// Typed on the text page; the page tells the current command.
  void TypeOnPage(MouseListener& command, const std::string& text) {
    Page().Input.Type(text);
    Page().OnInput(FieldEvent::EditChanged);
    command.OnToolTextChanged(false);
  }

  SharedStyleHost styleHost;
};

TEST_F(TextCommands, WritingPlacesTheTypedTextAtTheClickAndMarksIt) {
  CommandAddText write{&host, &canvas};
  write.Begin();
  Move(write, 10, 10);
  EXPECT_TRUE(host.overlay.empty()) << "no marker before the first click";

  host.textAnswers = {"ABC"};
  Left(write, 100, 50);
  ASSERT_EQ(host.askedTexts.size(), 1u);
  EXPECT_EQ(host.askedTexts[0].prompt, "書込み文字");
  EXPECT_EQ(host.askedTexts[0].initial, "");
  EXPECT_EQ(host.askedTexts[0].x, Px(100));
  ASSERT_EQ(Texts().size(), 1u);
  const CDataMoji& abc = *Texts()[0];
  EXPECT_EQ(abc.text, "ABC");
  EXPECT_DOUBLE_EQ(abc.startX, 100);
  EXPECT_DOUBLE_EQ(abc.startY, 50);
  EXPECT_DOUBLE_EQ(abc.sizeY, 5.0) << "the current style";
  CDataMoji styled = tools.records.TextTemplate;
  styled.text = "ABC";
  styled.LayOutTextBox(0, 100, 50, 0, 0);
  EXPECT_NEAR(abc.endX, styled.endX, 1e-9) << "laid out in the style's size";
  EXPECT_EQ(abc.layer, doc.WriteLayer());
  EXPECT_EQ(UndoSteps(), 1);
  EXPECT_EQ(write.GetStep(), 0);

  // The marker stays at the text written last, as high as the style.
  Move(write, 300, 300);
  ASSERT_EQ(host.overlay.polylines.size(), 1u);
  const OverlayPolyline& marker = host.overlay.polylines[0];
  EXPECT_EQ(marker.argb, 0xFFFF0000u);
  EXPECT_NEAR(marker.pointsPx[0].x, Px(100), 1e-9);
  EXPECT_NEAR(marker.pointsPx[0].y, Py(50), 1e-9);
  EXPECT_NEAR(marker.pointsPx[1].y, Py(55), 1e-9);

  // Cancel writes nothing; OK with nothing typed writes an empty text.
  Left(write, 0, 0);
  EXPECT_EQ(Texts().size(), 1u);
  EXPECT_EQ(UndoSteps(), 1);
  host.textAnswers = {""};
  Left(write, 0, 0);
  ASSERT_EQ(Texts().size(), 2u);
  EXPECT_EQ(Texts()[1]->text, "");

  // A right drag takes a segment midpoint; a right click away from every
  // point asks nothing.
  AddLine(-200, -200, -100, -200);
  const std::size_t asked = host.askedTexts.size();
  Right(write, -300, 300);
  EXPECT_EQ(host.askedTexts.size(), asked);
  host.textAnswers = {"M"};
  RightDrag(write, -150, -200, 60);
  ASSERT_EQ(Texts().size(), 3u);
  EXPECT_DOUBLE_EQ(Texts()[2]->startX, -150);
  EXPECT_DOUBLE_EQ(Texts()[2]->startY, -200);

  // A typed text the code page lacks is refused with its characters named.
  const int steps = UndoSteps();
  host.textAnswers = {kUnwritable};
  Left(write, 50, 50);
  EXPECT_EQ(Texts().size(), 3u);
  EXPECT_EQ(UndoSteps(), steps);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_NE(sink.messages[0].find("\xC3\xA9\xF0\x9F\x98\x80"), std::string::npos) << sink.messages[0];
}

TEST_F(TextCommands, EditingKeepsTheMiddleOfTheBaseLineAndAsksForDimensionTexts) {
  CommandEditText edit{&host, &canvas};
  edit.Begin();
  // A line through the text comes first in the list: the text is edited.
  AddLine(-50, 5, 50, 5);
  CDataMoji& ab = AddText("AB", 0, 0);
  const int steps = UndoSteps();
  host.textAnswers = {"ABCD"};
  Left(edit, 10, 5);
  ASSERT_EQ(host.askedTexts.size(), 1u);
  EXPECT_EQ(host.askedTexts[0].prompt, "編集");
  EXPECT_EQ(host.askedTexts[0].initial, "AB");
  EXPECT_EQ(ab.text, "ABCD");
  EXPECT_NEAR(ab.startX, -5, 1e-9);
  EXPECT_NEAR(ab.endX, 15, 1e-9);
  EXPECT_NEAR(ab.startY, 0, 1e-9);
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_TRUE(host.questions.empty());

  // Cancel, a right click and a miss change nothing.
  Left(edit, 10, 5);
  Right(edit, 10, 5);
  Left(edit, 200, 200);
  EXPECT_EQ(ab.text, "ABCD");
  EXPECT_EQ(UndoSteps(), steps + 1);

  // A dimension's text asks first; No leaves it.
  CDataMoji& dimensionText = AddText("100", 0, 100);
  dimensionText.flags = 16;
  host.textAnswers = {"200"};
  Left(edit, 5, 105);
  ASSERT_EQ(host.questions.size(), 1u);
  EXPECT_EQ(host.questions[0], "寸法文字ですが編集しますか？");
  EXPECT_EQ(dimensionText.text, "100");
  host.yes = true;
  Left(edit, 5, 105);
  EXPECT_EQ(dimensionText.text, "200");

  // Texts on a hidden, a shown-only or a protected layer are not picked.
  CDataMoji& hidden = AddText("H", 0, 200, 4);
  CDataMoji& shownOnly = AddText("S", 0, 300, 5);
  CDataMoji& locked = AddText("P", 0, 400, 6);
  doc.LayerState[0][4] = 0;
  doc.LayerState[0][5] = 1;
  doc.LayerProtect[0][6] = 1;
  const std::size_t asked = host.askedTexts.size();
  host.textAnswers = {"X", "X", "X"};
  for (const double y : {205.0, 305.0, 405.0}) Left(edit, 3, y);
  EXPECT_EQ(host.askedTexts.size(), asked);
  EXPECT_EQ(hidden.text + shownOnly.text + locked.text, "HSP");
}

TEST_F(TextCommands, MoveCopyPutBackAndNewTextsWithTheTextPage) {
  CommandMoveText move{&host, &canvas};
  move.Begin();
  CDataMoji& ab = AddText("AB", 0, 0, 3);
  ab.angle = 12.34567;
  ab.LayOutTextBox(0, 0, 0, 0, 0);
  int steps = UndoSteps();

  // Left pick, left click 20 to the right: the same text moves.
  Left(move, 4, 4);
  EXPECT_EQ(move.GetStep(), 1);
  EXPECT_EQ(Page().GetText(), "AB");
  EXPECT_EQ(Page().AngleText, "12.346");
  EXPECT_EQ(ab.selected, 1);
  Move(move, 30, 4);
  EXPECT_EQ(host.overlay.polylines.size(), 2u) << "the line from the text and its box";
  Left(move, 20, 0);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_NEAR(ab.startX, 20, 1e-9);
  EXPECT_NEAR(ab.startY, 0, 1e-9);
  EXPECT_EQ(ab.layer, 3);
  EXPECT_EQ(UndoSteps(), ++steps);
  EXPECT_EQ(move.GetStep(), 0);
  EXPECT_EQ(Page().GetText(), "");
  EXPECT_EQ(Page().Input.ItemText(0), "AB");

  // Right pick, left click: a copy with every attribute of the text, its
  // layer too; right pick, right click on a line's end: on the write layer.
  Right(move, 24, 4);
  Left(move, 20, 40);
  ASSERT_EQ(Texts().size(), 2u);
  EXPECT_EQ(Texts()[1]->layer, 3);
  EXPECT_DOUBLE_EQ(Texts()[1]->sizeX, 10.0);
  EXPECT_NEAR(Texts()[1]->startY, 40, 1e-9);
  AddLine(100, 100, 200, 100);
  steps = UndoSteps();
  Right(move, 24, 4);
  Right(move, 102, 101);
  ASSERT_EQ(Texts().size(), 3u);
  EXPECT_EQ(Texts()[2]->layer, doc.WriteLayer());
  EXPECT_NEAR(Texts()[2]->startX, 100, 1e-9);
  EXPECT_EQ(UndoSteps(), steps + 1);

  // Pick, edit on the page, Enter: the text stays with the new string.
  Left(move, 24, 4);
  Page().Input.Type("ABCD");
  Key(move, vkey::kReturn);
  EXPECT_EQ(ab.text, "ABCD");
  EXPECT_NEAR(ab.startX, 20, 1e-9);
  EXPECT_EQ(ab.selected, 0);
  EXPECT_EQ(move.GetStep(), 0);

  // Pick, Escape: nothing changed; Escape again undoes the put-back.
  Left(move, 24, 4);
  Key(move, vkey::kEscape);
  EXPECT_EQ(move.GetStep(), 0);
  EXPECT_EQ(ab.text, "ABCD");
  Key(move, vkey::kEscape);
  ASSERT_EQ(Texts().size(), 3u);
  EXPECT_EQ(Texts()[0]->text, "AB");

  // Shift: a move mostly upwards goes straight up; a click on the text's
  // own corner changes nothing and ends the step.
  CDataMoji& moved = *const_cast<CDataMoji*>(Texts()[0]);
  steps = UndoSteps();
  Left(move, 24, 4);
  Left(move, 23, 60, kShift);
  EXPECT_NEAR(moved.startX, 20, 1e-9);
  EXPECT_NEAR(moved.startY, 60, 1e-9);
  Left(move, 24, 64);
  Left(move, 20, 60);
  EXPECT_EQ(move.GetStep(), 0);
  EXPECT_EQ(UndoSteps(), steps + 1);

  // A text typed on the page at step 0 is placed by the next click with
  // the page's anchor (top right here) on the point.
  tools.records.TextAnchor = 8;
  tools.records.TextTemplate.angle = 0.0;
  tools.records.TextTemplate.sizeX = tools.records.TextTemplate.sizeY = 5.0;
  TypeOnPage(move, "XYZ");
  EXPECT_EQ(move.GetStep(), 1);
  Move(move, -100, -100);
  EXPECT_EQ(host.overlay.polylines.size(), 1u) << "the box of the new text";
  Left(move, -100, -100);
  ASSERT_EQ(Texts().size(), 4u);
  const CDataMoji& xyz = *Texts()[3];
  EXPECT_EQ(xyz.text, "XYZ");
  EXPECT_NEAR(xyz.endX, -100, 1e-9);
  EXPECT_NEAR(xyz.startY, -105, 1e-9);
  EXPECT_EQ(Page().GetText(), "");

  // A string the code page lacks is refused; the text stays picked.
  steps = UndoSteps();
  Left(move, -104, -103);
  Page().Input.Type(kUnwritable);
  Left(move, 0, -200);
  EXPECT_EQ(UndoSteps(), steps);
  EXPECT_EQ(move.GetStep(), 1);
  EXPECT_EQ(sink.messages.size(), 1u);
}

TEST_F(TextCommands, ATemporaryMoveHandsBackOnceAndARestartForgetsIt) {
  CommandAddSen line{&host, &canvas};
  CommandMoveText move{&host, &canvas};
  line.Begin();
  Left(line, -100, -100);
  ASSERT_EQ(line.GetStep(), 1);
  CDataMoji& ab = AddText("AB", 0, 0);

  // As command 33486 starts it: begun, with the line command to return to.
  move.Begin();
  move.SetReturnCommand(&line, line.GetStep());
  host.current = &move;
  Left(move, 5, 5);
  Left(move, 40, 0);
  EXPECT_NEAR(ab.startX, 40, 1e-9);
  EXPECT_EQ(host.current, &line);
  EXPECT_EQ(line.GetStep(), 1);

  // Made current again from its menu item (33331) it no longer hands back.
  move.Begin();
  host.current = &move;
  Left(move, 45, 5);
  Left(move, 80, 0);
  EXPECT_NEAR(ab.startX, 80, 1e-9);
  EXPECT_EQ(host.current, &move);
  EXPECT_EQ(move.GetStep(), 0);
}

TEST_F(TextCommands, LeaderMovesTheTextAndDrawsFromTheChosenAnchor) {
  // "AB" of 10 × 10 characters from (0, 0) to (10, 0), 10 high.
  struct Case {
    const char* name;
    bool right;
    unsigned flags;
    GeoPoint2 anchor;
  } cases[] = {
      {"left", false, 0, {5, 0}},            {"left+Ctrl", false, kControl, {5, 0}},
      {"Shift+left", false, kShift, {0, 0}}, {"Shift+Ctrl+left", false, kShift | kControl, {10, 0}},
      {"right", true, 0, {5, 5}},            {"Shift+right", true, kShift, {0, 5}},
      {"Shift+Ctrl+right", true, kShift | kControl, {10, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Driver fresh;
    SharedStyleHost style;
    style.records = &fresh.tools.records;
    fresh.doc.SetHost(&style);
    auto text = std::make_unique<CDataMoji>("AB", 0, 0.0, 0.0, 10.0, 10.0, 0.0, 0.0, 0.0);
    CDataMoji& ab = static_cast<CDataMoji&>(*fresh.doc.AddEntity(std::move(text), 0, 0, 0));
    CommandAddHikidashiSen leader{&fresh.host, &fresh.canvas};
    leader.Begin();
    const int steps = fresh.UndoSteps();
    if (c.right)
      fresh.Right(leader, 2, 2, c.flags);
    else
      fresh.Left(leader, 2, 2, c.flags);
    ASSERT_EQ(leader.GetStep(), 1);
    fresh.Move(leader, 40, 20);
    EXPECT_EQ(fresh.host.overlay.polylines.size(), 1u);
    fresh.Left(leader, 50, 30);
    EXPECT_NEAR(ab.startX, 50, 1e-9);
    EXPECT_NEAR(ab.startY, 30, 1e-9);
    EXPECT_TRUE(SameSegments(fresh.Segments(), {{c.anchor.x, c.anchor.y, 50, 30}, {50, 30, 60, 30}}));
    EXPECT_EQ(fresh.UndoSteps(), steps + 1);
    EXPECT_EQ(leader.GetStep(), 0);
  }

  CommandAddHikidashiSen leader{&host, &canvas};
  leader.Begin();
  CDataMoji& ab = AddText("AB", 0, 0);

  // Angle 45 and length 1000 on the line page at scale 100: 10 from the
  // anchor, at a multiple of 45°.
  SetWriteGroupScale(100);
  tools.pages.Sen.AngleField.list.Type("45");
  tools.pages.Sen.OnAngle(FieldEvent::EditChanged);
  tools.pages.Sen.LengthField.list.Type("1000");
  tools.pages.Sen.OnLength(FieldEvent::EditChanged);
  Left(leader, 2, 2);
  Left(leader, 30, 12);
  EXPECT_NEAR(ab.startX, 5 + 10 / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(ab.startY, 10 / std::sqrt(2.0), 1e-9);
  tools.pages.Sen.AngleField.list.Type("");
  tools.pages.Sen.OnAngle(FieldEvent::EditChanged);
  tools.pages.Sen.LengthField.list.Type("");
  tools.pages.Sen.OnLength(FieldEvent::EditChanged);
  SetWriteGroupScale(1);

  // Put the text back at (0, 0) for the leaders alone.
  ab.SetText("AB", 0, false, {}, {}, 0, 0);
  doc.InvalidatePickIndex();
  const std::size_t lines = Lines().size();

  // A right drag from a circle's outline, where no point lies: a leader to
  // its centre, the text stays.
  doc.AddEntity(std::make_unique<CDataEnko>(200, 200, 40), 0, 0, 0);
  int steps = UndoSteps();
  Left(leader, 2, 2);
  RightDrag(leader, 228, 228, 60);
  EXPECT_NEAR(ab.startX, 0, 1e-9);
  ASSERT_EQ(Lines().size(), lines + 1);
  EXPECT_TRUE(SameSegment(Segments().back(), {5, 0, 200, 200}));
  EXPECT_EQ(UndoSteps(), steps + 1);

  // A right drag from a line's end asks for point B: a leader to the
  // midpoint.
  AddLine(-100, -100, -100, -200);
  Left(leader, 2, 2);
  RightDrag(leader, -100, -100, 60);
  EXPECT_EQ(leader.GetStep(), 3);
  Left(leader, -100, -50);
  EXPECT_NEAR(ab.startX, 0, 1e-9);
  EXPECT_TRUE(SameSegment(Segments().back(), {5, 0, -100, -75}));

  // A midpoint on the anchor itself makes no leader and no undo step:
  // "ABCD" of 20 × 20 from (300, -300), its bottom centre (320, -300) the
  // midpoint of a line.
  AddText("ABCD", 300, -300, 0, 20.0);
  AddLine(280, -300, 360, -300);
  steps = UndoSteps();
  const std::size_t before = Lines().size();
  Left(leader, 305, -295);
  RightDrag(leader, 320, -300, 60);
  EXPECT_EQ(Lines().size(), before);
  EXPECT_EQ(UndoSteps(), steps);
  EXPECT_EQ(leader.GetStep(), 0);

  // Escape at step 1 drops the pick.
  Left(leader, 305, -295);
  Key(leader, vkey::kEscape);
  EXPECT_EQ(leader.GetStep(), 0);
  EXPECT_EQ(UndoSteps(), steps);
}

TEST_F(TextCommands, ATakeoffDimensionsTextMovesWithALeaderFromTheMiddleOfItsLine) {
  CommandAddHikidashiSen leader{&host, &canvas};
  leader.Begin();
  CDataSunpou* dimension = leader.AddSunpouFromLine(CDataSen(-100, 0, 100, 0), "");
  ASSERT_NE(dimension, nullptr);
  const CDataMoji& text = dimension->text;
  const auto corners = textcommand::TextCorners(text);
  const GeoPoint2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  Left(leader, middle.x, middle.y);
  ASSERT_EQ(leader.GetStep(), 1);
  Left(leader, 50, 80);
  EXPECT_NEAR(text.startX, 50, 1e-9);
  EXPECT_NEAR(text.startY, 80, 1e-9);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(SameSegment({lines[0]->startX, lines[0]->startY, lines[0]->endX, lines[0]->endY},
                          {0, 0, 50, 80}));
  EXPECT_DOUBLE_EQ(dimension->line.startX, -100) << "the dimension's line stays";
}

}  // namespace text_commands_test
}  // namespace
