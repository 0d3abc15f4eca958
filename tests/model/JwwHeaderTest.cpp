/*
 * Checks that CJwwHeader reads and writes the settings at the front of a drawing in the layout its
 * version calls for. ReadHeader and WriteHeader run a whole header through an archive, signature
 * and version first, while other tests call SerializeHeaderFields on the bare fields. That one
 * method serves both directions, and the archive's jwwVersion picks the layout, so it has to be
 * set before the call. A mistake shared by reading and writing would cancel itself out, so
 * DistinctHeader fills the fields with telling values and HandBuiltHeader lays out the expected
 * bytes without the serialiser.
 */
#include "model/JwwHeader.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "model/JwwTestBytes.h"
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
  // The version read from the file chooses the layout, so it goes to the archive before the fields
  // are read.
  ar.jwwVersion = header->Version;
  header->SerializeHeaderFields(ar);
  // Counted from the start of the signature, so the 8 signature bytes and the version are part of
  // the result.
  return ar.Offset();
}

// Writes the 700 layout whatever header.Version holds. The header is not const because
// SerializeHeaderFields also fills headers on reading.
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
      // The sizes have to agree before the loop below, which indexes written up to end.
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
  // Jump 6 is stored only in the layout with eight jumps, and so is the group of any jump, so this
  // value and the next show which jump layout was used.
  source.ZoomJump[6].zoom = 7.0;
  source.ZoomJump[2].group = 3;
  source.ExtraWord[1] = 9;
  source.DrawTime = 5;
  source.LastLineLength = 12.0;
  source.PrintPenName[3] = "細線";
  source.TextKindWidth[10] = 4.5;

  struct Case {
    std::uint32_t version;
    // A zero means that the size is not checked, except in the 222 row, which is the baseline
    // itself. For 300 the sum is 60 + 40 + 184 = 284.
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
    // The 222 row has to stay first, since the later rows subtract its size.
    if (c.version == 222) size222 = out.Data().size();
    if (c.bytesMoreThan222 || c.version == 222) {
      EXPECT_EQ(out.Data().size() - size222, c.bytesMoreThan222);
    }

    CJwwHeader reader;
    reader.ResetHeaderToDefaults(700);
    // These values differ from the source on purpose. A field that the version does not store
    // keeps the value set here, so the comparisons below come out false just where the table says
    // so.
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
    // The text kinds follow the version-dependent blocks, so a block read with the wrong length
    // would shift this value.
    EXPECT_EQ(reader.TextKindWidth[10], 4.5);
  }
}

TEST(JwwHeader, SpecialValuesOnTheWayInAndOut) {
  CJwwHeader h;
  h.ResetHeaderToDefaults(700);
  // The file holds twice the radius, here 10, and reading halves it again.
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
  // A negative width does not come back as it was: -101 turns into -400, and the flag stays set.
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
  // Layers are numbered through all groups, 16 to a group, so the first layer of group 3 is 3 * 16
  // = 48. The layer names follow the same count: group 15, layer 15 gives 15 * 16 + 15 = 255.
  EXPECT_EQ(h.GroupWriteLayer[3], 48u);
  EXPECT_EQ(h.LayerName[0][7], "Layer07");
  EXPECT_EQ(h.LayerName[15][15], "Layer255");
  EXPECT_EQ(h.GroupName[9], "Group09");
  EXPECT_EQ(h.ScreenPenColor[2], 0x00FFFF00u);  // (0, 255, 255) as 0x00BBGGRR
  EXPECT_EQ(h.PrintPenColor[102], h.ScreenPenColor[2]);
  EXPECT_EQ(h.ScreenPenColor[99], 0x00800000u | 0x0000C0u);  // (192, 0, 128)
  EXPECT_EQ(h.LineTypePattern[33], h.LineTypePattern[13]);
  EXPECT_EQ(h.LineTypePrintPitch[19], 40u);
  EXPECT_EQ(h.ExtraWord[1], 2u);
}

// Every field of a header with a value of its own: counting words, doubles
// in steps, numbered names.
CJwwHeader DistinctHeader() {
  CJwwHeader h;
  h.ResetHeaderToDefaults(700);
  // One running counter each for words, doubles and names keeps values of the same kind apart, so
  // two fields swapped in the file show up as a difference. The first double is 1.75, as the step
  // of 1.25 is added before the value is stored. The order of assignment does not have to follow
  // the file.
  std::uint32_t word = 1;
  double real = 0.5;
  int name = 0;
  auto w = [&](auto& v) { v = static_cast<std::remove_reference_t<decltype(v)>>(word++); };
  auto d = [&](double& v) { v = (real += 1.25); };
  auto s = [&](std::string& v) { v = "n" + std::to_string(name++); };
  h.Memo = "memo";
  w(h.PaperSize);
  w(h.WriteGroup);
  for (int g = 0; g < 16; ++g) {
    w(h.GroupState[g]), w(h.GroupWriteLayer[g]), d(h.GroupDrawScale[g]), w(h.GroupProtect[g]);
    // The comma operator makes both calls one statement, so both belong to the loop without
    // braces. A semicolon between them would leave the second call outside.
    for (int l = 0; l < 16; ++l) w(h.LayerState[g][l]), w(h.LayerProtect[g][l]);
  }
  for (auto& v : h.ReservedSlots) w(v);
  for (auto& v : h.DimensionSettings) w(v);
  w(h.ReservedWord);
  // The hand-built layout has no word for the flag, only one for the width, so the flag stays 0
  // and 77 is expected as it is.
  h.EntityWidthFlag = 0;
  h.MaxDrawWidth = 77;
  d(h.PrintOriginX), d(h.PrintOriginY), d(h.PrintScale), w(h.PrintRotation), w(h.GridMode);
  d(h.GridMinDisplay), d(h.GridSpacingX), d(h.GridSpacingY), d(h.GridBaseX), d(h.GridBaseY);
  for (auto& group : h.LayerName)
    for (auto& n : group) s(n);
  for (auto& n : h.GroupName) s(n);
  d(h.ShadowLevel), d(h.ShadowLatitude), w(h.ShadowTimeFlag), d(h.WallShadowLevel), d(h.SkyMapLevel);
  d(h.SkyMapRadius), w(h.Unit25D);
  d(h.ViewZoom), d(h.ViewOriginX), d(h.ViewOriginY), d(h.RangeZoom), d(h.RangeOriginX), d(h.RangeOriginY);
  for (int j = 1; j <= 8; ++j) d(h.ZoomJump[j].zoom), d(h.ZoomJump[j].originX), d(h.ZoomJump[j].originY), w(h.ZoomJump[j].group);
  for (auto& v : h.ExtraDouble) d(v);
  for (auto& v : h.ExtraWord) w(v);
  for (auto& v : h.DoubleLineSpacing) d(v);
  d(h.BothSidesDoubleLineGap);
  for (int n = 0; n < 357; ++n) w(h.ScreenPenColor[n < 10 ? n : 90 + n]), w(h.ScreenPenWidth[n < 10 ? n : 90 + n]);
  for (int n = 0; n < 357; ++n) {
    const int pen = n < 10 ? n : 90 + n;
    w(h.PrintPenColor[pen]), w(h.PrintPenWidth[pen]), d(h.PrintPointRadius[pen]);
  }
  for (int t = 0; t < 63; ++t) w(h.LineTypePattern[t]), w(h.LineTypeUnitDots[t]), w(h.LineTypePitch[t]), w(h.LineTypePrintPitch[t]);
  for (int t = 0; t < 20; ++t) w(h.RandomLineAmplitude[t]), w(h.RandomLinePrintAmplitude[t]);
  for (auto& v : h.DrawOptions) w(v);
  w(h.DrawTime), w(h.EyeInit);
  // Negative angles check that the sign survives the trip through an unsigned word.
  for (auto& v : h.EyeAngle) v = -static_cast<std::int32_t>(word++);
  d(h.EyeHeight1), d(h.EyeDistance1), d(h.EyeHeight2), d(h.EyeDistance2), d(h.EyeVerticalAngle);
  d(h.LastLineLength), d(h.LastBoxWidth), d(h.LastBoxHeight), d(h.LastCircleRadius);
  w(h.SolidColorFlag), w(h.SolidColor);
  for (auto& n : h.PrintPenName) s(n);
  for (int n = 0; n < 33; ++n) {
    s(h.UserLineTypeName[n]);
    w(h.UserLineTypeSegmentCount[n]);
    for (int k = 1; k <= 10; ++k) d(h.UserLineTypeSegment[n][k]);
  }
  for (int k = 1; k <= 10; ++k) d(h.TextKindWidth[k]), d(h.TextKindHeight[k]), d(h.TextKindSpacing[k]), w(h.TextKindColor[k]);
  d(h.TextWidth), d(h.TextHeight), d(h.TextSpacing), w(h.TextColor), w(h.TextKind);
  d(h.TextArrangeLineSpacing), d(h.TextArrangeCount), w(h.BaseOffsetFlag);
  for (auto& v : h.BaseOffsetX) d(v);
  for (auto& v : h.BaseOffsetY) d(v);
  return h;
}

// The header of a file of `version`, laid out by hand in the file's order
// (not through the serialiser).
std::string HandBuiltHeader(const CJwwHeader& h, std::uint32_t version) {
  // Each call appends and returns the builder, so the order of the calls is the order of the
  // bytes. The version checks here restate the layout rules and have to be changed along with the
  // serialiser.
  jwwtest::Bytes b;
  b.str(h.Memo).u32(h.PaperSize).u32(h.WriteGroup);
  for (int g = 0; g < 16; ++g) {
    b.u32(h.GroupState[g]).u32(h.GroupWriteLayer[g]).f64(h.GroupDrawScale[g]).u32(h.GroupProtect[g]);
    for (int l = 0; l < 16; ++l) b.u32(h.LayerState[g][l]).u32(h.LayerProtect[g][l]);
  }
  for (auto v : h.ReservedSlots) b.u32(v);
  for (auto v : h.DimensionSettings) b.u32(v);
  b.u32(h.ReservedWord).u32(static_cast<std::uint32_t>(h.MaxDrawWidth));
  b.f64(h.PrintOriginX).f64(h.PrintOriginY).f64(h.PrintScale).u32(h.PrintRotation).u32(h.GridMode);
  b.f64(h.GridMinDisplay).f64(h.GridSpacingX).f64(h.GridSpacingY).f64(h.GridBaseX).f64(h.GridBaseY);
  for (const auto& group : h.LayerName)
    for (const auto& n : group) b.str(n);
  for (const auto& n : h.GroupName) b.str(n);
  b.f64(h.ShadowLevel).f64(h.ShadowLatitude).u32(h.ShadowTimeFlag).f64(h.WallShadowLevel);
  // The radius is doubled by hand because the file stores it that way, while the header member
  // keeps the plain value.
  b.f64(h.SkyMapLevel).f64(h.SkyMapRadius * 2).u32(h.Unit25D);
  b.f64(h.ViewZoom).f64(h.ViewOriginX).f64(h.ViewOriginY).f64(h.RangeZoom).f64(h.RangeOriginX).f64(h.RangeOriginY);
  if (version >= 300) {
    for (int j = 1; j <= 8; ++j)
      b.f64(h.ZoomJump[j].zoom).f64(h.ZoomJump[j].originX).f64(h.ZoomJump[j].originY).u32(h.ZoomJump[j].group);
    // The extras are interleaved as two runs of three doubles and a word, 28 bytes each.
    b.f64(h.ExtraDouble[0]).f64(h.ExtraDouble[1]).f64(h.ExtraDouble[2]).u32(h.ExtraWord[0]);
    b.f64(h.ExtraDouble[3]).f64(h.ExtraDouble[4]).f64(h.ExtraDouble[5]).u32(h.ExtraWord[1]);
  } else {
    for (int j = 1; j <= 4; ++j) b.f64(h.ZoomJump[j].zoom).f64(h.ZoomJump[j].originX).f64(h.ZoomJump[j].originY);
  }
  for (double v : h.DoubleLineSpacing) b.f64(v);
  b.f64(h.BothSidesDoubleLineGap);
  for (int n = 0; n < 10; ++n) b.u32(h.ScreenPenColor[n]).u32(h.ScreenPenWidth[n]);
  for (int n = 0; n < 10; ++n) b.u32(h.PrintPenColor[n]).u32(h.PrintPenWidth[n]).f64(h.PrintPointRadius[n]);
  for (int t = 2; t <= 9; ++t)
    b.u32(h.LineTypePattern[t]).u32(h.LineTypeUnitDots[t]).u32(h.LineTypePitch[t]).u32(h.LineTypePrintPitch[t]);
  // Types 11 to 15 carry five words instead of four: an amplitude stands where the other types
  // have their unit dots, and a print amplitude comes before the print pitch. Type 10 is not
  // stored.
  for (int t = 11; t <= 15; ++t)
    b.u32(h.LineTypePattern[t]).u32(h.RandomLineAmplitude[t]).u32(h.LineTypePitch[t])
        .u32(h.RandomLinePrintAmplitude[t]).u32(h.LineTypePrintPitch[t]);
  for (int t = 16; t <= 19; ++t)
    b.u32(h.LineTypePattern[t]).u32(h.LineTypeUnitDots[t]).u32(h.LineTypePitch[t]).u32(h.LineTypePrintPitch[t]);
  for (auto v : h.DrawOptions) b.u32(v);
  if (version >= 223) {
    b.u32(h.DrawTime).u32(h.EyeInit);
    for (auto v : h.EyeAngle) b.u32(static_cast<std::uint32_t>(v));
    b.f64(h.EyeHeight1).f64(h.EyeDistance1).f64(h.EyeHeight2).f64(h.EyeDistance2).f64(h.EyeVerticalAngle);
  }
  if (version >= 225) {
    b.f64(h.LastLineLength).f64(h.LastBoxWidth).f64(h.LastBoxHeight).f64(h.LastCircleRadius);
    b.u32(h.SolidColorFlag).u32(h.SolidColor);
  }
  if (version >= 420) {
    for (int n = 0; n <= 256; ++n) b.u32(h.ScreenPenColor[100 + n]).u32(h.ScreenPenWidth[100 + n]);
    for (int n = 0; n <= 256; ++n)
      b.str(h.PrintPenName[n]).u32(h.PrintPenColor[100 + n]).u32(h.PrintPenWidth[100 + n]).f64(h.PrintPointRadius[100 + n]);
    for (int n = 0; n <= 32; ++n)
      b.u32(h.LineTypePattern[30 + n]).u32(h.LineTypeUnitDots[30 + n]).u32(h.LineTypePitch[30 + n])
          .u32(h.LineTypePrintPitch[30 + n]);
    for (int n = 0; n <= 32; ++n) {
      b.str(h.UserLineTypeName[n]).u32(h.UserLineTypeSegmentCount[n]);
      for (int k = 1; k <= 10; ++k) b.f64(h.UserLineTypeSegment[n][k]);
    }
  }
  for (int k = 1; k <= 10; ++k)
    b.f64(h.TextKindWidth[k]).f64(h.TextKindHeight[k]).f64(h.TextKindSpacing[k]).u32(h.TextKindColor[k]);
  b.f64(h.TextWidth).f64(h.TextHeight).f64(h.TextSpacing).u32(h.TextColor).u32(h.TextKind);
  b.f64(h.TextArrangeLineSpacing).f64(h.TextArrangeCount).u32(h.BaseOffsetFlag);
  for (double v : h.BaseOffsetX) b.f64(v);
  for (double v : h.BaseOffsetY) b.f64(v);
  return b.s;
}

TEST(JwwHeader, HandBuiltBytesOfEachVersionBand) {
  const CJwwHeader source = DistinctHeader();
  // The versions step through the layouts: 223 has four jumps and the eye items, 300 has eight
  // jumps, the extras and the last sizes, and 420 adds the extended pens and line types. 700 has
  // to be laid out like 420.
  for (std::uint32_t version : {223u, 300u, 420u, 700u}) {
    SCOPED_TRACE(version);
    const std::string expected = HandBuiltHeader(source, version);
    // Written: every field in its place.
    CJwwHeader writer = source;
    CArchive out;
    out.jwwVersion = version;
    writer.SerializeHeaderFields(out);
    EXPECT_EQ(jwwtest::Hex(out.Data()), jwwtest::Hex(expected));
    // Read: every field of the band into its member, nothing left over.
    CJwwHeader reader;
    reader.ResetHeaderToDefaults(700);
    CArchive in(expected);
    in.jwwVersion = version;
    reader.SerializeHeaderFields(in);
    EXPECT_TRUE(in.AtEnd());
    // Laying the read header out again compares only the fields that this version stores, so
    // defaults left in the other members do not matter.
    EXPECT_EQ(jwwtest::Hex(HandBuiltHeader(reader, version)), jwwtest::Hex(expected));
  }
}

}  // namespace
