// ".ss0" files: names, writing, reading back, loading and totalling; the
// table drawn into the drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>

#include "model/CDataBlock.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataTen.h"
#include "geometry/util/Csv.h"
#include "platform/Cp932.h"
#include "platform/FileIo.h"
#include "summary/DuctSummary.h"
#include "summary/LengthSummary.h"
#include "summary/QuantitySummary.h"
#include "summary/SummaryFiles.h"
#include "summary/SummaryTable.h"
#include "summary/SummaryText.h"
#include "summary/WiringSummary.h"
#include "summary/SummaryTestSupport.h"
#include "geometry/util/Expression.h"
#include "support/OneCommentReader.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace {

using summarytest::Drawing;

std::string ReadBytes(const std::filesystem::path& path) {
  std::string bytes, error;
  EXPECT_TRUE(ReadWholeFile(path.string(), &bytes, &error)) << error;
  return bytes;
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::string error;
  ASSERT_TRUE(WriteFileAtomic(path.string(), bytes, &error)) << error;
}

TEST(SummaryFileNameTest, CheckedAfterTheHalfWidthForm) {
  // `check`: every check of a saved name; `autoCheck`: the automatic saves
  // that check no names refuse only what cannot be a file in the folder.
  struct Case {
    const char* name;
    int check;
    int autoCheck;
    const char* file;
  };
  const Case cases[] = {
      {"1F－配管", 0, 0, "1F-配管"},
      {"配管－1F", 0, 0, "配管-1F"},
      {"1F－配管．", 3, 0, "1F-配管."},   // a full-width stop is a final "."
      {"上／下－配管", 2, 2, "上/下-配管"},  // and a full-width slash a folder
      {"．．", 3, 0, ".."},
      {"ＣＯＮ", 4, 0, "CON"},
      {"a:b", 2, 0, "a:b"},
      {"", 1, 1, ""},
  };
  for (const Case& c : cases) {
    int check = -1, autoCheck = -1;
    EXPECT_EQ(SummaryFileName(c.name, &check), c.file) << c.name;
    EXPECT_EQ(check, c.check) << c.name;
    EXPECT_EQ(AutoSaveFileName(c.name, &autoCheck), c.file) << c.name;
    EXPECT_EQ(autoCheck, c.autoCheck) << c.name;
  }
  int autoCheck = -1;
  AutoSaveFileName(std::string("a\0b", 3), &autoCheck);
  EXPECT_EQ(autoCheck, 2);
  EXPECT_EQ(SummaryNameMessage(3, "x."), "保存ファイル名[x.]が無効な終端です\nレイヤ名やグループ名を変更してください");
}

class Ss0FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d.pens.Insert(1001, "15A", 50, 0, {});
    d.pens.Insert(1002, "20A", 50, 0, {});
  }
  /// Subtotals of the drawing written to `name`.ss0.
  std::filesystem::path Save(const std::string& name) {
    summary.ResetTables();
    summary.CollectLengthTakeoff(d.Sources(), true);
    summary.BuildSubtotals(d.Sources());
    const auto path = dir / (name + ".ss0");
    EXPECT_EQ(summary.WriteSummaryFile(path.string(), 1), 1);
    return path;
  }

  testsupport::TempDir dir;
  Drawing d;
  LengthSummary summary;
};

TEST_F(Ss0FileTest, WrittenInTheCodePageWithQuotesAndReadBack) {
  d.doc.GroupName[0] = "1F,\"A\"";
  d.pens.Insert(1003, "1\"B", 50, 0, {});  // a quote but no separator
  d.AddPipe(1001, "A-a", "1.2");
  d.AddPipe(1001, "B-a", "3.4");
  d.AddPipe(1003, "A-a", "2");
  const auto path = Save("x");
  const std::string text = Cp932ToUtf8(ReadBytes(path));
  EXPECT_EQ(text.substr(0, text.find("\r\n")), "\"－1F,\"\"A\"\"－配管\",--配管小計[plan]--,,0,,");
  EXPECT_NE(text.find("\"－1F,\"\"A\"\"－配管\",ABC.機械室･便所 計,15A,1001,1.2+3.4,4.6\r\n"), std::string::npos);

  LengthSummary loaded;
  loaded.ResetTables();
  ASSERT_EQ(loaded.ReadSummaryFile(path.string(), 1), 1);
  const SummaryGrid& grid = loaded.Grid(1);
  EXPECT_EQ(grid.Text(1, 1), "--");
  EXPECT_EQ(grid.Text(2, 1), "--配管小計[plan]--");
  EXPECT_EQ(grid.Text(2, 3), "");
  EXPECT_EQ(grid.Text(3, 1), "ABC.機械室･便所 計");
  EXPECT_EQ(grid.Data(3, 2), 1001u);
  EXPECT_EQ(grid.Text(3, 3), "[x] 1.2+3.4 ");
  EXPECT_EQ(grid.Text(3, 4), "4.6");
  // Enclosed, the quote reads back single, so saving again changes nothing.
  EXPECT_NE(text.find(",\"1\"\"B\",1003,2.0,2.0\r\n"), std::string::npos) << text;
  EXPECT_EQ(grid.Text(4, 2), "1\"B");
}

TEST_F(Ss0FileTest, FailedWritesAndReadsAreReportedOnceAndAMissingFileReadsAsNothing) {
  testsupport::RecordingSink sink;
  d.AddPipe(1001, "A-a", "1");
  d.AddPipe(1002, "B-a", "2");
  summary.ResetTables();
  summary.CollectLengthTakeoff(d.Sources(), true);
  summary.BuildSubtotals(d.Sources());
  ASSERT_GT(summary.Grid(1).DataRowCount(), 2);
  EXPECT_EQ(summary.WriteSummaryFile((dir / "no-folder" / "x.ss0").string(), 1), 0);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_TRUE(sink.messages[0].starts_with("Unable to save data\n")) << sink.messages[0];
  EXPECT_NE(sink.messages[0].find("x.ss0"), std::string::npos) << sink.messages[0];

  sink.messages.clear();
  const int rows = summary.Grid(1).RowCount();
  EXPECT_EQ(summary.ReadSummaryFile((dir / "missing.ss0").string(), 1), 0);
  EXPECT_TRUE(sink.messages.empty());
  // A file there that cannot be read (far too large for a summary file).
  const auto huge = dir / "huge.ss0";
  WriteBytes(huge, "s,a,15A,1001,1,1\r\n");
  std::filesystem::resize_file(huge, std::uintmax_t{300} << 20);
  EXPECT_EQ(summary.ReadSummaryFile(huge.string(), 1), 0);
  EXPECT_EQ(sink.messages, std::vector<std::string>{"Unable to load data\n" + huge.string() + " は大きすぎます"});
  EXPECT_EQ(summary.Grid(1).RowCount(), rows);

  // Just beyond the limit, a file is refused alike, before it makes any row.
  sink.messages.clear();
  std::string big;
  while (big.size() <= kMaxSummaryFileBytes) big += "s,a,15A,1001,1,1\r\n";
  WriteBytes(dir / "big.ss0", big);
  EXPECT_EQ(summary.ReadSummaryFile((dir / "big.ss0").string(), 1), 0);
  EXPECT_EQ(sink.messages, std::vector<std::string>{"Unable to load data\n" + (dir / "big.ss0").string() + " は大きすぎます"});
  EXPECT_EQ(summary.Grid(1).RowCount(), rows);
}

TEST_F(Ss0FileTest, HeaderOnlyGridLeavesTheEarlierFile) {
  const auto path = dir / "keep.ss0";
  WriteBytes(path, "old");
  summary.ResetTables();
  summary.BuildSubtotals(d.Sources());
  EXPECT_EQ(summary.WriteSummaryFile(path.string(), 1), 0);
  EXPECT_EQ(ReadBytes(path), "old");
}

TEST_F(Ss0FileTest, ReaderSkipsShortLinesAndCutsLongLabelsByCharacters) {
  const std::string label = "配管" + std::string(50, 'y');  // 52 characters
  const auto path = dir / (label + ".ss0");
  WriteBytes(path, Utf8ToCp932("s,--配管小計[x]--,,0,,\r\ns,a,15A,1001,1.2+3.4,4.6\r\n\r\nshort,line\r\ns,b,20A,7,0,0\r\n"));
  summary.ResetTables();
  ASSERT_EQ(summary.ReadSummaryFile(path.string(), 1), 1);
  const SummaryGrid& grid = summary.Grid(1);
  ASSERT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(grid.Text(3, 3), "[配管" + std::string(46, 'y') + "] 1.2+3.4 ");
  // A quantity of 0 loads as empty cells.
  EXPECT_EQ(grid.Text(4, 3), "");
  EXPECT_EQ(grid.Text(4, 4), "");
  EXPECT_EQ(summary.ReadSummaryFile((dir / "missing.ss0").string(), 1), 0);
}

// The label of a loaded file's rows reads as one comment in every reader,
// whatever the file's name: its comment marks, half- and full-width,
// become parentheses, a name in the code page is labelled as the text it
// decodes to, and a long name is cut by characters.
// Whatever texts a bar writes, its file reads back as them, a look-alike
// as the code page's own form: random lines of catalogue texts, kana,
// half-width katakana, look-alikes, characters the code page lacks, bytes
// of a drawing's text that are no character of it (as read from the code
// page), and the bytes of UTF-8 read as the code page.  In the code page
// wherever it holds every text and reads back so.
TEST(SummaryLinesTest, WhatIsWrittenReadsBackAsTheSameText) {
  const std::vector<std::string> pieces = {
      "－1F－配管", "洋風大便器", "弁", "ﾂｧ", "ﾃｨ", "ｻｲｽﾞ", "20A", "1.5", "繧｢繧ｯ", "縺ゅ", "窶", "L12.7×G22.2", "φ100",
      "〜", "−", "‖", "—", "¢", "£", "¬", "¦", "～", "－", "⌀", "é", "Café",
      Cp932ToUtf8("\xE3\x83\x80\xE3\x82\xAF\xE3\x83\x88"), Cp932ToUtf8("\x81"), Cp932ToUtf8("\xFF\xA0\x80"),
      Cp932ToUtf8("\x87\x90")};
  testsupport::TempDir dir;
  testsupport::RecordingSink sink;
  const std::string path = (dir / "lines.ss2").string();
  std::mt19937 random(5);
  int utf8 = 0;
  for (int file = 0; file < 1500; ++file) {
    std::vector<std::string> lines(1 + random() % 4);
    for (std::string& line : lines)
      for (std::size_t fields = 1 + random() % 6; fields > 0; --fields)
        line += (line.empty() ? "" : ",") + pieces[random() % pieces.size()] + pieces[random() % pieces.size()];
    ASSERT_TRUE(WriteSummaryLines(path, lines));
    std::vector<std::string> read;
    std::vector<std::size_t> unreadable;
    ASSERT_TRUE(ReadSummaryLines(path, read, nullptr, &unreadable));
    ASSERT_EQ(unreadable, std::vector<std::size_t>{});
    ASSERT_EQ(read.size(), lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) ASSERT_EQ(read[k], WithCodePageForms(lines[k])) << lines[k];
    bool lossy = false;
    std::string all;
    for (const std::string& line : lines) all += line;
    Utf8ToCp932(all, &lossy);
    const bool marked = ReadBytes(path).starts_with("\xEF\xBB\xBF");
    if (!lossy && !marked) continue;
    ++utf8;
    EXPECT_TRUE(marked) << all;
  }
  EXPECT_GT(utf8, 0);
  EXPECT_EQ(sink.messages, std::vector<std::string>{});
}

// Every line has its slot, a line read in neither code an empty one: the
// last line without its end too.
TEST(SummaryLinesTest, ALineReadInNeitherCodeHasAnEmptySlot) {
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
    std::vector<std::size_t> unreadable;
  } cases[] = {
      {std::string("abc\r\n\0", 6), {"abc", ""}, {1}},
      {std::string("abc\r\n\0\r\n", 8), {"abc", ""}, {1}},
      {std::string("\0\nabc\n\0", 8), {"", "abc", ""}, {0, 2}},
      {"abc\r\n", {"abc"}, {}},
  };
  testsupport::TempDir dir;
  const auto path = dir / "x.ss0";
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    WriteBytes(path, c.bytes);
    std::vector<std::string> lines, alone;
    std::vector<std::size_t> unreadable;
    ASSERT_TRUE(ReadSummaryLines(path.string(), lines, nullptr, &unreadable));
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(unreadable, c.unreadable);
    ASSERT_TRUE(ReadSummaryLines(path.string(), alone));
    EXPECT_EQ(alone, c.lines);
  }
}

TEST(SummaryFileLabelTest, ALabelReadsAsOneCommentWhateverTheFileName) {
  const struct {
    std::string path;
    std::size_t maxChars;
    std::string label;
  } cases[] = {
      {"/d/1F［東］.ss0", 48, "1F（東）"},
      {"/d/a]b[c］d［.ss4", 48, "a)b(c）d（"},
      {"/d/設備図［1F］.et2", 0, "設備図（1F）"},
      {"/d/" + Utf8ToCp932("設備図［1F］") + ".et2", 0, "設備図（1F）"},
      {"/d/" + Utf8ToCp932("］") + "\x81.ss0", 48, "）\xEF\xBF\xBD"},
      {"/d/" + std::string(47, 'x') + "［y.ss0", 48, std::string(47, 'x') + "（"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(PathForDisplay(c.path));
    const std::string label = SummaryFileLabel(c.path, c.maxChars);
    EXPECT_EQ(label, c.label);
    const std::string calculation = "[" + label + "] 2.5 +[" + label + "] 1 ";
    EXPECT_EQ(EvaluateJoinedCalculation(calculation), 3.5);
    EXPECT_EQ(EvaluateQuantityText(calculation), 3.5);
    EXPECT_EQ(testsupport::ReadOneCommentAtATime(calculation), 3.5);
  }
}

// A row loaded from a file gets a calculation, behind the file's label,
// that reads back as the row's quantity in every reader where it did not:
// the quantity followed by it as a comment (a quantity typed over its
// calculation, a calculation an older bar joined), its comments in a row
// apart; none for a quantity of 0 or a blank one beside a calculation of 0
// (a quantity cleared, as the bar writes it), the quantity alone for no
// calculation.
TEST_F(Ss0FileTest, ALoadedRowsCalculationReadsAsItsQuantity) {
  const struct {
    const char* calculation;
    const char* quantity;
    const char* loaded;
  } cases[] = {
      {"4.0+2.5", "10.0", "[x] 10[4.0+2.5] "},
      {"2*+4.0", "4.0", "[x] 4[2*+4.0] "},
      {"[a][b]3", "3", "[x] [a] [b]3 "},
      {"[平面][2*]+3+", "3.0", "[x] [平面] [2*]+3+ "},
      {"", "5", "[x] 5 "},
      {"4.0", "0.0", ""},
      {"0[4.0]", "", ""},
  };
  std::string file = "s,--配管小計[x]--,,0,,\r\n";
  for (const auto& c : cases) file += std::string("s,a,15A,1001,") + c.calculation + "," + c.quantity + "\r\n";
  const auto path = dir / "x.ss0";
  WriteBytes(path, Utf8ToCp932(file));
  testsupport::RecordingSink sink;
  summary.ResetTables();
  ASSERT_EQ(summary.ReadSummaryFile(path.string(), 1), 1);
  EXPECT_TRUE(sink.messages.empty());
  const SummaryGrid& grid = summary.Grid(1);
  ASSERT_EQ(grid.RowCount(), 3 + static_cast<int>(std::size(cases)));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const int r = 3 + static_cast<int>(i);
    SCOPED_TRACE(cases[i].calculation);
    EXPECT_EQ(grid.Text(r, 3), cases[i].loaded);
    const double quantity = EvaluateQuantityText(grid.Text(r, 4));
    EXPECT_EQ(EvaluateJoinedCalculation(grid.Text(r, 3)), quantity);
    EXPECT_EQ(EvaluateQuantityText(grid.Text(r, 3)), quantity);
    EXPECT_EQ(testsupport::ReadOneCommentAtATime(grid.Text(r, 3)), quantity);
  }
}

// A file that gives no row to total is told, after what lies outside a
// heading of a category was dropped (rows above the first heading and
// below a heading of no category told too), and so is a line cut short of
// its calculation or quantity (a line that ends in its separator has its
// last field, empty); the rows that do read are totalled.
TEST_F(Ss0FileTest, AFileWithoutARowToTotalAndLinesCutShortAreTold) {
  const std::string heading = "s,--配管小計[x]--,,0,,\r\n";
  const std::string row = "s,a,15A,1001,1.5,1.5\r\n";
  const struct {
    std::string text;
    const char* leftOut;  // the lines told as left out, if any
    bool noRow;           // told that it has no row to total
    const char* total;    // of the row "a"
    const char* why = "項目が足りない";
  } cases[] = {
      {row + row, "1, 2", true, nullptr, "見出しより前の"},
      {"s,--?管小計[x]--,,0,,\r\n" + row, "2", true, nullptr, "分類のわからない見出しの下の"},
      {"s,--その他[x]--,,0,,\r\n" + row, "2", true, nullptr, "分類のわからない見出しの下の"},
      {heading + row + "s,a,15A,1001,1.5\r\n", "3", false, "1.5"},
      {heading + "s,a,15A,1001\r\n" + row, "2", false, "1.5"},
      {heading + "s,a,15A,1001,\"1.5,1.5\r\n", "2", true, nullptr},
  };
  testsupport::RecordingSink sink;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto path = dir / "x.ss0";
    WriteBytes(path, Utf8ToCp932(c.text));
    sink.messages.clear();
    summary.ResetTables();
    ASSERT_EQ(summary.ReadSummaryFile(path.string(), 1), 1);
    std::string told;
    if (c.leftOut)
      told = path.string() + " の" + c.why + "行を合計から除きました（" + c.leftOut + " 行目）";
    if (c.noRow) told += (told.empty() ? "" : "\n") + path.string() + " には合計できる行がありません";
    EXPECT_EQ(sink.messages, told.empty() ? std::vector<std::string>{} : std::vector<std::string>{told});
    summary.TotalLoadedRows(d.Sources());
    const SummaryGrid& grid = summary.Grid(1);
    int r = 1;
    while (r < grid.RowCount() && grid.Text(r, 1) != "a") ++r;
    EXPECT_EQ(r < grid.RowCount() ? grid.Text(r, 4) : "none", c.total ? c.total : "none");
  }
}

TEST(SummaryLoadTest, ValuesThatAreNoFiniteNumberOrWouldOverflowATotalAreLeftOutAndTold) {
  testsupport::TempDir dir;
  testsupport::RecordingSink sink;
  const auto first = dir / "first.ss0", second = dir / "second.ss0";
  WriteBytes(first, Utf8ToCp932("a,1\r\nb,NaN\r\nc,1e308\r\nd,1e308\r\ne, \r\nf,１．５\r\ng,abc\r\nh,-inf\r\n"));
  WriteBytes(second, "i,1e308\r\n");
  SummaryLoad load;
  std::vector<std::pair<std::string, double>> taken;
  auto read = [&](const std::filesystem::path& path) {
    return load.ReadFile(path.string(), {.whole = 2}, [&](const std::vector<std::string>& fields, int line) {
      double value = -1.0;
      if (!load.TakeValue(line, fields[1], &value)) return false;
      taken.emplace_back(fields[0], value);
      return true;
    });
  };
  // The second 1e308 would make a total of them overflow; full-width
  // digits read half-width.  A blank value beside a calculation that reads
  // as one (field 0, "e") lacks, as a field cut off does.
  ASSERT_EQ(read(first), 1);
  EXPECT_EQ(taken, (std::vector<std::pair<std::string, double>>{{"a", 1}, {"c", 1e308}, {"f", 1.5}}));
  EXPECT_EQ(sink.messages, std::vector<std::string>{first.string() +
                                                    " の項目が足りない行を合計から除きました（5 行目）\n" +
                                                    first.string() +
                                                    " の値が数値でないか、合計が大きすぎる行を合計から除きました（2, 4, 7, 8 "
                                                    "行目）"});
  // The values of one load add up over its files until the grid is
  // emptied; a file all of whose rows were left out gives none to total.
  sink.messages.clear();
  ASSERT_EQ(read(second), 1);
  EXPECT_EQ(sink.messages, std::vector<std::string>{second.string() +
                                                    " の値が数値でないか、合計が大きすぎる行を合計から除きました（1 行目）\n" +
                                                    second.string() + " には合計できる行がありません"});
  EXPECT_EQ(taken.size(), 3u);
  load.Reset();
  sink.messages.clear();
  ASSERT_EQ(read(second), 1);
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(taken.back(), (std::pair<std::string, double>{"i", 1e308}));
}

// A quoted field goes on in the lines after it only as far as a
// spreadsheet's cell can (254 lines): a stray quote whose field a quote far
// below would close costs its own line alone, where the lines up to that
// quote read as one row of nothing, told nothing.
TEST(SummaryLoadTest, AStrayQuoteIsNoCellOfTheRestOfALargeFile) {
  testsupport::TempDir dir;
  testsupport::RecordingSink sink;
  const auto path = dir / "stray.ss0";
  std::string text = "\"a,1\r\n";
  for (int i = 0; i < 300; ++i) text += "b,1\r\n";
  WriteBytes(path, text + "c\",1\r\n");
  SummaryLoad load;
  int rows = 0;
  ASSERT_EQ(load.ReadFile(path.string(), {.whole = 2},
                          [&](const std::vector<std::string>& fields, int line) {
                            if (!load.TakeValue(line, fields[1])) return false;
                            ++rows;
                            return true;
                          }),
            1);
  EXPECT_EQ(rows, 301);
  EXPECT_EQ(sink.messages,
            std::vector<std::string>{path.string() + " の項目が足りない行を合計から除きました（1 行目）"});
}

/// Columns 1 to 4 of every row of a grid, and the item data of columns 1
/// to 3.
std::vector<std::string> GridRows(const SummaryGrid& grid) {
  std::vector<std::string> rows;
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) {
    std::string row;
    for (int c = 1; c <= 4; ++c) row += grid.Text(r, c) + "|";
    for (int c = 1; c <= 3; ++c) row += std::to_string(grid.Data(r, c)) + "|";
    rows.push_back(row);
  }
  return rows;
}

/// The rows a bar's 読込 of a file brings into the view.
template <class Summary>
std::vector<std::string> LoadedRows(const std::string& path, int view) {
  Summary summary;
  summary.ResetTables();
  summary.ReadSummaryFile(path, view);
  return GridRows(summary.Grid(view));
}

// Blanks after a quoted field's closing quote are no field: the fields
// after them keep their places, in every bar's file (the pen, the place
// and the size were shifted into the next field, without a word).  A
// quote inside a value, typed or doubled in a quoted cell as a spreadsheet
// writes 1"3.5, and text right after a value's number ("12.51F" of two
// lines joined) are told as a value that is no number, where its leading
// figures were taken without a word.  Each line is loaded with a good one
// after it, against the lines it stands for.
TEST(SummaryLoadTest, BlanksAfterAClosingQuoteAreNoFieldAndAStrayQuoteInAValueIsTold) {
  testsupport::TempDir dir;
  testsupport::RecordingSink sink;
  Drawing d;
  d.pens.Insert(1001, "15A", 50, 0, {});
  struct Bar {
    const char* heading;  // the heading the file's rows count under, if any
    std::string good;     // a line that loads
    std::function<std::vector<std::string>(const std::string& path)> load;
  };
  const std::map<std::string, Bar> bars = {
      {"ss0",
       {"－1F－配管,--配管小計[x]--,,0,,", "－1F－配管,DEF 計,15A,1001,2.0,2.0",
        [](const std::string& path) { return LoadedRows<LengthSummary>(path, LengthSummary::kSubtotalView); }}},
      {"ss4",
       {"－1F－配管,--亜鉛鉄板ﾀﾞｸﾄ小計[x]--,0,,0,,", "－1F－配管,亜鉛鉄板ﾀﾞｸﾄ,0,300×200,1001,2.0,2.0",
        [](const std::string& path) { return LoadedRows<DuctSummary>(path, DuctSummary::kSubtotalView); }}},
      {"ss2",
       {nullptr, "－1F－配管,手洗器,0,L-1,2,2",
        [](const std::string& path) { return LoadedRows<QuantitySummary>(path, QuantitySummary::kPickupView); }}},
      {"et2",
       {nullptr, "1F,配線,10100,PF16,1,隠ぺい,12.5,12.5",
        [&](const std::string& path) {
          WiringSummary summary;
          summary.ResetTotalTable();
          summary.ReadEt2File(path, d.WiringSources());
          return GridRows(summary.Grid(WiringSummary::kGrandTotalView));
        }}},
  };
  const struct {
    const char* extension;
    std::string line;
    std::string twin;  // the line it reads as; "" where it is told
  } cases[] = {
      {"ss0", "－1F－配管,ABC 計,\"15A\" ,1001,13.5,13.5", "－1F－配管,ABC 計,15A,1001,13.5,13.5"},
      {"ss0", "\"－1F－配管\"\t,\"ABC 計\"　,\"15A\"\u00A0 ,\"1001\" ,\"13.5\"  ,\"13.5\" \t",
       "－1F－配管,ABC 計,15A,1001,13.5,13.5"},
      {"ss4", "－1F－配管,亜鉛鉄板ﾀﾞｸﾄ ,\"0\" ,\"250×200\" ,1001,13.5,13.5",
       "－1F－配管,亜鉛鉄板ﾀﾞｸﾄ ,0,250×200,1001,13.5,13.5"},
      {"ss2", "－1F－配管,\"洋風大便器\" ,0,C-1,1,1", "－1F－配管,洋風大便器,0,C-1,1,1"},
      {"et2", "1F,配線,20102,\"IE1.6mm\" ,4,PF内,12.5,12.5", "1F,配線,20102,IE1.6mm,4,PF内,12.5,12.5"},
      {"et2", "\"1F,東\" ,\"配線\"　,20102,IE1.6mm,4,\"PF内\"  ,\"1,2.5\" ,12.5",
       "\"1F,東\",配線,20102,IE1.6mm,4,PF内,\"1,2.5\",12.5"},
      {"ss0", "－1F－配管,ABC 計,15A,1001,12.5,1\"2.5", ""},
      {"ss4", "－1F－配管,亜鉛鉄板ﾀﾞｸﾄ,0,250×200,1001,12.5,12.5\"", ""},
      {"ss2", "－1F－配管,洋風大便器,0,C-1,1,1\" ", ""},
      {"et2", "1F,配線,20102,IE1.6mm,4,PF内,12.5,1\"2.5", ""},
      {"ss0", "－1F－配管,ABC 計,15A,1001,13.5,\"1\"\"3.5\"", ""},
      {"ss4", "－1F－配管,亜鉛鉄板ﾀﾞｸﾄ,0,250×200,1001,13.5,\"1\"\"3.5\"", ""},
      {"ss2", "－1F－配管,洋風大便器,0,C-1,1,\"1\"\"3.5\"", ""},
      {"et2", "1F,配線,20102,IE1.6mm,4,PF内,12.5,\"1\"\"3.5\"", ""},
      {"ss0", "－1F－配管,ABC 計,15A,1001,12.5,12.51F", ""},
      {"ss4", "－1F－配管,亜鉛鉄板ﾀﾞｸﾄ,0,250×200,1001,12.5,12.5 m", ""},
      {"ss2", "－1F－配管,洋風大便器,0,C-1,1,2[台]個", ""},
      {"et2", "1F,配線,20102,IE1.6mm,4,PF内,12.5,12.51F", ""},
      {"ss0", "－1F－配管,ABC 計,15A,1001,1.23e+03,1.23e+03", "－1F－配管,ABC 計,15A,1001,1.23e+03,1.23e+03"},
      {"ss2", "－1F－配管,洋風大便器,0,C-1,１，２３４．５,１，２３４．５", "－1F－配管,洋風大便器,0,C-1,１，２３４．５,１，２３４．５"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const Bar& bar = bars.at(c.extension);
    const std::string path = (dir / (std::string("1F-配管.") + c.extension)).string();
    const auto load = [&](const std::string& line) {
      std::string text = bar.heading ? std::string(bar.heading) + "\r\n" : std::string();
      if (!line.empty()) text += line + "\r\n";
      // In the code page, else (a no-break space) in UTF-8 with its mark.
      text += bar.good + "\r\n";
      bool lossy = false;
      const std::string bytes = Utf8ToCp932(text, &lossy);
      WriteBytes(path, lossy ? "\xEF\xBB\xBF" + text : bytes);
      sink.messages.clear();
      return bar.load(path);
    };
    // The twin gives a row of its own beside the good line's.
    const std::size_t goodRows = load("").size();
    const std::vector<std::string> twin = load(c.twin);
    ASSERT_EQ(sink.messages, std::vector<std::string>{});
    ASSERT_EQ(twin.size(), goodRows + (c.twin.empty() ? 0 : 1));
    EXPECT_EQ(load(c.line), twin);
    EXPECT_EQ(sink.messages, c.twin.empty() ? std::vector<std::string>{path + " の値が数値でないか、合計が大きすぎる行を合計から除きました（" +
                                                                       (bar.heading ? "2" : "1") + " 行目）"}
                                            : std::vector<std::string>{});
  }
}

// Random lines of fields as the bars write them (quoted where a field
// needs it), as spreadsheets and hand edits write them (every field quoted,
// blanks of every kind after a closing quote) and as typed into a text
// editor (no quotes, a quote inside a field kept as it is), in 1,000 files
// of up to ten lines: each line loads as the fields written, its value
// without the blanks around it and taken as the evaluator reads its text
// (as a cell reads it), except a line whose value holds a quote (typed or
// doubled inside quotes) or a word right after a number, which is told as
// a value that is no number, as is one whose text the evaluator cannot
// read.
TEST(SummaryLoadTest, FieldsWrittenQuotedPaddedOrAsTypedLoadAsWritten) {
  const std::vector<std::string> pieces = {"a", "1.5", "配管", "ｱ", "×", "[x]", " ", "　", "\u00A0", "\t",
                                           "\"", "\"\"", ",", ", ", "\" ,", "15A", "-"};
  const std::vector<std::string> padding = {"", " ", "\t", "　", "\u00A0", " \t　"};
  testsupport::TempDir dir;
  testsupport::RecordingSink sink;
  const std::string path = (dir / "random.ss0").string();
  std::mt19937 random(117);
  const auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
  int padded = 0, typed = 0, told = 0;
  for (int file = 0; file < 1000; ++file) {
    const std::size_t whole = 2 + random() % 5;
    std::vector<std::vector<std::string>> written(1 + random() % 10);
    std::vector<std::string> lines;
    // The lines whose value is no number: a quote, or a word right after a
    // number (comments and blanks between them apart).
    std::vector<int> noNumber;
    for (std::size_t k = 0; k < written.size(); ++k) {
      std::string line;
      for (std::size_t f = 0; f < whole; ++f) {
        const bool value = f + 1 == whole;
        std::string text = value ? std::to_string(1 + random() % 9) : std::string();
        bool afterNumber = value, wordAfterNumber = false;
        for (std::size_t n = random() % 4; n > 0; --n) {
          const std::string piece = pick(pieces);
          text += piece;
          const bool word = piece == "a" || piece == "配管" || piece == "ｱ";
          if (piece == "15A" || (word && afterNumber)) wordAfterNumber = true;
          if (piece == "1.5") afterNumber = true;
          else if (word || piece == "15A" || piece == "×" || piece == "-") afterNumber = false;
        }
        if (value && (wordAfterNumber || text.find('"') != std::string::npos))
          noNumber.push_back(static_cast<int>(k + 1));
        std::string field;
        const bool canType = text.find(',') == std::string::npos && !text.starts_with('"');
        switch (canType ? random() % 3 : random() % 2) {
          case 0:
            field = QuoteField(text, ',');
            break;
          case 1:
            field = "\"" + QuoteField(text + ",", ',').substr(1);
            field.erase(field.size() - 2, 1);  // the comma that forced the quotes
            field += pick(padding);
            padded += field.back() != '"';
            break;
          default:
            field = text;
            typed += text.find('"') != std::string::npos;
        }
        line += (f == 0 ? "" : ",") + field;
        written[k].push_back(value ? std::string(WithoutBlanks(text)) : text);
      }
      lines.push_back(line);
    }
    // In the code page where it holds every text, else in UTF-8 with its
    // mark, as the bars write a file (without the write's flush to disk).
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    bool lossy = false;
    const std::string bytes = Utf8ToCp932(text, &lossy);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << (lossy ? "\xEF\xBB\xBF" + text : bytes);
    SummaryLoad load;
    std::vector<std::vector<std::string>> read;
    std::vector<int> readLines;
    sink.messages.clear();
    ASSERT_EQ(load.ReadFile(path, {.whole = whole},
                            [&](const std::vector<std::string>& fields, int line) {
                              double value = 0.0;
                              if (!load.TakeValue(line, fields[whole - 1], &value)) return false;
                              EXPECT_EQ(value, EvaluateQuantityText(fields[whole - 1]));
                              read.push_back(fields);
                              readLines.push_back(line);
                              return true;
                            }),
              1);
    std::vector<std::vector<std::string>> expected;
    std::vector<int> expectedLines;
    std::string list;
    for (std::size_t k = 0; k < written.size(); ++k) {
      const int number = static_cast<int>(k + 1);
      double value = 0.0;
      const bool no = std::find(noNumber.begin(), noNumber.end(), number) != noNumber.end();
      const bool reads = TryEvaluateQuantityText(written[k].back(), &value);
      told += no && reads;  // the evaluator takes its leading figures
      if (!no && reads) {
        expected.push_back(written[k]);
        expectedLines.push_back(number);
      } else {
        list += (list.empty() ? "" : ", ") + std::to_string(number);
      }
    }
    std::vector<std::string> messages;
    if (!list.empty()) {
      messages.push_back(path + " の値が数値でないか、合計が大きすぎる行を合計から除きました（" + list + " 行目）");
      if (expected.empty()) messages.back() += "\n" + path + " には合計できる行がありません";
    }
    std::string trace;
    for (const std::string& line : lines) trace += line + "⏎";
    ASSERT_EQ(read, expected) << trace;
    ASSERT_EQ(readLines, expectedLines) << trace;
    ASSERT_EQ(sink.messages, messages) << trace;
  }
  // Every way is taken often.
  EXPECT_GT(padded, 3000) << padded;
  EXPECT_GT(typed, 300) << typed;
  EXPECT_GT(told, 100) << told;
}

// The records of a file's lines are those that joining each line with
// the lines after it and splitting the joined text again gives, line by
// line: random lines of quotes, doubled quotes, separators, characters of
// several bytes and duplicate tags, some read in neither code, some files
// longer than a cell's lines.
TEST(SummaryLoadTest, ARecordIsWhatTheJoinedLinesSplitAgainGive) {
  const auto splitFields = [](std::string_view text, std::vector<std::string>& fields, bool* loose = nullptr) {
    const bool closed = SplitCsvLine(text, fields, loose);
    if (closed && text.ends_with(',')) fields.emplace_back();
    return closed;
  };
  // Each line after the first joined on in turn, the joined text split at
  // every line with a quote, up to the first split that closes its field:
  // the record where that gives the whole fields or more (a spreadsheet
  // pads a record as a line, a note may follow), each quote that closes a
  // field followed by a separator.
  const auto joinedSplit = [&](const std::vector<std::string>& lines, const std::vector<std::size_t>& unreadable,
                               std::size_t& at, std::size_t whole, std::vector<std::string>& fields, bool* loose) {
    if (splitFields(lines[at], fields, loose)) return true;
    std::string joined = lines[at];
    std::vector<std::string> spanned;
    bool spannedLoose = false;
    for (std::size_t next = at + 1; next < lines.size() && next - at < SummaryRecords::kMaxSpannedLines; ++next) {
      if (std::binary_search(unreadable.begin(), unreadable.end(), next)) break;
      joined += ' ';
      joined += lines[next];
      if (lines[next].find('"') == std::string::npos || !splitFields(joined, spanned, &spannedLoose)) continue;
      if (spanned.size() < whole || spannedLoose) break;
      fields = std::move(spanned);
      at = next;
      return true;
    }
    return false;
  };
  const std::vector<std::string> pieces = {"\"", "\"", "\"\"", ",", ",", ",\"", "\",", "a", "1.5", " ", "配管", "ｱ",
                                           "\U000E0030", "\"\U000E0030", "\"ｱ\U000E0030,"};
  std::mt19937 random(11);
  int spans = 0, widerSpans = 0, cut = 0, looseLines = 0;
  for (int file = 0; file < 3000; ++file) {
    const bool tall = file % 50 == 0;  // lines past a cell's lines
    std::vector<std::string> lines(1 + random() % (tall ? 600 : 12));
    std::vector<std::size_t> unreadable;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      if (random() % 20 == 0) {
        unreadable.push_back(k);
        continue;
      }
      if (tall && random() % 100 != 0) {
        lines[k] = "b,1";
        continue;
      }
      for (std::size_t n = random() % 7; n > 0; --n) lines[k] += pieces[random() % pieces.size()];
    }
    if (tall) {  // a cell that closes near the most lines it may span
      const std::size_t open = random() % 200, close = open + 250 + random() % 8;
      lines.resize(std::max(lines.size(), close + 1), "b,1");
      lines[open] = "\"a,1";
      lines[close] = "c\",1";
      std::erase_if(unreadable, [&](std::size_t k) { return k == open || k == close; });
    }
    const SummaryRecords records(lines, unreadable);
    for (std::size_t whole = 1; whole <= 6; ++whole)
      for (std::size_t start = 0; start < lines.size(); ++start) {
        std::size_t at = start, expectedAt = start;
        std::vector<std::string> fields, expected;
        bool loose = false, expectedLoose = false;
        const bool closed = records.Split(at, whole, fields, &loose);
        const bool expectedClosed = joinedSplit(lines, unreadable, expectedAt, whole, expected, &expectedLoose);
        ASSERT_EQ(closed, expectedClosed) << file << " " << start << " " << whole << " " << lines[start];
        ASSERT_EQ(at, expectedAt) << file << " " << start << " " << whole;
        ASSERT_EQ(fields, expected) << file << " " << start << " " << whole;
        ASSERT_EQ(loose, expectedLoose) << file << " " << start << " " << whole << " " << lines[start];
        spans += at > start;
        widerSpans += at > start && fields.size() > whole;
        cut += !closed;
        looseLines += loose;
      }
  }
  // Every way is taken often.
  EXPECT_GT(spans, 1000);
  EXPECT_GT(widerSpans, 100) << widerSpans;
  EXPECT_GT(cut, 1000);
  EXPECT_GT(looseLines, 1000);
}

TEST_F(Ss0FileTest, LoadedFilesTotalPerLabelAndSize) {
  d.AddPipe(1001, "A-a", "1000");
  d.AddPipe(1001, "B-a", "234.5");
  d.AddPipe(1002, "D-a", "2");
  const auto first = Save("A[1F]");
  d.doc.entities.clear();
  d.AddPipe(1001, "C-a", "0.5");
  const auto second = Save("A-2F");

  LengthSummary totals;
  totals.ResetTables();
  totals.ReadSummaryFile(first.string(), 1);
  totals.ReadSummaryFile(second.string(), 1);
  totals.TotalLoadedRows(d.Sources());
  const SummaryGrid& grid = totals.Grid(1);
  EXPECT_EQ(totals.Totals, 1);
  EXPECT_EQ(totals.Edited, 1);
  std::vector<std::string> labels;
  for (int r = 1; r < grid.RowCount(); ++r) labels.push_back(grid.Text(r, 1) + "|" + grid.Text(r, 2));
  EXPECT_EQ(labels[0], "--配管| ");
  int row = 0;
  for (int r = 1; r < grid.RowCount(); ++r)
    if (grid.Text(r, 1) == "ABC.機械室･便所 計" && grid.Text(r, 2) == "15A") row = r;
  ASSERT_GT(row, 0);
  // Brackets in a file name cannot reach the sum.
  EXPECT_EQ(grid.Text(row, 3), "[A(1F)] 1000.0+234.5 +[A-2F] 0.5 ");
  EXPECT_EQ(grid.Text(row, 4), "1235");
  EXPECT_EQ(grid.Data(row, 2), 1001u);
  // Saved as shown: in full, never "1.24e+03".
  const auto saved = dir / "totals.ss0";
  ASSERT_EQ(totals.WriteSummaryFile(saved.string(), 1), 1);
  EXPECT_NE(Cp932ToUtf8(ReadBytes(saved)).find(",1001,[A(1F)] 1000.0+234.5 +[A-2F] 0.5 ,1235\r\n"),
            std::string::npos);
}

class SummaryTableTest : public ::testing::Test {
 protected:
  SummaryGrid SubtotalGrid() {
    SummaryGrid grid;
    grid.Reset({"", "名称", "摘要", "計算", "数量"}, {});
    grid.SetText(grid.AppendRow(), 1, "--配管小計[x]--");
    const int r = grid.AppendRow();
    grid.SetText(r, 1, "ABC.機械室･便所 計");
    grid.SetText(r, 2, "15A");
    grid.SetBackground(r, 2, 0x000000FF);
    grid.SetText(r, 3, "1.2+3.4");
    grid.SetText(r, 4, "4.6");
    return grid;
  }
  template <class T>
  static int Count(const CDataList& def) {
    int n = 0;
    for (const auto& e : def.members) n += dynamic_cast<const T*>(e.get()) != nullptr;
    return n;
  }
  LengthSummary summary;
  Drawing d;
};

/// The texts of a table definition, in order, and the x of its vertical
/// rules, sorted.
struct DrawnTexts {
  std::vector<std::string> texts;
  std::vector<double> rules;
};
DrawnTexts Drawn(const CDataList& def) {
  DrawnTexts drawn;
  for (const auto& e : def.members) {
    if (const auto* t = dynamic_cast<const CDataMoji*>(e.get())) drawn.texts.push_back(t->text);
    if (const auto* line = dynamic_cast<const CDataSen*>(e.get()); line && line->startX == line->endX)
      drawn.rules.push_back(line->startX);
  }
  std::sort(drawn.rules.begin(), drawn.rules.end());
  drawn.rules.erase(std::unique(drawn.rules.begin(), drawn.rules.end()), drawn.rules.end());
  return drawn;
}

TEST(SummaryTableColumns, ANumberIsNeverSplitOtherTextsStillWrap) {
  // A column of 15 mm and 7 display columns between two of 20 mm and 10.
  SummaryTableLayout layout;
  layout.lastColumn = 3;
  layout.widthsMm = {20, 15, 20};
  layout.wraps = {10, 7, 10};
  struct Case {
    const char* text;
    int columns;  // drawn whole in this many display columns; 0: split
  } cases[] = {
      {"700096.3", 8},        {"-1234567.5", 10},     {"１２３４５．６", 14}, {"－１２３４", 10},
      {"1.40019e+06", 11},    {"12345678.", 9},       {" 12345678 ", 10},     {"0.000000001", 11},
      {"1234567", 7},         {"1234+5678", 0},       {"12345678m", 0},       {"1.2.345678", 0},
      {"--12345678", 0},      {"12345678H", 0},       {"12345678e+", 0},      {"[1F] 12345678", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SummaryGrid grid;
    grid.Reset({"", "名称", "集計", "計算"}, {});
    const int r = grid.AppendRow();
    grid.SetText(r, 1, "とても長い配線の名称");
    grid.SetText(r, 2, c.text);
    grid.SetText(r, 3, "700096.3+700096.3");
    const DrawnTexts drawn = Drawn(*BuildSummaryTable(grid, layout, 0, 0));
    const bool whole = std::find(drawn.texts.begin(), drawn.texts.end(), c.text) != drawn.texts.end();
    EXPECT_EQ(whole, c.columns > 0);
    // The name and the calculation wrap at their widths.
    for (const char* line : {"とても長い", "配線の名称", "700096.3+7", "00096.3"})
      EXPECT_NE(std::find(drawn.texts.begin(), drawn.texts.end(), line), drawn.texts.end()) << line;
    // A number widens its own column to its display columns at 15/7 mm
    // each; the others keep their widths.
    const double middle = 15.0 * std::max(7, c.columns) / 7;
    const std::vector<double> rules = {0, 20, 20 + middle, 40 + middle};
    ASSERT_EQ(drawn.rules.size(), rules.size());
    for (std::size_t i = 0; i < rules.size(); ++i) EXPECT_NEAR(drawn.rules[i], rules[i], 1e-9) << i;
  }
}

TEST_F(SummaryTableTest, BlockOfTextsBandsRulesAndMarkers) {
  summary.ViewIndex = LengthSummary::kSubtotalView;
  const SummaryGrid grid = SubtotalGrid();
  const auto def = BuildSummaryTable(grid, summary.TableLayout(d.Sources()), 0, 0);
  // Title, subtitle, and one text per non-empty cell line.
  // The heading and the label wrap into two lines at 14 columns.
  EXPECT_EQ(Count<CDataMoji>(*def), 2 + 4 + 2 + (2 + 1 + 1 + 1));
  EXPECT_EQ(Count<CDataSolid>(*def), 4);
  EXPECT_EQ(Count<CDataSen>(*def), 3 * (4 * 3 + 1));
  EXPECT_EQ(Count<CDataTen>(*def), 3 + 4);
  const auto* title = dynamic_cast<const CDataMoji*>(def->members[0].get());
  EXPECT_EQ(title->text, "積算数量算出表 (小計) [ｍ]");
  EXPECT_EQ(dynamic_cast<const CDataMoji*>(def->members[1].get())->text, "『1F-配管』");
  double lowest = 0;
  for (const auto& e : def->members)
    if (const auto* p = dynamic_cast<const CDataTen*>(e.get())) lowest = std::min(lowest, p->y);
  EXPECT_DOUBLE_EQ(lowest, -16.0 - 3 * 8.0);  // three row heights below the last row's top
}

TEST_F(SummaryTableTest, LongCalculationsWrapAndRowsGrow) {
  summary.ViewIndex = LengthSummary::kSubtotalView;
  for (int length : {40, 70}) {
    // A calculation of that many half-width characters.
    std::string calculation;
    while (calculation.size() < static_cast<std::size_t>(length)) calculation += "1.5+";
    calculation.resize(static_cast<std::size_t>(length));
    SummaryGrid grid = SubtotalGrid();
    grid.SetText(2, 3, calculation);
    const auto def = BuildSummaryTable(grid, summary.TableLayout(d.Sources()), 0, 0);
    double bottom = 0;
    for (const auto& e : def->members)
      if (const auto* line = dynamic_cast<const CDataSen*>(e.get())) bottom = std::min(bottom, line->startY);
    EXPECT_DOUBLE_EQ(bottom, length == 40 ? -24.0 : -27.5) << length;
  }
}

TEST_F(SummaryTableTest, PlacedTablesAreInTheSavedDrawing) {
  summary.ViewIndex = LengthSummary::kSubtotalView;
  const SummaryGrid grid = SubtotalGrid();
  SummaryGrid empty;
  empty.Reset({"", "a", "b", "c", "d"}, {});
  EXPECT_EQ(PlaceSummaryTable(d.doc, empty, summary.TableLayout(d.Sources()), 0, 0, 1), 0);
  EXPECT_TRUE(d.doc.entities.empty());
  const std::size_t undoLevels = d.doc.History().UndoCount();

  EXPECT_EQ(PlaceSummaryTable(d.doc, grid, summary.TableLayout(d.Sources()), 10, 20, 2), 1);
  EXPECT_EQ(PlaceSummaryTable(d.doc, grid, summary.TableLayout(d.Sources()), 10, 20, -1), 1);
  EXPECT_EQ(d.doc.History().UndoCount(), undoLevels + 2);
  ASSERT_EQ(d.doc.blocks.size(), 2u);
  EXPECT_NE(d.doc.blocks[0]->blockNumber, d.doc.blocks[1]->blockNumber);
  EXPECT_NE(d.doc.blocks[0]->name, d.doc.blocks[1]->name);
  EXPECT_TRUE(d.doc.blocks[0]->name.starts_with("集計TORM"));
  EXPECT_TRUE(d.doc.blocks[0]->name.ends_with(")@@SfigorgFlag@@4"));

  CTORMELINDoc reread;
  ASSERT_EQ(reread.ReadJwwBytes(d.doc.WriteJwwBytes(false), "table"), 1);
  ASSERT_EQ(reread.blocks.size(), 2u);
  const auto* insertion = dynamic_cast<const CDataBlock*>(reread.entities[0].get());
  ASSERT_NE(insertion, nullptr);
  EXPECT_EQ(insertion->scaleX, 2.0);  // 264 mm wide on paper
  EXPECT_EQ(dynamic_cast<const CDataBlock*>(reread.entities[1].get())->scaleX, 1.0);
  EXPECT_EQ(insertion->insertX, 10.0);
  EXPECT_EQ(reread.blocks[0]->members.size(), d.doc.blocks[0]->members.size());
}

}  // namespace
