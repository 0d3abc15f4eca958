/*
 * Checks how the canvas maps world millimetres to device units and how it stores that mapping. The
 * mapping tests set a device size and a world window, then compare the resulting edges and scales,
 * or send points through the conversions. A window that is refused, whether for its own values or
 * for the device size, must leave the earlier mapping in force. The serialization tests write a
 * canvas to an archive, check the byte layout, and load it into a fresh canvas, whole or cut
 * short.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "platform/Archive.h"

namespace {

// World y points up and device y down, so top is normally the larger y and scaleY is negative.
struct Window {
  double left, top, right, bottom, scaleX, scaleY;
};

// EXPECT_DOUBLE_EQ allows for rounding in the last digits, but a NaN equals nothing, so a NaN that
// leaks into the mapping fails here.
void ExpectWindow(const TDPrnCanvas2d& c, const Window& w) {
  EXPECT_DOUBLE_EQ(c.WindowLeft(), w.left);
  EXPECT_DOUBLE_EQ(c.WindowTop(), w.top);
  EXPECT_DOUBLE_EQ(c.WindowRight(), w.right);
  EXPECT_DOUBLE_EQ(c.WindowBottom(), w.bottom);
  EXPECT_DOUBLE_EQ(c.ScaleX(), w.scaleX);
  EXPECT_DOUBLE_EQ(c.ScaleY(), w.scaleY);
}

// With no setter called, the device is 640 × 400 at one unit per millimetre, so world (0, 0) falls
// on (320, 200).
TEST(CanvasMapping, NewCanvasMapsThePaperCentreToTheDeviceCentre) {
  TDPrnCanvas2d c;
  ExpectWindow(c, {-320, 200, 320, -200, 1, -1});
  double x = -320, y = 200;
  c.WorldToDevice(x, y);
  EXPECT_DOUBLE_EQ(x, 0);
  EXPECT_DOUBLE_EQ(y, 0);
  x = 320, y = -200;
  c.WorldToDevice(x, y);
  EXPECT_DOUBLE_EQ(x, 640);
  EXPECT_DOUBLE_EQ(y, 400);
}

TEST(CanvasMapping, WorldWindowTakesTheDeviceAspect) {
  struct Case {
    const char* name;
    double x1, y1, x2, y2;
    Window expected;
  };
  // The height alone sets the scale, and the right edge follows from the device width. For y 0 to
  // 100 the scale is 400 / 100 = 4 and the right edge 0 + 640 / 4 = 160, whatever the second x
  // was. Left, bottom and top come from the smaller x and the sorted y values.
  const Case cases[] = {
      {"right corner ignored", 0, 0, 1000, 100, {0, 100, 160, 0, 4, -4}},
      {"corners in any order", 10, 5, 0, 0, {0, 5, 8, 0, 80, -80}},
      {"corners in order", 0, 0, 10, 5, {0, 5, 8, 0, 80, -80}},
      {"5000 mm high is accepted", 0, 0, 0, 5000, {0, 5000, 8000, 0, 0.08, -0.08}},
      {"degenerate height gives scales of 1", 3, 7, 9, 7, {3, 7, 3, 7, 1, 1}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    TDPrnCanvas2d c;
    c.SetWorldWindow(k.x1, k.y1, k.x2, k.y2);
    ExpectWindow(c, k.expected);
  }
}

// A refused zoom keeps the previous mapping whole: window and scales.
TEST(CanvasMapping, RefusedWindowKeepsThePreviousMapping) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    double x1, y1, x2, y2;
  };
  // The scale limits follow from the 400 unit device height: 400 / 500000 = 0.0008 is too small,
  // and 400 / 0.2 = 2000 is itself refused, so the upper limit is exclusive. The second x must be
  // a number even though it does not set the right edge.
  const Case cases[] = {{"scale below 0.001", 0, 0, 0, 500000},
                        {"scale of 2000", 0, 0, 0, 0.2},
                        {"scale above 2000", 0, 0, 0, 0.01},
                        {"left at no number", nan, 0, 0, 100},
                        {"left at minus infinity", -inf, 0, 0, 100},
                        {"second y at no number", 0, 5, 0, nan},
                        {"second x at no number", 0, 0, nan, 100}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    TDPrnCanvas2d c;
    c.SetWorldWindow(0, 0, 0, 100);
    EXPECT_FALSE(c.SetWorldWindow(k.x1, k.y1, k.x2, k.y2));
    ExpectWindow(c, {0, 100, 160, 0, 4, -4});
    double x = 80, y = 50;
    c.WorldToDevice(x, y);
    EXPECT_DOUBLE_EQ(x, 320);
    EXPECT_DOUBLE_EQ(y, 200);
  }
  TDPrnCanvas2d c;
  EXPECT_TRUE(c.SetWorldWindow(0, 0, 0, 0.2 + 1e-9));  // just below 2000 units per mm
}

// The size is accepted without complaint; it is the next SetWorldWindow that returns false,
// leaving the default window and scales.
TEST(CanvasMapping, TooSmallDeviceChangesNothing) {
  for (auto [w, h] : {std::pair{0, 400}, std::pair{640, 0}, std::pair{-3, 5}}) {
    TDPrnCanvas2d c;
    c.SetDeviceSize(w, h);
    EXPECT_FALSE(c.SetWorldWindow(0, 0, 10, 10));
    ExpectWindow(c, {-320, 200, 320, -200, 1, -1});
  }
}

TEST(CanvasMapping, DeviceToWorldInvertsWorldToDevice) {
  TDPrnCanvas2d c;
  c.SetDeviceSize(1280, 777);
  c.SetWorldWindow(-123.4, 55.5, 0, 432.1);
  // The last two points lie outside the window, since the conversions must not clamp.
  for (auto [px, py] : {std::pair{0.0, 0.0}, std::pair{-100.25, 300.5}, std::pair{1e4, -1e4}}) {
    double x = px, y = py;
    c.WorldToDevice(x, y);
    c.DeviceToWorld(x, y);
    EXPECT_NEAR(x, px, 1e-9);
    EXPECT_NEAR(y, py, 1e-9);
  }
}

// The zoom multiplies the device coordinates: (-300 + 320) × 2.5 = 50 and (200 - 190) × 2.5 = 25.
TEST(CanvasMapping, OutputZoomScalesOutputCoordinates) {
  TDPrnCanvas2d c;
  c.outputZoom = 2.5;
  QPointF p = c.WorldToOutput(-300, 190);
  EXPECT_FLOAT_EQ(p.x(), 50);
  EXPECT_FLOAT_EQ(p.y(), 25);
}

// The index counts doubles, not bytes. The memcpy avoids reading a double through a pointer that
// may be misaligned.
double ReadDouble(const std::string& bytes, std::size_t index) {
  double v;
  std::memcpy(&v, bytes.data() + index * 8, 8);
  return v;
}

TEST(CanvasSerialize, StoresTheMappingAndFactorsAs312Bytes) {
  TDPrnCanvas2d c;
  c.SetDeviceSize(800, 500);
  c.SetWorldWindow(0, 0, 0, 250);
  c.savedWindowA[0] = 1.5;
  c.savedWindowB[3] = -2.5;
  c.reservedRects[7] = 77;
  c.entityWidthFactor = 0.02;
  c.SetPenWidth(0.35);
  c.printResolution = 600;
  c.printResolutionFactor = 23.6;
  c.printWidthFactor = 1.5;
  c.wavePitch = 3;
  c.exportResolution[1] = 300;
  c.lineTypeScale = 2;
  CArchive out;
  c.Serialize(out);
  const std::string bytes = out.Data();
  // Sixteen doubles (128 bytes), four 32-bit integers (16) and 21 doubles (168) make 312. A new or
  // reordered member would break this layout.
  ASSERT_EQ(bytes.size(), 312u);
  EXPECT_EQ(ReadDouble(bytes, 0), 1.5);   // window A x1
  EXPECT_EQ(ReadDouble(bytes, 7), -2.5);  // window B y2
  EXPECT_EQ(ReadDouble(bytes, 8), 0);     // world left
  EXPECT_EQ(ReadDouble(bytes, 9), 250);   // world top
  EXPECT_EQ(ReadDouble(bytes, 10), 400);  // world right
  EXPECT_EQ(ReadDouble(bytes, 11), 0);    // world bottom
  EXPECT_EQ(ReadDouble(bytes, 14), 800);  // device right
  EXPECT_EQ(ReadDouble(bytes, 15), 500);  // device bottom
  std::int32_t ints[4];
  std::memcpy(ints, bytes.data() + 128, 16);
  EXPECT_EQ(ints[0], 0);
  EXPECT_EQ(ints[2], 800);
  EXPECT_EQ(ints[3], 500);
  const std::string rest = bytes.substr(144);
  EXPECT_EQ(ReadDouble(rest, 0), 2);    // scale x
  EXPECT_EQ(ReadDouble(rest, 1), -2);   // scale y
  EXPECT_EQ(ReadDouble(rest, 11), 77);  // last reserved value
  // In stored order; the 100 is the first export resolution, which this test leaves at its
  // default.
  const double factors[9] = {0.02, 0.35, 600, 23.6, 1.5, 3, 100, 300, 2};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(ReadDouble(rest, 12 + i), factors[i]) << i;
}

TEST(CanvasSerialize, LoadingRestoresTheMappingButNotTheFlags) {
  TDPrnCanvas2d a;
  a.SetDeviceSize(300, 200);
  a.SetWorldWindow(10, 20, 0, 60);
  a.printWidthFactor = 4;
  a.savedWindowB[0] = 9;
  a.printing = true;
  a.outputZoom = 3;
  CArchive out;
  a.Serialize(out);

  TDPrnCanvas2d b;
  CArchive in(out.Data());
  b.Serialize(in);
  EXPECT_TRUE(in.AtEnd());
  // Height 60 - 20 = 40 on 200 units gives a scale of 5, and 300 / 5 = 60 the right edge.
  ExpectWindow(b, {0, 60, 60, 20, 5, -5});
  EXPECT_EQ(b.DeviceWidth(), 300);
  EXPECT_EQ(b.DeviceHeight(), 200);
  EXPECT_EQ(b.printWidthFactor, 4);
  EXPECT_EQ(b.savedWindowB[0], 9);
  EXPECT_FALSE(b.printing);
  EXPECT_EQ(b.outputZoom, 1);
}

TEST(CanvasSerialize, ShortDataChangesNothing) {
  TDPrnCanvas2d a;
  a.SetWorldWindow(0, 0, 0, 100);
  CArchive out;
  a.Serialize(out);
  // One byte short, so only the last double is incomplete. Loading must therefore read everything
  // before it changes the window.
  const std::string cut = out.Data().substr(0, 311);
  TDPrnCanvas2d b;
  CArchive in(cut);
  EXPECT_THROW(b.Serialize(in), CArchiveException);
  ExpectWindow(b, {-320, 200, 320, -200, 1, -1});
}

}  // namespace
