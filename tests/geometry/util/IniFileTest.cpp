/*
 * Checks reading and writing of keys in INI files, mostly by writing through one side and looking
 * at the other: raw bytes in and values out, or values in and exact bytes out. Names and values
 * are passed as UTF-8 while the file holds CP932, hence the conversions around expected bytes. The
 * functions ending in InBytes do the same work on a string without a file. Reads fall back to the
 * caller's default; writes return false and leave the file as it was when they refuse.
 */
#include "geometry/util/IniFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "platform/Cp932.h"
#include "support/TestSupport.h"

namespace {

using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

class IniFile : public ::testing::Test {
 protected:
  // Has to stay declared before path, whose initializer uses it: members are initialized in the
  // order of declaration.
  testsupport::TempDir dir;
  std::string path = (dir / "JwwAttr.txt").string();
};

TEST_F(IniFile, NumbersRoundTripInTheirWrittenForms) {
  ASSERT_TRUE(WriteIniDouble(path, "用紙", "Scale03", 1.5));
  ASSERT_TRUE(WriteIniUInt(path, "用紙", "Max", 4294967295u));
  ASSERT_TRUE(WriteIniInt(path, "用紙", "Back", -1));
  // The first write creates the file, with CR LF line ends. Doubles are written with six decimals.
  EXPECT_EQ(ReadFileBytes(path), Utf8ToCp932("[用紙]\r\nScale03=1.500000\r\nMax=4294967295\r\nBack=-1\r\n"));
  EXPECT_DOUBLE_EQ(ReadIniDouble(path, "用紙", "Scale03", 1.0), 1.5);
  EXPECT_EQ(ReadIniUInt(path, "用紙", "Max", 7), 4294967295u);
  EXPECT_EQ(ReadIniInt(path, "用紙", "Back", 5), -1);
  // Missing keys give their defaults, a double one uncut.
  EXPECT_DOUBLE_EQ(ReadIniDouble(path, "用紙", "Scale04", 1.0), 1.0);
  // Six decimals would turn this default into 0.000000, so it must come back as the number passed
  // in and not by way of a text.
  EXPECT_DOUBLE_EQ(ReadIniDouble(path, "用紙", "Scale04", 0.0000004), 0.0000004);
  // The key exists, but under another section, and is not found from here.
  EXPECT_EQ(ReadIniString(path, "他", "Scale03", "none"), "none");
  EXPECT_EQ(ReadIniString(path, "用紙", "Scale03", ""), "1.500000");
}

TEST_F(IniFile, ValueTextsAreReadAsThePlatformDid) {
  WriteFileBytes(path, Utf8ToCp932("[s]\nint1=  42xyz\nint2=abc\nint3=\nint4=99999999999\n"
                                   "u1=-1\nu2=99999999999\nu3=12.7\nd1=2.25e1\nd2=junk\nd3=\n"
                                   "str = \"quoted value\" \nstr2='x'\n"));
  // Leading blanks are skipped and reading stops at the first character that is no digit.
  EXPECT_EQ(ReadIniInt(path, "s", "int1", 0), 42);
  // A key with text that is no number gives 0; the default 9 is only for a missing or, as int3
  // shows, an empty value.
  EXPECT_EQ(ReadIniInt(path, "s", "int2", 9), 0);
  EXPECT_EQ(ReadIniInt(path, "s", "int3", 9), 9);
  // Too large a number stops at the largest int and does not wrap.
  EXPECT_EQ(ReadIniInt(path, "s", "int4", 9), 2147483647);
  // A negative text wraps round to the unsigned range, while u2, too large, stops at the maximum.
  // Both end at the same number.
  EXPECT_EQ(ReadIniUInt(path, "s", "u1", 0), 4294967295u);
  EXPECT_EQ(ReadIniUInt(path, "s", "u2", 0), 4294967295u);
  EXPECT_EQ(ReadIniUInt(path, "s", "u3", 0), 12u);
  EXPECT_DOUBLE_EQ(ReadIniDouble(path, "s", "d1", 1), 22.5);
  EXPECT_DOUBLE_EQ(ReadIniDouble(path, "s", "d2", 1), 0);
  // Unlike the integers, a double with an empty value reads 0 and not its default.
  EXPECT_DOUBLE_EQ(ReadIniDouble(path, "s", "d3", 1), 0);
  // Blanks around the key and the value go first, then one pair of enclosing quotes, double or
  // single.
  EXPECT_EQ(ReadIniString(path, "s", "str", ""), "quoted value");
  EXPECT_EQ(ReadIniString(path, "s", "str2", ""), "x");
}

TEST_F(IniFile, ManyKeysGoInOneRewriteKeepingOtherLines) {
  WriteFileBytes(path, "; note\r\n[a]\r\nx=1\r\n[b]\r\ny=2\r\n");
  const std::pair<std::string, std::string> keys[] = {{"x", "10"}, {"z", "3"}, {"x", "11"}};
  ASSERT_TRUE(WriteIniKeys(path, "a", keys));
  // Of the two values for x the later one, 11, stays. The new key z goes to the end of section a,
  // ahead of [b].
  EXPECT_EQ(ReadFileBytes(path), "; note\r\n[a]\r\nx=11\r\nz=3\r\n[b]\r\ny=2\r\n");
  // One refused value writes nothing at all.
  const std::pair<std::string, std::string> bad[] = {{"x", "12"}, {"w", "line\nbreak"}};
  // The valid x=12 comes before the refused value, so a writer that stored keys as it went would
  // leave 12 behind.
  EXPECT_FALSE(WriteIniKeys(path, "a", bad));
  EXPECT_EQ(ReadIniInt(path, "a", "x", 0), 11);
}

TEST_F(IniFile, ManyKeysInOnePassGiveWhatOneKeyAfterTheOtherGives) {
  // Files with the section first, later, twice, or not at all; line ends
  // LF, CR LF, none and a lone CR at the end; keys new, present in the
  // second section of the name, named twice in other letter case.
  const std::string files[] = {
      "",
      "[a]\r\nx=1\r\n[b]\r\ny=2\r\n",
      "; c\n[b]\ny=2\n[A]\n x = 1 \n\n[b]\nz=3\n[a]\nw=4",
      "[a]\nx=1\r",
      "[a]\r\nx=1\r",
      "x=0\n[a]\n",
      "[a]\r\n[a]\r\nw=5\r\n",
      "[b]\ny=1",
  };
  const std::vector<std::pair<std::string, std::string>> lists[] = {
      {{"x", "10"}, {"new", "n"}, {"X", "11"}, {"NEW", "m"}},
      {{"new", "n"}, {"x", "10"}, {"w", "6"}},
      {{"w", "6"}, {"z", "7"}, {"x", ""}},
  };
  for (const std::string& file : files) {
    for (const auto& keys : lists) {
      for (const char* section : {"a", "b", "c"}) {
        std::string oneByOne = file;
        // Builds the expected result by applying the keys singly in list order, so a repeated name
        // such as x and X settles on its last value.
        for (const auto& [key, value] : keys) oneByOne = SetIniValueInBytes(oneByOne, section, key, value);
        // Runs 72 combinations: eight files, three lists and three sections, of which c occurs in
        // no file and so has to be added.
        EXPECT_EQ(SetIniValuesInBytes(file, section, keys), oneByOne) << "[" << section << "] in " << file;
      }
    }
  }
}

TEST_F(IniFile, NamesMatchWithoutLetterCase) {
  ASSERT_TRUE(WriteIniInt(path, "View", "BackFindShapes", 3));
  EXPECT_EQ(ReadIniInt(path, "VIEW", "backfindshapes", 0), 3);
  ASSERT_TRUE(WriteIniInt(path, "view", "BACKFINDSHAPES", 4));  // replaces, keeps the stored spelling
  EXPECT_EQ(ReadFileBytes(path), "[View]\r\nBackFindShapes=4\r\n");
}

TEST_F(IniFile, WritesKeepOtherLinesCommentsAndOrder) {
  const std::string before =
      "; settings\n"
      "[逆順検索]\n"
      "  BackFindShapes = 1 \n"
      "other line\n"
      "\n"
      "[Window]\n"
      "x=10\n"
      "y=20";  // no line end at the end of the file
  WriteFileBytes(path, Utf8ToCp932(before));
  // The replaced line is written whole, which drops its indent and the blanks around the equals
  // sign.
  ASSERT_TRUE(WriteIniInt(path, "逆順検索", "BackFindShapes", -1));
  // y=20 has no line end, so one has to be added before w=30, or both would run together. Added
  // lines take the LF that this file uses, not CR LF.
  ASSERT_TRUE(WriteIniInt(path, "Window", "w", 30));
  ASSERT_TRUE(WriteIniString(path, "新規", "名前", "値"));
  EXPECT_EQ(ReadFileBytes(path), Utf8ToCp932("; settings\n"
                                             "[逆順検索]\n"
                                             "BackFindShapes=-1\n"
                                             "other line\n"
                                             "\n"
                                             "[Window]\n"
                                             "x=10\n"
                                             "y=20\n"
                                             "w=30\n"
                                             "[新規]\n"
                                             "名前=値\n"));
  EXPECT_EQ(ReadIniString(path, "新規", "名前", ""), "値");
}

TEST_F(IniFile, AddingAKeyKeepsALastLineThatEndsInALoneCarriageReturn) {
  // A file cut between the CR and the LF of its last line: the line reads
  // with its CR, and must read the same after a key is added behind it.
  struct Case {
    const char* name;
    std::string section;
  };
  for (const Case& c : {Case{"new section at the end", "用紙"}, Case{"key after the last line", "Other"}}) {
    SCOPED_TRACE(c.name);
    // The value is a single quote mark, e, a bracket and the CR. The quote has no partner and is
    // kept. A bare LF put right behind the CR would form a CR LF line end, and the value would
    // lose its last character.
    const std::string bytes = "[a]\nb=1\n[Other]\nKey = \"e]\r";
    const std::string written = SetIniValueInBytes(bytes, c.section, "Scale00", "2");
    EXPECT_EQ(IniValueInBytes(written, "Other", "Key"), "\"e]\r");
    EXPECT_EQ(IniValueInBytes(written, c.section, "Scale00"), "2");
    EXPECT_EQ(IniValueInBytes(written, "a", "b"), "1");
  }
}

TEST_F(IniFile, UnreadableOrHostileFilesGiveDefaults) {
  std::string binary;
  // 7919 is odd, so the low byte runs through all 256 values, NUL and both line end characters
  // among them, 16 times over.
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919) & 0xFF);
  WriteFileBytes(path, binary);
  EXPECT_EQ(ReadIniInt(path, "s", "k", 5), 5);
  ASSERT_TRUE(WriteIniInt(path, "s", "k", 6));  // adds its lines, keeps the bytes that were there
  EXPECT_EQ(ReadFileBytes(path).substr(0, binary.size()), binary);
  EXPECT_EQ(ReadIniInt(path, "s", "k", 5), 6);

  WriteFileBytes(path, "");
  EXPECT_EQ(ReadIniString(path, "s", "k", "d"), "d");

  const std::string huge = (dir / "huge.txt").string();
  WriteFileBytes(huge, "[s]\r\nk=1\r\n");
  std::filesystem::resize_file(huge, 17u << 20);  // sparse, over the limit
  // The key stands at the very start, so getting the default shows that a file over the limit is
  // refused whole, not read in part.
  EXPECT_EQ(ReadIniInt(huge, "s", "k", 5), 5);
  EXPECT_FALSE(WriteIniInt(huge, "s", "k", 2));  // never replaces what it could not read
  EXPECT_EQ(std::filesystem::file_size(huge), 17u << 20);

  EXPECT_EQ(ReadIniInt(dir.path().string(), "s", "k", 5), 5);  // a folder
  EXPECT_FALSE(WriteIniInt(dir.path().string(), "s", "k", 1));
  // A missing parent folder is not created.
  EXPECT_FALSE(WriteIniInt((dir / "missing" / "a.txt").string(), "s", "k", 1));

  // A named pipe neither blocks the read nor is replaced by a write.
  const std::string pipe = (dir / "pipe.txt").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(ReadIniInt(pipe, "s", "k", 5), 5);
  EXPECT_FALSE(WriteIniInt(pipe, "s", "k", 1));
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

TEST_F(IniFile, NamesAndValuesCannotChangeTheFileStructure) {
  ASSERT_TRUE(WriteIniString(path, "s", "k", "v"));
  const std::string before = ReadFileBytes(path);
  // Written as it stands, this value would end its line and open a section of its own.
  EXPECT_FALSE(WriteIniString(path, "s", "k", "x\r\n[admin]\r\nk=1"));
  // A line divides at its first equals sign, so this name would read back as key a.
  EXPECT_FALSE(WriteIniString(path, "s", "a=b", "v"));
  EXPECT_FALSE(WriteIniString(path, "s]x", "k", "v"));
  // A key that begins with a bracket would make its line look like a section header.
  EXPECT_FALSE(WriteIniString(path, "s", "[k", "v"));
  EXPECT_FALSE(WriteIniString(path, "s", "", "v"));
  // None of the five refused writes changed a byte.
  EXPECT_EQ(ReadFileBytes(path), before);
  const std::string longValue(100000, 'x');  // no 255-byte limit
  ASSERT_TRUE(WriteIniString(path, "s", "k", longValue));
  EXPECT_EQ(ReadIniString(path, "s", "k", ""), longValue);
}

}  // namespace
