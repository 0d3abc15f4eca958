// Image texts and date variables in the text of a text entity.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/DateVariables.h"
#include "model/ImageText.h"

TEST(ImageText, ParsesPathFolderAndValues) {
  struct Case {
    const char* name;
    const char* text;
    const char* folder;
    const char* path;
    std::array<double, 8> values;
  };
  // The path runs from the ^@BM marker to the first comma, and up to eight numbers follow, with 0
  // for missing ones. The folder is the path up to and including its last separator, or the drive
  // colon if it has no separator. A missing or empty second number takes the first, so "40,,5"
  // gives 40, 40, 5. Only the leading number of a field counts: "-3e2x" is -300, "1e" is 1, "abc"
  // is 0.
  const Case cases[] = {
      {"bare name, one number", "^@BMa.bmp,100", "", "a.bmp", {100, 100, 0, 0, 0, 0, 0, 0}},
      {"full path with angle",
       "^@BMC:\\img\\a.bmp,297,210,0,0,0,90",
       "C:\\img\\",
       "C:\\img\\a.bmp",
       {297, 210, 0, 0, 0, 90, 0, 0}},
      {"empty height takes the width", "^@BMa.bmp,40,,5", "", "a.bmp", {40, 40, 5, 0, 0, 0, 0, 0}},
      {"no numbers", "^@BMpic.bmp", "", "pic.bmp", {0, 0, 0, 0, 0, 0, 0, 0}},
      {"temp image", "^@BM%temp%x.bmp,10,20", "", "%temp%x.bmp", {10, 20, 0, 0, 0, 0, 0, 0}},
      {"forward slashes and a Japanese folder",
       "^@BM/home/図面/a.png,1,2",
       "/home/図面/",
       "/home/図面/a.png",
       {1, 2, 0, 0, 0, 0, 0, 0}},
      {"drive only", "^@BMD:a.bmp,3", "D:", "D:a.bmp", {3, 3, 0, 0, 0, 0, 0, 0}},
      {"number prefixes", "^@BMa,  12.5mm,-3e2x, +.5,abc,1e,7,8,9,10,11", "", "a", {12.5, -300, 0.5, 0, 1, 7, 8, 9}},
      {"a tenth field is ignored", "^@BMa,1,2,3,4,5,6,7,8,99", "", "a", {1, 2, 3, 4, 5, 6, 7, 8}},
      {"hexadecimal and words are not numbers", "^@BMa,0x10,inf,nan", "", "a", {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Neither "old" nor the -1 below is an expected result, so an output that the parser leaves
    // unset is caught.
    std::string folder = "old", path = "old";
    std::array<double, 8> values{};
    values.fill(-1);
    ASSERT_TRUE(ParseImageText(c.text, folder, path, values));
    EXPECT_EQ(folder, c.folder);
    EXPECT_EQ(path, c.path);
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_DOUBLE_EQ(values[i], c.values[i]) << "value " << i + 1;
  }
}

TEST(ImageText, OtherTextsAreNoImageTexts) {
  // The marker has to stand at the very start and in capital letters. A refusal still empties the
  // folder and the path.
  for (const char* text : {"^@B", "@BM,1,2", "", "x^@BMa.bmp", "^@bma.bmp"}) {
    SCOPED_TRACE(text);
    std::string folder = "f", path = "p";
    std::array<double, 8> values{};
    values.fill(7);
    EXPECT_FALSE(ParseImageText(text, folder, path, values));
    EXPECT_TRUE(folder.empty());
    EXPECT_TRUE(path.empty());
    EXPECT_EQ(values[0], 7.0) << "the numbers stay untouched";
  }
}

namespace {

// The returned clock copies the date but keeps only a pointer to the counter, so the counter has
// to outlive the clock. With a null pointer nothing is counted.
LocalClock FixedClock(LocalDateTime t, int* calls = nullptr) {
  return [t, calls] {
    if (calls) ++*calls;
    return t;
  };
}

}  // namespace

TEST(DateVariables, ExpandsEveryCodeFamily) {
  // Tuesday 7 May 2024, 09:05:03.
  const LocalDateTime morning{2024, 5, 7, 2, 9, 5, 3};
  struct Case {
    const char* text;
    const char* expanded;
  };
  // The case of the letter matters: $m is the month, $M the minute. With j, $ drops leading zeros
  // while % and & keep them. J pads month and day with a blank and counts the year in the era,
  // here 2024 - 2018 = 6.
  const Case cases[] = {
      {"$j", "2024/5/7"},
      {"%j", "2024/05/07"},
      {"&j", "2024/05/07"},
      {"$J", "令和6年 5月 7日"},
      {"%J", "令和6年 5月 7日"},
      {"&J", "令和6年 5月 7日"},
      {"$y", "24"},
      {"%y", "24"},
      {"&y", "24"},
      {"$Y", "6"},
      {"%Y", "6"},
      {"&Y", "6"},
      {"$m", "5"},
      {"%m", "5"},
      {"$d", "7"},
      {"&d", "7"},
      {"$w", "火"},
      {"$W", "火"},
      {"%w", "火"},
      {"&W", "火"},
      {"$ma", "MAY"},
      {"&ma", "MAY"},
      {"$wa", "TUE"},
      {"%wa", "TUE"},
      {"$n", "AM"},
      {"%N", "前"},
      {"$h", " 9"},
      {"&H", " 9"},
      {"$M", " 5"},
      {"%S", " 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ExpandTextDateVariables(c.text, FixedClock(morning)), c.expanded);
  }
}

TEST(DateVariables, EdgesOfDatesAndHours) {
  struct Case {
    const char* name;
    LocalDateTime when;
    const char* text;
    const char* expanded;
  };
  // Showa years are the year minus 1925 and Heisei years the year minus 1988, so 1989 is Showa 64
  // up to 7 January and Heisei 1 from the 8th. On the 12-hour clock noon is 12 - 12 = 0, padded
  // with a blank.
  const Case cases[] = {
      {"July is JUL", {2024, 7, 1, 1, 0, 0, 0}, "$ma", "JUL"},
      {"Monday is MON", {2024, 7, 1, 1, 0, 0, 0}, "$wa", "MON"},
      {"noon is PM", {2024, 7, 1, 1, 12, 0, 0}, "$n", "PM"},
      {"noon is 後", {2024, 7, 1, 1, 12, 0, 0}, "&N", "後"},
      {"noon on the 12-hour clock", {2024, 7, 1, 1, 12, 0, 0}, "$h", " 0"},
      {"late hour", {2024, 7, 1, 1, 23, 59, 58}, "%H", "23"},
      {"short year without zero", {2005, 1, 2, 0, 0, 0, 0}, "$y", "5"},
      {"short year with zero", {2005, 1, 2, 0, 0, 0, 0}, "%y", "05"},
      {"last Heisei day", {2019, 4, 30, 2, 0, 0, 0}, "$J", "平成31年 4月30日"},
      {"first Reiwa day", {2019, 5, 1, 3, 0, 0, 0}, "$J", "令和1年 5月 1日"},
      {"last Showa day", {1989, 1, 7, 6, 0, 0, 0}, "$J", "昭和64年 1月 7日"},
      {"first Heisei day", {1989, 1, 8, 0, 0, 0, 0}, "$Y", "1"},
      {"Showa year", {1970, 6, 15, 1, 0, 0, 0}, "%Y", "45"},
      {"Sunday", {2024, 5, 5, 0, 0, 0, 0}, "$w", "日"},
      {"Saturday", {2024, 5, 4, 6, 0, 0, 0}, "%wa", "SAT"},
      {"December", {2024, 12, 31, 2, 0, 0, 0}, "%ma", "DEC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ExpandTextDateVariables(c.text, FixedClock(c.when)), c.expanded);
  }
}

TEST(DateVariables, OnlyWholeCodesExpandAndTheClockIsReadOnlyThen) {
  // A code expands only when it is the whole text, so a blank, a line feed or other words around
  // it leave the text as it is.
  for (const char* text : {"$wa ", " $j", "$JJ", "$x", "$", "", "日付 $j", "$MA", "#j", "$j\n"}) {
    SCOPED_TRACE(text);
    int calls = 0;
    EXPECT_EQ(ExpandTextDateVariables(text, FixedClock({}, &calls)), text);
    EXPECT_EQ(calls, 0);
  }
  int calls = 0;
  // Year, month and day come from a single reading, so the parts cannot belong to different days
  // around midnight.
  ExpandTextDateVariables("$J", FixedClock({2024, 5, 7, 2, 0, 0, 0}, &calls));
  EXPECT_EQ(calls, 1);
}
