#include "model/JwwHeader.h"

#include <gtest/gtest.h>

#include "platform/Archive.h"
#include "support/TestSupport.h"

namespace {

// Reads the signature, the version and the header fields of a drawing.
std::size_t ReadHeader(const std::string& bytes, CJwwHeader* header) {
  CArchive ar(bytes);
  char sig[8];
  ar.Read(sig, 8);
  EXPECT_EQ(std::string(sig, 8), kJwwSignature);
  ar >> header->Version;
  ar.jwwVersion = header->Version;
  header->SerializeHeaderFields(ar);
  return ar.Offset();
}

std::string WriteHeader(CJwwHeader& header) {
  CArchive ar;
  ar.Write(kJwwSignature, 8);
  ar << std::uint32_t{700};
  ar.jwwVersion = 700;
  header.SerializeHeaderFields(ar);
  return ar.TakeData();
}

TEST(JwwHeader, RealDrawingsEndWhereTheirListsBegin) {
  TAKEOFF_REQUIRE_FIXTURES();
  struct Case {
    const char* file;
    std::size_t headerEnd;
    std::uint32_t paper;
  };
  const Case cases[] = {
      {"template-v700-cp932.jww", 14472, 3},
      {"two-blocks-v700-utf16.jww", 16586, 3},
      {"block-out1-in2-v700-utf16.jww", 16586, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::string bytes = testsupport::ReadFileBytes(testsupport::FixtureDir() / c.file);
    ASSERT_FALSE(bytes.empty());
    CJwwHeader h;
    h.ResetHeaderToDefaults(700);
    std::size_t end = ReadHeader(bytes, &h);
    EXPECT_EQ(h.Version, 700u);
    EXPECT_EQ(end, c.headerEnd);
    EXPECT_EQ(h.PaperSize, c.paper);
    EXPECT_EQ(h.GroupState[0], 3u);
    if (std::string(c.file).find("cp932") != std::string::npos) {
      EXPECT_EQ(h.MaxDrawWidth, 100);
      EXPECT_EQ(h.EntityWidthFlag, 0u);
      EXPECT_EQ(h.GroupDrawScale[0], 50.0);
      EXPECT_EQ(h.Memo, "\r\n");
      // A CP932 drawing's header is written back byte for byte.
      std::string written = WriteHeader(h);
      ASSERT_EQ(written.size(), end);
      std::size_t diff = 0;
      while (diff < end && written[diff] == bytes[diff]) ++diff;
      EXPECT_EQ(diff, end) << "first difference at offset " << diff;
    } else {
      EXPECT_EQ(h.EntityWidthFlag, 1u);
    }
  }
}

TEST(JwwHeader, EachVersionBandHasItsItems) {
  CJwwHeader source;
  source.ResetHeaderToDefaults(700);
  source.ZoomJump[6].zoom = 7.0;
  source.ZoomJump[2].group = 3;
  source.ExtraWord[1] = 9;
  source.DrawTime = 5;
  source.LastLineLength = 12.0;
  source.PrintPenName[3] = "細線";
  source.TextKindWidth[10] = 4.5;

  struct Case {
    std::uint32_t version;
    std::size_t bytesMoreThan222;
    bool jumps8, eye, last, extended;
  };
  // Eight jumps with groups instead of four without and the extras add
  // 8*28 - 4*24 + 6*8 + 2*4 = 184
  // bytes; the eye items 60; the last sizes 40; the extended pens and line
  // types the rest.
  const Case cases[] = {
      {222, 0, false, false, false, false},   {223, 60, false, true, false, false},
      {225, 100, false, true, true, false},   {299, 100, false, true, true, false},
      {300, 284, true, true, true, false},    {419, 284, true, true, true, false},
      {420, 0, true, true, true, true},       {600, 0, true, true, true, true},
  };
  std::size_t size222 = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    CJwwHeader writer = source;
    CArchive out;
    out.jwwVersion = c.version;
    writer.SerializeHeaderFields(out);
    if (c.version == 222) size222 = out.Data().size();
    if (c.bytesMoreThan222 || c.version == 222) {
      EXPECT_EQ(out.Data().size() - size222, c.bytesMoreThan222);
    }

    CJwwHeader reader;
    reader.ResetHeaderToDefaults(700);
    reader.ZoomJump[6].zoom = -1;
    reader.ZoomJump[2].group = 99;
    reader.DrawTime = 77;
    reader.LastLineLength = -1;
    reader.PrintPenName[3] = "mine";
    CArchive in(out.Data());
    in.jwwVersion = c.version;
    reader.SerializeHeaderFields(in);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(reader.ZoomJump[6].zoom == 7.0, c.jumps8);
    EXPECT_EQ(reader.ZoomJump[2].group == 3, c.jumps8);
    EXPECT_EQ(reader.DrawTime == 5, c.eye);
    EXPECT_EQ(reader.LastLineLength == 12.0, c.last);
    EXPECT_EQ(reader.PrintPenName[3] == "細線", c.extended);
    EXPECT_EQ(reader.TextKindWidth[10], 4.5);
  }
}

TEST(JwwHeader, SpecialValuesOnTheWayInAndOut) {
  CJwwHeader h;
  h.ResetHeaderToDefaults(700);
  h.SkyMapRadius = 5.0;
  h.EntityWidthFlag = 0;
  h.MaxDrawWidth = 7;
  h.DrawOptions[10] = 31;
  std::string bytes = WriteHeader(h);
  CJwwHeader back;
  ReadHeader(bytes, &back);
  EXPECT_EQ(back.SkyMapRadius, 5.0);
  EXPECT_EQ(back.MaxDrawWidth, 7);
  EXPECT_EQ(back.DrawOptions[10], 31u);  // never grows on a read-write cycle

  h.EntityWidthFlag = 1;  // a negative width read from a file
  h.MaxDrawWidth = -101;
  ReadHeader(WriteHeader(h), &back);
  EXPECT_EQ(back.MaxDrawWidth, -400);
  EXPECT_EQ(back.EntityWidthFlag, 1u);
}

TEST(JwwHeader, NewDrawingDefaults) {
  CJwwHeader h;
  h.ResetHeaderToDefaults(700);
  EXPECT_EQ(h.GroupState[0], 3u);
  EXPECT_EQ(h.GroupState[5], 2u);
  EXPECT_EQ(h.LayerState[5][0], 3u);
  EXPECT_EQ(h.LayerState[5][1], 2u);
  EXPECT_EQ(h.GroupWriteLayer[3], 48u);
  EXPECT_EQ(h.LayerName[15][15], "Layer255");
  EXPECT_EQ(h.GroupName[9], "Group09");
  EXPECT_EQ(h.ScreenPenColor[2], 0x00FFFF00u);  // (0, 255, 255) as 0x00BBGGRR
  EXPECT_EQ(h.PrintPenColor[102], h.ScreenPenColor[2]);
  EXPECT_EQ(h.ScreenPenColor[99], 0x00800000u | 0x0000C0u);  // (192, 0, 128)
  EXPECT_EQ(h.LineTypePattern[33], h.LineTypePattern[13]);
  EXPECT_EQ(h.LineTypePrintPitch[19], 40u);
  EXPECT_EQ(h.ExtraWord[1], 2u);
}

}  // namespace
