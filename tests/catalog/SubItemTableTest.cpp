// The sub-item table and "saimoku1.txt".
#include <gtest/gtest.h>

#include "CatalogTestSupport.h"
#include "catalog/PenNameColorNoKikai.h"
#include "platform/Cp932.h"
#include "support/RecordingSink.h"

namespace {

// Checks the sub-item table as built in, then through its settings file. The built-in rows run in
// blocks of 45, one block after another by place, and a row's position fixes both of its colour
// numbers. The file tests save the table into a temporary settings folder and load it back, or
// plant a file there by hand. A load that succeeds replaces the rows, while an unusable or missing
// file leaves the built-in 360 in place.
TEST(SubItemTable, BuiltinRowsAndLookups) {
  CPenNameColorNoKikai t;
  ASSERT_EQ(t.GetRowCount(), 360);
  EXPECT_EQ(t.Rows().front(), (CSaimokuItem{"A", "中央機械室", "0", "なし", 142, 142}));
  EXPECT_EQ(t.Rows().back(), (CSaimokuItem{"H", "屋外架空", "8", "土中(その他)", 501, 186}));
  // ColorNo counts straight through the table, while BaseColorNo starts again at 142 every 45
  // rows. Row 48 has ColorNo 190 and BaseColorNo 142 + 3 = 145, the pair looked up further down
  // for "B-a".
  for (int r = 0; r < 360; ++r) {
    EXPECT_EQ(t.Rows()[static_cast<std::size_t>(r)].ColorNo, 142 + r);
    EXPECT_EQ(t.Rows()[static_cast<std::size_t>(r)].BaseColorNo, 142 + r % 45);
  }
  EXPECT_EQ(t.FindColorNoByTexts("A.中央機械室", "0.なし", "."), 142);
  EXPECT_EQ(t.FindColorNoByTexts("H.屋外架空", "8.土中(その他)", "."), 501);
  EXPECT_EQ(t.FindColorNoByTexts("H.屋外架空", "8.土中(その他)", "-"), -1);
  // 232 is the first row of place C (142 + 2 * 45), and this item is 27 rows into the block.
  EXPECT_EQ(t.FindColorNoByTexts("C.便所", "ｱ.屋内露出(一般室)(保温付き配管又は保温なし)", "."), 232 + 27);
  EXPECT_EQ(t.FindColorNoByCodes("B-a", "-"), 190);
  // Codes are case-sensitive: "a" is 3 rows into block B (187 + 3) and "A" is 11 rows in.
  EXPECT_EQ(t.FindColorNoByCodes("B-A", "-"), 198);
  EXPECT_EQ(t.FindColorNoByCodes("b-a", "-"), -1);
  EXPECT_EQ(t.GetCodeText(187, "-"), "B-0");
  EXPECT_EQ(t.GetPlaceText(187, "."), "B.各階機械室");
  EXPECT_EQ(t.GetItemText(190, "."), "a.屋内露出(一般室)(衛生)");
  EXPECT_EQ(t.GetCodeText(141, "-"), "");
  EXPECT_EQ(t.GetCodeText(502, "-"), "");
  EXPECT_EQ(t.GetBaseColorNo(190), 145);
  EXPECT_EQ(t.GetBaseColorNo(141), -1);
  EXPECT_EQ(t.GetPlaceName("E"), "書庫・倉庫");
  EXPECT_EQ(t.GetItemName("E"), "屋外露出(空調)");
  EXPECT_EQ(t.GetItemCodeAt(359), "8");
  EXPECT_EQ(t.GetItemNameAt(359), "土中(その他)");
  EXPECT_EQ(t.GetItemNameAt(360), "");
  EXPECT_EQ(t.GetPlaceCodeAt(-1), "");
  EXPECT_EQ(t.GetPlaceNameAt(45), "各階機械室");
  EXPECT_EQ(t.Clone()->Rows(), t.Rows());
}

TEST(SubItemTable, FileRoundTrip) {
  catalogtest::SettingsInTempDir settings;
  CPenNameColorNoKikai t;
  ASSERT_TRUE(t.SaveFile());
  std::string bytes = testsupport::ReadFileBytes(settings.File(CPenNameColorNoKikai::kFileName));
  EXPECT_EQ(bytes.substr(0, bytes.find("\r\n") + 2), Utf8ToCp932("A,中央機械室,0,なし,142,142\r\n"));
  // The distance from the last "H," to the end equals one full line, so nothing follows the final
  // CRLF.
  EXPECT_EQ(bytes.size() - bytes.rfind("H,"), Utf8ToCp932("H,屋外架空,8,土中(その他),501,186\r\n").size());
  int lines = 0;
  // Counting bytes works in code page 932, because the second byte of a double-byte character is
  // never a line feed.
  for (char c : bytes) lines += c == '\n';
  EXPECT_EQ(lines, 360);

  // Names with a comma or a quote come back as they were.
  t.AddRow("Z", "a,b", "\"", "say \"x\", then", 9, 10);
  ASSERT_TRUE(t.SaveFile());
  CPenNameColorNoKikai back;
  // A new table already holds the built-in rows; emptying it means that the rows compared below
  // can only come from the file.
  back.RemoveAllRows();
  EXPECT_EQ(back.LoadFile(), 1);
  EXPECT_EQ(back.Rows(), t.Rows());
}

TEST(SubItemTable, ReadingLines) {
  catalogtest::SettingsInTempDir settings;
  auto path = settings.File(CPenNameColorNoKikai::kFileName);
  std::filesystem::create_directories(path.parent_path());
  struct Case {
    const char* name;
    std::string text;
    int result;
    std::vector<CSaimokuItem> rows;  // when result 0 and rows empty for a bad file: unchanged (360)
    // Result 0 alone is ambiguous: an empty file returns 0 and clears the table, but the binary
    // one returns 0 and keeps all 360 rows.
    bool unchanged;
  } cases[] = {
      {"seventh field ignored, five fields skipped", "A,x,0,y,142,142,extra\r\nA,x,0,y,1\r\n", 1,
       {{"A", "x", "0", "y", 142, 142}}, false},
      {"trimmed texts, colour read from leading digits", " B ,　p　,1, q , 142,7x\r\n", 1,
       {{"B", "p", "1", "q", 0, 7}}, false},
      {"empty file", "", 0, {}, false},
      {"truncated line", "A,x,0,y,142,142\r\nA,x,0", 1, {{"A", "x", "0", "y", 142, 142}}, false},
      {"binary", std::string("A,x,0,y,1,2\0\xFF", 13), 0, {}, true},
  };
  // In the trimming case the fifth field is " 142": its leading space comes before any digit, so
  // ColorNo reads as 0, while "7x" gives BaseColorNo 7.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::WriteFileBytes(path, Utf8ToCp932(c.text));
    CPenNameColorNoKikai t;
    EXPECT_EQ(t.LoadFile(), c.result);
    if (c.unchanged)
      EXPECT_EQ(t.GetRowCount(), 360);
    else
      EXPECT_EQ(t.Rows(), c.rows);
  }
  // One byte over 64 MiB is refused without touching the rows.
  catalogtest::MakeSparseFile(path, (std::uintmax_t{64} << 20) + 1);
  CPenNameColorNoKikai t;
  EXPECT_EQ(t.LoadFile(), 0);
  EXPECT_EQ(t.GetRowCount(), 360);

  std::filesystem::remove(path);
  EXPECT_EQ(t.LoadFile(), 0);
  EXPECT_EQ(t.GetRowCount(), 360);
}

TEST(SubItemTable, FolderThatCannotBeMadeIsReported) {
  catalogtest::SettingsInTempDir settings;
  auto path = settings.File(CPenNameColorNoKikai::kFileName);
  CPenNameColorNoKikai t;
  // A file where the settings folder should be.
  std::filesystem::create_directories(path.parent_path().parent_path());
  testsupport::WriteFileBytes(path.parent_path(), "in the way");
  // SaveFile is not handed the sink, so the sink has to exist before the call to catch the
  // message.
  testsupport::RecordingSink sink;
  EXPECT_FALSE(t.SaveFile());
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_NE(sink.messages[0].find("保存ディレクトリの作成に失敗しました"), std::string::npos);
}

}  // namespace
