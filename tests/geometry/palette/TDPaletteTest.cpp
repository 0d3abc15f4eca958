/*
 * Checks the built-in palette of 878 named colours, its lookups and searches, and the text file
 * that can override its entries. A palette constructed with false holds the built-ins alone, while
 * true also loads the palette file. Where that file lies depends on the settings root, which
 * palettes share, so the tests that save or load it redirect the root first and put it back
 * afterwards. Failure messages are collected by a recording sink and compared as text.
 */
#include "geometry/palette/TDPalette.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QString>
#include <climits>
#include <filesystem>

#include "geometry/util/Settings.h"
#include "platform/Cp932.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace {

// Packs red into the lowest byte, so Rgb(0, 0, 255) is 0xFF0000 = 16711680. Qt's QRgb keeps red
// and blue the other way round, so the two cannot be compared directly. Nothing is masked: each
// argument must lie in 0 to 255.
constexpr std::uint32_t Rgb(int r, int g, int b) {
  return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16;
}

// Makes a temporary folder the settings root for the test's lifetime.
class SettingsRoot {
 public:
  // dir_ is a member and so exists before this body runs. The root in force until now is kept, so
  // nested instances must end in reverse order.
  SettingsRoot() { previous_ = SetSettingsRootOverride(dir_.path().string()); }
  // Runs before dir_ is destroyed, so the root no longer points at the folder when the member
  // goes.
  ~SettingsRoot() { SetSettingsRootOverride(previous_); }
  std::string PalettePath() const { return TDPalette::PaletteFilePath(); }

 private:
  testsupport::TempDir dir_;
  std::string previous_;
};

TEST(TDPalette, BuiltInEntries) {
  TDPalette p(false);
  ASSERT_EQ(p.GetCount(), 878);
  struct Row {
    int index;
    const char* name;
    std::uint32_t color;
  };
  // Letter case and trailing blanks belong to the names: 48 "White" and 49 "white" are separate
  // entries, and "lightblue  " ends in two blanks.
  const Row rows[] = {
      {0, "black", Rgb(0, 0, 0)},
      {1, "0000FF", Rgb(0, 0, 255)},
      {6, "FFFFFF", Rgb(255, 255, 255)},
      {8, "804000", Rgb(128, 64, 0)},
      {9, "C08080", Rgb(192, 128, 128)},
      {10, "Brown", Rgb(153, 51, 0)},  // the picker set's colour, not the CSS one
      {29, "Aqua", Rgb(51, 204, 204)},
      {42, "Tan", Rgb(255, 204, 153)},
      {48, "White", Rgb(255, 255, 255)},
      {49, "white", Rgb(255, 255, 255)},
      {54, "green", Rgb(0, 128, 0)},
      {57, "silver", Rgb(192, 192, 192)},
      {58, "aliceblue", Rgb(240, 248, 255)},
      {100, "dimgray", Rgb(105, 105, 105)},
      {101, "Black", Rgb(0, 0, 0)},
      {112, "lightgreen ", Rgb(144, 238, 144)},
      {113, "lightblue  ", Rgb(173, 216, 230)},
      {117, "LightSkyBlue", Rgb(135, 206, 250)},
      {121, "15A", Rgb(255, 255, 0)},
      {132, "200A", Rgb(0, 0, 0)},
      {135, "400A", Rgb(255, 153, 104)},
      {141, "1.6t", Rgb(255, 0, 0)},
      {142, "A-0", Rgb(128, 0, 0)},
      {145, "A-a", Rgb(255, 255, 0)},
      {169, "A-ｱ", Rgb(255, 255, 0)},
      {179, "A-ｻ", Rgb(224, 0, 0)},
      {180, "A-ｼ", Rgb(225, 0, 0)},
      {184, "A-6", Rgb(128, 0, 0)},
      {185, "B-0", Rgb(128, 0, 0)},
      {485, "H-6", Rgb(128, 0, 0)},
      {486, "lightblue  ", Rgb(173, 216, 230)},
      {489, "lightgoldenrodyellow", Rgb(250, 250, 210)},
      {565, "yellowgreen", Rgb(154, 205, 50)},
      {566, "LightSkyBlue", Rgb(135, 206, 250)},
      {573, "WhiteSmoke", Rgb(245, 245, 245)},
      {574, "Black", Rgb(0, 0, 0)},
      {575, "Brown", Rgb(153, 51, 0)},
      {613, "White", Rgb(255, 255, 255)},
      {614, "lightblue  ", Rgb(173, 216, 230)},
      {790, "lightblue  ", Rgb(173, 216, 230)},
      {877, "WhiteSmoke", Rgb(245, 245, 245)},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.index);
    EXPECT_EQ(p.GetName(r.index), r.name);
    EXPECT_EQ(p.GetColor(r.index), r.color);
  }
}

// Every entry named by a CSS keyword has that keyword's colour, checked
// against Qt's own keyword table; the takeoff codes repeat their item
// colours for every letter; the last three ranges repeat 486 to 573.
TEST(TDPalette, BuiltInGroupsAreConsistent) {
  TDPalette p(false);
  // Both ends are inclusive.
  const std::pair<int, int> cssRanges[] = {{49, 120}, {486, 573}, {614, 877}};
  for (auto [first, last] : cssRanges) {
    for (int i = first; i <= last; ++i) {
      SCOPED_TRACE(i);
      // Palette names carry trailing blanks and mixed case; the bare lower-case keyword is what
      // gets looked up.
      QString name = QString::fromStdString(p.GetName(i)).trimmed().toLower();
      QColor c = QColor::fromString(name);
      ASSERT_TRUE(c.isValid()) << p.GetName(i);
      EXPECT_EQ(p.GetColor(i), Rgb(c.red(), c.green(), c.blue())) << p.GetName(i);
    }
  }
  for (int letter = 0; letter < 8; ++letter)
    for (int item = 0; item < 43; ++item) {
      // Letters A to H hold 43 entries each, starting at 142. The last one, letter 7 and item 42,
      // is 142 + 301 + 42 = 485, the "H-6" of the table above.
      int i = 142 + 43 * letter + item;
      EXPECT_EQ(p.GetColor(i), p.GetColor(142 + item)) << i;
      EXPECT_EQ(p.GetName(i).substr(0, 2), std::string(1, static_cast<char>('A' + letter)) + "-") << i;
      EXPECT_EQ(p.GetName(i).substr(2), p.GetName(142 + item).substr(2)) << i;
    }
  for (int i = 614; i <= 877; ++i) {
    // 614 to 877 are 264 entries, three runs of 88, so 614, 702 and 790 all repeat 486.
    EXPECT_EQ(p.GetName(i), p.GetName(486 + (i - 614) % 88)) << i;
  }
  for (int i = 575; i <= 613; ++i) {
    // The offset 565 maps 575 to 10 ("Brown") and 613 to 48 ("White").
    EXPECT_EQ(p.GetName(i), p.GetName(i - 565)) << i;
    EXPECT_EQ(p.GetColor(i), p.GetColor(i - 565)) << i;
  }
}

TEST(TDPalette, LookupsOutsideThePalette) {
  TDPalette p(false);
  for (int i : {-1, 878, INT_MAX, INT_MIN}) {
    // White is also a real entry, so the colour alone does not tell a caller that the index was
    // out of range.
    EXPECT_EQ(p.GetColor(i), 0xFFFFFFu) << i;
    EXPECT_EQ(p.GetName(i), "") << i;
  }
  // An index equal to the count is refused: SetEntry replaces entries, and Add is what lengthens
  // the palette.
  EXPECT_FALSE(p.SetEntry(878, "x", 1));
  EXPECT_FALSE(p.SetEntry(-1, "x", 1));
  EXPECT_TRUE(p.SetEntry(877, "x", 1));
  EXPECT_EQ(p.GetColor(877), 1u);
  p.Add("extra", 7);
  EXPECT_EQ(p.GetCount(), 879);
  EXPECT_EQ(p.GetName(878), "extra");
}

TEST(TDPalette, FindColorSkipsTheBackground) {
  TDPalette p(false);
  // Entry 0 is black as well, but the search passes over it and finds 50. Otherwise the lowest
  // index wins: white gives 6, not 48 or 49.
  EXPECT_EQ(p.FindColor(Rgb(0, 0, 0)), 50);
  EXPECT_EQ(p.FindColor(Rgb(255, 255, 255)), 6);
  EXPECT_EQ(p.FindColor(Rgb(128, 0, 0)), 17);
  EXPECT_EQ(p.FindColor(Rgb(1, 2, 3)), -1);
  TDPalette one(false);
  // Assigning over a live palette and then cloning it must give one full set of entries, neither
  // lost nor doubled.
  one = TDPalette(false);
  auto clone = one.Clone();
  EXPECT_EQ(clone->GetCount(), 878);
}

TEST(TDPaletteFile, WritesEveryEntryInCodePage932) {
  TDPalette p(false);
  std::string text = p.ToFileText();
  std::vector<std::string> lines;
  // The last line needs its CR LF too, or the search fails the test.
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t end = text.find("\r\n", pos);
    ASSERT_NE(end, std::string::npos);
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 2;
  }
  ASSERT_EQ(lines.size(), 878u);
  // The colour is padded on the left to eight characters, so 0 gets seven blanks and 16711680
  // none.
  EXPECT_EQ(lines[0], "black,       0");
  EXPECT_EQ(lines[1], "0000FF,16711680");
  EXPECT_EQ(lines[6], "FFFFFF,16777215");
  EXPECT_EQ(lines[113], "lightblue  ,15128749");
  EXPECT_EQ(lines[142], "A-0,     128");
  EXPECT_EQ(lines[169], "A-\xB1,   65535");  // half-width katakana: one byte
}

TEST(TDPaletteFile, ReadsLinesOverTheEntries) {
  struct Case {
    const char* name;
    std::string file;
    std::vector<std::pair<int, TDPaletteEntry>> expected;
  };
  // Lines with a comma fill the entries from 0 on, and entries beyond them keep their built-in
  // values, as 2 keeps "00FFFF". 16777472 is 0x1000100, whose low 24 bits are 0x100 = 256. The
  // literal before "34" is split because a hex escape would otherwise take in those digits.
  const Case cases[] = {
      {"short file overwrites the first entries",
       "white,16777215\r\nred,     255\r\n",
       {{0, {"white", 0xFFFFFF}}, {1, {"red", 255}}, {2, {"00FFFF", 0xFFFF00}}}},
      {"lines without a comma do not count",
       "\r\nonlyname\r\nfirst,1\r\n\r\nsecond,2\n",
       {{0, {"first", 1}}, {1, {"second", 2}}, {2, {"00FFFF", 0xFFFF00}}}},
      {"blanks around the colour, full-width ones included",
       "a, \t 12 \r\nb,\x81\x40" "34\x81\x40\r\n",
       {{0, {"a", 12}}, {1, {"b", 34}}}},
      {"colour keeps its low 24 bits; bad numbers read as 0",
       "a,4294967295\r\nb,-5\r\nc,0x10\r\nd,16777472,extra\r\n",
       {{0, {"a", 0xFFFFFF}}, {1, {"b", 0}}, {2, {"c", 0}}, {3, {"d", 256}}}},
      {"names are taken as they are, quoted ones unquoted",
       "\x83\x70\x83\x43\x83\x76 ,5\r\n\"x,\"\"y\"\"\",6\r\n",
       {{0, {"パイプ ", 5}}, {1, {"x,\"y\"", 6}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new palette for each case, so no entry read by one case shows up in the next.
    TDPalette p(false);
    p.FromFileText(c.file);
    EXPECT_EQ(p.GetCount(), 878);
    for (const auto& [index, entry] : c.expected) {
      EXPECT_EQ(p.GetName(index), entry.Name) << index;
      EXPECT_EQ(p.GetColor(index), entry.Color) << index;
    }
  }
}

TEST(TDPaletteFile, LongerFilesDoNotGrowThePalette) {
  std::string file;
  // The lines for 878 to 999, 122 of them, have no entry to go to and are dropped.
  for (int i = 0; i < 1000; ++i) file += "n" + std::to_string(i) + "," + std::to_string(i) + "\r\n";
  TDPalette p(false);
  p.FromFileText(file);
  EXPECT_EQ(p.GetCount(), 878);
  EXPECT_EQ(p.GetName(877), "n877");
  EXPECT_EQ(p.GetColor(877), 877u);
}

TEST(TDPaletteFile, NamesWithCommasSurviveARoundTrip) {
  TDPalette p(false);
  p.SetEntry(3, "a,b", 3);
  // A leading quote would be read as the start of a quoted name, so it survives only if the writer
  // quotes and doubles it.
  p.SetEntry(4, "\"q", 4);
  TDPalette back(false);
  back.FromFileText(p.ToFileText());
  EXPECT_EQ(back.GetName(3), "a,b");
  EXPECT_EQ(back.GetName(4), "\"q");
  EXPECT_EQ(back.GetColor(4), 4u);
  EXPECT_EQ(back.Entries().size(), 878u);
}

TEST(TDPaletteFile, SavedOnlyWhenAskedAndLoadedByNewPalettes) {
  // Declared first, so it outlives the palettes below and the root is restored last.
  SettingsRoot root;
  const std::string path = root.PalettePath();
  ASSERT_FALSE(path.empty());
  {
    // No file yet: loading leaves the built-ins and writes nothing; a
    // changed palette that is destroyed writes nothing either.
    TDPalette p(true);
    EXPECT_EQ(p.GetName(1), "0000FF");
    p.SetEntry(1, "changed", 42);
  }
  EXPECT_FALSE(std::filesystem::exists(path));

  TDPalette edited(false);
  edited.SetEntry(2, "水色", Rgb(1, 2, 3));
  ASSERT_TRUE(edited.SavePaletteFile());  // creates the settings folder
  ASSERT_TRUE(std::filesystem::exists(path));
  // The file holds exactly the bytes of ToFileText, code page 932 included.
  EXPECT_EQ(testsupport::ReadFileBytes(path), edited.ToFileText());

  TDPalette loaded(true);
  EXPECT_EQ(loaded.GetName(2), "水色");
  EXPECT_EQ(loaded.GetColor(2), Rgb(1, 2, 3));

  // A stale palette going away does not overwrite the saved file.
  { TDPalette stale(false); }
  EXPECT_EQ(testsupport::ReadFileBytes(path), edited.ToFileText());
}

TEST(TDPaletteFile, FailuresAreReportedAndKeepThePreviousFile) {
  testsupport::TempDir dir;
  // The settings root lies below a regular file, so no folder can be made.
  testsupport::WriteFileBytes(dir / "plain", "x");
  std::string previous = SetSettingsRootOverride((dir / "plain").string());
  // Collects the messages of both failures in this test, which is why the second is read with
  // back().
  testsupport::RecordingSink sink;
  TDPalette p(false);
  EXPECT_FALSE(p.SavePaletteFile());
  ASSERT_EQ(sink.messages.size(), 1u);
  // The folder that could not be made, then why.
  EXPECT_TRUE(sink.messages[0].starts_with("パレットファイルの保存に失敗しました\n保存ディレクトリの作成に失敗しました(" +
                                           GetSettingsFolder() + "): "))
      << sink.messages[0];
  // Must come before the SettingsRoot below, which would otherwise remember the unusable root and
  // restore it at the end.
  SetSettingsRootOverride(previous);

  // A palette file that is a folder cannot be read.
  SettingsRoot root;
  // Makes a folder under the palette file's own name, so the path exists but cannot be read as a
  // file.
  std::filesystem::create_directories(root.PalettePath());
  TDPalette q(false);
  // A failed load returns 0 and leaves the built-in entries in place.
  EXPECT_EQ(q.LoadPaletteFile(), 0);
  EXPECT_EQ(sink.messages.back(),
            "パレットファイルの読み込みに失敗しました\n" + root.PalettePath() + " を開けません: フォルダーです");
  EXPECT_EQ(q.GetName(0), "black");
}

}  // namespace
