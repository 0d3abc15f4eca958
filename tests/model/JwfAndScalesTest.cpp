// The JWF environment file reader and the group scale settings file.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

#include "geometry/util/Messages.h"
#include "geometry/util/Settings.h"
#include "model/CJwfText.h"
#include "model/GroupScales.h"
#include "platform/Cp932.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace {

using Fields = std::vector<std::string>;

// Exercises two readers of settings text. CJwfText splits a line at its first equals sign, cuts
// the value into fields at blanks and keeps the entries in file order. The group scale functions
// save and load sixteen factors through a file below the settings root, which the fixture points
// at a temporary folder. The files hold code page 932 bytes while the tests compare UTF-8, and a
// file that cannot be read leaves the earlier contents in place.
TEST(JwfText, KeyValueLines) {
  struct Case {
    const char* name;
    const char* line;
    bool kept;
    const char* key;
    const char* value;
    Fields fields;
  } cases[] = {
      {"colour", "LCOLLOR_1 = 255 0 0", true, "LCOLLOR_1", "255 0 0", {"255", "0", "0"}},
      {"further equals", "a=b=c", true, "a", "b=c", {"b=c"}},
      {"empty key", "=x", true, "", "x", {"x"}},
      {"empty value", "key=", true, "key", "", {}},
      {"no equals", "just text", false, "", "", {}},
      {"empty", "", false, "", "", {}},
      {"runs of blanks", "k=1 2  3", true, "k", "1 2  3", {"1", "2", "3"}},
      {"quoted", "k=\"a b\" c", true, "k", "\"a b\" c", {"a b", "c"}},
      {"doubled quote", "k=\"x\"\"y\"  z", true, "k", "\"x\"\"y\"  z", {"x\"y", "z"}},
      {"unclosed quote ends with the value", "k=\"abc", true, "k", "\"abc", {"abc"}},
      {"quote at the very end", "k=a \"", true, "k", "a \"", {"a", ""}},
      {"tab is no separator", "k=\t1\t2 ", true, "k", "1\t2", {"1\t2"}},
      {"full-width blank kept", "k=　値　", true, "k", "　値　", {"　値　"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CJwfText jwf;
    jwf.ReadText(c.line);
    ASSERT_EQ(jwf.lines.size(), c.kept ? 1u : 0u);
    if (!c.kept) continue;
    EXPECT_EQ(jwf.lines[0].key, c.key);
    EXPECT_EQ(jwf.lines[0].value, c.value);
    EXPECT_EQ(jwf.lines[0].fields, c.fields);
  }
}

TEST(JwfText, ReadFileDecodesCodePage932AndKeepsFileOrder) {
  testsupport::TempDir dir;
  const auto path = (dir / "env.jwf").string();
  // Five lines give three entries: the blank one and the one without an equals sign are dropped,
  // and the last counts although no line end follows it.
  testsupport::WriteFileBytes(path, Utf8ToCp932("LCOLLOR_1=255 0 0\r\n名前 = \"線 色\" 2\r\n\r\nno line\r\nLAST=1"));
  CJwfText jwf;
  ASSERT_TRUE(jwf.ReadFile(path));
  ASSERT_EQ(jwf.lines.size(), 3u);
  EXPECT_EQ(jwf.lines[1].key, "名前");
  EXPECT_EQ(jwf.lines[1].fields, (Fields{"線 色", "2"}));
  EXPECT_EQ(jwf.lines[2].key, "LAST");

  std::unique_ptr<CKeyValue> copy = jwf.lines[1].Clone();
  EXPECT_EQ(copy->fields, jwf.lines[1].fields);

  // A missing file, a folder or a named pipe is no environment file: each
  // says why in the words of every file, and the caller tells it; the pipe
  // is refused without waiting for a writer.
  testsupport::RecordingSink sink;
  const std::string pipe = (dir / "pipe.jwf").string();
  // Opening a pipe for reading normally blocks until a writer appears, so a reader that opened it
  // before checking its kind would hang the test here and not just fail it.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string missing = (dir / "missing.jwf").string();
  const std::pair<std::string, std::string> refused[] = {
      {missing, missing + " を開けません: ファイルまたはフォルダーがありません ("},
      {dir.path().string(), dir.path().string() + " を開けません: フォルダーです"},
      {pipe, pipe + " を開けません: 名前付きパイプです"},
  };
  for (const auto& [path, why] : refused) {
    std::string error;
    EXPECT_FALSE(jwf.ReadFile(path, &error));
    // Only the start is compared, because the text for the missing file goes on after the bracket
    // with a detail that is not fixed here.
    EXPECT_TRUE(error.starts_with(why)) << error;
  }
  // The refused reads have not cleared the entries of the good file read before.
  EXPECT_EQ(jwf.lines.size(), 3u);
  EXPECT_TRUE(sink.messages.empty());
}

// Keeps the tests away from the user's real settings. SetSettingsRootOverride returns the root
// that was set before, and the destructor puts it back so that later tests are not affected. dir_
// must stay declared above previous_, because the initializer of previous_ already asks it for its
// path.
class GroupScalesTest : public ::testing::Test {
 protected:
  GroupScalesTest() : previous_(SetSettingsRootOverride(dir_.path().string())) {}
  ~GroupScalesTest() override { SetSettingsRootOverride(previous_); }
  std::string FilePath() const { return GetSettingsFilePath("JwwAttr.txt"); }

  testsupport::TempDir dir_;
  std::string previous_;
};

TEST_F(GroupScalesTest, SaveWritesPercentFAndLoadReadsBack) {
  GroupScaleTable scales;
  for (int i = 0; i < 16; ++i) scales[i] = i == 0 ? 1 : 50.0 * i;
  ASSERT_EQ(SaveScalesOfGroups(scales), 1);
  const std::string text = Cp932ToUtf8(testsupport::ReadFileBytes(FilePath()));
  EXPECT_NE(text.find("[用紙]"), std::string::npos);
  EXPECT_NE(text.find("Scale00=1.000000"), std::string::npos);
  EXPECT_NE(text.find("Scale01=50.000000"), std::string::npos);
  EXPECT_NE(text.find("Scale02=100.000000"), std::string::npos);
  EXPECT_NE(text.find("Scale15=750.000000"), std::string::npos);

  // The table starts with zeros, which are never saved here, so equality shows that every entry
  // was read.
  GroupScaleTable loaded{};
  ASSERT_EQ(LoadScalesOfGroups(loaded), 1);
  EXPECT_EQ(loaded, scales);
}

TEST_F(GroupScalesTest, MissingKeyGivesOneAndMissingFileLeavesTheTable) {
  GroupScaleTable scales;
  scales.fill(30);
  EXPECT_EQ(LoadScalesOfGroups(scales), 0);
  EXPECT_EQ(scales[5], 30);

  std::string text = "[用紙]\r\n";
  for (int i = 0; i < 16; ++i)
    if (i != 5) text += "Scale" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "=200.000000\r\n";
  // Nothing has been saved in this test yet, so the folder is made here before the file is
  // written.
  std::filesystem::create_directories(std::filesystem::path(FilePath()).parent_path());
  testsupport::WriteFileBytes(FilePath(), Utf8ToCp932(text));
  ASSERT_EQ(LoadScalesOfGroups(scales), 1);
  // The table still held 30 at this place, so a missing key overwrites the old value with 1 and
  // does not keep it.
  EXPECT_EQ(scales[5], 1.0);
  EXPECT_EQ(scales[4], 200.0);
}

TEST_F(GroupScalesTest, AScaleThatIsNoPositiveNumberReadsAsOne) {
  // Every new drawing takes these scales; an infinite one would send every
  // entity of the group to infinity when the scale is next changed.
  // Nor one so small that its reciprocal is infinite (1e-320).
  const char* values[] = {"nan", "inf", "-inf", "1e999", "0", "-30", "abc", "", "99999999999999999999", "0.5",
                          "1e-320", "1e-300"};
  std::string text = "[用紙]\r\n";
  for (int i = 0; i < 12; ++i) text += FormatString("Scale%02d=", i) + values[i] + "\r\n";
  std::filesystem::create_directories(std::filesystem::path(FilePath()).parent_path());
  testsupport::WriteFileBytes(FilePath(), Utf8ToCp932(text));
  GroupScaleTable scales{};
  ASSERT_EQ(LoadScalesOfGroups(scales), 1);
  // The first eight values are not finite, not positive or not numbers at all, and each gives the
  // neutral scale.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(scales[i], 1.0) << values[i];
  // Twenty nines are more digits than a double holds, so the value rounds to 1e20, which is finite
  // and accepted.
  EXPECT_EQ(scales[8], 1e20);
  EXPECT_EQ(scales[9], 0.5);
  // The reciprocal of 1e-320 would be 1e320, beyond the largest double of about 1.8e308. That of
  // 1e-300 is 1e300 and still fits, so the next value is kept.
  EXPECT_EQ(scales[10], 1.0) << values[10];
  EXPECT_EQ(scales[11], 1e-300);
  EXPECT_EQ(scales[12], 1.0) << "missing";
}

}  // namespace
