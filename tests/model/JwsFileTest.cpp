/*
 * Reads, measures, wraps and writes figures, largely on bytes that OldFigure puts together field
 * by field for a chosen format version. The version decides which parts of a dimension are
 * present, so it must belong to the archive being read or written and not leak into others. One
 * test takes a version 351 figure through saving as 700 and reading again; another damages the
 * bytes at several places and expects the figure to stay unchanged.
 */
#include <gtest/gtest.h>

#include "model/CDataList.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "model/CJwsDoc.h"
#include "model/CJwwDoc.h"
#include "model/EntityListIo.h"
#include "model/JwwTestBytes.h"
#include "platform/Archive.h"
#include "support/RecordingSink.h"

namespace {

using jwwtest::Bytes;
using jwwtest::Hex;

// A figure file of `version` with one dimension in its version's form.
std::string OldFigure(std::uint32_t version) {
  Bytes b;
  b.raw("JwsData.");
  // The bytes count down from 255 to 255 - 191 = 64, so a shift or a cut in the block shows at
  // either end.
  for (int i = 0; i < 192; ++i) b.u8(static_cast<unsigned>(255 - i));
  b.u32(version);
  // The figure values are stored in two runs, 0 and 1 here and 2 to 11 after the scales and words.
  // Each is its index plus 0.5, so FigureValue[11] must read as 11.5.
  for (int i = 0; i < 2; ++i) b.f64(i + 0.5);
  for (int g = 0; g < 16; ++g) b.f64(g + 1);
  for (int i = 0; i < 6; ++i) b.u32(i + 10);
  for (int i = 2; i < 12; ++i) b.f64(i + 0.5);
  auto text = [&](Bytes& bytes) -> Bytes& {
    return bytes.header(version, 0, 1, 2, 3, 0, 0, 0)
        .f64(0).f64(0).f64(6).f64(0).u32(1).f64(3).f64(3).f64(0).f64(0).str("f").str("12");
  };
  b.u16(1).newClass("CDataSunpou").header(version, 7, 1, 2, 3, 0, 0, 0);
  // The parts of the dimension follow as bare headers and data; only the dimension itself is
  // introduced with a class name.
  b.header(version, 8, 1, 2, 5, 0, 0, 0).f64(0).f64(0).f64(12).f64(0);
  text(b);
  // From version 420 a dimension also holds a 16-bit number, two lines and four points. Writing
  // them for 351 would shift everything after them.
  if (version >= 420) {
    b.u16(1);
    for (int i = 0; i < 2; ++i) b.header(version, 0, 1, 1, 1, 0, 0, 0).f64(0).f64(0).f64(0).f64(0);
    for (int i = 0; i < 4; ++i) b.header(version, 0, 1, 1, 1, 0, 0, 0).f64(0).f64(0).u32(0);
  }
  // The count of the block list, zero here; the last failure case cuts off exactly these two
  // bytes.
  b.u16(0);
  return b.s;
}

TEST(JwsFile, NewFigureDefaults) {
  CJwsDoc figure;
  figure.entities.push_back(std::make_unique<CDataSen>());
  // An entity and a word are set first so that the checks show Reset clearing them and not just a
  // fresh object.
  figure.FigureWord[2] = 5;
  figure.Reset();
  EXPECT_TRUE(figure.entities.empty());
  EXPECT_EQ(std::string(figure.FigureHeaderBytes.data(), 192), std::string(192, '.'));
  EXPECT_EQ(figure.FigureGroupDrawScale[15], 1.0);
  EXPECT_EQ(figure.FigureWord[2], 0u);
}

TEST(JwsFile, SetAllSelectedReachesEveryEntity) {
  CJwsDoc figure;
  figure.entities.push_back(std::make_unique<CDataSen>());
  figure.entities.push_back(std::make_unique<CDataSunpou>());
  for (int value : {1, 0}) {
    figure.SetAllSelected(value);
    for (const auto& e : figure.entities) EXPECT_EQ(e->selected, value);
  }
}

TEST(JwsFile, FigureExtentCoversEntitiesAndWrappedBlocks) {
  CJwsDoc figure;
  figure.entities.push_back(std::make_unique<CDataSen>(-2, 1, 8, 6));
  figure.entities.push_back(std::make_unique<CDataSen>(0, -3, 1, 0));
  // The first line spans x -2 to 8 and y 1 to 6, the second reaches down to y = -3: 10 wide and 6
  // + 3 = 9 high.
  const EntityBox& box = figure.ComputeExtent();
  EXPECT_DOUBLE_EQ(box.minX, -2);
  EXPECT_DOUBLE_EQ(box.minY, -3);
  EXPECT_DOUBLE_EQ(box.width, 10);
  EXPECT_DOUBLE_EQ(box.height, 9);
  // Wrapping measures the figure: one insertion, the same box.
  figure.figureExtent = EntityBox{};
  // The box was cleared just above, so the width of 10 checked next can only come from measuring
  // during the wrap.
  ASSERT_TRUE(figure.WrapAllInBlock(0, "w", 0, -1, -1, -1));
  EXPECT_DOUBLE_EQ(figure.figureExtent.width, 10);
  EXPECT_DOUBLE_EQ(figure.figureExtent.minY, -3);
}

TEST(JwsFile, OldFigureReadsWithItsVersionAndSavesAs700) {
  const std::string file = OldFigure(351);
  CJwsDoc figure;
  std::string error;
  ASSERT_EQ(figure.ReadJwsBytes(file, "old.jws", &error), 1) << error;
  EXPECT_EQ(figure.Version, 351u);
  EXPECT_EQ(figure.FigureHeaderBytes[0], static_cast<char>(255));
  EXPECT_EQ(figure.FigureHeaderBytes[191], static_cast<char>(64));
  EXPECT_EQ(figure.FigureValue[1], 1.5);
  EXPECT_EQ(figure.FigureValue[11], 11.5);
  EXPECT_EQ(figure.FigureGroupDrawScale[15], 16.0);
  EXPECT_EQ(figure.FigureWord[5], 15u);
  ASSERT_EQ(figure.entities.size(), 1u);
  const auto* dim = dynamic_cast<const CDataSunpou*>(figure.entities[0].get());
  ASSERT_NE(dim, nullptr);
  EXPECT_EQ(dim->line.penWidth, 5);
  EXPECT_EQ(dim->line.curveNumber, 8u);
  EXPECT_EQ(dim->text.text, "12");
  // The version 351 bytes hold none of the version 420 parts, so this value is supplied by the
  // reader and not by the file.
  EXPECT_EQ(dim->sxfMode, 1);

  // The figure's version belonged to its own archive: a drawing or a list
  // written afterwards carries the dimension's version 420 parts.
  CArchive list;
  list.jwwVersion = 700;
  WriteEntityList(list, figure.entities);
  CArchive oldList;
  oldList.jwwVersion = 351;
  WriteEntityList(oldList, figure.entities);
  // The difference is 2 bytes for the number, two lines of 15 + 32 and four points of 15 + 20,
  // together 236. The rest has the same size in both versions.
  EXPECT_EQ(list.Data().size(), oldList.Data().size() + 2 + 2 * (15 + 32) + 4 * (15 + 20));
  CJwwDoc drawing;
  EXPECT_EQ(drawing.jwwVersion, 700u);

  // Saved as version 700 with every part, and read back unchanged.
  const std::string saved = figure.WriteJwsBytes();
  // The 8 signature bytes and the 192 header bytes pass through unchanged; the version follows
  // them, and BC 02 00 00 is 700 with the low byte first.
  EXPECT_EQ(saved.substr(0, 200), file.substr(0, 200));
  EXPECT_EQ(Hex(saved.substr(200, 4)), "BC 02 00 00");
  CJwsDoc again;
  ASSERT_EQ(again.ReadJwsBytes(saved, "new.jws", &error), 1) << error;
  EXPECT_EQ(again.Version, 700u);
  EXPECT_EQ(saved.size(), OldFigure(700).size());
  EXPECT_EQ(again.WriteJwsBytes(), saved);
}

TEST(JwsFile, FailuresLeaveTheFigureAsItWas) {
  const std::string good = OldFigure(700);
  struct Case {
    const char* name;
    std::string bytes;
    bool box;
  };
  // The signature ends at byte 8 and the header bytes at 200, so 100 falls inside them. The
  // version and two values end at 220, so 250 falls among the group scales. Only a wrong signature
  // is expected to raise a message; the cuts are told through the error text alone.
  const Case cases[] = {
      {"drawing instead of figure", "JwwData." + good.substr(8), true},
      {"short signature", "Jws", true},
      {"truncated in the header bytes", good.substr(0, 100), false},
      {"truncated in the values", good.substr(0, 250), false},
      {"truncated in the dimension", good.substr(0, good.size() - 30), false},
      {"block list missing", good.substr(0, good.size() - 2), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::RecordingSink sink;
    CJwsDoc figure;
    figure.entities.push_back(std::make_unique<CDataSen>());
    // The line and this word mark the old state, so a reader that filled the figure before the
    // whole file was read would be noticed.
    figure.FigureWord[0] = 77;
    std::string error;
    EXPECT_EQ(figure.ReadJwsBytes(c.bytes, "f.jws", &error), 0);
    EXPECT_NE(error.find("f.jws: "), std::string::npos);
    EXPECT_NE(error.find("offset"), std::string::npos) << error;
    EXPECT_EQ(figure.entities.size(), 1u);
    EXPECT_EQ(figure.FigureWord[0], 77u);
    ASSERT_EQ(sink.messages.size(), c.box ? 1u : 0u);
    if (c.box) {
      EXPECT_NE(sink.messages[0].find("JW_CAD の図形ファイル(JWS)ではありません"), std::string::npos);
    }
  }
}

}  // namespace
