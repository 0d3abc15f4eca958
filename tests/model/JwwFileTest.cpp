/*
 * Checks reading and writing of JWW drawings by building expected bytes by hand, passing them
 * through CArchive or CJwwDoc, and comparing the result as fields, as a dump or byte for byte.
 * SyntheticDrawing supplies a small drawing in the layout of a chosen version, which the version,
 * picture, truncation and failure tests then reuse, extend or cut. Writing turns a document into
 * version 700, so comparisons between versions are made after a save. A failed read must return 0,
 * say what went wrong and leave the document as it was. Tests on real drawings compare with stored
 * dumps and original files from the fixture folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "geometry/util/Gzip.h"
#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"
#include "model/CJwwDoc.h"
#include "model/EntityListIo.h"
#include "model/JwwDump.h"
#include "model/JwwFile.h"
#include "model/JwwTestBytes.h"
#include "platform/Archive.h"
#include "platform/Cp932.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace {

using jwwtest::Bytes;
using jwwtest::DrawingHead;
using jwwtest::Hex;

// Gives typed access to an entity that the list still owns, so the reference is valid only as long
// as that entity stays in its list.
template <class T>
const T& As(const std::unique_ptr<CData>& e) {
  const T* p = dynamic_cast<const T*>(e.get());
  // Throwing ends the test with the actual class name in the report, where a null pointer would
  // crash the whole test program.
  if (!p) throw std::runtime_error(std::string("entity is a ") + e->ClassName());
  return *p;
}

// Serializes one bare record, without list count or class tag. The entity is not const because
// Serialize may adjust it while writing: a plain point with pen style 7 comes out as 1, in the
// bytes and in memory.
std::string Written(CData& entity, std::uint32_t version = 700) {
  CArchive ar;
  ar.jwwVersion = version;
  entity.Serialize(ar);
  return ar.TakeData();
}

// ---------------------------------------------------------------------------
// Records and lists, byte for byte.

TEST(JwwRecords, LineAndCircleGoldenBytes) {
  EntityList list;
  auto line = std::make_unique<CDataSen>(1.0, 2.0, 3.0, 4.0);
  line->curveNumber = 5;
  // Each header field gets a different value, so two fields swapped in the record cannot cancel
  // out in the comparison.
  line->penStyle = 2;
  line->penColour = 3;
  line->penWidth = 4;
  line->layer = 6;
  line->layerGroup = 7;
  line->flags = 0x2000;
  list.push_back(std::move(line));
  list.push_back(std::make_unique<CDataEnko>(10.0, 20.0, 5.0));
  list.push_back(std::make_unique<CDataSen>(-1.0, -2.0, -3.0, -4.0));

  CArchive out;
  out.jwwVersion = 700;
  WriteEntityList(out, list);

  // The angle is taken from the object so that the expected bytes hold exactly the same double,
  // with no rounding difference from a separately computed full turn.
  const double fullTurn = As<CDataEnko>(list[1]).arcAngle;
  Bytes b;
  b.u16(3);
  b.newClass("CDataSen").header(700, 5, 2, 3, 4, 6, 7, 0x2000).f64(1).f64(2).f64(3).f64(4);
  b.newClass("CDataEnko").header(700, 0, 1, 1, 1, 0, 0, 0).f64(10).f64(20).f64(5).f64(0).f64(fullTurn).f64(0).f64(1);
  b.u32(1);
  // The second line names its class by number instead of repeating it: 0x8000 marks a class
  // reference, and 1 is the number CDataSen received when it was introduced as the first thing in
  // the archive.
  b.u16(0x8001).header(700, 0, 1, 1, 1, 0, 0, 0).f64(-1).f64(-2).f64(-3).f64(-4);
  EXPECT_EQ(Hex(out.Data()), Hex(b.s));
  // The exact layout: count, 0xFFFF, schema 700, name length 8, "CDataSen".
  EXPECT_EQ(Hex(out.Data().substr(0, 16)), "03 00 FF FF BC 02 08 00 43 44 61 74 61 53 65 6E");

  // The version is not part of the list bytes, so the reading archive has to be told it before the
  // first record is parsed.
  CArchive in(out.Data());
  in.jwwVersion = 700;
  EntityList back;
  ReadEntityList(in, back);
  EXPECT_TRUE(in.AtEnd());
  ASSERT_EQ(back.size(), 3u);
  const auto& l = As<CDataSen>(back[0]);
  EXPECT_EQ(l.curveNumber, 5u);
  EXPECT_EQ(l.penStyle, 2);
  EXPECT_EQ(l.penWidth, 4);
  EXPECT_EQ(l.layerGroup, 7);
  EXPECT_EQ(l.flags, 0x2000);
  EXPECT_EQ(l.endY, 4.0);
  EXPECT_EQ(As<CDataEnko>(back[1]).radius, 5.0);
  EXPECT_EQ(As<CDataSen>(back[2]).startX, -1.0);
}

// Classes and objects share one running number that goes on from the entity list into the block
// list. The line inside block A is therefore written as 0x8001, a class that only the entity list
// introduced.
TEST(JwwRecords, BlockDefinitionsContinueTheNumbering) {
  EntityList entities;
  entities.push_back(std::make_unique<CDataSen>(0, 0, 1, 1));
  BlockList blocks;
  auto a = std::make_unique<CDataList>();
  a->blockNumber = 3;
  a->drawnFlag = 1;
  a->timeStamp = 99;
  a->name = "A";
  a->members.push_back(std::make_unique<CDataSen>(0, 0, 2, 2));
  auto insertion = std::make_unique<CDataBlock>();
  insertion->blockNumber = 4;
  a->members.push_back(std::move(insertion));
  auto b = std::make_unique<CDataList>();
  b->blockNumber = 4;
  b->name = "B";
  blocks.push_back(std::move(a));
  blocks.push_back(std::move(b));

  CArchive out;
  out.jwwVersion = 700;
  // Both lists must go through the same archive in this order. A fresh archive for the blocks
  // would start numbering at 1 again and 0x8001 would no longer mean CDataSen.
  WriteEntityList(out, entities);
  WriteBlockList(out, blocks);

  Bytes x;
  auto plain = [&](Bytes& bytes) -> Bytes& { return bytes.header(700, 0, 1, 1, 1, 0, 0, 0); };
  x.u16(1);
  plain(x.newClass("CDataSen")).f64(0).f64(0).f64(1).f64(1);  // class 1, object 2
  x.u16(2);
  plain(x.newClass("CDataList")).u32(3).u32(1).u32(99).str("A");  // class 3, object 4
  x.u16(2);
  plain(x.u16(0x8001)).f64(0).f64(0).f64(2).f64(2);                           // object 5
  plain(x.newClass("CDataBlock")).f64(0).f64(0).f64(1).f64(1).f64(0).u32(4);  // class 6, object 7
  // Block B refers to CDataList as class 3: class CDataSen took 1 and its object 2. The closing
  // zero is B's member count, which is written even for an empty block.
  plain(x.u16(0x8003)).u32(4).u32(0).u32(0).str("B").u16(0);                  // object 8
  EXPECT_EQ(Hex(out.Data()), Hex(x.s));

  CArchive in(out.Data());
  in.jwwVersion = 700;
  EntityList e2;
  BlockList b2;
  ReadEntityList(in, e2);
  ReadBlockList(in, b2);
  ASSERT_EQ(b2.size(), 2u);
  EXPECT_EQ(b2[0]->name, "A");
  EXPECT_EQ(b2[0]->timeStamp, 99u);
  ASSERT_EQ(b2[0]->members.size(), 2u);
  EXPECT_EQ(As<CDataBlock>(b2[0]->members[1]).blockNumber, 4u);
  EXPECT_EQ(b2[1]->blockNumber, 4u);
}

TEST(JwwRecords, ClassSpecificRules) {
  // Point: pen style 1 without code, or 100 with code, angle and scale.
  CDataTen plainPoint;
  plainPoint.penStyle = 7;
  plainPoint.x = 1;
  EXPECT_EQ(Hex(Written(plainPoint)),
            Hex(Bytes().header(700, 0, 1, 1, 1, 0, 0, 0).f64(1).f64(0).u32(0).s));
  // Writing corrects the object itself, not just the bytes, so memory and file agree afterwards.
  EXPECT_EQ(plainPoint.penStyle, 1);
  CDataTen special;
  special.pointCode = 5;
  special.angle = 0.25;
  special.scale = 2;
  const std::string specialBytes = Written(special);
  EXPECT_EQ(Hex(specialBytes),
            Hex(Bytes().header(700, 0, 100, 1, 1, 0, 0, 0).f64(0).f64(0).u32(0).u32(5).f64(0.25).f64(2).s));

  // Text: its own value in the pen-width place, pen width 1 in memory.
  CDataMoji text;
  text.textHeaderValue = 7;
  text.penWidth = 3;
  text.text = "A";
  const std::string textBytes = Written(text);
  // The pen width sits at byte 7, behind four bytes of curve number, one of pen style and two of
  // pen colour. The 7 found there is textHeaderValue, while the penWidth of 3 set above is
  // dropped.
  EXPECT_EQ(Hex(textBytes.substr(7, 2)), "07 00");
  EXPECT_EQ(text.penWidth, 1);
  CArchive in(textBytes);
  in.jwwVersion = 700;
  CDataMoji back;
  back.Serialize(in);
  EXPECT_EQ(back.textHeaderValue, 7);
  EXPECT_EQ(back.penWidth, 1);
  EXPECT_EQ(Written(back), textBytes);

  // Solid: the RGB colour only for pen colour 10.
  CDataSolid solid;
  solid.rgb = 0x00FF0000;
  solid.penColour = 10;
  const std::string withRgb = Written(solid);
  // The sum is a 15-byte record header, eight doubles for the four corners and a four-byte colour;
  // the colour therefore starts at 15 + 64 = 79.
  EXPECT_EQ(withRgb.size(), 15u + 64u + 4u);
  // The colour is stored with its lowest byte first, so 0x00FF0000 appears as 00 00 FF 00.
  EXPECT_EQ(Hex(withRgb.substr(79)), "00 00 FF 00");
  solid.penColour = 3;
  const std::string withoutRgb = Written(solid);
  EXPECT_EQ(withoutRgb.size(), 15u + 64u);
  CArchive solidIn(withoutRgb);
  solidIn.jwwVersion = 700;
  CDataSolid solidBack;
  solidBack.Serialize(solidIn);
  // The solid still held its old colour in memory when it was written; reading 0 back shows that
  // the colour was left out of the record and took its default.
  EXPECT_EQ(solidBack.rgb, 0u);
}

// ---------------------------------------------------------------------------
// Older versions.

// A drawing of version `v` with a line, a special point, a text, a
// dimension and a solid, and one block definition holding a line.
std::string SyntheticDrawing(std::uint32_t v) {
  // The branches follow the layout changes the reader has to know: point code, angle and scale
  // from 252, the dimension's extra lines and points from 420, and the image section at 700. A
  // branch that disagrees with the reader shifts everything behind it.
  Bytes b;
  b.raw(DrawingHead(v));
  b.u16(5);
  b.newClass("CDataSen").header(v, 11, 1, 2, 7, 3, 4, 0).f64(1).f64(2).f64(3).f64(4);
  // The special point's pen style of 100 announces the three extra values. Below 252 the style is
  // 1 and they are absent, so the point reads back with code 0 and scale 1.
  b.newClass("CDataTen").header(v, 0, v >= 252 ? 100 : 1, 1, 7, 0, 0, 0).f64(5).f64(6).u32(0);
  if (v >= 252) b.u32(5).f64(0.5).f64(2);
  auto text = [&](Bytes& bytes, const char* s) -> Bytes& {
    return bytes.header(v, 0, 1, 2, 7, 0, 0, 0)
        .f64(1).f64(2).f64(9).f64(2).u32(3).f64(3).f64(3).f64(0.5).f64(0).str("\x82\x6C\x82\x72").str(s);
  };
  text(b.newClass("CDataMoji"), "abc");
  // A dimension is a header followed by a line and a text as bare records without class tags. The
  // curve numbers 1234 and 55 differ so that a test can tell the dimension's own header from that
  // of its line.
  b.newClass("CDataSunpou").header(v, 1234, 1, 3, 7, 0, 0, 0x2000);
  b.header(v, 55, 1, 3, 7, 0, 0, 0).f64(0).f64(0).f64(100).f64(0);
  text(b, "100");
  if (v >= 420) {
    // This 2 is read back as sxfMode. The two extension lines and four points follow; the second
    // line runs from (1,0) to (1,10), which is where the expected auxLine2.endY of 10 comes from.
    b.u16(2);
    for (int i = 0; i < 2; ++i) b.header(v, 0, 1, 1, 7, 0, 0, 0).f64(i).f64(0).f64(i).f64(10);
    for (int i = 0; i < 4; ++i) b.header(v, 0, 1, 1, 7, 0, 0, 0).f64(i).f64(i).u32(0);
  }
  b.newClass("CDataSolid").header(v, 0, 1, 10, 7, 0, 0, 0);
  for (int i = 0; i < 8; ++i) b.f64(i);
  b.u32(0x00123456);
  // The block list holds one definition with one member, and that member refers to CDataSen as
  // 0x8001, the class introduced by the first entity.
  b.u16(1).newClass("CDataList").header(v, 0, 1, 1, 7, 0, 0, 0).u32(1).u32(0).u32(42).str("blk");
  b.u16(1).u16(0x8001).header(v, 0, 1, 1, 7, 0, 0, 0).f64(0).f64(0).f64(1).f64(0);
  // A count of zero is the whole image section here. The picture tests cut these four bytes off
  // and put their own section in their place.
  if (v >= 700) b.u32(0);
  return b.s;
}

TEST(JwwFile, EachVersionBandReadsAndSavesAs700) {
  // Neighbouring versions stand on both sides of a layout change: 350 and 351 for the pen width,
  // 419 and 420 for the dimension's extra parts, 224 and 299 around the point change at 252.
  for (std::uint32_t v : {222u, 223u, 224u, 299u, 300u, 350u, 351u, 419u, 420u, 600u, 700u}) {
    SCOPED_TRACE(v);
    const std::string file = SyntheticDrawing(v);
    CJwwDoc doc;
    std::string error;
    ASSERT_EQ(doc.ReadJwwBytes(file, "synthetic.jww", &error), 1) << error;
    EXPECT_EQ(doc.jwwVersion, v);
    EXPECT_EQ(doc.Version, v);
    ASSERT_EQ(doc.entities.size(), 5u);
    ASSERT_EQ(doc.blocks.size(), 1u);
    // Records read from versions below 351 end up with pen width 1, and the text's header value
    // follows the same rule although it is kept in a different field.
    const std::uint16_t width = v >= 351 ? 7 : 1;
    EXPECT_EQ(As<CDataSen>(doc.entities[0]).penWidth, width);
    EXPECT_EQ(As<CDataSen>(doc.entities[0]).curveNumber, 11u);
    EXPECT_EQ(As<CDataTen>(doc.entities[1]).pointCode, v >= 252 ? 5 : 0);
    EXPECT_EQ(As<CDataTen>(doc.entities[1]).scale, v >= 252 ? 2.0 : 1.0);
    const auto& text = As<CDataMoji>(doc.entities[2]);
    EXPECT_EQ(text.textHeaderValue, width);
    EXPECT_EQ(text.penWidth, 1);
    EXPECT_EQ(text.fontName, "ＭＳ");
    EXPECT_EQ(text.text, "abc");
    const auto& dim = As<CDataSunpou>(doc.entities[3]);
    EXPECT_EQ(dim.curveNumber, 1234u);
    EXPECT_EQ(dim.line.curveNumber, 55u);
    EXPECT_EQ(dim.text.text, "100");
    // Below 420 the file has no such value and the dimension keeps 1; its extension lines then
    // stay at zero.
    EXPECT_EQ(dim.sxfMode, v >= 420 ? 2 : 1);
    EXPECT_EQ(dim.auxLine2.endY, v >= 420 ? 10.0 : 0.0);
    EXPECT_EQ(As<CDataSolid>(doc.entities[4]).rgb, 0x00123456u);
    EXPECT_EQ(doc.blocks[0]->timeStamp, 42u);
    EXPECT_EQ(doc.blocks[0]->members.size(), 1u);

    // Saved as version 700: every record in its 700 form, read back equal.
    const std::string saved = doc.WriteJwwBytes(true);
    // Saving raises the document's own version, so the checks against `v` have to come before the
    // save and the comparison of dumps after it.
    EXPECT_EQ(doc.jwwVersion, 700u);
    // The version follows the eight-byte signature, lowest byte first: 700 is 0x02BC, hence BC 02
    // 00 00.
    EXPECT_EQ(Hex(saved.substr(8, 4)), "BC 02 00 00");
    CJwwDoc again;
    ASSERT_EQ(again.ReadJwwBytes(saved, "saved.jww", &error), 1) << error;
    EXPECT_EQ(again.jwwVersion, 700u);
    EXPECT_EQ(DumpJwwDocument(again), DumpJwwDocument(doc));
    EXPECT_EQ(again.WriteJwwBytes(true), saved);
    // Only input already in version 700 can come back byte for byte; older records change their
    // layout when saved.
    if (v == 700) {
      EXPECT_EQ(Hex(saved), Hex(file));
    }
  }
}

TEST(JwwFile, AReusedDocumentReadsAnOlderFileAsANewOneDoes) {
  for (std::uint32_t v : {223u, 300u, 420u, 600u}) {
    SCOPED_TRACE(v);
    const std::string file = SyntheticDrawing(v);
    CJwwDoc fresh;
    std::string error;
    ASSERT_EQ(fresh.ReadJwwBytes(file, "old.jww", &error), 1) << error;
    // A document that held another drawing: pens, pen names, line types,
    // zoom jumps and text kinds that older files do not carry.
    CJwwDoc reused;
    // These values differ from what a new document holds, so a field that the reader skips for an
    // old version, and forgets to reset, stays visible.
    reused.ScreenPenColor.fill(0x123456);
    reused.PrintPenWidth.fill(99);
    reused.PrintPenName.fill("previous");
    reused.LineTypePattern.fill(0x0F0F0F0F);
    reused.ZoomJump[5].zoom = 4;
    reused.ExtraWord = {7, 7};
    reused.TextKindWidth.fill(9);
    reused.LastLineLength = 123;
    ASSERT_EQ(reused.ReadJwwBytes(file, "old.jww", &error), 1) << error;
    // Both documents are written as version 700, which also stores fields the old file lacked. A
    // value left from the previous drawing therefore shows up as a difference in the bytes.
    EXPECT_EQ(Hex(reused.WriteJwwBytes(true)), Hex(fresh.WriteJwwBytes(true)));
  }
}

TEST(JwwFile, Cp932TextsRoundTripByteForByte) {
  // Half-width katakana, NEC row 13, NEC-selected IBM and IBM extensions,
  // duplicates of one character under three codes, 0x5C as a trail byte,
  // the wave dash and a backslash.
  const std::string raw =
      "\xB1\xB2\xB3\xDE"
      "\x87\x40\x87\x9A\x81\xE6\xFA\x5B"
      "\xED\x40\xFA\x40\xFC\x4B"
      "\x83\x5C\x95\x5C\x81\x60\x5C";
  const std::string font = "\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E";
  Bytes b;
  b.raw(DrawingHead(700, "メモ\r\n"));
  b.u16(1).newClass("CDataMoji").header(700, 0, 1, 2, 0, 0, 0, 0);
  b.f64(0).f64(-1000).f64(0).f64(-1000).u32(1).f64(3).f64(3).f64(0.5).f64(0).str(font).str(raw);
  // An empty block list and an empty image section complete the drawing; without them the bytes
  // written back could not equal the input.
  b.u16(0).u32(0);
  CJwwDoc doc;
  std::string error;
  ASSERT_EQ(doc.ReadJwwBytes(b.s, "texts.jww", &error), 1) << error;
  EXPECT_EQ(As<CDataMoji>(doc.entities[0]).fontName, "ＭＳ ゴシック");
  EXPECT_EQ(doc.Memo, "メモ\r\n");
  // One character can stand under three codes, so an encoder that picks a single code for each
  // character would change the text. Equality here needs the codes that were read to be kept.
  EXPECT_EQ(Hex(doc.WriteJwwBytes(true)), Hex(b.s));
}

// ---------------------------------------------------------------------------
// Real drawings.

// The lines of a dump that both dumps have: counts, the block-definition
// summary and the entity lines.
std::vector<std::string> ComparableLines(const std::string& dump) {
  std::vector<std::string> out;
  std::istringstream in(dump);
  std::string line;
  // Two flags remember which section the loop is in: entity lines are taken until "strings:"
  // appears, block-definition lines as long as they start with "  #".
  bool entities = false, blockDefs = false;
  while (std::getline(in, line)) {
    if (line.starts_with("counts_top:") || line.starts_with("counts_in_blocks:")) {
      out.push_back(line);
    } else if (line.starts_with("block_defs:")) {
      out.push_back(line);
      blockDefs = true;
      // Without this jump the check at the end of the loop would clear blockDefs at once, since
      // the heading itself does not start with "  #".
      continue;
    } else if (line == "entities:") {
      entities = true;
    } else if (line.starts_with("strings:")) {
      entities = false;
    } else if (entities || (blockDefs && line.starts_with("  #"))) {
      out.push_back(line);
    }
    // The first line of another form ends the block definitions, so later lines that happen to
    // start with "  #" are not collected.
    if (!line.starts_with("  #")) blockDefs = false;
  }
  return out;
}

TEST(JwwFile, RealDrawingsMatchTheirReferenceDumps) {
  TAKEOFF_REQUIRE_FIXTURES();
  struct Case {
    const char* name;
    std::size_t entities, blocks;
  };
  const Case cases[] = {
      {"template-v700-cp932", 6, 0},
      {"two-blocks-v700-utf16", 8, 2},
      {"block-out1-in2-v700-utf16", 8, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto dir = testsupport::FixtureDir();
    CJwwDoc doc;
    std::string error;
    ASSERT_EQ(doc.ReadJwwFile((dir / (std::string(c.name) + ".jww")).string(), &error), 1) << error;
    EXPECT_EQ(doc.entities.size(), c.entities);
    EXPECT_EQ(doc.blocks.size(), c.blocks);
    EXPECT_EQ(doc.jwwVersion, 700u);
    EXPECT_TRUE(doc.imageSectionProblems.empty());
    const auto expected =
        ComparableLines(testsupport::ReadFileBytes(dir / (std::string(c.name) + ".expected.txt")));
    // Guards against a reference file in which almost nothing was recognised: two empty lists
    // would compare equal and prove nothing.
    ASSERT_GT(expected.size(), 4u);
    EXPECT_EQ(ComparableLines(DumpJwwDocument(doc)), expected);

    // Written and read again, the drawing is the same.
    CJwwDoc again;
    ASSERT_EQ(again.ReadJwwBytes(doc.WriteJwwBytes(true), "saved", &error), 1) << error;
    EXPECT_EQ(ComparableLines(DumpJwwDocument(again)), expected);
  }
}

TEST(JwwFile, Cp932DrawingIsWrittenBackUnchanged) {
  TAKEOFF_REQUIRE_FIXTURES();
  const auto path = testsupport::FixtureDir() / "template-v700-cp932.jww";
  const std::string original = testsupport::ReadFileBytes(path);
  CJwwDoc doc;
  std::string error;
  ASSERT_EQ(doc.ReadJwwFile(path.string(), &error), 1) << error;
  testsupport::TempDir tmp;
  const std::string out = (tmp / "copy.jww").string();
  ASSERT_EQ(doc.WriteJwwFile(out, &error), 1) << error;
  const std::string written = testsupport::ReadFileBytes(out);
  // The sizes must be equal before the bytes are compared, because the loop below is bounded by
  // the written data alone and indexes the original with the same position.
  ASSERT_EQ(written.size(), original.size());
  std::size_t diff = 0;
  while (diff < written.size() && written[diff] == original[diff]) ++diff;
  EXPECT_EQ(diff, written.size()) << "first difference at offset " << diff;
}

TEST(JwwFile, TextsTheCodePageLacksAreSavedWhole) {
  TAKEOFF_REQUIRE_FIXTURES();
  CJwwDoc doc;
  std::string error;
  ASSERT_EQ(doc.ReadJwwFile((testsupport::FixtureDir() / "two-blocks-v700-utf16.jww").string(), &error), 1) << error;
  // Unicode texts that code page 932 cannot hold, one beside texts it can.
  const std::vector<std::string> texts = {"m²", "Ø100", "ℓ/min", "µm", "配管 ﾀﾞｸﾄ ～", "😀"};
  // These pointers lead into doc.entities, which keeps ownership; they hold as long as no entity
  // is removed from the list.
  std::vector<CDataMoji*> moji;
  for (auto& e : doc.entities)
    if (auto* t = dynamic_cast<CDataMoji*>(e.get())) moji.push_back(t);
  // The sample texts replace those of existing entities, so the drawing needs at least as many
  // texts as there are samples. Entity order survives the save, which lets the texts be compared
  // by index afterwards.
  ASSERT_GE(moji.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) moji[i]->text = texts[i];
  moji[0]->fontName = "Segoe UI µ";
  doc.Memo = "Ø 検討中";
  doc.blocks[0]->name = "Ø100 ﾀﾞｸﾄ";

  const std::string saved = doc.WriteJwwBytes(true);
  CJwwDoc again;
  ASSERT_EQ(again.ReadJwwBytes(saved, "saved", &error), 1) << error;
  std::vector<std::string> back, fonts;
  for (auto& e : again.entities) {
    if (auto* t = dynamic_cast<CDataMoji*>(e.get())) {
      back.push_back(t->text);
      fonts.push_back(t->fontName);
    }
  }
  ASSERT_GE(back.size(), texts.size());
  EXPECT_EQ(fonts[0], "Segoe UI µ");
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(back[i], texts[i]);
  EXPECT_EQ(again.Memo, "Ø 検討中");
  EXPECT_EQ(again.blocks[0]->name, "Ø100 ﾀﾞｸﾄ");
  // A text the code page holds is still written in it: its code page bytes
  // are in the file and the whole file has no question mark in their place.
  EXPECT_NE(saved.find(Utf8ToCp932("配管 ﾀﾞｸﾄ ～")), std::string::npos);
  EXPECT_EQ(saved.find("m?"), std::string::npos);
  // Only the strings that need it take the UTF-16 form ("m²" here).
  Bytes m2;
  // The expected form is FF FE FF, then a length of 2 counted in UTF-16 units rather than bytes,
  // then 6D 00 B2 00 for the two characters.
  m2.u8(0xFF).u16(0xFFFE).u8(2).u16('m').u16(0xB2);
  EXPECT_NE(saved.find(m2.s), std::string::npos);
}

TEST(JwwFile, LookAlikesOfCodePageCharactersKeepTheirOwnCodes) {
  // Typed outside Windows, these eight are not the code page's characters
  // but look like them ("〜" U+301C beside the code page's "～" U+FF5E).
  const struct {
    const char* typed;
    const char* codePage;
  } cases[] = {{"〜", "～"}, {"−", "－"}, {"‖", "∥"}, {"—", "―"},
               {"¢", "￠"}, {"£", "￡"}, {"¬", "￢"}, {"¦", "￤"}};
  CJwwDoc doc;
  for (const auto& c : cases) {
    // Each pair is stored side by side, the typed character at the even index and its look-alike
    // at the odd one. If both were mapped to one code, one of the two comparisons below would
    // fail.
    doc.entities.push_back(std::make_unique<CDataMoji>(std::string("A") + c.typed, 0, 0, 0, 3, 3, 0, 1, 1));
    doc.entities.push_back(std::make_unique<CDataMoji>(std::string("A") + c.codePage, 0, 0, 0, 3, 3, 0, 1, 1));
  }
  testsupport::TempDir tmp;
  const std::string path = (tmp / "look-alikes.jww").string();
  std::string error;
  ASSERT_EQ(doc.WriteJwwFile(path, &error), 1) << error;
  CJwwDoc again;
  ASSERT_EQ(again.ReadJwwFile(path, &error), 1) << error;
  ASSERT_EQ(again.entities.size(), 2 * std::size(cases));
  const std::string file = testsupport::ReadFileBytes(path);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].typed);
    EXPECT_EQ(As<CDataMoji>(again.entities[2 * i]).text, std::string("A") + cases[i].typed);
    EXPECT_EQ(As<CDataMoji>(again.entities[2 * i + 1]).text, std::string("A") + cases[i].codePage);
    // The code page's own character is still written in the code page.
    const std::string bytes = Utf8ToCp932(std::string("A") + cases[i].codePage);
    // The length byte in front makes this a search for a complete string in the short form: for
    // "A～" it is 03 41 81 60. The character's bytes alone could turn up by chance elsewhere.
    EXPECT_NE(file.find(static_cast<char>(bytes.size()) + bytes), std::string::npos);
  }
}

// ---------------------------------------------------------------------------
// Embedded pictures.

std::unique_ptr<CDataMoji> ImageText(const std::string& path) {
  // The text names a picture by a marker, a path and two numbers, such as
  // "^@BM%temp%abc.bmp,100,80". In these tests "%temp%" stands in front of names looked up in the
  // document's imageFolder.
  auto t = std::make_unique<CDataMoji>();
  t->text = "^@BM" + path + ",100,80";
  return t;
}

TEST(JwwImages, PicturesSurviveSaveAndReopen) {
  testsupport::TempDir tmp;
  const auto folder = tmp / "TORM1";
  std::filesystem::create_directories(folder);
  std::string picture(5000, '\0');
  // The bytes repeat only after 251 positions and include zeros, so lost, moved or zero-terminated
  // data would not compare equal.
  for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<char>(i * 7 % 251);
  testsupport::WriteFileBytes(folder / "abc.bmp", picture);
  // This file really exists one level above the image folder, so a name containing ".." would find
  // something to pack if it were followed.
  testsupport::WriteFileBytes(tmp / "outside.bmp", "secret");

  CJwwDoc doc;
  doc.imageFolder = folder.string();
  doc.entities.push_back(ImageText("%temp%abc.bmp"));
  doc.entities.push_back(ImageText("%temp%missing.bmp"));     // cannot be packed
  doc.entities.push_back(ImageText("%temp%../outside.bmp"));  // not a plain name
  doc.entities.push_back(ImageText("C:\\pictures\\p.bmp"));   // not in the image folder
  doc.entities.push_back(ImageText("%temp%abc.bmp"));         // the same picture twice
  const std::string path = (tmp / "drawing.jww").string();
  std::string error;
  ASSERT_EQ(doc.WriteJwwFile(path, &error), 1) << error;
  // Five picture texts give two problems, and neither stops the save: a picture that cannot be
  // stored is reported and the drawing is still written.
  EXPECT_EQ(doc.imageSectionProblems.size(), 2u);
  EXPECT_EQ(doc.imageSectionFlag, 0);
  EXPECT_TRUE(std::filesystem::exists(folder / "abc.bmp.gz"));

  // A second, empty folder makes sure that the pictures found after reopening came out of the
  // drawing and were not left over from saving.
  const auto folder2 = tmp / "TORM2";
  std::filesystem::create_directories(folder2);
  CJwwDoc reopened;
  reopened.imageFolder = folder2.string();
  ASSERT_EQ(reopened.ReadJwwFile(path, &error), 1) << error;
  EXPECT_TRUE(reopened.imageSectionProblems.empty());
  EXPECT_EQ(testsupport::ReadFileBytes(folder2 / "abc.bmp"), picture);
  EXPECT_TRUE(std::filesystem::exists(folder2 / "abc.bmp.gz"));
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder2)) {
    (void)entry;
    ++files;
  }
  // The two files are abc.bmp and abc.bmp.gz. Two texts name the picture, yet it leaves just one
  // packed and one unpacked file.
  EXPECT_EQ(files, 2u);

  // Without any picture in the image folder the section is a count of 0.
  CJwwDoc plain;
  plain.entities.push_back(ImageText("C:\\pictures\\p.bmp"));
  const std::string bytes = plain.WriteJwwBytes(true);
  EXPECT_EQ(Hex(bytes.substr(bytes.size() - 4)), "00 00 00 00");
}

TEST(JwwImages, ReadingKeepsEveryEntryInsideTheFolder) {
  testsupport::TempDir tmp;
  const auto folder = tmp / "images";
  std::filesystem::create_directories(folder);
  // A packed picture and a packed bomb (more than the limit once unpacked).
  testsupport::WriteFileBytes(tmp / "p.bmp", std::string(3000, 'p'));
  // Unpacked, this one is 200000 bytes against the limit of 100000 passed to ReadJwwImages below,
  // while p.bmp with its 3000 stays under it. Repeated letters keep the packed form small, so the
  // limit has to apply to the unpacked size.
  testsupport::WriteFileBytes(tmp / "bomb.bmp", std::string(200000, 'z'));
  ASSERT_EQ(GzipFile((tmp / "p.bmp").string(), (tmp / "p.bmp.gz").string()), 0);
  ASSERT_EQ(GzipFile((tmp / "bomb.bmp").string(), (tmp / "bomb.bmp.gz").string()), 0);
  const std::string packed = testsupport::ReadFileBytes(tmp / "p.bmp.gz");
  const std::string bomb = testsupport::ReadFileBytes(tmp / "bomb.bmp.gz");

  Bytes b;
  // Of the eight entries the last two are kept. They stand behind the refused ones on purpose:
  // they can be read only if the reader skips the data of a refused entry by its stated length.
  b.u32(8);
  b.str("../x.bmp").u32(3).raw("bad");
  b.str("sub/y.bmp").u32(3).raw("bad");
  b.str("C:z.bmp").u32(3).raw("bad");
  b.str("bomb.bmp.gz").u32(static_cast<std::uint32_t>(bomb.size())).raw(bomb);
  b.str("notes.txt").u32(3).raw("txt");
  b.str("").u32(2).raw("--");
  b.str("plain.bmp").u32(4).raw("BMok");
  b.str("p.bmp.gz").u32(static_cast<std::uint32_t>(packed.size())).raw(packed);
  std::vector<std::string> problems;
  CArchive in(b.s);
  ReadJwwImages(in, folder.string(), &problems, 100000);
  EXPECT_TRUE(in.AtEnd());
  // Six entries are refused but five are reported, so the number of problems is not the number of
  // entries left out.
  EXPECT_EQ(problems.size(), 5u);
  EXPECT_EQ(testsupport::ReadFileBytes(folder / "p.bmp"), std::string(3000, 'p'));
  EXPECT_EQ(testsupport::ReadFileBytes(folder / "plain.bmp"), "BMok");
  EXPECT_FALSE(std::filesystem::exists(folder / "bomb.bmp"));
  EXPECT_FALSE(std::filesystem::exists(folder / "notes.txt"));
  EXPECT_FALSE(std::filesystem::exists(tmp / "x.bmp"));
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 3u);  // p.bmp.gz, p.bmp, plain.bmp

  // A section that ends early keeps what came before it.
  CArchive cut(std::string_view(b.s).substr(0, b.s.size() - 10));
  // Cleared so that the message examined below comes from the shortened section. The ten missing
  // bytes belong to the packed data of the last entry.
  problems.clear();
  ReadJwwImages(cut, folder.string(), &problems, 100000);
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems.back().find("offset"), std::string::npos);
}

TEST(JwwImages, AnUnsafePictureNameDoesNotFailTheDrawing) {
  testsupport::TempDir tmp;
  const auto folder = tmp / "images";
  std::filesystem::create_directories(folder);
  std::string file = SyntheticDrawing(700);
  file.resize(file.size() - 4);  // the empty image section
  // The new section has two entries, and the good one comes second, so its file appears only if
  // reading goes on after the refused name.
  file += Bytes().u32(2).str("../x.bmp").u32(2).raw("BM").str("ok.bmp").u32(2).raw("BM").s;
  CJwwDoc doc;
  doc.imageFolder = folder.string();
  doc.imageSectionFlag = 1;
  std::string error;
  ASSERT_EQ(doc.ReadJwwBytes(file, "pictures.jww", &error), 1) << error;
  EXPECT_EQ(doc.entities.size(), 5u);
  ASSERT_EQ(doc.imageSectionProblems.size(), 1u);
  EXPECT_NE(doc.imageSectionProblems[0].find("../x.bmp"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(tmp / "x.bmp"));
  EXPECT_EQ(testsupport::ReadFileBytes(folder / "ok.bmp"), "BM");
}

TEST(JwwImages, TheFlagHoldsForOneSerializeOnly) {
  // An older file has no section: the flag is cleared all the same.
  CJwwDoc doc;
  doc.imageSectionFlag = 1;
  ASSERT_EQ(doc.ReadJwwBytes(SyntheticDrawing(600), "v600"), 1);
  EXPECT_EQ(doc.imageSectionFlag, 0);
  // An undo-like copy (flag clear) has no section.
  const std::string withSection = doc.WriteJwwBytes(true);
  const std::string without = doc.WriteJwwBytes(false);
  // The drawing has no pictures, so the section is just its four-byte count. Both writes use
  // version 700, which leaves the section as their only difference.
  EXPECT_EQ(withSection.size(), without.size() + 4);
  // A failed read clears it too.
  doc.imageSectionFlag = 1;
  // Seven bytes are too short for the eight-byte signature "JwwData.", so this read fails at its
  // very first step and must still clear the flag.
  EXPECT_EQ(doc.ReadJwwBytes("JwwData", "short"), 0);
  EXPECT_EQ(doc.imageSectionFlag, 0);
}

// ---------------------------------------------------------------------------
// Damaged and hostile files.

TEST(JwwFile, HostileFilesFailCleanlyAndChangeNothing) {
  const std::string head = DrawingHead(700);
  const std::string good = SyntheticDrawing(700);
  auto lineRecord = [](Bytes& b) -> Bytes& { return b.header(700, 0, 1, 1, 1, 0, 0, 0).f64(0).f64(0).f64(1).f64(1); };
  struct Case {
    std::string name;
    std::string bytes;
    const char* expect;  // part of the error message
  };
  std::vector<Case> cases;
  cases.push_back({"wrong signature", "JwsData." + good.substr(8), "not a \"JwwData.\" file"});
  cases.push_back({"empty file", "", "not a \"JwwData.\" file"});
  // The cuts fall inside the signature, right behind it, inside the version, inside the header and
  // at several places in the lists. At good.size() - 5 the last record lacks one byte, as the
  // final four are the image count.
  for (std::size_t cut : {4ul, 8ul, 11ul, 100ul, head.size() - 3, head.size() + 1, head.size() + 20, good.size() - 60,
                          good.size() - 5}) {
    cases.push_back({"truncated at " + std::to_string(cut), good.substr(0, cut), "offset"});
  }
  // Zeros behind a bad tag leave enough data to read on, so the error must come from the tag and
  // not from the end of the file.
  const std::string padding(64, '\0');
  cases.push_back({"null tag", head + Bytes().u16(1).u16(0).s + padding, "null object"});
  {
    Bytes b;
    b.raw(head).u16(2);
    lineRecord(b.newClass("CDataSen"));
    // The class is number 1 and the line object number 2, so a tag of 2 without the class bit
    // means that same object. A list owns its entities, hence the same one may not be entered
    // twice.
    b.u16(2);  // the line read before, owned twice
    cases.push_back({"back-reference", b.s, "referenced twice"});
  }
  cases.push_back({"reference to an unknown class", head + Bytes().u16(1).u16(0x8005).s + padding,
                   "unknown class"});
  // A count of 0xFFFF announces a 32-bit count behind it. The value must be refused before space
  // is set aside or records are read for it.
  cases.push_back({"huge count", head + Bytes().u16(0xFFFF).u32(0x7FFFFFFF).s, "count"});
  cases.push_back({"huge memo length", Bytes().raw("JwwData.").u32(700).u8(0xFF).u16(0xFFFF).u32(0xFFFFFF00).s,
                   "string length"});
  {
    Bytes b;
    b.raw(head).u16(1).newClass("CDataMoji").header(700, 0, 1, 1, 1, 0, 0, 0);
    for (int i = 0; i < 4; ++i) b.f64(0);
    // The long text form starts with FF FE FF, and a further 0xFF moves the length into the next
    // two bytes: 0x4000 units would need 32768 bytes, but the data ends here.
    b.u32(1).f64(3).f64(3).f64(0).f64(0).u8(0xFF).u16(0xFFFE).u8(0xFF).u16(0x4000);
    cases.push_back({"huge UTF-16 text length", b.s, "string length"});
  }
  {
    Bytes b;
    b.raw(head).u16(1);
    lineRecord(b.newClass("CFile"));
    cases.push_back({"class that is no entity", b.s, "unknown class \"CFile\""});
  }
  cases.push_back({"class name too long", head + Bytes().u16(1).newClass(std::string(70, 'C')).s, "class name"});
  {
    Bytes b;
    b.raw(head).u16(0).u16(1);
    lineRecord(b.newClass("CDataSen"));
    cases.push_back({"line in the block-definition list", b.s, "block-definition list"});
  }
  {
    // Block definitions nested inside each other beyond the limit.
    Bytes b;
    b.raw(head).u16(0).u16(1);
    // Each definition announces one member, which is the next definition, giving kMaxBlockNesting
    // + 2 levels. The first introduces the class and the others refer to it as 0x8001.
    for (int depth = 0; depth <= kMaxBlockNesting + 1; ++depth) {
      (depth == 0 ? b.newClass("CDataList") : b.u16(0x8001)).header(700, 0, 1, 1, 1, 0, 0, 0);
      b.u32(0).u32(0).u32(0).str("n").u16(1);
    }
    // The zeros keep the data from running out, so the depth limit has to be what stops the
    // reader.
    b.raw(std::string(kMaxBlockNesting * 40, '\0'));
    cases.push_back({"nesting too deep", b.s, "nested deeper"});
  }

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::RecordingSink sink;
    CJwwDoc doc;
    // The document starts with a memo and one line so that a failed read which had already
    // replaced or emptied something would be noticed.
    doc.Memo = "kept";
    doc.entities.push_back(std::make_unique<CDataSen>(1, 1, 2, 2));
    std::string error;
    EXPECT_EQ(doc.ReadJwwBytes(c.bytes, "bad.jww", &error), 0);
    EXPECT_TRUE(error.starts_with("bad.jww: ")) << error;
    EXPECT_NE(error.find(c.expect), std::string::npos) << error;
    EXPECT_NE(error.find("offset"), std::string::npos) << error;
    EXPECT_EQ(doc.Memo, "kept");
    EXPECT_EQ(doc.entities.size(), 1u);
    EXPECT_EQ(doc.jwwVersion, 700u);
    // A wrong signature is also shown to the user as a message; other damage is reported through
    // the error text alone. A file cut at 4 bytes belongs here because its signature is
    // incomplete, whereas one cut at 8 passes that check.
    const bool signature = c.name == "wrong signature" || c.name == "empty file" || c.name == "truncated at 4";
    ASSERT_EQ(sink.messages.size(), signature ? 1u : 0u);
    if (signature) {
      EXPECT_NE(sink.messages[0].find("JW_CAD のファイルではありません"), std::string::npos);
    }
  }
}

TEST(JwwFile, BytesLeftAfterTheListsFailTheRead) {
  TAKEOFF_REQUIRE_FIXTURES();
  const std::string original = testsupport::ReadFileBytes(testsupport::FixtureDir() / "two-blocks-v700-utf16.jww");
  const std::size_t listsStart = original.find("CData") - 8;  // count, new-class tag, schema, name length
  // This also catches a drawing without any "CData": npos minus 8 is still far larger than the
  // file.
  ASSERT_LT(listsStart, original.size());
  // Three bytes deleted in the header: the lists then read as garbage or as
  // nothing, and the rest of the file is not understood.  Where the header
  // happens to fall back into step (a string length meeting a zero) the
  // whole drawing reads; it never opens with entities missing.
  std::size_t leftOver = 0;
  // Starting at 12 leaves the signature and version intact, and the upper bound keeps the three
  // deleted bytes inside the header. The step of 41 samples different fields without trying each
  // position.
  for (std::size_t at = 12; at + 3 < listsStart; at += 41) {
    SCOPED_TRACE(at);
    std::string damaged = original;
    damaged.erase(at, 3);
    CJwwDoc doc;
    doc.Memo = "kept";
    doc.entities.push_back(std::make_unique<CDataSen>(1, 1, 2, 2));
    std::string error;
    if (doc.ReadJwwBytes(damaged, "damaged.jww", &error) == 1) {
      // A damaged header may still read, but then the drawing must have its full 8 entities and 2
      // blocks, the numbers of the undamaged file.
      EXPECT_EQ(doc.entities.size(), 8u);
      EXPECT_EQ(doc.blocks.size(), 2u);
      continue;
    }
    EXPECT_EQ(doc.Memo, "kept");
    ASSERT_EQ(doc.entities.size(), 1u);
    if (error.find("bytes at the end of the file were not understood") != std::string::npos) ++leftOver;
  }
  // Makes sure that the check for left-over bytes really took part; otherwise the loop could pass
  // with other errors alone.
  EXPECT_GT(leftOver, 10u);

  // The lists read whole but followed by stray bytes: the count is exact.
  for (const std::uint32_t version : {600u, 700u}) {
    SCOPED_TRACE(version);
    const std::string good = SyntheticDrawing(version);
    CJwwDoc doc;
    std::string error;
    ASSERT_EQ(doc.ReadJwwBytes(good, "good.jww", &error), 1) << error;
    // Version 600 ends with the lists and 700 with the image section, so the two runs check that
    // left-over bytes are counted from the right end in both layouts.
    EXPECT_EQ(doc.ReadJwwBytes(good + std::string(37, 'x'), "bad.jww", &error), 0);
    EXPECT_NE(error.find("37 bytes at the end of the file were not understood"), std::string::npos) << error;
  }
}

TEST(JwwFile, EveryTruncationOfTheListsFails) {
  const std::string good = SyntheticDrawing(700);
  const std::size_t listsStart = DrawingHead(700).size();
  // The loop stops short of the four-byte image count, so each cut takes at least one byte from
  // the lists. With the lists whole and just the section absent, a drawing can be read, as the
  // font-name test below does.
  for (std::size_t cut = listsStart; cut < good.size() - 4; ++cut) {
    CJwwDoc doc;
    std::string error;
    ASSERT_EQ(doc.ReadJwwBytes(good.substr(0, cut), "cut", &error), 0) << cut;
    ASSERT_TRUE(doc.entities.empty());
  }
}

// A drawing of several megabytes goes to the file and comes back from it
// piece by piece: the file holds the bytes made in memory, reading it gives
// them again, and a file cut anywhere (at the pieces' edges too) fails
// without changing the document.
TEST(JwwFile, LargeDrawingsPassThroughTheFileInPieces) {
  CJwwDoc doc;
  // Three kinds of records with different lengths alternate, so piece edges do not keep falling at
  // the same place within a record.
  for (int i = 0; i < 30000; ++i) {
    const double x = i * 0.5;
    if (i % 3 == 0) {
      doc.entities.push_back(std::make_unique<CDataSen>(x, 0, x + 1, 2));
    } else if (i % 3 == 1) {
      auto text = std::make_unique<CDataMoji>("配管 " + std::to_string(i), 0, x, 1, 3, 3, 0, 0, 0);
      doc.entities.push_back(std::move(text));
    } else {
      auto dim = std::make_unique<CDataSunpou>();
      dim->line = CDataSen(x, 0, x + 100, 0);
      dim->text.text = std::to_string(i);
      doc.entities.push_back(std::move(dim));
    }
  }
  const std::string inMemory = doc.WriteJwwBytes(true);
  // The drawing must exceed 3 MiB for the cuts at 1 and 2 MiB below to lie well inside it.
  ASSERT_GT(inMemory.size(), std::size_t{3} << 20);
  testsupport::TempDir tmp;
  const std::string path = (tmp / "large.jww").string();
  std::string error;
  ASSERT_EQ(doc.WriteJwwFile(path, &error), 1) << error;
  const std::string written = testsupport::ReadFileBytes(path);
  ASSERT_EQ(written.size(), inMemory.size());
  // Comparing inside EXPECT_TRUE keeps a failure from printing both strings of several megabytes.
  EXPECT_TRUE(written == inMemory);

  CJwwDoc reread;
  ASSERT_EQ(reread.ReadJwwFile(path, &error), 1) << error;
  ASSERT_EQ(reread.entities.size(), doc.entities.size());
  EXPECT_TRUE(reread.WriteJwwBytes(true) == inMemory);

  // The cuts lie exactly at 1 MiB, 7 bytes behind it, 3 bytes before 2 MiB, and within the last
  // record.
  for (std::size_t cut : {std::size_t{1} << 20, (std::size_t{1} << 20) + 7, (std::size_t{2} << 20) - 3,
                          inMemory.size() - 5}) {
    SCOPED_TRACE(cut);
    testsupport::WriteFileBytes(path, inMemory.substr(0, cut));
    ASSERT_EQ(reread.ReadJwwFile(path, &error), 0);
    EXPECT_NE(error.find("large.jww"), std::string::npos);
    // The same document is used for all failing reads, so it must still hold the entities of the
    // successful read after each of them.
    EXPECT_EQ(reread.entities.size(), doc.entities.size());
  }
}

// Texts read with one font share its name; each text still keeps its own
// value when one of them changes font, and a copy keeps the name.
TEST(JwwFile, TextsReadShareTheirFontNameAndKeepTheirOwnValue) {
  CJwwDoc doc;
  for (const char* font : {"ＭＳ 明朝", "Other", "ＭＳ 明朝", ""}) {
    auto text = std::make_unique<CDataMoji>("配管", 0, 0, 0, 3, 3, 0, 0, 0);
    text->fontName = font;
    doc.entities.push_back(std::move(text));
  }
  // The image section is left out here, and the drawing still reads as complete and gives the same
  // bytes when written again.
  const std::string saved = doc.WriteJwwBytes(false);
  CJwwDoc again;
  std::string error;
  ASSERT_EQ(again.ReadJwwBytes(saved, "saved", &error), 1) << error;
  EXPECT_EQ(again.WriteJwwBytes(false), saved);
  auto& first = static_cast<CDataMoji&>(*again.entities[0]);
  const auto& third = As<CDataMoji>(again.entities[2]);
  // Compares addresses, not contents: both texts must refer to one stored name, although a text
  // with another font was read between them.
  EXPECT_EQ(&first.fontName.str(), &third.fontName.str());
  EXPECT_EQ(As<CDataMoji>(again.entities[1]).fontName, "Other");
  EXPECT_TRUE(As<CDataMoji>(again.entities[3]).fontName.empty());
  // The copy is made before the change, so giving the first text a new font has to leave both the
  // copy and the third text with the old name.
  const CDataMoji copy = first;
  first.fontName = "New";
  EXPECT_EQ(first.fontName, "New");
  EXPECT_EQ(third.fontName, "ＭＳ 明朝");
  EXPECT_EQ(copy.fontName, "ＭＳ 明朝");
}

TEST(JwwFile, FileErrorsNameThePath) {
  testsupport::TempDir tmp;
  CJwwDoc doc;
  std::string error;
  EXPECT_EQ(doc.ReadJwwFile((tmp / "none.jww").string(), &error), 0);
  EXPECT_NE(error.find("none.jww"), std::string::npos);
  // The folder "no" was never created, so the file cannot be opened for writing.
  EXPECT_EQ(doc.WriteJwwFile((tmp / "no" / "folder.jww").string(), &error), 0);
  EXPECT_NE(error.find("folder.jww"), std::string::npos);
  // An empty file read through the file's window (it once copied from a
  // window that was never filled).
  testsupport::WriteFileBytes(tmp / "empty.jww", "");
  EXPECT_EQ(doc.ReadJwwFile((tmp / "empty.jww").string(), &error), 0);
  EXPECT_NE(error.find("empty.jww"), std::string::npos);
}

}  // namespace
