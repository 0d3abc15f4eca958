// The pen-number table: built-in entries, text forms, settings file, merge.
#include <gtest/gtest.h>

#include <filesystem>

#include "catalog/PenNameWidthNoKikai.h"
#include "geometry/util/Settings.h"
#include "platform/Cp932.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"
#include "CatalogTestSupport.h"

namespace {

using Links = std::vector<std::uint32_t>;

CPenNameWidthNoKikai Empty() {
  CPenNameWidthNoKikai t;
  t.Clear();
  return t;
}

TEST(PenNumberTable, BuiltinEntries) {
  CPenNameWidthNoKikai t;
  EXPECT_EQ(t.GetCount(), 509u);
  EXPECT_EQ(t.Entries().begin()->first, 1001u);
  EXPECT_EQ(t.Entries().rbegin()->first, 50000u);
  struct Case {
    std::uint32_t number;
    const char* name;
    std::uint16_t width, colorNo;
  } cases[] = {
      {1001, "15A", 15, 121},          {1017, "400A", 400, 136},
      {1026, "30A", 30, 141},          {2001, "φ50", 50, 121},
      {2007, "φ200", 176, 127},        {3010, "R10", 55, 130},
      {4020, "D20", 105, 140},         {3046, "L15.9×G38.1", 48, 124},
      {3075, "L25.4×G41.3", 66, 127},  {6022, "G41.3", 41, 127},
      {6034, "SD140", 140, 154},       {10000, "-----", 10, 120},
      {21000, "仕切弁(gate valves)", 0, 0},
      {21020, "GV-400A", 400, 135},    {21301, "BPF-15A", 32, 124},
      {21402, "BJ-20A", 32, 124},      {21600, "ﾊﾞﾀﾌﾗｲ弁(butterfly valves)", 0, 0},
      {21601, "BV-65A", 65, 127},      {22200, "自動エア抜弁(automatic air bent valves)", 0, 0},
      {22204, "AV-32A", 32, 124},      {22205, "BT-40A", 40, 125},
      {22207, "BT-65A", 50, 127},      {22330, "LRV-100A", 100, 129},
      {22790, "UST-100A", 100, 129},   {23405, "HIPT-40A", 40, 124},
      {23919, "WRV-80A", 80, 128},     {24415, "BEJ-300A", 300, 134},
      {32001, "亜鉛鉄板ﾀﾞｸﾄ", 10, 102}, {33051, "ﾊﾟﾝｶｰﾙｰﾊﾞ形 吹出口", 10, 141},
      {36081, "消音ﾎﾞｯｸｽ(塗装共)", 10, 105}, {50000, "-------", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    const CWidthNo* e = t.Find(c.number);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Name, c.name);
    EXPECT_EQ(e->Width, c.width);
    EXPECT_EQ(e->ColorNo, c.colorNo);
  }
  EXPECT_EQ(t.GetName(22310), "");
  EXPECT_EQ(t.GetWidth(22310), 0);
  EXPECT_EQ(t.GetColorNo(22310), 0);
  EXPECT_EQ(t.Find(3021)->Links, (Links{6001, 6012}));

  // Every valve group: a head at a number ending in 00, 356 entries in all.
  int valves = 0;
  for (const auto& [number, entry] : t.Entries())
    if (number >= 21000 && number <= 24415) ++valves;
  EXPECT_EQ(valves, 356);
}

TEST(PenNumberTable, Lookups) {
  CPenNameWidthNoKikai t;
  EXPECT_EQ(t.FormatText(1001, "[", "]"), "[1001]15A");
  EXPECT_EQ(t.FormatText(9, "[", "]"), "");
  std::vector<std::string> out{"x"};
  EXPECT_EQ(t.FormatTextWithLinks(out, 3021, "<", ">"), 3);
  EXPECT_EQ(out, (std::vector<std::string>{"x", "[6001]L6.4", "[6012]G9.5"}));
  EXPECT_EQ(t.FormatTextWithLinks(out, 1001, "<", ">"), 4);
  EXPECT_EQ(out.back(), "<1001>15A");
  EXPECT_EQ(t.FormatTextWithLinks(out, 9, "<", ">"), -1);

  EXPECT_EQ(t.FindNoByText("[1002]20A", "[", "]"), 1002u);
  EXPECT_EQ(t.FindWidthByText("[1002]20A", "[", "]"), 20);
  EXPECT_EQ(t.FindColorNoByText("[1002]20A", "[", "]"), 122);
  EXPECT_EQ(t.FindNoByText("[1002]20A ", "[", "]"), 0u);

  EXPECT_EQ(t.FindMaxNoBetween(9999, 20000), 10000u);
  EXPECT_EQ(t.FindMaxNoBetween(1001, 1002), 0u);
  EXPECT_EQ(t.FindMaxNoBetween(0, 0), 0u);
  EXPECT_EQ(t.FindMaxNoBetween(20000, 29999), 24415u);

  std::vector<std::string> numbers, names;
  EXPECT_EQ(t.ListNumbersAndNames(numbers, names), 509);
  EXPECT_EQ(numbers[0], "1001");
  EXPECT_EQ(names[0], "15A");

  // Insert never replaces; UpdateEntry changes only present numbers.
  t.Insert(1001, "other", 1, 1, {});
  EXPECT_EQ(t.GetName(1001), "15A");
  EXPECT_TRUE(t.UpdateEntry(1001, "new", 2, 3, {70000, 5}));
  EXPECT_EQ(*t.Find(1001), (CWidthNo{"new", 2, 3, {70000 & 0xFFFF, 5}}));
  EXPECT_FALSE(t.UpdateEntry(9, "new", 2, 3, {}));
  EXPECT_EQ(t.Find(9), nullptr);
}

TEST(PenNumberTable, TextFormRoundTripsEveryName) {
  CPenNameWidthNoKikai t;
  EXPECT_EQ(t.ToText().substr(0, 24), "<VESKAR5>PenNameWidthNo\n");
  EXPECT_NE(t.ToText().find("\n1001,\"15A\",15,121,0\n"), std::string::npos);
  EXPECT_NE(t.ToText().find("\n3021,\"L6.4×G9.5\",16,121,2,6001,6012\n"), std::string::npos);

  t.Insert(7, "a,b", 1, 2, {});
  t.Insert(8, "say \"hi\"", 1, 2, {1001});
  t.Insert(9, "\"", 1, 2, {});
  t.Insert(10, "", 0, 0, {});
  t.Insert(11, " 全角　空白 ", 0, 0, {});
  t.Insert(4000000000u, "duct", 65535, 65535, {});
  CPenNameWidthNoKikai back = Empty();
  EXPECT_EQ(back.FromText(t.ToText()), static_cast<int>(t.GetCount()) + 1);
  EXPECT_EQ(back.Entries(), t.Entries());

  // A line end inside a name cannot survive a line format: it becomes a blank.
  CPenNameWidthNoKikai broken = Empty();
  broken.Insert(12, "two\nlines", 0, 0, {});
  back.FromText(broken.ToText());
  EXPECT_EQ(back.GetCount(), 1u);
  EXPECT_EQ(back.GetName(12), "two lines");

  EXPECT_EQ(Empty().ToText(), "<VESKAR5>PenNameWidthNo\n");
}

TEST(PenNumberTable, ReadingTexts) {
  struct Case {
    const char* name;
    std::string text;
    int result;
    std::map<std::uint32_t, CWidthNo> expect;  // empty: the table stays as it was
  } cases[] = {
      {"short format", "<VESKAR2>PenNameWidthNo\n1, 6.4x9.5 ,3,4\n2,\"9.5x25.4\",5,6,2,1,1", 3,
       {{1, {"L6.4×G9.5", 3, 4, {}}}, {2, {"9.5x25.4", 5, 6, {}}}}},
      {"full format, four fields", "<VESKAR3>PenNameWidthNo\n1,\"a\",3,4", 2, {{1, {"a", 3, 4, {}}}}},
      {"links as many as their count", "<VESKAR4>PenNameWidthNo\n1,\"a\",3,4,2,6001,6012\n2,\"b\",5,6,1,6001\n", 3,
       {{1, {"a", 3, 4, {6001, 6012}}}, {2, {"b", 5, 6, {6001}}}}},
      // Lines the table never writes are the author's, not entries.
      {"fewer or more links than counted, numbers out of form",
       "<VESKAR5>PenNameWidthNo\n1,\"a\",3,4,2,6001\n2,\"b\",3,4,1,6001,6002\n12x,\"c\",70000,-1,1,65537\n"
       "3,\"d\",3,4,0\n</VESKAR5>PenNameWidthNo\n",
       5, {{3, {"d", 3, 4, {}}}}},
      {"three fields and empty lines skipped",
       "<VESKAR5>PenNameWidthNo\n\n1,\"a\",3\n2,\"b\",0,0\n</VESKAR5>PenNameWidthNo\n", 4, {{2, {"b", 0, 0, {}}}}},
      // The table writes each number once: a second line of a number is
      // the author's, which ends a table without the end line.
      {"first line of a number wins", "<VESKAR5>PenNameWidthNo\n1050,\"a\",1,1\n1050,\"b\",2,2\n", 2,
       {{1050, {"a", 1, 1, {}}}}},
      // Without the end line the table stops at its first line that is no entry.
      {"no end line: stops at an empty line", "<VESKAR5>PenNameWidthNo\n1,\"a\",3,4,0\n\n2,\"b\",0,0,0\n", 2,
       {{1, {"a", 3, 4, {}}}}},
      {"no end line: stops at a line of the author's",
       "<VESKAR4>PenNameWidthNo\n1,\"a\",3,4,0\nメモ 2,\"b\",0,0,0\n3,\"c\",0,0,0\n", 2, {{1, {"a", 3, 4, {}}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPenNameWidthNoKikai t;
    EXPECT_EQ(t.FromText(c.text), c.result);
    EXPECT_EQ(t.Entries(), c.expect);
  }
  // Texts that are not pen tables leave the table alone.
  for (std::string text : {std::string("ordinary memo\nline 2"), std::string("\0\x01\xFF binary", 10)}) {
    CPenNameWidthNoKikai t;
    t.FromText(text);
    EXPECT_EQ(t.Entries(), CPenNameWidthNoKikai().Entries());
  }
  CPenNameWidthNoKikai t;
  EXPECT_EQ(t.FromText(""), -1);
  EXPECT_EQ(t.GetCount(), 509u);
}

// A drawing's memo: the table, the end line, then the author's text as it
// was, which is never read as entries and comes back the same at every save.
TEST(PenNumberTable, TheMemosOwnTextFollowsTheTableAndIsNeverReadAsEntries) {
  const std::string tag = CPenNameWidthNoKikai::kTag;
  const std::string end = CPenNameWidthNoKikai::kEndLine;
  CPenNameWidthNoKikai t = Empty();
  t.Insert(7, "x", 1, 2, {});
  for (const std::string& author : {std::string(), std::string("メモ\r\n（二行目）"), std::string("8,\"y\",1,1\n"),
                                   end + "\n9,\"z\",1,1", tag + "\n10,\"w\",1,1\n", std::string("\n")}) {
    SCOPED_TRACE(author);
    const std::string memo = t.ToMemo(author);
    EXPECT_EQ(memo, t.ToText() + end + "\n" + author);
    EXPECT_EQ(CPenNameWidthNoKikai::AuthorText(memo), author);
    CPenNameWidthNoKikai back = Empty();
    back.FromText(memo);
    EXPECT_EQ(back.Entries(), t.Entries());
  }
  // A memo without the tag line is all the author's; a table without the
  // end line (as older saves wrote it) fills the memo.
  for (const std::string& memo : {std::string("メモ\n") + end + "\n", std::string()})
    EXPECT_EQ(CPenNameWidthNoKikai::AuthorText(memo), memo);
  EXPECT_EQ(CPenNameWidthNoKikai::AuthorText(t.ToText() + "8,\"y\",1,1\n"), "");
  EXPECT_EQ(CPenNameWidthNoKikai::AuthorText(tag), "");

  // A line is an entry only as the table writes entries.  A table without
  // the end line ends at its first line that is not one: that line and all
  // after it are the author's.  Inside a table with the end line, such a
  // line is the author's too and goes before the text after the end line.
  // No entry is read from the author's lines.
  struct Line {
    std::string text;
    bool entry;
  };
  const Line lines[] = {
      {"8,\"y\",1,1", true},
      {"8,\"y\",1,1,0", true},
      {"8,\"y\",1,1,1,65535", true},
      {"8,\"\",0,0,2,1001,1002", true},
      {"4294967295,\"y\",1,1,0", true},
      {"8,\"a,\"\"b\"\"\",65535,0,0", true},
      {"8,\"1,2,3\",1,1,0", true},
      {"8,\"y\",1,2,3", false},
      {"8,\"y\",1,1,1", false},
      {"8,\"y\",1,1,2,6001", false},
      {"8,\"y\",1,1,1,6001,6002", false},
      {"8,\"y\",1,1,0,0", false},
      {"8,\"y\",1,1,1,06001", false},
      {"8,\"y\",1,1,1,65536", false},
      {"8,\"y\",65536,1,0", false},
      {"8,\"y\",1,65536,0", false},
      {"4294967296,\"y\",1,1,0", false},
      {"8,\"y\",1,1,0\r", true},  // ended by CR LF
      {"", false},
      {"08,\"y\",1,1,0", false},
      {" 8,\"y\",1,1,0", false},
      {"8,y,1,1,0", false},
      {"8,\"y\",1", false},
      {"8,\"y\",1,1,", false},
      {"8,\"y\",1,-1,0", false},
      {"8,\"y\"z,1,1,0", false},
      {"8,\"y,1,1,0", false},
      {"二行目 8,\"y\",1,2,3", false},
      // The number of the entry above it: the table writes none twice.
      {"7,\"x\",1,2,0", false},
      {"7,\"y\",3,4,1,1001", false},
  };
  for (const Line& line : lines) {
    SCOPED_TRACE(line.text);
    const std::string table = tag + "\n7,\"x\",1,2,0\n" + line.text + "\n9,\"z\",1,1,0\n";
    const std::string author = line.entry ? "" : line.text + "\n9,\"z\",1,1,0\n";
    EXPECT_EQ(CPenNameWidthNoKikai::AuthorText(table), author);
    CPenNameWidthNoKikai back = Empty();
    back.FromText(table);
    EXPECT_EQ(back.GetCount(), line.entry ? 3u : 1u);

    const std::string closed = table + end + "\nメモ";
    const std::string closedAuthor = line.entry ? "メモ" : line.text + "\nメモ";
    EXPECT_EQ(CPenNameWidthNoKikai::AuthorText(closed), closedAuthor);
    back.FromText(closed);
    EXPECT_EQ(back.GetCount(), line.entry ? 3u : 2u);
    // Saved again and again, the author's lines stay where the save put them.
    EXPECT_EQ(CPenNameWidthNoKikai::AuthorText(back.ToMemo(closedAuthor)), closedAuthor);
  }
  // The short format's names may stand without quotes.
  EXPECT_EQ(CPenNameWidthNoKikai::AuthorText("<VESKAR2>PenNameWidthNo\n1, 6.4x9.5 ,3,4\nメモ"), "メモ");
}

// A memo's lines end at CR LF, LF or a CR alone, as drawings saved on
// Windows end them: the table is read whatever its line ends, the author's
// lines keep their own ends byte for byte, and the table is written back
// with CR LF when its tag line ends so, else with LF.
TEST(PenNumberTable, MemoLinesEndAtCrLfLfOrABareCr) {
  const std::string tag = CPenNameWidthNoKikai::kTag;
  const std::string end = CPenNameWidthNoKikai::kEndLine;
  const std::string mine = "1009,\"私の管\",15,121,0";
  const std::string e1001 = "1001,\"15A\",15,121,0";
  const std::map<std::uint32_t, CWidthNo> both = {{1001, {"15A", 15, 121, {}}}, {1009, {"私の管", 15, 121, {}}}};
  struct Case {
    const char* name;
    std::string memo;
    std::map<std::uint32_t, CWidthNo> entries;
    std::string authorText;
    const char* lineEnd;  // the table is written back with
  } cases[] = {
      {"CR LF", tag + "\r\n" + mine + "\r\n" + e1001 + "\r\n" + end + "\r\nメモ\r\n", both, "メモ\r\n", "\r\n"},
      {"LF", tag + "\n" + mine + "\n" + e1001 + "\n" + end + "\nメモ\n", both, "メモ\n", "\n"},
      {"bare CR", tag + "\r" + mine + "\r" + e1001 + "\r" + end + "\rメモ\r", both, "メモ\r", "\n"},
      {"mixed, the tag line in CR LF", tag + "\r\n" + mine + "\n" + e1001 + "\r" + end + "\nメモ\r\n二\n", both,
       "メモ\r\n二\n", "\r\n"},
      {"mixed, the tag line in LF", tag + "\n" + mine + "\r\n" + e1001 + "\r\n" + end + "\r\nメモ", both, "メモ", "\n"},
      {"the tag line alone", tag + "\r\n", {}, "", "\r\n"},
      {"author's lines inside the table keep their ends",
       tag + "\r\n" + mine + "\r\n著者\r\n" + e1001 + "\r\n\n二\r" + end + "\r\n後\r\n", both, "著者\r\n\n二\r後\r\n",
       "\r\n"},
      {"an older table without the end line, then the author's lines",
       tag + "\r\n" + mine + "\r\nメモ\r\n" + e1001 + "\r\n", {{1009, {"私の管", 15, 121, {}}}},
       "メモ\r\n" + e1001 + "\r\n", "\r\n"},
      {"no table", "メモ\r\n" + tag + "\r\n" + mine + "\r\n", {}, "メモ\r\n" + tag + "\r\n" + mine + "\r\n", "\n"},
  };
  CPenNameWidthNoKikai builtIn;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPenNameWidthNoKikai read = Empty();
    read.FromText(c.memo);
    EXPECT_EQ(read.Entries(), c.entries);
    EXPECT_EQ(CPenNameWidthNoKikai::AuthorText(c.memo), c.authorText);
    EXPECT_EQ(CPenNameWidthNoKikai::TableLineEnd(c.memo), c.lineEnd);

    // Saved as a drawing is saved: the table once, in one line end, then
    // the author's text; saved again, the same memo.
    const CPenNameWidthNoKikai opened = CPenNameWidthNoKikai::ForOpenedDrawing(c.memo);
    const std::string saved =
        opened.ToMemo(CPenNameWidthNoKikai::AuthorText(c.memo), CPenNameWidthNoKikai::TableLineEnd(c.memo));
    const std::string tablePart = saved.substr(0, saved.size() - c.authorText.size());
    EXPECT_EQ(saved.substr(tablePart.size()), c.authorText);
    EXPECT_EQ(tablePart, opened.ToText(c.lineEnd) + end + c.lineEnd);
    EXPECT_EQ(tablePart.find(tag, 1), std::string::npos) << "a second table";
    for (const auto& [number, entry] : c.entries) EXPECT_EQ(*opened.Find(number), entry);
    EXPECT_EQ(opened.GetCount(), builtIn.GetCount());
    EXPECT_EQ(CPenNameWidthNoKikai::AuthorText(saved), c.authorText);
    EXPECT_EQ(CPenNameWidthNoKikai::TableLineEnd(saved), c.lineEnd);
    EXPECT_EQ(CPenNameWidthNoKikai::ForOpenedDrawing(saved).Entries(), opened.Entries());
  }
}

class PenNumberFile : public ::testing::Test {
 protected:
  std::filesystem::path SettingsFile() const { return settings_.File(CPenNameWidthNoKikai::kFileName); }

  catalogtest::SettingsInTempDir settings_;
};

TEST_F(PenNumberFile, SaveAndLoad) {
  CPenNameWidthNoKikai t;
  t.Insert(7, "a,\"b\"", 1, 2, {1001, 1002});
  ASSERT_TRUE(t.SaveFile());
  std::string bytes = testsupport::ReadFileBytes(SettingsFile());
  EXPECT_EQ(bytes.substr(0, 14), "7,\"a,\"\"b\"\"\",1,");
  EXPECT_NE(bytes.find("\r\n1001,\"15A\",15,121,0\r\n"), std::string::npos);
  EXPECT_NE(bytes.find(Utf8ToCp932("3021,\"L6.4×G9.5\",16,121,2,6001,6012\r\n")), std::string::npos);

  CPenNameWidthNoKikai back = Empty();
  EXPECT_EQ(back.LoadFile(), 1);
  EXPECT_EQ(back.Entries(), t.Entries());
  CPenNameWidthNoKikai loaded(true);
  EXPECT_EQ(loaded.Entries(), t.Entries());

  // An empty table writes an empty file, which reads as an empty table.
  ASSERT_TRUE(Empty().SaveFile());
  EXPECT_EQ(testsupport::ReadFileBytes(SettingsFile()), "");
  EXPECT_EQ(back.LoadFile(), 1);
  EXPECT_EQ(back.GetCount(), 0u);
}

// Names come from drawings too.  Every code page 932 byte of a name comes
// back from the file as it was; a NUL, which no line of the file can hold,
// comes back as a blank instead of making the whole file unreadable.
TEST_F(PenNumberFile, NamesOfADrawingSurviveTheFile) {
  const std::string names[] = {
      "\x87\x90\x81\xBE\xED\x40\xFA\x5C\xB1\x81\x7C\x81\x60\x95\x5C,=\"]\x80\xA0\xFD\xFE\xFF\x81",
      std::string("a\0b", 3),
  };
  CPenNameWidthNoKikai t = Empty();
  std::uint32_t number = 7;
  for (const std::string& name : names) t.Insert(number++, Cp932ToUtf8(name), 1, 2, {});
  CPenNameWidthNoKikai drawing = Empty();
  drawing.FromText(t.ToText());
  ASSERT_TRUE(drawing.SaveFile());

  CPenNameWidthNoKikai back = Empty();
  EXPECT_EQ(back.LoadFile(), 1);
  ASSERT_EQ(back.GetCount(), 2u);
  EXPECT_EQ(Utf8ToCp932(back.GetName(7)), names[0]);
  EXPECT_EQ(back.GetName(8), "a b");
}

TEST_F(PenNumberFile, TablesNeverSaveThemselves) {
  {
    CPenNameWidthNoKikai temporary;
    temporary.Insert(7, "x", 1, 1, {});
    CPenNameWidthNoKikai::ForOpenedDrawing(temporary.ToText());
  }
  // Nor does a load that finds no file: only the owner's save creates it.
  CPenNameWidthNoKikai loaded(true);
  EXPECT_EQ(loaded.LoadFile(), 1);
  EXPECT_EQ(loaded.GetCount(), 509u);
  EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
}

TEST_F(PenNumberFile, BadFilesLeaveTheTable) {
  std::filesystem::create_directories(SettingsFile().parent_path());
  std::string good = "1001,\"x\",1,1,0\r\n";
  struct Case {
    const char* name;
    std::string bytes;
    int result;
    std::size_t count;
  } cases[] = {
      {"binary", std::string("1001,\"x\",1,1\0\xFF", 14), 0, 509},
      {"truncated inside a line", good + "1002,\"y", 1, 1},
      {"garbage lines are skipped", "\xFF\xFE\x80,\r\n,,,\r\n" + good, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::WriteFileBytes(SettingsFile(), c.bytes);
    CPenNameWidthNoKikai t;
    EXPECT_EQ(t.LoadFile(), c.result);
    EXPECT_EQ(t.GetCount(), c.count);
  }
  catalogtest::MakeSparseFile(SettingsFile(), (std::uintmax_t{64} << 20) + 1);
  CPenNameWidthNoKikai t;
  std::string error;
  EXPECT_EQ(t.LoadFile(SettingsFile().string(), &error), 0);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(t.GetCount(), 509u);
}

TEST_F(PenNumberFile, NoSettingsFolder) {
  SetSettingsRootOverride("");
  catalogtest::ScopedUnsetEnv noConfig("XDG_CONFIG_HOME"), noHome("HOME");
  testsupport::RecordingSink sink;
  CPenNameWidthNoKikai t;
  EXPECT_FALSE(t.SaveFile());
  EXPECT_EQ(t.LoadFile(), 0);
  EXPECT_EQ(sink.messages.size(), 2u);
  EXPECT_EQ(t.GetCount(), 509u);
}

TEST(PenNumberMerge, NewNamesFindFreeNumbers) {
  CPenNameWidthNoKikai drawing = Empty();
  drawing.Insert(1001, "new pipe", 15, 121, {});            // 1001..1017 taken: 1018
  drawing.Insert(1018, "15A", 15, 121, {});                 // known name under another number
  drawing.Insert(1030, "20A", 20, 122, {});                 // known name, free number: kept by InsertAll
  drawing.Insert(49999, "late", 1, 1, {});                  // 49999 free: kept
  drawing.Insert(60000, "duct", 1, 1, {});                  // never merged by name
  drawing.Insert(1000000123, "size", 1, 1, {});
  CPenNameWidthNoKikai table;
  CPenMergeResult r = table.MergeByName(drawing);
  ASSERT_EQ(r.placed.size(), 2u);
  EXPECT_EQ(r.placed[0].oldNo, 1001u);
  EXPECT_EQ(r.placed[0].newNo, 1018u);
  EXPECT_EQ(r.placed[0].entry.Name, "new pipe");
  EXPECT_EQ(r.placed[1].oldNo, 49999u);
  EXPECT_EQ(r.placed[1].newNo, 49999u);
  // 1018 of the drawing was "15A"; here 1018 is now "new pipe", so its
  // dimensions go to the built-in "15A".
  ASSERT_EQ(r.joined.size(), 1u);
  EXPECT_EQ(r.joined[0].oldNo, 1018u);
  EXPECT_EQ(r.joined[0].newNo, 1001u);
  EXPECT_TRUE(r.dropped.empty());
  EXPECT_TRUE(r.RenumbersDimensions());
  EXPECT_EQ(table.GetName(1018), "new pipe");
  EXPECT_EQ(table.Find(60000), nullptr);
  table.InsertAll(drawing);
  EXPECT_EQ(table.GetName(60000), "duct");
  EXPECT_EQ(table.GetName(1030), "20A");
  EXPECT_EQ(table.GetName(1000000123), "size");
  EXPECT_EQ(table.GetName(1001), "15A");
}

TEST(PenNumberMerge, NoFreeNumberBelowTheLimit) {
  CPenNameWidthNoKikai table;
  table.Insert(49999, "taken", 1, 1, {});
  CPenNameWidthNoKikai drawing = Empty();
  drawing.Insert(49999, "late", 7, 8, {});
  CPenMergeResult r = table.MergeByName(drawing);
  EXPECT_TRUE(r.placed.empty());
  ASSERT_EQ(r.dropped.size(), 1u);
  EXPECT_EQ(r.dropped[0].oldNo, 49999u);
  EXPECT_EQ(r.dropped[0].entry.Name, "late");
  EXPECT_EQ(table.GetName(49999), "taken");
  EXPECT_EQ(table.MergeByName(table).placed.size(), 0u);
}

TEST(PenNumberMerge, OpenedDrawings) {
  // A memo without a pen table gives the built-in table.
  EXPECT_EQ(CPenNameWidthNoKikai::ForOpenedDrawing("just a note").Entries(), CPenNameWidthNoKikai().Entries());
  // The program's own table comes back as it was saved, built-in numbers
  // the user renamed or gave another width included.
  CPenNameWidthNoKikai saved;
  saved.Insert(1018, "new", 1, 2, {6001, 6011});
  saved.Insert(2000000001, "fitting", 3, 4, {});
  saved.UpdateEntry(1001, "15A-SUS", 15, 121, {});
  saved.UpdateEntry(1002, "20A", 40, 122, {});
  CPenNameWidthNoKikai opened = CPenNameWidthNoKikai::ForOpenedDrawing(saved.ToText());
  EXPECT_EQ(opened.Entries(), saved.Entries());
  // A drawing's table that lacks built-in numbers gets them; its own
  // entries stand under their numbers.
  CPenNameWidthNoKikai partial = Empty();
  partial.Insert(1002, "15A", 3, 3, {});
  opened = CPenNameWidthNoKikai::ForOpenedDrawing(partial.ToText());
  EXPECT_EQ(opened.GetCount(), CPenNameWidthNoKikai().GetCount());
  EXPECT_EQ(opened.GetName(1001), "15A");
  EXPECT_EQ(opened.GetName(1002), "15A");
  EXPECT_EQ(opened.GetWidth(1002), 3);
}

TEST(PenNumberMerge, RefrigerantNames) {
  int converted = 0;
  for (const char* liquid : {"6.4", "9.5", "12.7", "15.9", "19.1", "22.2", "25.4"}) {
    for (const char* gas : {"9.5", "12.7", "15.9", "19.1", "22.2", "25.4", "28.6", "31.8", "34.9", "38.1", "41.3"}) {
      std::string name = std::string(liquid) + "x" + gas;
      CPenNameWidthNoKikai::ConvertRefrigerantNames(name);
      if (name != std::string(liquid) + "x" + gas) {
        ++converted;
        EXPECT_EQ(name, std::string("L") + liquid + "×G" + gas);
      }
    }
  }
  EXPECT_EQ(converted, 34);
  for (std::string name : {"9.5x25.4", "15.9x38.1", "L6.4×G9.5", "6.4x9.5 "}) {
    std::string before = name;
    CPenNameWidthNoKikai::ConvertRefrigerantNames(name);
    EXPECT_EQ(name, before);
  }
}

}  // namespace
