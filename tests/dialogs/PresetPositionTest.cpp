// Where the value a list's field shows stands among its presets, and the
// preset Up and Down go to from there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/PresetPosition.h"

namespace {

// A table of cases checks how a shown text is placed among a list's presets and where one step up
// or down leads. A position is either the index of a matching preset or, when item is -1, the
// index of the preset it stands before. Step() then turns that position and the list's length into
// a target index, or -1 when there is none.
const std::vector<std::string> kTextSizes = {"1.5", "2", "2.5", "3", "4", "5", "6", "7", "8", "9", "10"};
// Starts with a word, rises to 180 and then falls from -30, so neighbours cannot be found by
// assuming one sorted order.
const std::vector<std::string> kAngles = {"(無指定)", "45",  "60",  "90",  "120", "150",
                                          "180",      "-30", "-45", "-60", "-90"};
const std::vector<std::string> kNames = {"1F", "2F", "RF"};

TEST(PresetPosition, TheShownValueStandsAtItsPresetOrBetweenTheNeighboursAroundIt) {
  // For 3.5 in kTextSizes, the neighbours are 3 at index 3 and 4 at index 4: before is 4, Up goes
  // to 3 and Down to 4.
  const struct Case {
    const char* name;
    const std::vector<std::string>& presets;
    const char* shown;
    int current;
    int item, before;  // the position
    int up, down;      // the presets Up and Down go to; -1 none
  } cases[] = {
      {"a preset", kTextSizes, "2.5", 0, 2, 0, 1, 3},
      {"the current one of equal presets", kAngles, "(無指定)", 0, 0, 0, -1, 1},
      {"a preset's number", kTextSizes, "2.0", 0, 1, 0, 0, 2},
      {"a preset's number typed full-width", kTextSizes, "１０", -1, 10, 0, 9, -1},
      {"between two presets", kTextSizes, "3.5", 0, -1, 4, 3, 4},
      {"before the first", kTextSizes, "1.2", 0, -1, 0, -1, 0},
      {"after the last", kTextSizes, "12", 0, -1, 11, 10, -1},
      {"between in a list running down", kAngles, "-40", 0, -1, 8, 7, 8},
      {"after the last of a list running down", kAngles, "-100", 0, -1, 11, 10, -1},
      {"above a list's highest in its middle", kAngles, "200", 0, -1, 7, 6, 7},
      {"a word", kTextSizes, "abc", 3, -1, 0, -1, 0},
      {"an empty field", kAngles, "", 0, -1, 0, -1, 0},
      {"a text among names", kNames, "RF", 0, 2, 0, 1, -1},
      {"a number among names", kNames, "2", 0, -1, 0, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PresetPosition at = PresetPositionOf(c.presets, c.shown, c.current);
    EXPECT_EQ(at.item, c.item);
    // On an exact match before has no say, so it is compared just for unmatched values.
    if (c.item < 0) {
      EXPECT_EQ(at.before, c.before);
    }
    const int count = static_cast<int>(c.presets.size());
    EXPECT_EQ(at.Step(-1, count), c.up);
    EXPECT_EQ(at.Step(+1, count), c.down);
  }
}

}  // namespace
