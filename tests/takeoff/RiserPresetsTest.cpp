// The presets of the riser value dialog: the built-in table, "keisoku.txt"
// read over it and written back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>

#include "geometry/util/Settings.h"
#include "platform/Cp932.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"
#include "takeoff/RiserPresets.h"

namespace {

// Runs the riser presets against a temporary settings root, so loading and saving touch only files
// made by the test itself. Each test fills or reads a table through Load, Read, SetCell and Save,
// then checks single cells by row and column, the bytes on disk or the reported message. SetUp has
// to come before any path is asked for, since FilePath follows the root in force.
class RiserPresetsTest : public ::testing::Test {
 protected:
  void SetUp() override { previous_ = SetSettingsRootOverride(dir.path().string()); }
  // Puts the earlier root back while the folder still exists; later tests in the process would
  // otherwise look for settings in a deleted one.
  void TearDown() override { SetSettingsRootOverride(previous_); }
  std::string FilePath() const { return GetSettingsFilePath(RiserPresets::kFileName); }

  testsupport::TempDir dir;

 private:
  std::string previous_;
};

// Row r and column c give the text r.c with an H, so cell (3, 5) is 3.5H. Cell (0, 0) is the
// exception: it holds the starred text, not 0.0H.
TEST_F(RiserPresetsTest, TheBuiltInTable) {
  RiserPresets presets;
  presets.Load();  // no file
  EXPECT_EQ(presets.Cell(0, 0), "★1");
  EXPECT_EQ(presets.Cell(0, 1), "0.1H");
  EXPECT_EQ(presets.Cell(0, 9), "0.9H");
  EXPECT_EQ(presets.Cell(1, 0), "1.0H");
  EXPECT_EQ(presets.Cell(3, 5), "3.5H");
  EXPECT_EQ(presets.Cell(9, 9), "9.9H");
}

TEST_F(RiserPresetsTest, SavedTextsReadBackAsTheyWereQuotesIncluded) {
  RiserPresets presets;
  presets.SetCell(2, 3, "1\"5\"H");
  presets.SetCell(4, 0, "立上り,2");
  std::string error;
  ASSERT_TRUE(presets.Save(&error)) << error;
  std::string bytes;
  {
    // Binary mode keeps line ends as written, so the comparison below would also notice a carriage
    // return before the first newline.
    std::ifstream in(FilePath(), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::string text = Cp932ToUtf8(bytes);
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "\"★1\",\"0.1H\",\"0.2H\",\"0.3H\",\"0.4H\",\"0.5H\",\"0.6H\",\"0.7H\",\"0.8H\",\"0.9H\"");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10);
  // Each quote inside a text is doubled within the outer pair: 1"5"H is stored as "1""5""H".
  EXPECT_NE(text.find("\"1\"\"5\"\"H\""), std::string::npos);

  RiserPresets again;
  again.Load();
  EXPECT_EQ(again.Cell(2, 3), "1\"5\"H");
  EXPECT_EQ(again.Cell(4, 0), "立上り,2");
  EXPECT_EQ(again.Cell(9, 9), "9.9H");
}

TEST_F(RiserPresetsTest, AShortLineEndsTheReading) {
  std::string file;
  for (int r = 0; r < 3; ++r) {
    const int columns = r == 2 ? 4 : 10;
    // The number tells the cell: row 1, column 9 holds 19. Row 2 stops after 23.
    for (int c = 0; c < columns; ++c) file += (c ? ",\"" : "\"") + std::to_string(r * 10 + c) + "\"";
    file += "\n";
  }
  RiserPresets presets;
  presets.Read(Utf8ToCp932(file));
  EXPECT_EQ(presets.Cell(0, 0), "0");
  EXPECT_EQ(presets.Cell(1, 9), "19");
  EXPECT_EQ(presets.Cell(2, 0), "2.0H");  // the short row and all after it stay
  EXPECT_EQ(presets.Cell(3, 0), "3.0H");
}

TEST_F(RiserPresetsTest, AFileBeyondTheLimitLeavesTheTableAndANoteNamesIt) {
  testsupport::RecordingSink sink;
  std::filesystem::create_directories(GetSettingsFolder());
  std::string file = "\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\"\n";
  // Starts with a valid row and pads it with newlines to one byte over the limit. Had the row been
  // applied, cell (0, 0) would read 1.
  file.resize(RiserPresets::kMaxFileBytes + 1, '\n');
  testsupport::WriteFileBytes(FilePath(), file);
  RiserPresets presets;
  presets.Load();
  EXPECT_EQ(presets.Cell(0, 0), "★1");
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_TRUE(sink.messages[0].starts_with("keisoku.txtを読み込めません")) << sink.messages[0];
}

TEST_F(RiserPresetsTest, WriteErrorsAreReported) {
  RiserPresets presets;
  std::string error;
  // The file's place is taken by a folder: the rename fails.
  std::filesystem::create_directories(FilePath());
  EXPECT_FALSE(presets.Save(&error));
  EXPECT_NE(error.find("ファイルの書き込みに失敗しました"), std::string::npos) << error;
  std::filesystem::remove(FilePath());

  // The settings folder cannot be made: a file stands where it belongs.
  const std::filesystem::path folder = std::filesystem::path(FilePath()).parent_path();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder.parent_path());
  // The temporary stream closes at the end of this statement, so the blocking file is complete
  // before Save runs.
  std::ofstream(folder.string()) << "x";
  EXPECT_FALSE(presets.Save(&error));
  EXPECT_NE(error.find("保存ディレクトリの作成に失敗しました"), std::string::npos) << error;
}

}  // namespace
