// The point arithmetic shared by the drawing commands.
#include <gtest/gtest.h>

#include <cmath>

#include "commands/DrawingInput.h"
#include "model/CJwwDoc.h"
#include "shell/protocol/InputCodes.h"

namespace {

namespace drawing_input_test {
using namespace DrawingInput;
using mouse_flags::kControl;
using mouse_flags::kShift;

constexpr double kPi = 3.1415926535898;

TEST(DrawingInputTest, SecondPointConstraintsInOrderOfPrecedence) {
  // The point lies 10 away at 40 degrees. The nearest multiple of 15 is 45, and projecting across
  // the remaining 5 degrees leaves a length of 10 cos 5°, about 9.96.
  const double c40 = 10 * std::cos(40 * kPi / 180), s40 = 10 * std::sin(40 * kPi / 180);
  const double projected = 10 * std::cos(5 * kPi / 180);
  struct Case {
    const char* name;
    EndPointRule rule;
    unsigned flags;
    GeoPoint2 end;
    GeoPoint2 expected;
  };
  const EndPointRule none;
  // The angle acts as a rounding step and not as a fixed direction: with 30, the end (10, 1) at
  // 5.7 degrees goes to 0, and (1, 10) at 84.3 degrees to 90.
  const EndPointRule tilt30{true, 30, false, 0, 15};
  const EndPointRule tilt30length20{true, 30, true, 20, 15};
  // A length alone rescales the vector: (3, 4) has length 5, so 20 gives (12, 16).
  const EndPointRule length20{false, 0, true, 20, 15};
  const Case cases[] = {
      {"free", none, 0, {30, 40}, {30, 40}},
      {"Ctrl alone is free", none, kControl, {30, 40}, {30, 40}},
      {"Shift, mostly horizontal", none, kShift, {10, 3}, {10, 0}},
      {"Shift, mostly vertical", none, kShift, {3, 10}, {0, 10}},
      {"Shift, a tie is horizontal", none, kShift, {5, 5}, {5, 0}},
      {"Ctrl+Shift rounds to 15 degrees, projected", none, kShift | kControl, {c40, s40},
       {projected * std::cos(kPi / 4), projected * std::sin(kPi / 4)}},
      {"angle only: rounded and projected", tilt30, 0, {10, 1}, {10, 0}},
      {"angle only, rounding up", tilt30, 0, {1, 10}, {0, 10}},
      {"angle and length", tilt30length20, 0, {10, 17}, {20 * std::cos(kPi / 3), 20 * std::sin(kPi / 3)}},
      {"angle wins over Shift", tilt30length20, kShift, {10, 17}, {20 * std::cos(kPi / 3), 20 * std::sin(kPi / 3)}},
      {"length only keeps the direction", length20, 0, {3, 4}, {12, 16}},
      {"length wins over Shift", length20, kShift, {3, 4}, {12, 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GeoPoint2 p = ConstrainEndPoint({0, 0}, c.end, c.rule, c.flags);
    EXPECT_NEAR(p.x, c.expected.x, 1e-9);
    EXPECT_NEAR(p.y, c.expected.y, 1e-9);
  }
}

TEST(DrawingInputTest, TypedSizesAreDividedByTheWriteGroupsScaleUnlessItIsNotPositive) {
  CJwwDoc doc;
  const int group = doc.WriteLayerGroup();
  // At scale 50, 1000 becomes 20. Zero and negative scales leave the size as typed, which also
  // avoids a division by zero. The first entry names std::pair so that the type of the list can be
  // deduced.
  for (const auto& [scale, expected] : {std::pair{50.0, 20.0}, {0.0, 1000.0}, {-5.0, 1000.0}}) {
    doc.GroupDrawScale[group] = scale;
    EXPECT_DOUBLE_EQ(ToDrawingMm(doc, 1000), expected) << scale;
  }
}

// The centre of the box moves to whichever of its reference points is nearest to the direction
// point. For (1, -30) the middle of the lower side (0, -5) is about 25.0 away and the corner (10,
// -5) about 26.6, so the box stays centred in x.
TEST(DrawingInputTest, FixedBoxesLieOnTheSideOfTheDirectionPoint) {
  const Box centred = BoxAroundCentre({0, 0}, 20, 10, 0);
  struct Case {
    GeoPoint2 direction;
    GeoPoint2 centre;
  };
  const Case cases[] = {
      {{100, 100}, {10, 5}}, {{-100, -100}, {-10, -5}}, {{100, 0}, {10, 0}}, {{0, 0}, {0, 0}}, {{1, -30}, {0, -5}}};
  for (const Case& c : cases) {
    const Box placed = PlaceByNearestReference(centred, c.direction);
    EXPECT_NEAR(placed.Centre().x, c.centre.x, 1e-9) << c.direction.x << "," << c.direction.y;
    EXPECT_NEAR(placed.Centre().y, c.centre.y, 1e-9) << c.direction.x << "," << c.direction.y;
  }
}

}  // namespace drawing_input_test
}  // namespace
