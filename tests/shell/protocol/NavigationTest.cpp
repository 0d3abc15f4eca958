// Both-button drags, wheel, page and arrow keys of the command base.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FakeViewHost.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CTORMELINDoc.h"
#include "shell/protocol/CommandBaseEditer.h"
#include "shell/protocol/InputCodes.h"
#include "support/RecordingSink.h"

namespace {

namespace navigation_test {
using namespace mouse_flags;

struct Window {
  double left, bottom, right, top;
  double Width() const { return right - left; }
  double Height() const { return top - bottom; }
  double CentreX() const { return (left + right) / 2; }
  double CentreY() const { return (bottom + top) / 2; }
};

// An A3 paper fitted into an 800 × 600 window: 420 mm across, 1.905 px/mm.
class NavigationTest : public ::testing::Test {
 protected:
  // Tests with a table of cases call this again for each case, because the framework runs it once
  // per test. It restores the window and the saved windows and restarts the command, but leaves
  // the counters and hints of the host as they are.
  void SetUp() override {
    host.document = &doc;
    doc.PaperSize = 3;
    SetWindow(-210, -157.5, 210, 157.5);
    // Saved windows are stored as left, bottom, right, top. Both start equal to the visible
    // window, so a test that needs to recognise a restored window must write a different one
    // first.
    const double fit[4] = {-210, -157.5, 210, 157.5};
    std::copy(fit, fit + 4, canvas.savedWindowA);
    std::copy(fit, fit + 4, canvas.savedWindowB);
    command.Begin();
  }

  void SetWindow(double l, double b, double r, double t) {
    canvas.SetDeviceSize(800, 600);
    ASSERT_TRUE(canvas.SetWorldWindow(l, b, r, t));
  }

  Window Win() const { return {canvas.WindowLeft(), canvas.WindowBottom(), canvas.WindowRight(), canvas.WindowTop()}; }

  // Converts with the window in force at the time of the call, so the same pixel gives another
  // point after a zoom or pan. Points that serve as expectations for a drag have to be taken
  // before it.
  GeoPoint2 World(int x, int y) const {
    double wx = x, wy = y;
    canvas.DeviceToWorld(wx, wy);
    return {wx, wy};
  }

  // Left down, right down, a move with both held, then the two releases.
  void BothButtonDrag(ClientPoint from, ClientPoint to, bool rightReleasedLast = true) {
    command.OnLButtonDown(kLButton, from.x, from.y);
    command.OnRButtonDown(kLButton | kRButton, from.x, from.y);
    command.OnMouseMove(kLButton | kRButton, to.x, to.y);
    // Sampled between the move and the first release, because the rectangle is expected to be gone
    // once the drag has ended.
    rectangleShownDuringDrag = !host.overlay.empty();
    if (rightReleasedLast) {
      command.OnLButtonUp(kRButton, to.x, to.y);
      firstReleaseIsDrag = command.ReleaseBelongsToDrag();
      command.OnRButtonUp(0, to.x, to.y);
    } else {
      command.OnRButtonUp(kLButton, to.x, to.y);
      firstReleaseIsDrag = command.ReleaseBelongsToDrag();
      command.OnLButtonUp(0, to.x, to.y);
    }
    // The answer is used up by asking: a further call without a new event is expected to give
    // false. That is why the result of each release is asked for once, directly after it, and kept
    // in a field.
    secondReleaseIsDrag = command.ReleaseBelongsToDrag();
  }

  FakeViewHost host;
  CTORMELINDoc doc;
  TDPrnCanvas2d canvas;
  CommandBaseEditer command{&host, &canvas};
  bool rectangleShownDuringDrag = false;
  bool firstReleaseIsDrag = false;
  bool secondReleaseIsDrag = false;
};

// The direction of a long diagonal drag chooses the action, a drag along one axis zooms whichever
// way it goes, and a short one recentres. Each case checks the resulting window or hint and that
// the drag leaves no state behind.
TEST_F(NavigationTest, BothButtonDragDirections) {
  enum class Outcome { Recentre, FitPaper, ZoomOut, Previous, ZoomToRectangle };
  struct Case {
    const char* name;
    ClientPoint from, to;
    Outcome outcome;
    bool rectangleShown;
  };
  // Client y grows downwards, so going from y 400 to 200 is a drag upwards. The short drag covers
  // 30 pixels on each axis, below the DragThreshold of 50 that a plain MouseListener has. The last
  // column is false for the three diagonal drags that need no rectangle.
  const Case cases[] = {
      {"short drag recentres", {400, 300}, {430, 330}, Outcome::Recentre, true},
      {"right and up fits the paper", {300, 400}, {500, 200}, Outcome::FitPaper, false},
      {"left and up zooms out", {500, 400}, {300, 200}, Outcome::ZoomOut, false},
      {"left and down restores the previous window", {500, 200}, {300, 400}, Outcome::Previous, false},
      {"right and down zooms to the rectangle", {200, 150}, {600, 300}, Outcome::ZoomToRectangle, true},
      {"horizontal drag zooms to its width", {200, 300}, {400, 300}, Outcome::ZoomToRectangle, true},
      {"vertical drag zooms to its height", {400, 100}, {400, 400}, Outcome::ZoomToRectangle, true},
      {"horizontal drag to the left zooms too", {600, 300}, {300, 300}, Outcome::ZoomToRectangle, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    host.hints.clear();
    // A distinct previous window, 200 × 100 about (50, 20).
    const double previous[4] = {-50, -30, 150, 70};
    std::copy(previous, previous + 4, canvas.savedWindowB);
    const Window before = Win();
    // Taken before the drag, since the drag changes the window these pixels are converted with.
    const GeoPoint2 press = World(c.from.x, c.from.y), release = World(c.to.x, c.to.y);

    BothButtonDrag(c.from, c.to);

    EXPECT_EQ(rectangleShownDuringDrag, c.rectangleShown);
    EXPECT_TRUE(host.overlay.empty()) << "the rectangle is gone after the drag";
    EXPECT_TRUE(firstReleaseIsDrag);
    EXPECT_TRUE(secondReleaseIsDrag);
    EXPECT_FALSE(command.ReleaseBelongsToDrag()) << "only the drag's own releases are swallowed";
    EXPECT_FALSE(command.Dragging || command.LeftDown || command.RightDown || command.DragActive);
    // Begin sets the count back to 0 in SetUp, so the 3 comes from this drag alone and is the same
    // for all outcomes.
    EXPECT_EQ(command.SkipEraseCount, 3);

    const Window after = Win();
    const double ratio = 800.0 / 600.0;
    switch (c.outcome) {
      case Outcome::Recentre:
        // The release point (430, 330) lies 30 pixels right of and below the middle, which is
        // 15.75 mm each way at 420 mm over 800 pixels. The centre moves from (0, 0) to (15.75,
        // -15.75) and the scale stays.
        EXPECT_NEAR(after.CentreX(), release.x, 1e-9);
        EXPECT_NEAR(after.CentreY(), release.y, 1e-9);
        EXPECT_NEAR(after.Width(), before.Width(), 1e-9);
        break;
      case Outcome::FitPaper:
        // The fake records the hint without fitting anything, so this outcome is checked by the
        // message and not by a window.
        EXPECT_EQ(host.hints, std::vector<int>{1});
        break;
      case Outcome::ZoomOut:
        // The width goes from 420 to 840 mm. Pixel (300, 200) is (-52.5, 52.5) before and must
        // still be so afterwards, which puts the new centre at (52.5, -52.5) and not at the
        // release point.
        EXPECT_NEAR(after.Width(), 2 * before.Width(), 1e-9);
        // The point under the last pointer position stays where it was.
        EXPECT_NEAR(World(c.to.x, c.to.y).x, release.x, 1e-9);
        EXPECT_NEAR(World(c.to.x, c.to.y).y, release.y, 1e-9);
        break;
      case Outcome::Previous:
        // The saved window is 2:1 but the device is 4:3, so centre and width are compared and the
        // height is left out.
        EXPECT_NEAR(after.CentreX(), 50, 1e-9);
        EXPECT_NEAR(after.CentreY(), 20, 1e-9);
        EXPECT_NEAR(after.Width(), 200, 1e-9);
        EXPECT_NEAR(canvas.savedWindowB[2] - canvas.savedWindowB[0], before.Width(), 1e-9)
            << "the window left becomes the next previous window";
        break;
      case Outcome::ZoomToRectangle: {
        EXPECT_NEAR(after.CentreX(), (press.x + release.x) / 2, 1e-9);
        EXPECT_NEAR(after.CentreY(), (press.y + release.y) / 2, 1e-9);
        const double w = std::abs(press.x - release.x), h = std::abs(press.y - release.y);
        // The longer side of the rectangle decides. The drag over 400 × 150 pixels spans 210 ×
        // 78.75 mm and gives a window 210 mm wide. The vertical drag over 300 pixels spans 157.5
        // mm, which becomes the height, and the width follows as 157.5 × 4 / 3 = 210 mm.
        if (w > h) {
          EXPECT_NEAR(after.Width(), w, 1e-9);
        } else {
          EXPECT_NEAR(after.Height(), h, 1e-9);
          EXPECT_NEAR(after.Width(), h * ratio, 1e-9);
        }
        // A zoom also keeps the window it leaves, 420 mm wide, so that a later drag to the left
        // and down can return to it.
        EXPECT_NEAR(canvas.savedWindowB[2] - canvas.savedWindowB[0], before.Width(), 1e-9);
        break;
      }
    }
  }
}

// The drag goes 20 pixels right and 20 up, the direction that would fit the paper if it were
// longer. Being short it moves the centre to (10.5, 10.5), and the order of the releases must not
// matter.
TEST_F(NavigationTest, ShortDragRecentresWhicheverButtonIsReleasedLast) {
  for (bool rightLast : {true, false}) {
    SCOPED_TRACE(rightLast ? "right last" : "left last");
    SetUp();
    const GeoPoint2 release = World(420, 280);
    BothButtonDrag({400, 300}, {420, 280}, rightLast);
    EXPECT_NEAR(Win().CentreX(), release.x, 1e-9);
    EXPECT_NEAR(Win().CentreY(), release.y, 1e-9);
    EXPECT_TRUE(firstReleaseIsDrag && secondReleaseIsDrag);
  }
}

// Press and drag positions are still recorded with one button, as a derived command needs them,
// but no rectangle appears and the release is left to the command. The press at (100, 100) is
// (-157.5, 105) in the drawing.
TEST_F(NavigationTest, SingleButtonClickIsNoDrag) {
  command.OnLButtonDown(kLButton, 100, 100);
  command.OnMouseMove(kLButton, 300, 300);
  command.OnLButtonUp(0, 300, 300);
  EXPECT_FALSE(command.ReleaseBelongsToDrag());
  EXPECT_EQ(command.PressPos, (ClientPoint{100, 100}));
  EXPECT_EQ(command.DragPos, (ClientPoint{300, 300}));
  const GeoPoint2 press = World(100, 100);
  EXPECT_NEAR(command.PressWorld.x, press.x, 1e-12);
  EXPECT_NEAR(command.PressWorld.y, press.y, 1e-12);
  EXPECT_TRUE(host.overlay.empty());
}

TEST_F(NavigationTest, RightAndUpDragWithoutDocumentDoesNothing) {
  host.document = nullptr;
  const Window before = Win();
  BothButtonDrag({300, 400}, {500, 200});
  EXPECT_TRUE(host.hints.empty());
  // The fake drops hints without a document, so the empty list would prove little. The count
  // staying at 0, where the same drag with a document gives 3, shows that the command itself held
  // back.
  EXPECT_EQ(command.SkipEraseCount, 0);
  EXPECT_DOUBLE_EQ(Win().left, before.left);
}

// A second step is taken from 500 ms after the first, that value included. In the wrap-around case
// the clock runs from 0xFFFFFF00 to 100, which is 256 + 100 = 356 ms in unsigned arithmetic, so it
// counts as too early although the second value is the smaller one.
TEST_F(NavigationTest, WheelZoomIsRateLimited) {
  struct Case {
    const char* name;
    std::uint32_t first, second;
    int expectedZooms;
  };
  const Case cases[] = {
      {"200 ms apart zoom once", 5000, 5200, 1},
      {"600 ms apart zoom twice", 5000, 5600, 2},
      {"exactly 500 ms apart zoom twice", 5000, 5500, 2},
      {"across the clock's wrap-around", 0xFFFFFF00u, 100, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // A new command for each case, so that the wheel time of the case before cannot hold back the
    // first step.
    CommandBaseEditer fresh(&host, &canvas);
    fresh.Begin();
    fresh.OnMouseMove(0, 400, 300);
    const double width = Win().Width();
    host.now = c.first;
    EXPECT_EQ(fresh.OnMouseWheel(0, -120, 0, 0), 1);
    host.now = c.second;
    // A step that comes too early is still reported as handled with 1; the window width alone
    // tells whether it zoomed.
    EXPECT_EQ(fresh.OnMouseWheel(0, -120, 0, 0), 1);
    // Each step halves the width: 420 mm becomes 210 after one and 105 after two.
    EXPECT_NEAR(Win().Width(), width / (c.expectedZooms == 1 ? 2 : 4), 1e-9);
  }
}

TEST_F(NavigationTest, WheelDirection) {
  struct Case {
    std::int16_t delta;
    double factor;
  };
  // A negative delta halves the window and a positive one doubles it. Zero goes with the positive
  // side, so the sign test has to be "less than zero".
  for (const Case& c : {Case{-120, 0.5}, Case{120, 2.0}, Case{0, 2.0}}) {
    SCOPED_TRACE(c.delta);
    SetUp();
    CommandBaseEditer fresh(&host, &canvas);
    fresh.Begin();
    // The zoom is centred on the last mouse move, so a move must come before the wheel. Pixel
    // (600, 150) is (105, 78.75) here and has to keep that position.
    fresh.OnMouseMove(0, 600, 150);
    const GeoPoint2 pointer = World(600, 150);
    const double width = Win().Width();
    fresh.OnMouseWheel(0, c.delta, 10, 10);  // the position argument is not the centre
    EXPECT_NEAR(Win().Width(), width * c.factor, 1e-9);
    EXPECT_NEAR(World(600, 150).x, pointer.x, 1e-9);
    EXPECT_NEAR(World(600, 150).y, pointer.y, 1e-9);
  }
}

TEST_F(NavigationTest, PageUpHalvesTheWindowAboutThePointer) {
  SetWindow(-200, -150, 200, 150);
  command.OnMouseMove(0, 600, 150);  // world (100, 75)
  command.OnKeyDown(vkey::kPrior, 1, 0);
  const Window w = Win();
  EXPECT_NEAR(w.Width(), 200, 1e-9);
  EXPECT_NEAR(w.Height(), 150, 1e-9);
  // The new edge is halfway between the old edge and the pointer: left is -100 + 50 = -50 and top
  // is 75 + 37.5 = 112.5. Pixel 600 at 4 px/mm is then -50 + 150 = 100, the same point as before.
  EXPECT_NEAR(w.left, -200 * 0.5 + 0.5 * 100, 1e-9);
  EXPECT_NEAR(w.top, 150 * 0.5 + 0.5 * 75, 1e-9);
  // The pointer still marks the point (100, 75), so doubling about it undoes the first step
  // exactly: left is 2 × -50 - 100 = -200.
  command.OnKeyDown(vkey::kNext, 1, 0);
  EXPECT_NEAR(Win().Width(), 400, 1e-9);
  EXPECT_NEAR(Win().left, -200, 1e-9);
}

// A quarter of the 400 × 300 window is 100 mm sideways and 75 mm up or down. The window moves in
// the direction of the arrow, and drawing y grows upwards, so the up key raises the centre. The
// window is set again for each key because the steps would add up.
TEST_F(NavigationTest, ArrowKeysMoveTheWindowByAQuarter) {
  struct Case {
    unsigned key;
    double dx, dy;
  };
  for (const Case& c : {Case{vkey::kLeft, -100, 0}, Case{vkey::kRight, 100, 0}, Case{vkey::kUp, 0, 75},
                        Case{vkey::kDown, 0, -75}}) {
    SCOPED_TRACE(c.key);
    SetWindow(-200, -150, 200, 150);
    command.OnKeyDown(c.key, 1, 0);
    EXPECT_NEAR(Win().CentreX(), c.dx, 1e-9);
    EXPECT_NEAR(Win().CentreY(), c.dy, 1e-9);
    EXPECT_NEAR(Win().Width(), 400, 1e-9);
  }
  SetWindow(-200, -150, 200, 150);
  // A key without a navigation meaning must leave the window where it is.
  command.OnKeyDown('Q', 1, 0);
  EXPECT_NEAR(Win().left, -200, 1e-9);
}

// Pans move the picture by whole pixels, so that the view can move its last
// picture: a quarter of 801 × 601 pixels is rounded to 200 × 150, and the
// recentring of a window whose centre falls between pixels moves it to the
// nearest whole-pixel shift.  Each pan tells the view that only the window
// changed.
TEST_F(NavigationTest, PansMoveByWholePixels) {
  struct Case {
    const char* name;
    unsigned key;  // 0: recentre on (420, 280)
    double dxPx, dyPx;
  };
  const Case cases[] = {{"right", vkey::kRight, 200, 0},  {"left", vkey::kLeft, -200, 0},
                        {"up", vkey::kUp, 0, 150},        {"down", vkey::kDown, 0, -150},
                        {"recentre", 0, 20, 21}};  // from the centre (400.5, 300.5): 19.5 and 20.5 rounded away from 0
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas.SetDeviceSize(801, 601);
    ASSERT_TRUE(canvas.SetWorldWindow(-200, -150, 200, 150));
    // One scale serves both axes below, and it is read before the pan, which must not change it.
    const double scale = canvas.ScaleX();
    const Window before = Win();
    // Cleared after the window has been set, so that the counts belong to the one pan that
    // follows.
    host.invalidations = host.windowChanges = 0;
    if (c.key != 0)
      command.OnKeyDown(c.key, 1, 0);
    else
      BothButtonDrag({420, 280}, {420, 280});
    // The shift in millimetres times the scale gives pixels. Without rounding, the right key would
    // give 801 / 4 = 200.25 here instead of 200.
    EXPECT_NEAR((Win().left - before.left) * scale, c.dxPx, 1e-6);
    EXPECT_NEAR((Win().top - before.top) * scale, c.dyPx, 1e-6);
    EXPECT_NEAR(Win().Width(), before.Width(), 1e-9);
    EXPECT_EQ(host.windowChanges, 1);
    EXPECT_EQ(host.invalidations, 0) << "the drawing did not change";
  }
}

TEST_F(NavigationTest, StepsBeyondTheLimitAreRefused) {
  doc.PaperSize = 4;  // A4: the limit is 6000
  // The window is 8000 mm wide and the pointer is at its middle, so Page Down would reach from
  // -8000 to 8000, past the limit on both sides.
  SetWindow(-4000, -3000, 4000, 3000);
  command.OnMouseMove(0, 400, 300);
  command.OnKeyDown(vkey::kNext, 1, 0);
  EXPECT_NEAR(Win().left, -4000, 1e-9) << "zoom out to ±8000 refused";
  host.invalidations = 0;
  // The window is 1900 mm wide, so a step to the right is 475 mm and would take the edge from 5900
  // to 6375. The whole step is refused; the window is not moved part of the way to 6000.
  SetWindow(4000, -1000, 5900, 425);  // near the right edge
  command.OnKeyDown(vkey::kRight, 1, 0);
  EXPECT_NEAR(Win().left, 4000, 1e-9) << "pan beyond 6000 refused";
  EXPECT_EQ(host.invalidations, 0);
}

// After a fit of the largest papers the window already reaches far beyond
// ±6000: zooming in must still work, and panning and zooming out within a
// limit that grows with the paper.
TEST_F(NavigationTest, LargePapersCanBeZoomedAndPanned) {
  doc.PaperSize = 14;  // "100m"
  // Two thirds of the 200000 mm width give the 4:3 shape of the device at a height of 100000 mm,
  // so no side has to be adjusted and the widths below can be compared closely.
  const double halfWidth = 200000.0 / 3;
  SetWindow(-halfWidth, -50000, halfWidth, 50000);
  command.OnMouseMove(0, 400, 300);
  command.OnKeyDown(vkey::kPrior, 1, 0);
  EXPECT_NEAR(Win().Width(), halfWidth, 1e-6);
  command.OnKeyDown(vkey::kRight, 1, 0);
  // After the zoom the window is halfWidth wide, so a quarter step moves the centre by halfWidth /
  // 4, about 16667 mm.
  EXPECT_NEAR(Win().CentreX(), halfWidth / 4, 1e-6);
  command.OnKeyDown(vkey::kNext, 1, 0);
  // Doubling about the middle of the window makes it reach about 16667 + 66667 = 83333 mm to the
  // right, far past 6000 but within the limit checked next.
  EXPECT_NEAR(Win().Width(), 2 * halfWidth, 1e-6);
  EXPECT_GT(command.NavigationLimitMm(), 100000);

  doc.PaperSize = 12;  // "10m" in a wide window
  SetWindow(-8889, -5000, 8889, 5000);
  command.OnKeyDown(vkey::kLeft, 1, 0);
  // A quarter of 17778 mm is about 4444 mm. The loose bound asks that the pan happened, not for
  // its exact length.
  EXPECT_LT(Win().CentreX(), -1000);
}

// The longer side of the area is kept and the other follows from the 4:3 device. Width is compared
// with height, not with the device's shape: 100 × 90 keeps the 100 and gives a height of 75, so
// 7.5 mm of the area lie outside at the top and at the bottom.
TEST_F(NavigationTest, ShowAreaScreenKeepsTheLargerExtent) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2;
    double width, height;
  };
  const Case cases[] = {
      {"wider than the window", 0, 0, 400, 10, 400, 300},
      {"taller than wide", 0, 0, 10, 300, 400, 300},
      {"wide but narrower than the window's aspect", 0, 0, 100, 90, 100, 75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    command.ShowAreaScreen(c.x1, c.y1, c.x2, c.y2);
    EXPECT_NEAR(Win().Width(), c.width, 1e-9);
    EXPECT_NEAR(Win().Height(), c.height, 1e-9);
    EXPECT_NEAR(Win().CentreX(), (c.x1 + c.x2) / 2, 1e-9);
    EXPECT_NEAR(Win().CentreY(), (c.y1 + c.y2) / 2, 1e-9);
  }
  // A point rectangle changes nothing; a refused zoom keeps the previous window.
  SetUp();
  command.ShowAreaScreen(5, 5, 5, 5);
  EXPECT_NEAR(Win().Width(), 420, 1e-9);
  const double before = canvas.savedWindowB[0];
  // Created just before the refused call, so that the single message expected below can be tied to
  // it.
  testsupport::RecordingSink sink;
  command.ShowAreaScreen(0, 0, 0.001, 0.001);  // beyond 2000 px/mm
  EXPECT_NEAR(Win().Width(), 420, 1e-9);
  // The previous window may be replaced only once a zoom has been accepted, otherwise going back
  // would lead to the window already shown.
  EXPECT_EQ(canvas.savedWindowB[0], before);
  ASSERT_EQ(sink.messages.size(), 1u);
  // Equal sides count as the height being kept. The width becomes 0.001 × 4 / 3 = 0.001333 about
  // the centre 0.0005, which gives -0.000167 and 0.001167, and the message shows these widened
  // edges and not the arguments.
  EXPECT_EQ(sink.messages[0], "ShowAreaScreen:sx -0.000167, sy  0.000000, ex  0.001167, ey  0.001000");
}

// Without a canvas no pixel can be converted, so the handlers leave before they store anything:
// the buttons stay up and the last position stays (0, 0). The wheel is still reported as handled.
TEST_F(NavigationTest, WithoutCanvasTheHandlersDoNothing) {
  CommandBaseEditer bare(&host, nullptr);
  bare.Begin();
  bare.OnLButtonDown(kLButton, 10, 10);
  bare.OnRButtonDown(kLButton | kRButton, 10, 10);
  bare.OnMouseMove(kLButton | kRButton, 90, 90);
  bare.OnLButtonUp(kRButton, 90, 90);
  bare.OnKeyDown(vkey::kPrior, 1, 0);
  EXPECT_EQ(bare.OnMouseWheel(0, -120, 0, 0), 1);
  EXPECT_FALSE(bare.LeftDown || bare.Dragging);
  EXPECT_EQ(bare.LastMove, (ClientPoint{0, 0}));
}

}  // namespace navigation_test
}  // namespace
