// The palette editor's rows and the colour picker's row mapping.
#include <gtest/gtest.h>

#include <filesystem>

#include "catalog/edit/PaletteRows.h"
#include "geometry/palette/TDPalette.h"
#include "geometry/util/Settings.h"
#include "platform/FileIo.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace {

// Checks the palette's row model: rows parsed from file text, filled with preset colours, saved,
// reloaded and applied to a palette, plus the mapping between picker rows and entry numbers. The
// row tests start from the built-in palette's own text or a short literal, so data runs from text
// to rows and on to a file or a TDPalette. The write test also changes state held outside its
// objects, a write fault and the settings root, and puts both back.
PaletteRows BuiltInRows() {
  PaletteRows rows;
  rows.FromFileText(TDPalette(false).ToFileText());
  return rows;
}

TEST(PaletteRows, FixedSetsAndDrawingColoursChangeOnlyTheirRows) {
  const PaletteRows before = BuiltInRows();
  ASSERT_EQ(before.Count(), 878);
  EXPECT_EQ(PaletteRows::Heading(0), "背景");
  EXPECT_EQ(PaletteRows::Heading(1), "1");

  PaletteRows black = before;
  black.FillFixedSet(PaletteRows::FixedSet::JwwBlackBackground);
  EXPECT_EQ(black.Row(0), (PaletteRow{"black", 0x000000}));
  EXPECT_EQ(black.Row(6), (PaletteRow{"blue", 0xFF2020}));
  EXPECT_EQ(black.Row(12), (PaletteRow{"red", 0xFFFF00})) << "entry 12 of this set is cyan";
  // ASSERT ends the test at the first row that differs, so a fill that runs too far gives one
  // failure instead of hundreds.
  for (int r = 13; r < before.Count(); ++r) ASSERT_EQ(black.Row(r), before.Row(r)) << r;

  DrawingPenColours drawing;
  for (int n = 0; n < 10; ++n) {
    // The extra 0x01 in the top byte must not reach the rows. For n = 9 the value is 0x0109121B,
    // and the row is expected to hold 0x09121B. Its low byte 1B is red, hence the name "1B1209".
    drawing.screen[static_cast<std::size_t>(n)] = 0x01000000u | static_cast<std::uint32_t>(n * 0x010203);
    drawing.print[static_cast<std::size_t>(n)] = static_cast<std::uint32_t>(0x100000 + n);
  }
  PaletteRows screen = before;
  screen.FillScreenColours(drawing);
  EXPECT_EQ(screen.Row(0), (PaletteRow{"000000", 0}));
  EXPECT_EQ(screen.Row(9), (PaletteRow{"1B1209", 0x09121B})) << "low 24 bits, named R G B";
  EXPECT_EQ(screen.Row(10), before.Row(10));
  PaletteRows print = before;
  print.FillPrintColours(drawing);
  EXPECT_EQ(print.Row(0), before.Row(0)) << "the background row stays";
  EXPECT_EQ(print.Row(1).color, 0x100001u);
  EXPECT_EQ(print.Row(10), before.Row(10));

  // The built-in list over a longer file: rows past it turn white and nameless.
  PaletteRows longer;
  // The added line becomes row 878, one past the last built-in index of 877. Row 0 is then altered
  // so that the refill has something to restore.
  longer.FromFileText(TDPalette(false).ToFileText() + "extra,12345\r\n");
  longer.Set(0, "changed", 1);
  longer.FillBuiltIn();
  EXPECT_EQ(longer.Row(0), before.Row(0));
  EXPECT_EQ(longer.Row(878), (PaletteRow{"", 0xFFFFFF}));
}

TEST(PaletteRows, SavedRowsAreWhatTheNextPaletteReadsAndApplyNeverGrowsAPalette) {
  testsupport::TempDir dir;
  PaletteRows rows;
  rows.FromFileText("黒,0\r\n短い\r\nred,     255\r\n");
  ASSERT_EQ(rows.Count(), 2) << "lines with fewer than two fields are skipped";
  EXPECT_EQ(rows.Row(1), (PaletteRow{"red", 255}));
  // The name holds a comma, which is also the field separator, so the reload shows whether it
  // survives being written and split again.
  rows.Set(1, "名前,青", 0xFF0000);
  const std::string path = (dir / "p.rgb").string();
  ASSERT_TRUE(rows.Save(path));
  PaletteRows again;
  ASSERT_TRUE(again.Load(path));
  EXPECT_EQ(again.Row(1).name, "名前,青");

  TDPalette small(false);
  PaletteRows many = BuiltInRows();
  // These rows number 879 against the palette's 878, so the last one has no entry to go to and the
  // count must stay put.
  many.FromFileText(TDPalette(false).ToFileText() + "extra,12345\r\n");
  many.Set(5, "five", 0x123456);
  many.ApplyTo(small);
  EXPECT_EQ(small.GetCount(), 878);
  EXPECT_EQ(small.GetColor(5), 0x123456u);
}

TEST(PaletteRows, AFailedWriteKeepsThePreviousFileAndSaysSo) {
  testsupport::TempDir dir;
  // The disk is full.
  const std::filesystem::path target = dir / "palette.rgb";
  testsupport::WriteFileBytes(target, "old,1\r\n");
  PaletteRows rows = BuiltInRows();
  std::string why;
  // The fault stays set until it is cleared below. EXPECT does not leave the test on failure, so
  // the reset still runs before the next files are written.
  SetFileWriteFault(FileWriteFault::Write);
  EXPECT_FALSE(rows.Save(target.string(), &why));
  SetFileWriteFault(FileWriteFault::None);
  EXPECT_NE(why.find("palette.rgb"), std::string::npos) << why;
  EXPECT_EQ(testsupport::ReadFileBytes(target), "old,1\r\n");

  // The user's palette file below a plain file cannot be written.
  testsupport::WriteFileBytes(dir / "plain", "x");
  // A plain file serves as the settings root, so no path below it can be created.
  const std::string previous = SetSettingsRootOverride((dir / "plain").string());
  testsupport::RecordingSink sink;
  EXPECT_FALSE(rows.SavePaletteFile());
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].rfind("パレットファイルの書き込みに失敗しました", 0), 0u);
  SetSettingsRootOverride(previous);
}

TEST(ColourPickerRows, EntriesOneToNineThenFromHundredAndOne) {
  // Nine rows for entries 1 to 9 and 777 for entries 101 to 877 make 786. From row 9 on, the entry
  // is the row plus 92: row 50 gives 142.
  EXPECT_EQ(ColourPickerRows::RowCount(878), 786);
  struct Case {
    int gridRow;  // from 1, below the heading
    int entry;
  };
  for (const Case c : {Case{1, 1}, Case{9, 9}, Case{10, 101}, Case{30, 121}, Case{51, 142}, Case{786, 877}}) {
    EXPECT_EQ(ColourPickerRows::EntryOfRow(c.gridRow - 1), c.entry) << c.gridRow;
    EXPECT_EQ(ColourPickerRows::RowOfEntry(c.entry, 878), c.gridRow - 1) << c.entry;
  }
  // Entry 0 is the background, 10 to 100 fall in the gap, and 878 is one past the last entry.
  for (int entry : {0, 10, 50, 100, 878}) EXPECT_FALSE(ColourPickerRows::RowOfEntry(entry, 878)) << entry;
  const TDPalette palette(false);
  EXPECT_EQ(palette.GetName(ColourPickerRows::EntryOfRow(8)), "C08080");
  EXPECT_EQ(palette.GetName(ColourPickerRows::EntryOfRow(9)), "Black");
  EXPECT_EQ(palette.GetName(ColourPickerRows::EntryOfRow(785)), "WhiteSmoke");
}

}  // namespace
