// The three takeoff attribute files: defaults, key order, round trips,
// the per-file defaults of missing keys, the tolerant integer reader, the
// cut of long texts and failed writes; and the main frame's records that
// load and save them.
#include "toolbars/SunpouAttributeFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "geometry/util/IniFile.h"
#include "geometry/util/Settings.h"
#include "model/CSunpouZokusei.h"
#include "platform/Cp932.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"
#include "toolbars/MainFrameRecords.h"

namespace {

// Runs each test against a settings root of its own. SetUp points the settings code at the
// temporary directory, the helpers write and read raw files there, and the sink collects the
// messages that failed loads and saves report, so a test can check both the bytes on disk and what
// the user is told.
class SunpouFiles : public ::testing::Test {
 protected:
  // The override has to be in place before a test loads or saves anything, since PathOf and the
  // loaders resolve their paths through it. The value it replaces is kept, and TearDown puts it
  // back while the temporary directory still exists, because members are destroyed after TearDown.
  void SetUp() override { previous_ = SetSettingsRootOverride(dir.path().string()); }
  void TearDown() override { SetSettingsRootOverride(previous_); }

  std::filesystem::path PathOf(SunpouFile file) const { return GetSettingsFilePath(SunpouFileName(file)); }
  /// Writes a settings file in the code page.
  void WriteFile(SunpouFile file, const std::string& text) {
    // The settings folder may not exist yet under the fresh root; where it does, the call changes
    // nothing.
    std::filesystem::create_directories(GetSettingsFolder());
    testsupport::WriteFileBytes(PathOf(file), Utf8ToCp932(text));
  }
  /// The key names of a written file, in order.
  std::vector<std::string> KeysOf(SunpouFile file) const {
    std::istringstream in(Cp932ToUtf8(testsupport::ReadFileBytes(PathOf(file))));
    std::vector<std::string> keys;
    // A line without an equals sign, such as the section header, gives no key. Only the first
    // equals sign splits, so one inside a value does no harm.
    for (std::string line; std::getline(in, line);)
      if (const auto eq = line.find('='); eq != std::string::npos) keys.push_back(line.substr(0, eq));
    return keys;
  }

  testsupport::TempDir dir;
  testsupport::RecordingSink sink;

 private:
  std::string previous_;
};

TEST_F(SunpouFiles, AMissingFileLeavesTheRecordAndASaveWritesEveryKeyInOrder) {
  CSunpouZokusei record;
  // A marker value: a missing file returns 0 and must not reset the record, so "mm" has to survive
  // the load.
  record.Tani = "mm";
  EXPECT_EQ(LoadSunattr(record), 0);
  EXPECT_EQ(record.Tani, "mm");

  ASSERT_EQ(SaveSunattr(CSunpouZokusei()), 1);
  ASSERT_EQ(SaveSunDattr(CSunpouZokusei()), 1);
  ASSERT_EQ(SaveSunEattr(CSunpouZokusei()), 1);
  const std::vector<std::string> general = KeysOf(SunpouFile::General);
  const std::vector<std::string> head = {"FontName", "SenColorNo", "MojiColorNo", "Tani", "Shousuten", "Ketaika",
                                         "MojiLinkColorNo", "SunpouFontName1", "SunpouFontName2", "SenColorIndex"};
  // 43 is the 41 keys of the duct file plus the two SunpouFontName keys.
  ASSERT_EQ(general.size(), 43u);
  EXPECT_EQ(std::vector<std::string>(general.begin(), general.begin() + 10), head);
  EXPECT_EQ(general.back(), "DuctColorNo");
  EXPECT_EQ(general[general.size() - 2], "DuctFuzokuhinColorNo");
  // Only the general file has the two fonts; only the wiring file the
  // circuit flags, after every other key.
  EXPECT_EQ(KeysOf(SunpouFile::Duct).size(), 41u);
  const std::vector<std::string> wiring = KeysOf(SunpouFile::Wiring);
  ASSERT_EQ(wiring.size(), 41u + 256u);
  // Indexes count from 0, so 41 is the first key after the shared ones. The flags then run from
  // 000 to 255, with the number padded to three digits.
  EXPECT_EQ(wiring[41], "MultKairoNo000");
  EXPECT_EQ(wiring.back(), "MultKairoNo255");
  EXPECT_TRUE(Cp932ToUtf8(testsupport::ReadFileBytes(PathOf(SunpouFile::Wiring))).starts_with("[配線寸法変数]\r\n"));
}

TEST_F(SunpouFiles, EveryValueSurvivesARoundTrip) {
  CSunpouZokusei saved;
  saved.FontName = "ＭＳ 明朝";
  saved.SenColorNo = "160\n";  // the pages write a line feed after the number
  saved.MojiColorNo = "103";
  saved.Shousuten = "2桁";
  saved.Ketaika = "切上";
  saved.SenColorIndex = 250;
  saved.SunpouFlg = 8;
  saved.SenHaba = 35;
  // The value is above the largest signed 32-bit number, so it goes in through a cast and is
  // compared as unsigned below. A reader that stopped at 2147483647 would lose the top bits.
  saved.SenHabaGroupNo = static_cast<std::int32_t>(0xF0123456u);  // count 15 in the top bits
  saved.MojiHabaGroupNo = 0x90A44E84u;                             // bit 31 set
  saved.Ten1HabaGroupNo = 32003;
  // This and the other fractions in the record are exact in binary and short in decimal, so the
  // comparisons after the load can ask for equality.
  saved.MojiOffX = -1.25;
  saved.MojiShu = 4000000000u;
  saved.TachiagariH = "2.5H";
  saved.HyouBairitsu = 0.5;
  saved.DuctColorNo = 105;
  saved.DuctFuzokuhinColorNo = 104;
  saved.SunpouMojihaba2 = 3.5;
  saved.MultKairoNo[3] = saved.MultKairoNo[7] = saved.MultKairoNo[255] = 1;

  for (SunpouFile file : {SunpouFile::General, SunpouFile::Duct, SunpouFile::Wiring}) {
    SCOPED_TRACE(SunpouFileName(file));
    ASSERT_EQ(SaveSunpouFile(saved, file), 1);
    // A new record for each file, so a value read from one file can't stand in for a key the next
    // one fails to read.
    CSunpouZokusei loaded;
    ASSERT_EQ(LoadSunpouFile(loaded, file), 1);
    EXPECT_EQ(loaded.FontName, saved.FontName);
    // The line feed after the number ends the value in the file, so it does not come back.
    EXPECT_EQ(loaded.SenColorNo, "160");
    EXPECT_EQ(loaded.Shousuten, "2桁");
    EXPECT_EQ(loaded.Ketaika, "切上");
    EXPECT_EQ(loaded.SenColorIndex, 250);
    EXPECT_EQ(loaded.SunpouFlg, 8);
    EXPECT_EQ(loaded.SenHaba, 35);
    EXPECT_EQ(static_cast<std::uint32_t>(loaded.SenHabaGroupNo), 0xF0123456u);
    EXPECT_EQ(loaded.MojiHabaGroupNo, 0x90A44E84u);
    EXPECT_EQ(loaded.Ten1HabaGroupNo, 32003u);
    EXPECT_EQ(loaded.MojiOffX, -1.25);
    EXPECT_EQ(loaded.MojiShu, 4000000000u);
    EXPECT_EQ(loaded.TachiagariH, "2.5H");
    EXPECT_EQ(loaded.HyouBairitsu, 0.5);
    EXPECT_EQ(loaded.DuctColorNo, 105);
    EXPECT_EQ(loaded.DuctFuzokuhinColorNo, 104);
    // The second text size is read from the wiring file only.
    EXPECT_EQ(loaded.SunpouMojihaba2, file == SunpouFile::Wiring ? 3.5 : 2.0);
    // The general and duct files carry no circuit flags, so there the loaded record keeps the 0 it
    // was constructed with.
    EXPECT_EQ(loaded.MultKairoNo[7], file == SunpouFile::Wiring ? 1 : 0);
    EXPECT_EQ(loaded.MultKairoNo[255], file == SunpouFile::Wiring ? 1 : 0);
  }
}

TEST_F(SunpouFiles, MissingKeysTakeTheDefaultsOfTheirFile) {
  struct Case {
    SunpouFile file;
    const char* section;
    const char* textColour;
    std::uint32_t kind;
    // 7.0 is the value set before the load and left alone; 5.0 is what the wiring loader puts in
    // for the missing key.
    double secondWidth;
  };
  const Case cases[] = {
      {SunpouFile::General, "寸法変数", "121", 36011, 7.0},
      {SunpouFile::Duct, "寸法変数", "103", 36011, 7.0},
      {SunpouFile::Wiring, "配線寸法変数", "121", 2, 5.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SunpouFileName(c.file));
    // One key is enough to make the file count as read, so the load returns 1 and the absent keys
    // take defaults. With no file at all the record would stay as it was.
    WriteFile(c.file, std::string("[") + c.section + "]\r\nTani=mm\r\n");
    CSunpouZokusei record;
    // Set to something other than the default, so that 0.5 afterwards proves the missing key was
    // overwritten rather than skipped.
    record.MojiOffX = 9;
    record.SunpouMojihaba2 = 7.0;  // a key the general and duct loaders do not read
    ASSERT_EQ(LoadSunpouFile(record, c.file), 1);
    EXPECT_EQ(record.Tani, "mm");
    EXPECT_EQ(record.MojiOffX, 0.5);
    EXPECT_EQ(record.MojiOffY, 0.0);
    EXPECT_EQ(record.TachiagariH, "1.5H");
    EXPECT_EQ(record.MojiColorNo, c.textColour);
    EXPECT_EQ(record.MojiLinkColorNo, c.textColour);
    EXPECT_EQ(record.Ten1HabaGroupNo, c.kind);
    EXPECT_EQ(record.SunpouMojihaba2, c.secondWidth);
    // A record the file left whole equals the file's defaults.
    const CSunpouZokusei defaults = SunpouFileDefaults(c.file);
    EXPECT_EQ(defaults.MojiColorNo, c.textColour);
    EXPECT_EQ(defaults.Ten1HabaGroupNo, c.kind);
  }
  // A first start without files has values of its own: the text sits
  // above the line's middle, the riser value is a plain number, no kind.
  for (SunpouFile file : {SunpouFile::General, SunpouFile::Duct, SunpouFile::Wiring})
    std::filesystem::remove(PathOf(file));
  // The files written in the loop above had to be removed first, or Load would take the defaults
  // for missing keys from them instead of the first-start values.
  MainFrameRecords records;
  records.Load();
  for (const CSunpouZokusei* fresh : {&records.PipeAttributes, &records.DuctAttributes, &records.WiringAttributes}) {
    EXPECT_EQ(fresh->MojiOffX, 0.0);
    EXPECT_EQ(fresh->MojiOffY, 0.5);
    EXPECT_EQ(fresh->TachiagariH, "1.5");
    EXPECT_EQ(fresh->Ten1HabaGroupNo, 0u);
  }
}

TEST_F(SunpouFiles, IntegerKeysReadInTheFormsEitherWriterUses) {
  WriteFile(SunpouFile::General,
            "[寸法変数]\nMojiHabaGroupNo=4294967295\nTen1HabaGroupNo=-1\nSenHabaGroupNo=4026531840\n"
            "DuctColorNo=103.000000\nDuctFuzokuhinColorNo=junk\nSenColorIndex=65538\nMojiShu=-2\n");
  // Signed and unsigned spellings meet in the same 32 bits: 4294967295 and -1 both give
  // 0xFFFFFFFF, 4026531840 gives 0xF0000000 and -2 gives 0xFFFFFFFE. A fraction is dropped, and a
  // key that is present but holds no number gives 0.
  CSunpouZokusei record;
  ASSERT_EQ(LoadSunattr(record), 1);
  EXPECT_EQ(record.MojiHabaGroupNo, 0xFFFFFFFFu);
  EXPECT_EQ(record.Ten1HabaGroupNo, 0xFFFFFFFFu);
  EXPECT_EQ(static_cast<std::uint32_t>(record.SenHabaGroupNo), 0xF0000000u);
  EXPECT_EQ(record.DuctColorNo, 103);
  EXPECT_EQ(record.DuctFuzokuhinColorNo, 0);
  // 65538 is 65536 + 2, so 2 is left.
  EXPECT_EQ(record.SenColorIndex, 2);  // the low 16 bits
  EXPECT_EQ(record.MojiShu, 0xFFFFFFFEu);
}

TEST_F(SunpouFiles, LongTextsAreCutBeforeACharacterThatWouldNotFit) {
  std::string wide;
  // Each character takes three bytes in UTF-8 but two in the code page, and the limit of 255 bytes
  // counts the code page form.
  for (int i = 0; i < 200; ++i) wide += "あ";
  WriteFile(SunpouFile::Duct, "[寸法変数]\nFontName=a" + wide + "\nTani=" + wide + "\n");
  CSunpouZokusei record;
  ASSERT_EQ(LoadSunDattr(record), 1);
  // The leading "a" makes the length come out even with the limit: 1 + 127 * 2 = 255.
  EXPECT_EQ(Utf8ToCp932(record.FontName).size(), 255u);
  EXPECT_EQ(record.FontName.substr(0, 1), "a");
  // Without it a 128th character would end at byte 256, so the cut falls before it and one byte
  // stays unused, rather than half a character being kept.
  EXPECT_EQ(Utf8ToCp932(record.Tani).size(), 254u);  // 127 whole characters
  EXPECT_EQ(record.Tani, wide.substr(0, 127 * 3));
}

TEST_F(SunpouFiles, AFileBeyondTheLimitIsNotReadAndANoteNamesIt) {
  std::string bytes = Utf8ToCp932("[寸法変数]\nTani=mm\n");
  // One byte over the limit. The start is still a valid section with a key, so the size alone is
  // what stops the read.
  bytes.resize(kMaxIniFileBytes + 1, ';');
  std::filesystem::create_directories(GetSettingsFolder());
  testsupport::WriteFileBytes(PathOf(SunpouFile::General), bytes);
  CSunpouZokusei record;
  record.Tani = "km";
  // -1 is distinct from the 0 of a missing file, and so is the effect: here the record is reset to
  // the file's defaults.
  ASSERT_EQ(LoadSunattr(record), -1);
  EXPECT_EQ(record.Tani, SunpouFileDefaults(SunpouFile::General).Tani) << "every key takes its default";
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_TRUE(sink.messages[0].starts_with("Sunattr.txtを読み込めません")) << sink.messages[0];
}

TEST_F(SunpouFiles, AFailedWriteIsReportedAndKeepsThePreviousFile) {
  // A file where the settings folder should be: nothing can be written.
  const std::filesystem::path folder = GetSettingsFolder();
  // Only the level above is created, so that a plain file can take the name of the settings
  // folder's parent and block the folder's creation.
  std::filesystem::create_directories(folder.parent_path().parent_path());
  testsupport::WriteFileBytes(folder.parent_path(), "not a folder");
  EXPECT_EQ(SaveSunEattr(CSunpouZokusei()), 0);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0], "SunEattr.txtの保存に失敗しました\n保存ディレクトリの作成に失敗しました(" + folder.string() +
                                 "): 同じ名前のものが既にあります (" + std::strerror(EEXIST) + ")");

  // The main frame's save says so too.
  MainFrameRecords records;
  EXPECT_FALSE(records.Save());

  // A folder that takes no file of that name: reported, the other files
  // are written.
  std::filesystem::remove(folder.parent_path());
  // Makes a directory under the duct file's own name. The settings folder comes into being on the
  // way, which is why the general file can be saved at the end.
  std::filesystem::create_directories(PathOf(SunpouFile::Duct));
  // The earlier failed saves have left their messages in the sink; the count below is for this
  // save alone.
  sink.messages.clear();
  EXPECT_EQ(SaveSunDattr(CSunpouZokusei()), 0);
  ASSERT_EQ(sink.messages.size(), 1u);
  // A save reads the existing file first and refuses to write over one it can't read, so the
  // message gives both the refusal and the cause.
  EXPECT_EQ(sink.messages[0], "SunDattr.txtの保存に失敗しました\n" + PathOf(SunpouFile::Duct).string() +
                                 " に書き込めません: ファイルを読み込めなかったため、書き換えません\n" +
                                 PathOf(SunpouFile::Duct).string() + " を開けません: フォルダーです");
  EXPECT_EQ(SaveSunattr(CSunpouZokusei()), 1);
}

TEST_F(SunpouFiles, TheMainFrameLoadsTheRecordsAndBoundsTheGeneralTextSize) {
  struct Case {
    double width, height, wantWidth, wantHeight;
  };
  // A width below 2 is raised to 2. The height is not held to a minimum of 4: 1.0 becomes 4.0, yet
  // 2.0 stays 2.0 and 6.0 stays 6.0.
  const Case cases[] = {{1.0, 1.0, 2.0, 4.0}, {2.0, 2.0, 2.0, 2.0}, {1.5, 6.0, 2.0, 6.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    CSunpouZokusei general;
    general.Mojihaba = c.width;
    general.Mojitaka = c.height;
    ASSERT_EQ(SaveSunattr(general), 1);
    CSunpouZokusei wiring;
    wiring.SenHabaGroupNo = 0x00012774;
    wiring.MojiHabaGroupNo = 0x10A44E84;
    ASSERT_EQ(SaveSunEattr(wiring), 1);

    MainFrameRecords records;
    records.Load();
    EXPECT_EQ(records.PipeAttributes.Mojihaba, c.wantWidth);
    EXPECT_EQ(records.PipeAttributes.Mojitaka, c.wantHeight);
    // The quantity text template has to get the bounded size, not the one in the file: 1.0 by 1.0
    // arrives here as 2.0 by 4.0.
    EXPECT_EQ(records.QuantityTextTemplate.sizeX, c.wantWidth);
    EXPECT_EQ(records.QuantityTextTemplate.sizeY, c.wantHeight);
    // The group numbers of the wiring file end up as the curve numbers of the template's line and
    // text.
    EXPECT_EQ(records.WiringTemplate.line.curveNumber, 0x00012774u);
    EXPECT_EQ(records.WiringTemplate.text.curveNumber, 0x10A44E84u);
    // No duct file: the duct record keeps its first-start values.
    EXPECT_EQ(records.DuctAttributes.MojiColorNo, "121");
  }
  // The frame's save writes all three back.
  MainFrameRecords records;
  // Changed in memory without a Load. No duct file exists up to here, so the value read back below
  // can only come from this save.
  records.DuctAttributes.Ten1HabaGroupNo = 32003;
  ASSERT_TRUE(records.Save());
  CSunpouZokusei duct;
  ASSERT_EQ(LoadSunDattr(duct), 1);
  EXPECT_EQ(duct.Ten1HabaGroupNo, 32003u);
}

}  // namespace
