// The view's settings files "view.txt" and "HFText.txt".
#include <gtest/gtest.h>

#include "geometry/util/Messages.h"
#include "platform/Cp932.h"
#include "shell/ViewSettings.h"
#include "support/TestSupport.h"

namespace {

// Takes ViewSettings objects through both settings files, each test in a temporary directory of
// its own and with explicit paths. Files are written either by the write functions or as raw code
// page 932 bytes, then read into a ViewSettings and compared with the defaults or with what was
// written. The header and footer file has no keys: meaning comes from the line number, with six
// texts first, then six fonts, then six sizes.
TEST(ViewSettingsTest, MissingFilesKeepTheDefaults) {
  testsupport::TempDir dir;
  ViewSettings settings;
  EXPECT_EQ(ReadViewSettingsFile((dir / "view.txt").string(), settings), SettingsFileRead::Missing);
  EXPECT_EQ(ReadHeaderFooterFile((dir / "HFText.txt").string(), settings), SettingsFileRead::Missing);
  EXPECT_EQ(settings.MouseWheelDelta, 1);
  EXPECT_EQ(settings.BackFindShapes, -1);
  EXPECT_EQ(settings.BlockListX, 0);
  for (int i = 0; i < ViewSettings::kHeaderFooterCount; ++i) {
    EXPECT_EQ(settings.HeaderFooterTexts[static_cast<std::size_t>(i)], "");
    EXPECT_EQ(settings.HeaderFooterFonts[static_cast<std::size_t>(i)], "ＭＳ ゴシック");
    EXPECT_EQ(settings.HeaderFooterSizes[static_cast<std::size_t>(i)], 9.0);
  }
}

TEST(ViewSettingsTest, BothFilesRoundTripInCodePage932) {
  testsupport::TempDir dir;
  ViewSettings written;
  written.BlockListX = 120;
  written.BlockListY = -40;
  written.MouseWheelDelta = -1;
  written.BackFindShapes = 0;
  // The percent signs must come back as they are, so the text may not serve as a format string on
  // its way through the file.
  written.HeaderFooterTexts[0] = "工事名 %f  頁 %p/%P";
  written.HeaderFooterTexts[5] = "株式会社　設備";
  written.HeaderFooterFonts[2] = "IPAゴシック";
  written.HeaderFooterSizes[4] = 12.25;
  const std::string view = (dir / "view.txt").string(), headerFooter = (dir / "HFText.txt").string();
  std::string why;
  ASSERT_TRUE(WriteViewSettingsFile(view, written, &why)) << why;
  ASSERT_TRUE(WriteHeaderFooterFile(headerFooter, written, &why)) << why;

  // The raw bytes are checked as well, because a round trip alone would also pass if writer and
  // reader shared the same wrong encoding or line order.
  const std::string bytes = testsupport::ReadFileBytes(headerFooter);
  EXPECT_EQ(Cp932ToUtf8(bytes).substr(0, Cp932ToUtf8(bytes).find('\n') + 1), "工事名 %f  頁 %p/%P\n");
  EXPECT_NE(bytes.find("9.000000\n12.250000\n"), std::string::npos);
  EXPECT_NE(testsupport::ReadFileBytes(view).find(Utf8ToCp932("[マウスホイールの向き]")), std::string::npos);

  ViewSettings read;
  EXPECT_EQ(ReadViewSettingsFile(view, read), SettingsFileRead::Read);
  EXPECT_EQ(ReadHeaderFooterFile(headerFooter, read), SettingsFileRead::Read);
  EXPECT_EQ(read.BlockListX, 120);
  EXPECT_EQ(read.BlockListY, -40);
  EXPECT_EQ(read.MouseWheelDelta, -1);
  EXPECT_EQ(read.BackFindShapes, 0);
  EXPECT_EQ(read.HeaderFooterTexts, written.HeaderFooterTexts);
  EXPECT_EQ(read.HeaderFooterFonts, written.HeaderFooterFonts);
  EXPECT_EQ(read.HeaderFooterSizes, written.HeaderFooterSizes);
}

TEST(ViewSettingsTest, BadValuesFallBackToTheDefaults) {
  testsupport::TempDir dir;
  const std::string view = (dir / "view.txt").string(), headerFooter = (dir / "HFText.txt").string();
  testsupport::WriteFileBytes(view, Utf8ToCp932("[マウスホイールの向き]\r\nMouseWheelDelta=7\r\n"));
  // Short: two texts, one font, then sizes 0, "abc" and -3 for the first
  // three, nothing for the rest.
  testsupport::WriteFileBytes(headerFooter, Utf8ToCp932("上\n下\n\n\n\n\n明朝\n\n\n\n\n\n0\nabc\n-3\n"));
  ViewSettings read;
  // Filled with a value that is not the default, so that a size the reader merely skipped would
  // show up as 5 instead of 9.
  read.HeaderFooterSizes.fill(5.0);
  ReadViewSettingsFile(view, read);
  EXPECT_EQ(ReadHeaderFooterFile(headerFooter, read), SettingsFileRead::Read);
  EXPECT_EQ(read.MouseWheelDelta, 1);
  EXPECT_EQ(read.HeaderFooterTexts[0], "上");
  EXPECT_EQ(read.HeaderFooterTexts[1], "下");
  EXPECT_EQ(read.HeaderFooterFonts[0], "明朝");
  // An empty font line counts as no font and gives the default.
  EXPECT_EQ(read.HeaderFooterFonts[1], "ＭＳ ゴシック");
  // Covers all four ways to fall back: zero, no number, negative, and a line that is not there.
  for (double size : read.HeaderFooterSizes) EXPECT_EQ(size, 9.0);
}

TEST(ViewSettingsTest, EveryReadSizeIsWrittenBackAsRead) {
  testsupport::TempDir dir;
  const std::string headerFooter = (dir / "HFText.txt").string();
  // Sizes whose fixed form runs to hundreds of digits.
  std::string sizeLines;
  // The largest double takes 309 digits before the point, so a line of it has 316 characters and
  // would not fit a small fixed buffer.
  for (double size : {1e300, 1.7976931348623157e308, 123456789012345678901234567890.0})
    sizeLines += FormatString("%f\n", size);
  testsupport::WriteFileBytes(headerFooter, std::string(12, '\n') + sizeLines);
  ViewSettings read;
  ASSERT_EQ(ReadHeaderFooterFile(headerFooter, read), SettingsFileRead::Read);
  EXPECT_EQ(read.HeaderFooterSizes[0], 1e300);
  std::string why;
  ASSERT_TRUE(WriteHeaderFooterFile(headerFooter, read, &why)) << why;
  std::string fonts;
  for (int i = 0; i < ViewSettings::kHeaderFooterCount; ++i) fonts += "ＭＳ ゴシック\n";
  // Only the sizes come back byte for byte: the empty font lines are now written as the default
  // font, and the three missing sizes as 9.
  EXPECT_EQ(testsupport::ReadFileBytes(headerFooter),
            std::string(6, '\n') + Utf8ToCp932(fonts) + sizeLines + "9.000000\n9.000000\n9.000000\n");
  ViewSettings again;
  ASSERT_EQ(ReadHeaderFooterFile(headerFooter, again), SettingsFileRead::Read);
  EXPECT_EQ(again.HeaderFooterSizes, read.HeaderFooterSizes);
}

}  // namespace
