// The equipment texts of "kikai2.csv".
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CatalogTestSupport.h"
#include "catalog/Kouudata.h"
#include "platform/Archive.h"
#include "platform/Cp932.h"
#include "support/RecordingSink.h"

namespace {

// One line of nine fields: a first field, the code, three name parts, three specification parts
// and the unit. The defaults suit tests that look only at the code.
std::string Line(const std::string& code, const std::string& rest = "n1,n2,n3,s1,s2,s3,u") {
  return "x," + code + "," + rest + "\r\n";
}

TEST(EquipmentTexts, RecordsAndGroupHeads) {
  testsupport::TempDir dir;
  // Of the six lines the one with three fields gives no record, and the records are numbered
  // without a gap. A group head marks a change of code from the record before: the code with X
  // added starts no group, while 30010001 coming back after 30010002 starts one again.
  std::string text = Line("30010001") + Line("30010001X") + "too,few,fields\r\n" + Line("30010002") +
                     Line("30010001") + Line("30123456", "ポンプ,,50A,\"a,b\",,,ｍ　");
  testsupport::WriteFileBytes(dir / "kikai2.csv", Utf8ToCp932(text));
  // The sink is not passed to anything, so it has to exist before ReadFile for the status texts to
  // reach it.
  testsupport::RecordingSink sink;
  CKouudata data;
  ASSERT_EQ(data.ReadFile((dir / "kikai2.csv").string()), 1);
  ASSERT_EQ(data.Records().size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(data.Records()[i].RecordNo, static_cast<int>(i));
  ASSERT_EQ(data.GroupHeads().size(), 4u);
  EXPECT_EQ(data.GroupHeads()[0].RecordNo, 0);
  EXPECT_EQ(data.GroupHeads()[1].RecordNo, 2);
  EXPECT_EQ(data.GroupHeads()[2].RecordNo, 3);
  EXPECT_EQ(data.GroupHeads()[3].RecordNo, 4);

  const CStringTable1331& r = data.Records()[4];
  // Each part that is not empty is followed by a space, the last one too, and empty parts add
  // nothing. The quoted "a,b" stays one part, and the unit loses its wide space at the end.
  EXPECT_EQ(r.Name, "ポンプ 50A ");
  EXPECT_EQ(r.Spec, "a,b ");
  EXPECT_EQ(r.NameSpec, "ポンプ 50A a,b ");
  EXPECT_EQ(r.Unit, "ｍ");
  // The item number is the code without its first two digits: 30123456 gives 123456.
  EXPECT_EQ(r.ItemNo, 123456);
  EXPECT_EQ(data.Records()[0].Name, "n1 n2 n3 ");

  EXPECT_EQ(sink.status, (std::vector<std::string>{"機材文字データを読み込み中です.(0)"}));

  CArchive ar;
  CStringTable1331 copy = r;
  copy.Serialize(ar);
  CArchive in(ar.Data());
  CStringTable1331 back;
  back.Serialize(in);
  EXPECT_EQ(back, r);
}

TEST(EquipmentTexts, CodesAndStatusReports) {
  // Letters after the first two digits give item number 0.
  EXPECT_EQ(CStringTable1331("30AB", "", "", "", "", "", "", "", 0).ItemNo, 0);
  testsupport::TempDir dir;
  std::string text = Line("");  // an empty first code: a record, no group head
  // The codes alternate between 30010001 and 30010000, so each of the 24 lines differs from the
  // one before and heads a group.
  for (int i = 1; i < 25; ++i) text += Line("3001000" + std::to_string(i % 2));
  testsupport::WriteFileBytes(dir / "k.csv", text);
  testsupport::RecordingSink sink;
  CKouudata data;
  ASSERT_EQ(data.ReadFile((dir / "k.csv").string()), 1);
  EXPECT_EQ(data.Records().size(), 25u);
  EXPECT_EQ(data.GroupHeads().size(), 24u);
  // A status text comes at every tenth record, here at 0, 10 and 20; the five records of the test
  // above gave just the first.
  EXPECT_EQ(sink.status.size(), 3u);
  EXPECT_EQ(sink.status.back(), "機材文字データを読み込み中です.(20)");
  data.RemoveAll();
  EXPECT_TRUE(data.Records().empty());
  EXPECT_TRUE(data.GroupHeads().empty());
}

TEST(EquipmentTexts, BadFiles) {
  testsupport::TempDir dir;
  // An empty file and an incomplete last line still count as read, and the complete lines are
  // kept. A null byte refuses the file although its line has nine fields; the length 18 is needed
  // to bring that byte into the string.
  struct Case {
    const char* name;
    std::string bytes;
    int result;
    std::size_t records;
  } cases[] = {
      {"empty", "", 1, 0},
      {"truncated", Line("30010001") + "x,3001,a,b", 1, 1},
      {"binary", std::string("x,1,2,3,4,5,6,7,8\0", 18), 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::WriteFileBytes(dir / "k.csv", c.bytes);
    CKouudata data;
    EXPECT_EQ(data.ReadFile((dir / "k.csv").string()), c.result);
    EXPECT_EQ(data.Records().size(), c.records);
  }
  // 67,108,865 bytes, one more than 64 MiB; the sparse file takes next to no room on the disk.
  catalogtest::MakeSparseFile(dir / "big.csv", (std::uintmax_t{64} << 20) + 1);
  CKouudata data;
  std::string why;
  EXPECT_EQ(data.ReadFile((dir / "big.csv").string(), &why), 0);
  EXPECT_EQ(why, (dir / "big.csv").string() + " は大きすぎます");
  // Missing: in the words every reader uses.
  EXPECT_EQ(data.ReadFile((dir / "none.csv").string(), &why), 0);
  // Only the beginning is compared, so more text may follow these words.
  EXPECT_TRUE(why.starts_with((dir / "none.csv").string() + " を開けません: ファイルまたはフォルダーがありません")) << why;
  EXPECT_TRUE(data.Records().empty());
}

TEST(EquipmentTexts, TheStarterFileWritesEachUnitOneWay) {
  // The source of the starter file, in code page 932 as it is written
  // beside the program.
  testsupport::TempDir dir;
  const std::string source =
      testsupport::ReadFileBytes(testsupport::SourceDir() / "src/resources/TextData/kikai2.csv");
  testsupport::WriteFileBytes(dir / "kikai2.csv", Utf8ToCp932(source));
  CKouudata data;
  ASSERT_EQ(data.ReadFile((dir / "kikai2.csv").string()), 1);
  ASSERT_FALSE(data.Records().empty());
  std::set<std::string> places;
  for (const CStringTable1331& record : data.Records())
    for (const char* form : {"か所", "箇所", "ヶ所", "ケ所", "カ所"})
      if (record.Unit == form) places.insert(record.Unit);
  // Expecting exactly this set fails both when another of the spellings turns up and when none of
  // them is used.
  EXPECT_EQ(places, std::set<std::string>{"か所"});
}

}  // namespace
