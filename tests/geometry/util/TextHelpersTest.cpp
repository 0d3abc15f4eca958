/*
 * Pins down the text helpers the rest of the program splits, wraps, cuts and checks text with.
 * Nearly every test is a table of rows run through one loop, so a new rule is added as a row, and
 * SCOPED_TRACE names the row that failed. Results are often preset to wrong or leftover values,
 * which shows whether a helper appends to its output or replaces it. Characters whose code page
 * 932 bytes matter are built with Cp932ToUtf8 from raw bytes, so broken and duplicate codes can be
 * tested as well.
 */
#include "geometry/util/TextHelpers.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "geometry/util/Csv.h"
#include "geometry/util/HeaderFooter.h"
#include "geometry/util/meStringArray.h"
#include "platform/Cp932.h"

namespace {

using Parts = std::vector<std::string>;

// One row for both splitters, which read the separator differently: SplitString takes it as one
// whole string, SplitByDelimiter as a set of characters.
struct SplitCase {
  const char* text;
  const char* separator;
  Parts expected;
};

// A separator at the end leaves an empty last part here: "a--b--" gives "a", "b" and "". Empty
// text still gives one empty part, and an empty separator gives the text whole. "ソ" as separator
// shows that the match goes by characters.
TEST(TextHelpers, SplitString) {
  const SplitCase cases[] = {
      {"1,2,3", ",", {"1", "2", "3"}}, {"abc", "--", {"abc"}},  {"a--b--", "--", {"a", "b", ""}},
      {"a,,b", ",", {"a", "", "b"}},   {"", ",", {""}},         {"東京ソ大阪", "ソ", {"東京", "大阪"}},
      {"abc", "", {"abc"}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.text);
    Parts parts{"kept"};
    SplitString(c.text, c.separator, parts);
    Parts expected{"kept"};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(parts, expected);  // appends, never clears
  }
}

// Unlike SplitString, a delimiter ends a part and does not open another: "a," gives only "a", ","
// gives one empty part and "" gives none. A delimiter at the start still ends an empty first part,
// so ",a" gives "" and "a". With "、;" either character alone splits.
TEST(TextHelpers, SplitByDelimiter) {
  const SplitCase cases[] = {
      {"東京,大阪", ",", {"東京", "大阪"}}, {"a,,b", ",", {"a", "", "b"}}, {"a,", ",", {"a"}},
      {",a", ",", {"", "a"}},             {"", ",", {}},                 {"a,b", "", {"a,b"}},
      {"a、b", "、;", {"a", "b"}},        {",", ",", {""}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.text);
    // The old element must be gone afterwards; this splitter replaces the list where SplitString
    // adds to it.
    Parts parts{"cleared"};
    SplitByDelimiter(c.text, c.separator, parts);
    EXPECT_EQ(parts, c.expected);
  }
}

// The return value is false only for the row whose last quote stays open; its text is kept as a
// field all the same. In the row with the lost quote, the quote before 15A closes the first field
// as "a,", the 1 after it is skipped like a separator, and "5A\"" becomes field 1, reported as
// stray because it holds a quote it does not begin with.
TEST(TextHelpers, SplitCsvLine) {
  struct Case {
    const char* name;
    std::string line;
    Parts expected;
    bool complete;
    bool loose = false;  // a closing quote followed by other than a comma or the end, blanks apart
    std::vector<std::size_t> stray = {};  // fields that hold a quote but begin with none
  };
  const Case cases[] = {
      {"plain", "a,b,c", {"a", "b", "c"}, true},
      {"quoted comma", "\"a,b\",c", {"a,b", "c"}, true},
      {"doubled quote", "\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}, true},
      {"blank kept", "a, b", {"a", " b"}, true},
      {"two commas", ",,", {"", ""}, true},
      {"trailing comma", "a,b,", {"a", "b"}, true},
      {"empty line", "", {}, true},
      {"japanese", "\"配管,継手\",数量", {"配管,継手", "数量"}, true},
      {"unterminated quote", "a,\"open field", {"a", "open field"}, false},
      {"lone lead byte at end", Cp932ToUtf8("a,b\x82"), {"a", Cp932ToUtf8("b\x82")}, true},
      // A duplicate code after the closing quote is skipped whole: its tag
      // left over would start the next field and vanish when saved.
      {"duplicate code after closing quote", Cp932ToUtf8("\"a\"\xED\xED" "b,c"), {"a", "b", "c"}, true, true},
      // The quote after a label lost: its field takes the next field's
      // quote as its close.
      {"quote lost after a label", "\"a,\"15A\",1", {"a,", "5A\"", "1"}, true, true, {1}},
      // Blanks after a closing quote are no field, before a comma or the
      // line's end: the fields after them stay where they are.
      {"blank after closing quote", "\"a\" ,b", {"a", "b"}, true},
      {"blanks of every kind after closing quotes", "x,\"15A\" \t　\u00A0,1001,\"a\"\t,\"\"  ,2",
       {"x", "15A", "1001", "a", "", "2"}, true},
      {"full-width blank after the last closing quote", "a,\"1.5\"　", {"a", "1.5"}, true},
      {"blanks after the last closing quote", "a,\"1.5\"  \t", {"a", "1.5"}, true},
      {"blank and comma after the last closing quote", "a,\"1.5\" ,", {"a", "1.5"}, true},
      {"quote closed at the end", "a,\"b\"", {"a", "b"}, true},
      // A blank then other than a comma: the quote was misplaced or a comma
      // lost, the fields split as where no blank stands.
      {"blank then text after closing quote", "\"a\" x,b", {"a", "x", "b"}, true, true},
      {"blanks then text after closing quote", "\"a\"  x", {"a", " x"}, true, true},
      // A quote inside a field that no quote begins.
      {"stray quote inside a value", "a,12.5,1\"2.5", {"a", "12.5", "1\"2.5"}, true, false, {2}},
      {"stray quotes", "a\"b,c,d\",\"e\"", {"a\"b", "c", "d\"", "e"}, true, false, {0, 2}},
      {"blank before an opening quote", "a, \"15A\",1", {"a", " \"15A\"", "1"}, true, false, {1}},
      {"doubled quote inside a quoted value", "\"1\"\"2.5\",x", {"1\"2.5", "x"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Parts fields{"cleared"};
    // Preset to the opposite of the expected flag, so a row passes only if the function writes the
    // flag in both cases.
    bool loose = !c.loose;
    // 99 is in no row, so a list that is added to and not replaced fails the comparison.
    std::vector<std::size_t> stray{99};
    EXPECT_EQ(SplitCsvLine(c.line, fields, &loose, &stray), c.complete);
    EXPECT_EQ(fields, c.expected);
    EXPECT_EQ(loose, c.loose);
    EXPECT_EQ(stray, c.stray);
  }
  // Every byte value twice over, with the zero byte, control codes and sequences that are not
  // valid UTF-8. It is built by appending, since a C string would end at the zero byte.
  std::string binary;
  for (int i = 0; i < 256; ++i) binary += static_cast<char>(i);
  Parts fields;
  // The flag and the stray list may be left out by callers that need only the fields.
  SplitCsvLine(binary + binary, fields);  // ends and does not crash
  EXPECT_FALSE(fields.empty());
}

// CR LF counts as one line end, while CR or LF alone is a full one. A line end closes a line and
// opens none, so "\r" gives one empty line and not two. In "\r\r\n\na" the ends are CR, CR LF and
// LF, which makes three empty lines before "a".
TEST(TextHelpers, SplitTextLines) {
  struct Case {
    const char* name;
    std::string_view text;
    std::vector<std::string_view> expected;
  };
  const Case cases[] = {
      {"CR LF", "a,1\r\nb,2\r\n", {"a,1", "b,2"}},
      {"LF", "a,1\nb,2\n", {"a,1", "b,2"}},
      {"CR alone", "a,1\rb,2\rc,3\r", {"a,1", "b,2", "c,3"}},
      {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"no end on the last line", "a\rb", {"a", "b"}},
      {"trailing CR after CR LF lines", "a\r\nb\r", {"a", "b"}},
      {"CR then CR LF", "a\r\r\nb", {"a", "", "b"}},
      {"LF then CR", "a\n\rb", {"a", "", "b"}},
      {"blank lines kept", "\r\r\n\na", {"", "", "", "a"}},
      {"empty text", "", {}},
      {"one line end", "\r", {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SplitTextLines(c.text), c.expected);
  }
}

TEST(TextHelpers, WrapTextByColumns) {
  struct Case {
    const char* text;
    int columns;
    Parts expected;
    int result;
  };
  // A line is closed once its width reaches the limit, not before the character that would pass
  // it. With 3 columns "あ" takes 2, "い" brings the line to 4 and closes it, and "う" starts the
  // next. Zero or negative columns give -1 and leave the list empty.
  const Case cases[] = {
      {"abcdef", 4, {"abcd", "ef"}, 2},
      {"あいう", 3, {"あい", "う"}, 2},   // a wide character may overrun by one column
      {"ｱｲｳｴ", 2, {"ｱｲ", "ｳｴ"}, 2},     // half-width katakana take one column
      {"", 4, {}, 0},
      {"abc", 0, {}, -1},
      {"abc", -3, {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Parts lines;
    EXPECT_EQ(WrapTextByColumns(c.text, c.columns, lines), c.result);
    EXPECT_EQ(lines, c.expected);
  }
  // Texts read from a file: columns as code page 932 bytes, and the
  // duplicate of a character stays whole with its character.
  const Case fileCases[] = {
      {"\x87\x90\x87\x90", 4, {Cp932ToUtf8("\x87\x90\x87\x90")}, 1},
      {"\xED\x40" "a", 2, {Cp932ToUtf8("\xED\x40"), "a"}, 2},
      {"\x80\xA0\xFD\xFF", 2, {Cp932ToUtf8("\x80\xA0"), Cp932ToUtf8("\xFD\xFF")}, 2},
  };
  for (const Case& c : fileCases) {
    SCOPED_TRACE(c.text);
    Parts lines;
    EXPECT_EQ(WrapTextByColumns(Cp932ToUtf8(c.text), c.columns, lines), c.result);
    EXPECT_EQ(lines, c.expected);
    // Joining the lines and going back to code page 932 must give the very bytes of the input, so
    // wrapping neither drops a character nor parts a duplicate from its tag.
    std::string joined;
    for (const auto& line : lines) joined += Utf8ToCp932(line);
    EXPECT_EQ(joined, c.text);
  }
  Parts lines{"earlier"};
  EXPECT_EQ(WrapTextByColumns("ab", 4, lines), 2);  // counts earlier elements
  // Half width covers ASCII and half-width katakana; the full-width letter "Ａ" is wide although it
  // is a Latin letter.
  EXPECT_TRUE(IsHalfWidthChar(U'a'));
  EXPECT_TRUE(IsHalfWidthChar(U'ｱ'));
  EXPECT_FALSE(IsHalfWidthChar(U'あ'));
  EXPECT_FALSE(IsHalfWidthChar(U'Ａ'));
}

TEST(TextHelpers, NamesShownCutWithTheirTips) {
  struct Case {
    std::string text;
    int columns;
    std::string expected;
  };
  const std::string a40(40, 'a');
  // Text that fits is left alone. Otherwise two columns are set aside for the ellipsis: "あいうえ"
  // takes 8 of 7 columns, so 5 remain for text, "あい" fills 4 and a third character would need 6.
  // One column has no room even for the ellipsis, and the result is empty.
  const Case cases[] = {
      {"abcdef", 6, "abcdef"},
      {"abcdefg", 6, "abcd…"},
      {"あいうえ", 7, "あい…"},   // the ellipsis takes two columns
      {"aあいう", 6, "aあ…"},
      {"abc", 1, ""},
      {"", 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CutToColumns(c.text, c.columns), c.expected);
  }
  // A character read from a duplicate code keeps its tag when cut.
  std::string duplicates;
  // Twenty two-byte codes make 40 columns. The cut at 32 leaves 30 bytes, or 15 whole characters,
  // followed by the two bytes 81 63 of the ellipsis.
  for (int i = 0; i < 20; ++i) duplicates += "\xED\x40";
  EXPECT_EQ(Utf8ToCp932(ShownName(Cp932ToUtf8(duplicates))), duplicates.substr(0, 30) + "\x81\x63");

  EXPECT_EQ(ShownName("拾図01-1F平面図"), "拾図01-1F平面図");
  // A name shown in full needs no tip, so the tip is empty; a40 below is cut and its tip holds the
  // whole name.
  EXPECT_EQ(NameTip("拾図01-1F平面図"), "");
  EXPECT_EQ(ShownName("a\nb\tc"), "a b c") << "on one line";
  EXPECT_EQ(ShownName(a40), std::string(30, 'a') + "…");
  EXPECT_EQ(NameTip(a40), a40);
  // A tip keeps 16 lines of 64 columns.
  const std::string tip = NameTip(std::string(100000, 'G') + "\n");
  Parts lines;
  SplitString(tip, "\n", lines);
  // ASSERT and not EXPECT, as lines[15] below would read past the end of a shorter list.
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[0], std::string(64, 'G'));
  EXPECT_EQ(lines[15], std::string(62, 'G') + "…");
}

// ShownMessage bounds a message both ways: each line is cut to the column limit as a name is, and
// when there are too many lines the last one allowed becomes a lone ellipsis. So "a\nb\nc" held to
// 2 lines gives "a\n…", one line of text and the mark.
TEST(TextHelpers, MessagesShownWithTheirLinesCutAndBounded) {
  const auto lines = [](int count, const std::string& line) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? "\n" : "") + line;
    return text;
  };
  // Takes a string as its unit, so a two-byte character can be repeated as well as a letter.
  const auto repeated = [](const char* unit, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += unit;
    return text;
  };
  const std::string path = "/home/estimator/見積/2024/東京ビル新築工事/衛生設備/拾図01-1F平面図.jww";
  struct Case {
    const char* name;
    std::string text;
    int lines;
    std::string expected;
  };
  const Case cases[] = {
      {"short text unchanged", "保存しますか\n" + path, kShownMessageLines, "保存しますか\n" + path},
      {"a line of the full width unchanged", repeated("a", kShownMessageColumns), kShownMessageLines,
       repeated("a", kShownMessageColumns)},
      {"an over-long line cut", "Unable to save data\n" + repeated("G", 100000) + "\nend", kShownMessageLines,
       "Unable to save data\n" + repeated("G", kShownMessageColumns - 2) + "…\nend"},
      {"two-byte characters count two", repeated("配", kShownMessageColumns), kShownMessageLines,
       repeated("配", kShownMessageColumns / 2 - 1) + "…"},
      {"the most lines unchanged", lines(kShownMessageLines, "a"), kShownMessageLines,
       lines(kShownMessageLines, "a")},
      {"more lines bounded", lines(100000, "a"), kShownMessageLines, lines(kShownMessageLines - 1, "a") + "\n…"},
      {"fewer lines asked for", "a\nb\nc", 2, "a\n…"},
      {"a trailing line feed ends an empty line", "a\n", kShownMessageLines, "a\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShownMessage(c.text, c.lines), c.expected);
  }
}

TEST(TextHelpers, BlanksAndEnclosedParts) {
  struct Case {
    const char* name;
    void (*apply)(std::string&);
    const char* text;
    const char* expected;
  };
  // Trimming takes half-width and full-width blanks, tabs and line ends off the end only.
  // Collapsing keeps the first blank of a run whichever width it has, and does not count tabs as
  // blanks.
  const Case cases[] = {
      {"trim mixed", TrimTrailingBlanks, "abc　 \r\n", "abc"},
      {"trim only a full-width blank", TrimTrailingBlanks, "　", ""},
      {"trim keeps inner blanks", TrimTrailingBlanks, "a b\t", "a b"},
      {"collapse keeps the first", CollapseBlanks, "a  　b", "a b"},
      {"collapse full-width first", CollapseBlanks, "a　 b", "a　b"},
      {"collapse leaves tabs", CollapseBlanks, "a\t\tb", "a\t\tb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = c.text;
    c.apply(text);
    EXPECT_EQ(text, c.expected);
  }
  // One cut is made from the first opener to the last closer, so the "B" between two bracketed
  // parts goes too. A closer that stands only before the opener encloses nothing.
  EXPECT_EQ(RemoveEnclosedPart("A[1]B[2]C", U'[', U']'), "AC");
  EXPECT_EQ(RemoveEnclosedPart("Pipe [SGP] 50", U'[', U']'), "Pipe  50");
  EXPECT_EQ(RemoveEnclosedPart("A]B[C", U'[', U']'), "A]B[C");
  EXPECT_EQ(RemoveEnclosedPart("no brackets", U'[', U']'), "no brackets");
  EXPECT_EQ(RemoveEnclosedPart("x【注】y【注】z", U'【', U'】'), "xz");  // first opener to last closer
}

TEST(TextHelpers, ValidateFileName) {
  struct Case {
    std::string name;
    int expected;
  };
  // 0 accepts the name; 1 is empty, 2 a forbidden or unmappable character, 3 a dot or blank at the
  // end, 4 a reserved device name and 5 a broken last character. Device names match in any letter
  // case but only as the whole name, with the digits seen here from 1 to 9. "ソ" must pass although
  // its second byte in code page 932 is that of a backslash.
  const Case cases[] = {
      {"", 1},        {"a:b", 2},       {"a\x01" "b", 2}, {"a*b", 2},    {"a/b", 2},   {"abc.", 3},
      {"abc ", 3},    {"prn", 4},       {"Con", 4},       {"com1", 4},   {"LPT9", 4},  {"PRN.txt", 0},
      {"COM0", 0},    {"COM10", 0},     {"ソ", 0},         {"plan 1F", 0}, {"配管集計", 0},
      {Cp932ToUtf8("abc\x82"), 5},  // ends in a lone lead byte
      {"caf\xC3\xA9", 2},           // a character code page 932 cannot hold
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ValidateFileName(c.name), c.expected);
  }
}

TEST(TextHelpers, ExpandHeaderFooter) {
  // A fixed time keeps the expected text the same on every run. tm counts years from 1900 and
  // months from 0, so month 2 prints as 03.
  std::tm now{};
  now.tm_year = 2024 - 1900;
  now.tm_mon = 2;
  now.tm_mday = 5;
  now.tm_hour = 9;
  now.tm_min = 7;
  // The file name loses its folder, with either kind of slash, and only its last extension:
  // "図面.rev.jww" becomes "図面.rev". A code that is not known stays in the text as written, and a
  // code used twice is replaced both times.
  EXPECT_EQ(ExpandHeaderFooter("&[ページ番号]/&[総ページ数] &[ファイル名]", 2, 5, "C:\\d\\plan.jww", now), "2/5 plan");
  EXPECT_EQ(ExpandHeaderFooter("&[日付] &[時刻] &[ファイル名] &[他]", 1, 1, "/home/u/図面.rev.jww", now),
            "2024/03/05 09:07 図面.rev &[他]");
  EXPECT_EQ(ExpandHeaderFooter("p&[ページ番号]&[ページ番号]", 3, 9, "", now), "p33");
}

TEST(MeStringArray, FindContainingAndSwapIfGreater) {
  meStringArray keys{"ABC", "B"};
  // The first element that contains the text wins, so "ABC" at 0 is found before the exact "B" at
  // 1.
  EXPECT_EQ(keys.FindContaining("B"), 0);
  EXPECT_EQ(keys.FindContaining("Z"), -1);

  meStringArray sorted{"b", "A", "ｱ", "ア", "ａ", "Ｂ"};
  // Passes over neighbouring pairs until one swaps nothing. This ends only because SwapIfGreater
  // returns false for elements that compare equal, as "abc" and "ABC" do below.
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i) swapped |= sorted.SwapIfGreater(i);
  }
  // Letter case ignored (also full-width); half-width katakana before
  // double-byte characters, as code page 932 codes compare.
  EXPECT_EQ(sorted, (meStringArray{"A", "b", "ｱ", "ａ", "Ｂ", "ア"}));
  meStringArray same{"abc", "ABC"};
  EXPECT_FALSE(same.SwapIfGreater(0));
  // Index 1 is the last element and has no neighbour to compare with.
  EXPECT_THROW(same.SwapIfGreater(1), std::out_of_range);
}

}  // namespace
