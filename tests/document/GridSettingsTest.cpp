// "目盛 設定" without its window: the texts it shows and what OK takes.
#include <gtest/gtest.h>

#include "document/GridSettings.h"
#include "geometry/canvas/TDPrnCanvas2d.h"

namespace {

TEST(GridSettings, TheDialogShowsTheGridAndOkTakesBothValuesOfEachText) {
  TDPrnCanvas2d canvas;
  canvas.gridOriginX = 1.5;
  canvas.gridPitchX = 20;
  canvas.gridPitchY = 12.5;
  // A value other than 5, so that the check after OK can tell that it was set.
  canvas.gridSubdivision = 2;
  const GridDialogValues shown = GridDialogFromCanvas(canvas);
  EXPECT_EQ(shown.baseText, "1.5, 0");
  EXPECT_EQ(shown.spacingText, "20, 12.5");
  EXPECT_FALSE(shown.shown);

  struct Case {
    const char* base;
    const char* spacing;
    double originX, originY, pitchX, pitchY;
  } cases[] = {
      {"0, 0", "10", 0, 0, 10, 10},         // one value serves both
      {"5", "10, 2*3", 5, 5, 10, 6},        // expressions
      {"-3, 4", "0.5, 100", -3, 4, 0.5, 100},
  };
  // The same canvas goes through all the cases, so each must overwrite both origins and both
  // pitches left by the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spacing);
    ASSERT_TRUE(ApplyGridDialog({c.base, c.spacing, true}, canvas));
    EXPECT_DOUBLE_EQ(canvas.gridOriginX, c.originX);
    EXPECT_DOUBLE_EQ(canvas.gridOriginY, c.originY);
    EXPECT_DOUBLE_EQ(canvas.gridPitchX, c.pitchX);
    EXPECT_DOUBLE_EQ(canvas.gridPitchY, c.pitchY);
    // The dialog's values hold no subdivision; OK itself turns the earlier 2 into 5.
    EXPECT_EQ(canvas.gridSubdivision, 5);
    EXPECT_TRUE(canvas.gridShown);
  }
}

TEST(GridSettings, ASpacingOfZeroOrLessIsRefusedAndChangesNothing) {
  TDPrnCanvas2d canvas;
  canvas.gridPitchX = canvas.gridPitchY = 7;
  // One bad value of the two is enough to refuse the text, as are text that is no number, an empty
  // text and a division by zero.
  for (const char* spacing : {"0", "-5", "10, 0", "0, 10", "abc", "", "1/0"}) {
    SCOPED_TRACE(spacing);
    EXPECT_FALSE(GridSpacingValid(spacing));
    // The base "3, 3" is valid, yet the origin must stay 0: a bad spacing stops OK before anything
    // is written.
    EXPECT_FALSE(ApplyGridDialog({"3, 3", spacing, true}, canvas));
    EXPECT_DOUBLE_EQ(canvas.gridPitchX, 7);
    EXPECT_DOUBLE_EQ(canvas.gridOriginX, 0);
    EXPECT_FALSE(canvas.gridShown);
  }
}

}  // namespace
