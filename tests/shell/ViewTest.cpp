// The drawing view: paper fit, rendering, the prompt box, the update hints
// and the routing of mouse, wheel and keys to the current command.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "commands/CommandEditBasePoint.h"
#include "commands/CommandEditSelectArea.h"
#include "geometry/util/Settings.h"
#include "model/CTORMELINDoc.h"
#include "shell/CTORMELINView.h"
#include "shell/ViewCommands.h"
#include "shell/protocol/InputCodes.h"

namespace {

// Records the button releases it receives, with their drawing points.
class RecordingCommand : public CommandBaseEditer {
 public:
  using CommandBaseEditer::CommandBaseEditer;
  // One release as the command saw it: the client point, the drawing point computed from it, and
  // whether the base class counts the release as the end of a drag with both buttons.
  struct Release {
    bool left;
    unsigned flags;
    int x, y;
    double worldX, worldY;
    bool ofDrag;
  };
  void OnLButtonUp(unsigned flags, int x, int y) override { Record(true, flags, x, y); }
  void OnRButtonUp(unsigned flags, int x, int y) override { Record(false, flags, x, y); }
  // The key is noted before the base class acts on it, so the record does not depend on what that
  // handling does.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override {
    keys.push_back(key);
    CommandBaseEditer::OnKeyDown(key, repeat, flags);
  }
  void DrawPreview(unsigned, int x, int y) override { previews.push_back({x, y}); }

  std::vector<Release> releases;
  std::vector<unsigned> keys;
  std::vector<ClientPoint> previews;

 private:
  // Lets the base class handle the release first and asks ReleaseBelongsToDrag afterwards, as a
  // command that overrides the release handlers would. The drawing point therefore follows the
  // canvas window as it stands after that handling.
  void Record(bool left, unsigned flags, int x, int y) {
    if (left) {
      CommandBaseEditer::OnLButtonUp(flags, x, y);
    } else {
      CommandBaseEditer::OnRButtonUp(flags, x, y);
    }
    // DeviceToWorld converts in place, so it gets copies and the client point stays available for
    // the record.
    double wx = x, wy = y;
    Canvas->DeviceToWorld(wx, wy);
    releases.push_back({left, flags, x, y, wx, wy, ReleaseBelongsToDrag()});
  }
};

// Delivers the event at once, without the event queue, and accepts points outside the widget.
// `buttons` is the state after the event: a press includes its own button, a release leaves it
// out.
void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, buttons, modifiers);
  QApplication::sendEvent(&widget, &event);
}

// One notch is 120 units; negative values turn the wheel towards the user. The pixel delta stays
// empty, so the angle is all the view gets.
void SendWheel(QWidget& widget, QPoint at, int angleDeltaY) {
  QWheelEvent event(QPointF(at), widget.mapToGlobal(QPointF(at)), QPoint(), QPoint(0, angleDeltaY), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&widget, &event);
}

// A hidden view of 800 x 600 pixels on A3 paper. The fit puts 420 mm across 800 pixels, 0.525 mm
// to the pixel, with the drawing's origin at pixel (400, 300); the pixel numbers in the tests rest
// on this.
class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc.PaperSize = 3;  // A3
    view.SetDocument(&doc);
    // The view reads the time from `now`, so a test decides how long passes between two wheel
    // notches without waiting.
    view.SetClock([this] { return now; });
    view.resize(800, 600);
    // Comes last, because the fit needs both the paper of the document and the size of the widget.
    view.OnInitialUpdate();
  }

  void Show() {
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  }

  double WindowWidth() { return view.Canvas().WindowRight() - view.Canvas().WindowLeft(); }

  // The drawing point under a client point, by the canvas window of the moment: call it before a
  // zoom to keep the old position.
  QPointF World(int x, int y) {
    double wx = x, wy = y;
    view.Canvas().DeviceToWorld(wx, wy);
    return {wx, wy};
  }

  // Milliseconds; tests advance it by hand.
  std::uint32_t now = 100000;
  // Declared before the view, so that it is destroyed after the view that was given its address.
  CTORMELINDoc doc;
  CTORMELINView view;
};

TEST_F(ViewTest, StartsWithWindowSelectAndOwnsEveryCommand) {
  auto& select = view.Commands().Get<CommandEditSelectArea>();
  EXPECT_EQ(view.CurrentCommand(), &select);
  EXPECT_EQ(select.GetStep(), 0);
  EXPECT_EQ(view.PreviousCommand(), nullptr);
  CTORMELINView fresh;
  // Even without a document or OnInitialUpdate a new view already prompts for the first step of
  // the window selection.
  EXPECT_EQ(fresh.PromptText(), "【範囲選択】始点を指定してください <L>任意点 <R>検索点")
      << "title and first prompt without a separator";

  // Every class of the catalogue exists once and can be made current.
  for (const CommandCatalogueEntry& entry : CommandCatalogue()) {
    SCOPED_TRACE(entry.className);
    CommandBaseEditer& command = view.Commands().Get(entry.kind);
    // Compares addresses: the command must point at the catalogue's own entry, not at an equal
    // copy.
    EXPECT_EQ(command.CatalogueEntry(), &entry);
    EXPECT_EQ(command.GetTitle(), entry.title);
    EXPECT_EQ(command.GetStepCount(), static_cast<int>(entry.prompts.size()));
    EXPECT_EQ(command.View, &view);
    EXPECT_EQ(command.Canvas, &view.Canvas());
    // Moves the command to its last step, so that the step 0 seen below can only come from
    // RestartCommand, at least for commands with more than one step.
    command.SetStep(command.GetStepCount() - 1);
    view.RestartCommand(command);
    EXPECT_EQ(view.CurrentCommand(), &command);
    EXPECT_EQ(command.GetStep(), 0);
    EXPECT_EQ(view.PromptText(), std::string(entry.title) + " " + std::string(entry.prompts[0]));
    EXPECT_EQ(view.Commands().Find(&command), &command);
  }
  // The bare editer belongs to the view's commands but is not among those Find looks up, so it
  // gives null.
  EXPECT_EQ(view.Commands().Find(&view.Commands().BareEditer()), nullptr);
}

TEST_F(ViewTest, TemporaryCommandReturnsToThePreviousAtItsStep) {
  auto& select = view.Commands().Get<CommandEditSelectArea>();
  auto& basePoint = view.Commands().Get<CommandEditBasePoint>();
  // A step other than 0, so that a return to the remembered step differs from a restart of the
  // command.
  select.SetStep(2);
  view.StartTemporaryCommand(basePoint);
  EXPECT_EQ(view.CurrentCommand(), &basePoint);
  EXPECT_EQ(view.PreviousCommand(), &select);
  EXPECT_EQ(basePoint.GetStep(), 0);
  EXPECT_EQ(basePoint.ReturnCommand, &select);
  EXPECT_EQ(basePoint.ReturnStep, 2);
  EXPECT_TRUE(basePoint.HandBackToReturnCommand());
  EXPECT_EQ(view.CurrentCommand(), &select);
  EXPECT_EQ(select.GetStep(), 2);
}

TEST_F(ViewTest, FitPaperFollowsTheWindowAspect) {
  struct Case {
    const char* name;
    int width, height;
    double windowWidthMm, windowHeightMm;
  };
  // The paper is 420 x 297 mm. At 800 x 600 the width decides: 420 mm * 600 / 800 = 315 mm of
  // height, enough for 297. At 1000 x 600 that would give only 252 mm, so the height decides: 297
  // mm * 1000 / 600 = 495 mm of width.
  const Case cases[] = {
      {"A3 in 800 x 600: the long side spans the width", 800, 600, 420, 315},
      {"A3 in 1000 x 600: the short side fills the height", 1000, 600, 495, 297},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view.resize(c.width, c.height);
    // Hint 1 fits the paper to the new size. The view is hidden here, and Qt holds back the resize
    // event of a hidden widget until it is shown.
    view.OnUpdate(1);
    const TDPrnCanvas2d& canvas = view.Canvas();
    EXPECT_NEAR(canvas.WindowRight() - canvas.WindowLeft(), c.windowWidthMm, 1e-9);
    EXPECT_NEAR(canvas.WindowTop() - canvas.WindowBottom(), c.windowHeightMm, 1e-9);
    EXPECT_NEAR(canvas.WindowLeft() + canvas.WindowRight(), 0, 1e-9) << "centred on the origin";
    // The fit is stored in the saved windows too. As the window is centred, its right edge (index
    // 2) and top edge (index 3) are half the extents, 210 and 157.5 in the first case.
    EXPECT_NEAR(canvas.savedWindowA[2], c.windowWidthMm / 2, 1e-9);
    EXPECT_NEAR(canvas.savedWindowB[3], c.windowHeightMm / 2, 1e-9);
    EXPECT_FALSE(view.RenderPending());
    EXPECT_EQ(view.CachedBitmap().size(), QSize(c.width, c.height));
  }
}

// Goes through the hints from a zoomed window, because only there does a new fit show: 1, 21 and
// 22 fit the paper, while 0, 7 and 20 keep the window and differ in when they render.
TEST_F(ViewTest, UpdateHints) {
  view.OnUpdate(1);
  view.Canvas().SetWorldWindow(-50, -50, 50, 50);
  // Measured, not assumed to be 100: the canvas may widen the square to suit the shape of the
  // view.
  const double zoomed = WindowWidth();

  view.OnUpdate(20);  // render now, no new fit
  EXPECT_FALSE(view.RenderPending());
  EXPECT_NEAR(WindowWidth(), zoomed, 1e-9);

  // A rubber band left over from a command; hint 0 must drop it along with marking the picture as
  // out of date.
  PreviewOverlay band;
  band.polylines.push_back({{{0, 0}, {10, 10}}, 0xFFFF0000, 1.0, false});
  view.SetOverlay(band);
  view.OnUpdate(0);  // the cached picture now, a fresh rendering at the next paint
  EXPECT_TRUE(view.RenderPending());
  EXPECT_TRUE(view.Overlay().empty());
  EXPECT_NEAR(WindowWidth(), zoomed, 1e-9);
  // Composing the picture is what carries out a pending rendering.
  view.ComposedImage();
  EXPECT_FALSE(view.RenderPending());

  view.OnUpdate(7);
  EXPECT_TRUE(view.RenderPending());
  EXPECT_NEAR(WindowWidth(), zoomed, 1e-9);

  for (int hint : {21, 22}) {
    SCOPED_TRACE(hint);
    // Zoomed again for each hint, or the second would find the paper already fitted and prove
    // nothing.
    view.Canvas().SetWorldWindow(-50, -50, 50, 50);
    view.OnUpdate(hint);
    EXPECT_NEAR(WindowWidth(), 420, 1e-9);
  }

  // Without a document there is no paper size to fit, so even hint 1 must leave the zoomed window
  // as it is.
  view.SetDocument(nullptr);
  view.Canvas().SetWorldWindow(-50, -50, 50, 50);
  view.OnUpdate(1);
  EXPECT_NEAR(WindowWidth(), zoomed, 1e-9) << "no document, no fit";
}

TEST_F(ViewTest, ResizeKeepsScaleAndTopLeft) {
  const double scale = view.Canvas().ScaleY();
  const QPointF topLeft = World(0, 0);
  view.resize(1000, 700);
  // Showing the widget delivers the resize event held back while it was hidden, so the new size
  // reaches the canvas here.
  Show();
  EXPECT_DOUBLE_EQ(view.Canvas().ScaleY(), scale);
  EXPECT_NEAR(World(0, 0).x(), topLeft.x(), 1e-9);
  EXPECT_NEAR(World(0, 0).y(), topLeft.y(), 1e-9);
  // The scale stays 800 / 420 pixels per millimetre, so 1000 pixels now span 525 mm: a larger view
  // shows more of the drawing, not a larger drawing. The magnitude is taken because the vertical
  // scale may carry a sign.
  EXPECT_NEAR(World(1000, 700).x(), topLeft.x() + 1000 / std::abs(scale), 1e-9);
}

TEST_F(ViewTest, BackgroundGridAndPromptBoxColours) {
  struct Case {
    const char* name;
    // A COLORREF has red in its lowest byte, so 0x800000 is a dark blue.
    std::uint32_t background;  // COLORREF
    std::uint32_t axes, major, minor;
    QRgb box, text;
  };
  // Dark blue must give the same grid and box colours as black, while grey has a grid of its own
  // but shares the black box.
  const Case cases[] = {
      {"white", 0xFFFFFF, 0xFFC3C3C3, 0xFFE1E1E1, 0xFFF0F0F0, qRgb(255, 255, 255), qRgb(0, 0, 0)},
      {"grey", 0x808080, 0xFFB4B4B4, 0xFF9B9B9B, 0xFF7D7D7D, qRgb(0, 0, 0), qRgb(255, 255, 255)},
      {"black", 0x000000, 0xFF3C3C3C, 0xFF1E1E1E, 0xFF0F0F0F, qRgb(0, 0, 0), qRgb(255, 255, 255)},
      {"dark blue", 0x800000, 0xFF3C3C3C, 0xFF1E1E1E, 0xFF0F0F0F, qRgb(0, 0, 0), qRgb(255, 255, 255)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(view.Canvas().Palette().SetEntry(0, "background", c.background));
    view.Canvas().gridShown = true;
    view.RenderView();
    EXPECT_EQ(view.Canvas().gridAxisArgb, c.axes);
    EXPECT_EQ(view.Canvas().gridMajorArgb, c.major);
    EXPECT_EQ(view.Canvas().gridMinorArgb, c.minor);
    // Takes the COLORREF apart from the low byte up, red, green, blue, because QRgb holds them in
    // the opposite order.
    const QRgb background =
        qRgb(c.background & 0xFF, (c.background >> 8) & 0xFF, (c.background >> 16) & 0xFF);
    const QImage shown = view.ComposedImage();
    EXPECT_EQ(shown.pixel(799, 599), background);
    EXPECT_EQ(shown.pixel(5, 5), c.box) << "the box starts at (5, 5)";
    EXPECT_EQ(shown.pixel(4, 4), background);
    // The title is written in the box in the text colour.
    int textPixels = 0;
    // Looks only inside the box near its top left corner, where the title begins. Smoothed edge
    // pixels have mixed colours and do not count, hence the low threshold below.
    for (int y = 6; y < 20; ++y) {
      for (int x = 6; x < 60; ++x) textPixels += shown.pixel(x, y) == c.text;
    }
    EXPECT_GT(textPixels, 10);
  }
}

TEST_F(ViewTest, BasePointPrintOriginAndPrintFrameMarkers) {
  // 21 mm / 0.525 mm per pixel = 40 pixels, which puts the print origin at x = 440 and the base
  // point at x = 360, both on the row y = 300.
  doc.PrintOriginX = 21;  // 40 px right of the centre
  doc.PrintOriginY = 0;
  doc.editBaseX = -21;  // 40 px left
  doc.editBaseY = 0;
  const QRgb red = qRgb(255, 0, 0), yellow = qRgb(255, 255, 0);
  view.RenderView();
  // Circles 6 px across whose bounding square starts 3 px left of the point.
  EXPECT_EQ(view.CachedBitmap().pixel(437, 300), red);
  EXPECT_EQ(view.CachedBitmap().pixel(443, 300), red);
  // The centre keeps another colour: the marker is an outline, not a disc.
  EXPECT_NE(view.CachedBitmap().pixel(440, 300), red);
  EXPECT_EQ(view.CachedBitmap().pixel(357, 300), yellow);
  EXPECT_EQ(view.CachedBitmap().pixel(363, 300), yellow);

  // The print frame: 105 × 52.5 mm about the origin, 200 × 100 px.
  view.PrintFrameShown = 1;
  view.PrintFrameWidth = 105;
  view.PrintFrameHeight = 52.5;
  view.RenderView();
  int redOnTopEdge = 0;
  // The frame is centred on the print origin at x = 440, so its top edge runs from 340 to 540 on
  // the row 300 - 50 = 250. The scan stays 5 pixels clear of both corners and covers 191 pixels.
  for (int x = 345; x <= 535; ++x) redOnTopEdge += view.CachedBitmap().pixel(x, 250) == red;
  EXPECT_GT(redOnTopEdge, 40);
  // Fewer red pixels than scanned means that there are gaps in the line.
  EXPECT_LT(redOnTopEdge, 191) << "dotted";
  // The mark of the print origin stays beside the frame; only the base point gives way.
  EXPECT_EQ(view.CachedBitmap().pixel(437, 300), red);
  EXPECT_NE(view.CachedBitmap().pixel(357, 300), yellow) << "the frame replaces the base point";
}

TEST_F(ViewTest, PromptBoxGrowsWithTheTextAndWraps) {
  // On grey the box is black and so differs from the background, which the searches for its edges
  // depend on.
  ASSERT_TRUE(view.Canvas().Palette().SetEntry(0, "background", 0x808080));
  view.InvalidateView();
  const QRgb box = view.ComposedImage().pixel(5, 5);
  ASSERT_EQ(box, qRgb(0, 0, 0));
  // The box's extent, found from outside inwards (the text may touch its
  // left edge; its top row is always free).
  const QRgb background = qRgb(0x80, 0x80, 0x80);
  // Walks in from the right along the box's top row. A result of 5 means that no box pixel lies
  // further right.
  auto boxRight = [&](const QImage& image) {
    int x = image.width() - 1;
    while (x > 5 && image.pixel(x, 5) == background) --x;
    return x;
  };
  // Starts at row 100, below any box this test accepts, and needs both columns 5 and 6 to be
  // background, so that a letter touching the left edge does not end the search too early.
  auto boxBottom = [&](const QImage& image) {
    int y = 100;
    while (y > 5 && image.pixel(5, y) == background && image.pixel(6, y) == background) --y;
    return y;
  };
  view.SetPromptText("【短】");
  const QImage shortText = view.ComposedImage();
  // One word without spaces, so wrapping has to break inside it.
  view.SetPromptText(std::string(400, 'W'));
  const QImage longText = view.ComposedImage();
  EXPECT_GT(boxRight(longText), boxRight(shortText));
  EXPECT_LE(boxRight(longText), 5 + 1000);
  EXPECT_GT(boxBottom(longText), boxBottom(shortText)) << "wrapped into a second line";
  EXPECT_LE(boxBottom(longText), 5 + 40);
  view.SetPromptText("");
  EXPECT_NE(view.ComposedImage().pixel(5, 5), box) << "no text, no box";
}

TEST_F(ViewTest, ClickReachesTheCommandAtTheDrawingPoint) {
  Show();
  // Fits the paper again once the view is shown, so that the point expected below holds.
  view.OnUpdate(1);
  RecordingCommand command(&view, &view.Canvas());
  view.RestartCommand(command);
  // 420 mm across 800 px, centred: (600, 150) is (105, 78.75).
  QTest::mouseClick(&view, Qt::LeftButton, Qt::ShiftModifier, QPoint(600, 150));
  ASSERT_EQ(command.releases.size(), 1u);
  const auto& r = command.releases[0];
  EXPECT_TRUE(r.left);
  // Shift alone: the button just released no longer counts among the buttons held down.
  EXPECT_EQ(r.flags, mouse_flags::kShift);
  EXPECT_NEAR(r.worldX, 105, 1e-9);
  EXPECT_NEAR(r.worldY, 78.75, 1e-9);
  EXPECT_FALSE(r.ofDrag);
  // The base class keeps the drawing point of the press, equal to that of the release because the
  // click did not move.
  EXPECT_NEAR(command.PressWorld.x, 105, 1e-9);

  // A move with no button down reaches the command as a preview at the client point.
  QTest::mouseMove(&view, QPoint(100, 200));
  ASSERT_FALSE(command.previews.empty());
  EXPECT_EQ(command.previews.back(), (ClientPoint{100, 200}));
  EXPECT_EQ(command.LastMove, (ClientPoint{100, 200}));

  QTest::keyClick(&view, Qt::Key_Escape);
  QTest::keyClick(&view, Qt::Key_A);
  // Qt's key codes arrive as virtual key codes; a letter key is its capital even without Shift.
  EXPECT_EQ(command.keys, (std::vector<unsigned>{vkey::kEscape, 'A'}));
}

// The widget holds the mouse from the press, so a button released outside
// still reaches the command and no button or drag flag stays set.
TEST_F(ViewTest, ReleaseOutsideTheWindowIsDelivered) {
  Show();
  RecordingCommand command(&view, &view.Canvas());
  view.RestartCommand(command);
  SendMouse(view, QEvent::MouseButtonPress, {400, 300}, Qt::LeftButton, Qt::LeftButton);
  SendMouse(view, QEvent::MouseButtonRelease, {-40, 900}, Qt::LeftButton, Qt::NoButton);
  ASSERT_EQ(command.releases.size(), 1u);
  // The point is passed on as it is, negative or beyond 600, and not clamped to the client area.
  EXPECT_EQ(command.releases[0].x, -40);
  EXPECT_EQ(command.releases[0].y, 900);
  EXPECT_FALSE(command.LeftDown);

  SendMouse(view, QEvent::MouseButtonPress, {400, 300}, Qt::LeftButton, Qt::LeftButton);
  // The second button pressed while the first is held turns the two presses into one drag.
  SendMouse(view, QEvent::MouseButtonPress, {400, 300}, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
  SendMouse(view, QEvent::MouseButtonRelease, {900, 700}, Qt::LeftButton, Qt::RightButton);
  SendMouse(view, QEvent::MouseButtonRelease, {900, 700}, Qt::RightButton, Qt::NoButton);
  // One release from the first part and two from the drag.
  ASSERT_EQ(command.releases.size(), 3u);
  // Both releases belong to the drag, also the first one, when the other button is still down; a
  // command can thus tell them from clicks.
  EXPECT_TRUE(command.releases[1].ofDrag && command.releases[2].ofDrag);
  EXPECT_FALSE(command.LeftDown || command.RightDown || command.Dragging || command.DragActive);
  // Asked again after the last release, when the drag is over: the answer must not linger into the
  // next click.
  EXPECT_FALSE(command.ReleaseBelongsToDrag());
}

TEST_F(ViewTest, WheelZoomsAboutThePointerOnlyOverTheView) {
  Show();
  view.OnUpdate(1);
  view.RestartCommand(view.Commands().Get<CommandEditSelectArea>());
  QTest::mouseMove(&view, QPoint(600, 150));
  const QPointF pointer = World(600, 150);
  const double width = WindowWidth();

  SendWheel(view, {600, 150}, -120);  // towards the user: zoom in
  // One notch halves the window, here from 420 to 210 mm, which doubles the scale.
  EXPECT_NEAR(WindowWidth(), width / 2, 1e-9);
  // The drawing point under the pointer stays where it was; zooming about the centre would move
  // it.
  EXPECT_NEAR(World(600, 150).x(), pointer.x(), 1e-9);
  EXPECT_TRUE(view.RenderPending());

  // Only 200 ms after the notch that zoomed, so this one is dropped.
  now += 200;
  SendWheel(view, {600, 150}, -120);
  EXPECT_NEAR(WindowWidth(), width / 2, 1e-9) << "within 500 ms of the last notch";

  // 800 ms after the notch that zoomed and 600 ms after the dropped one, so the wait is over
  // whichever of them it is counted from.
  now += 600;
  // The same turn of the wheel now zooms out and doubles the width back to the fit.
  view.MouseWheelDelta = -1;  // reversed direction
  SendWheel(view, {600, 150}, -120);
  EXPECT_NEAR(WindowWidth(), width, 1e-9);

  // Lets the waiting time pass, so that the two events below are ignored for their position and
  // their zero turn and not for coming too soon.
  now += 600;
  SendWheel(view, {900, 150}, -120);  // outside the client area
  SendWheel(view, {600, 150}, 0);     // horizontal wheel
  EXPECT_NEAR(WindowWidth(), width, 1e-9);
}

TEST_F(ViewTest, BothButtonDragZoomsToTheRectangle) {
  Show();
  view.OnUpdate(1);
  view.RestartCommand(view.Commands().Get<CommandEditSelectArea>());
  // Taken before the drag, because the zoom changes what these pixels mean.
  const QPointF from = World(200, 150), to = World(600, 300);
  SendMouse(view, QEvent::MouseButtonPress, {200, 150}, Qt::LeftButton, Qt::LeftButton);
  SendMouse(view, QEvent::MouseButtonPress, {200, 150}, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
  SendMouse(view, QEvent::MouseMove, {600, 300}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
  // The move to the right and down only sets the overlay; the window changes when the buttons are
  // released.
  ASSERT_EQ(view.Overlay().polylines.size(), 1u) << "the rubber rectangle over the cached picture";
  EXPECT_EQ(view.Overlay().polylines[0].argb, 0xFFC88040u);
  const QImage shown = view.ComposedImage();
  // (400, 150) is the middle of the rectangle's top edge. The composed picture has it, the cached
  // one does not, so removing the band needs no new rendering of the drawing.
  EXPECT_EQ(shown.pixel(400, 150), qRgb(0xC8, 0x80, 0x40));
  EXPECT_NE(view.CachedBitmap().pixel(400, 150), qRgb(0xC8, 0x80, 0x40)) << "not drawn into the cache";
  SendMouse(view, QEvent::MouseButtonRelease, {600, 300}, Qt::RightButton, Qt::LeftButton);
  SendMouse(view, QEvent::MouseButtonRelease, {600, 300}, Qt::LeftButton, Qt::NoButton);
  EXPECT_TRUE(view.Overlay().empty());
  // The 400 pixels dragged are 210 mm, which becomes the window's width. The rectangle is flatter
  // than the view, so its width decides and the window is centred on it.
  EXPECT_NEAR(WindowWidth(), to.x() - from.x(), 1e-9);
  EXPECT_NEAR((view.Canvas().WindowLeft() + view.Canvas().WindowRight()) / 2, (from.x() + to.x()) / 2, 1e-9);

  // Right and up fits the paper again.
  SendMouse(view, QEvent::MouseButtonPress, {300, 400}, Qt::LeftButton, Qt::LeftButton);
  SendMouse(view, QEvent::MouseButtonPress, {300, 400}, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
  SendMouse(view, QEvent::MouseMove, {500, 200}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
  // This direction selects no area, so no rectangle is shown during the drag.
  EXPECT_TRUE(view.Overlay().empty());
  SendMouse(view, QEvent::MouseButtonRelease, {500, 200}, Qt::RightButton, Qt::LeftButton);
  SendMouse(view, QEvent::MouseButtonRelease, {500, 200}, Qt::LeftButton, Qt::NoButton);
  EXPECT_NEAR(WindowWidth(), 420, 1e-9);
}

TEST_F(ViewTest, ViewSettingsWheelDirection) {
  struct Case {
    const char* name;
    // Null means that no file is written for the case.
    const char* contents;
    int wheel, backFind;
  };
  // "view.txt" in code page 932: the section names are Japanese.
  const Case cases[] = {
      {"missing file keeps the defaults", nullptr, 1, -1},
      {"reversed wheel", "[\x83\x7d\x83\x45\x83\x58\x83\x7a\x83\x43\x81\x5b\x83\x8b\x82\xcc\x8c\xfc\x82\xab]\r\n"
                         "MouseWheelDelta=-1\r\n[\x8b\x74\x8f\x87\x8c\x9f\x8d\xf5]\r\nBackFindShapes=0\r\n",
       -1, 0},
      {"a factor other than 1 or -1 falls back to 1",
       "[\x83\x7d\x83\x45\x83\x58\x83\x7a\x83\x43\x81\x5b\x83\x8b\x82\xcc\x8c\xfc\x82\xab]\r\nMouseWheelDelta=5\r\n", 1,
       -1},
      {"zero falls back to 1",
       "[\x83\x7d\x83\x45\x83\x58\x83\x7a\x83\x43\x81\x5b\x83\x8b\x82\xcc\x8c\xfc\x82\xab]\r\nMouseWheelDelta=0\r\n", 1,
       -1},
  };
  // This is the path the view itself reads, not a temporary one, so the test removes the file
  // before each case and at the end.
  const std::string path = GetSettingsFilePath("view.txt");
  ASSERT_FALSE(path.empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::remove(path.c_str());
    if (c.contents) {
      std::filesystem::create_directories(std::filesystem::path(path).parent_path());
      // Binary mode keeps the bytes and the line ends exactly as given on every platform.
      std::ofstream(path, std::ios::binary) << c.contents;
    }
    // The settings are read while the view is constructed, so each case needs a view made after
    // its file was written.
    CTORMELINView fresh;
    EXPECT_EQ(fresh.MouseWheelDelta, c.wheel);
    EXPECT_EQ(fresh.BackFindShapes, c.backFind);
  }
  // Views made by later tests would otherwise start with the last case's settings.
  std::remove(path.c_str());
}

}  // namespace
