// The listing of a drawing names every part a file holds: a dimension's
// extension lines, reference points and end marks, and arcs told from
// closed circles by their flag.
#include <gtest/gtest.h>

#include <memory>

#include "model/CDataEnko.h"
#include "model/CDataSunpou.h"
#include "model/CJwwDoc.h"
#include "model/JwwDump.h"

namespace {

/// The listing's line of the entity that starts with `kind`.
std::string LineOf(const std::string& dump, const std::string& kind, int skip = 0) {
  // The newline in front ties the match to the start of a line, so a kind on the dump's very first
  // line is not found; the space behind keeps "ARC" from matching a longer word.
  std::size_t at = dump.find("\n" + kind + " ");
  while (at != std::string::npos && skip-- > 0) at = dump.find("\n" + kind + " ", at + 1);
  // An empty result means the dump has at most `skip` such lines, which the circle test below uses
  // to show that no second circle is listed.
  if (at == std::string::npos) return {};
  // Without a closing newline `end` is npos, and the large length computed from it makes substr
  // stop at the end of the dump.
  const std::size_t end = dump.find('\n', at + 1);
  return dump.substr(at + 1, end - at - 1);
}

TEST(JwwDump, ADimensionListsItsExtensionLinesReferencePointsAndEndMarks) {
  CJwwDoc doc;
  auto dimension = std::make_unique<CDataSunpou>();
  dimension->line = CDataSen(0, 10, 100, 10);
  dimension->auxLine1 = CDataSen(0, 0, 0, 12);
  dimension->auxLine2 = CDataSen(100, 0, 100, 12);
  dimension->points[0].x = 0;
  dimension->points[1].x = 100;
  dimension->points[2].x = 0;
  dimension->points[2].y = 10;
  dimension->points[2].pointCode = 6;
  // The other end mark gets no angle, so the listing must show 0.5 for arrow1 and 0 for arrow2;
  // equal values would hide a mix-up.
  dimension->points[2].angle = 0.5;
  dimension->points[2].scale = 1;
  dimension->points[3].x = 100;
  dimension->points[3].y = 10;
  dimension->points[3].pointCode = 6;
  dimension->points[3].scale = 2;
  doc.entities.push_back(std::move(dimension));
  // As read back from a file.
  CJwwDoc read;
  std::string error;
  ASSERT_EQ(read.ReadJwwBytes(doc.WriteJwwBytes(true), "dimension", &error), 1) << error;
  const std::string line = LineOf(DumpJwwDocument(read), "DIM");
  for (const char* part : {" line=(0,10)-(100,10) ", " ext1=(0,0)-(0,12) ", " ext2=(100,0)-(100,12) ",
                           " ref1=(0,0) ", " ref2=(100,0) ",
                           " arrow1=(0,10) arrow1_code=6 arrow1_angle=0.5 arrow1_scale=1 ",
                           " arrow2=(100,10) arrow2_code=6 arrow2_angle=0 arrow2_scale=2 "})
    EXPECT_NE(line.find(part), std::string::npos) << part << " in " << line;
}

TEST(JwwDump, OnlyAClosedCurveIsACircle) {
  CJwwDoc doc;
  // Flag 1 is listed as CIRCLE, 0 and 2 as ARC. The order matters: skipping one ARC line reaches
  // the arc with flag 2.
  for (int flag : {1, 0, 2}) {
    auto arc = std::make_unique<CDataEnko>(0, 0, 10);
    arc->fullCircle = flag;
    if (flag != 1) arc->arcAngle = 1.0;
    if (flag == 2) arc->flatness = 0.5;
    doc.entities.push_back(std::move(arc));
  }
  const std::string dump = DumpJwwDocument(doc);
  EXPECT_NE(LineOf(dump, "CIRCLE").find(" full=1"), std::string::npos);
  EXPECT_NE(LineOf(dump, "ARC").find(" full=0"), std::string::npos);
  EXPECT_NE(LineOf(dump, "ARC", 1).find(" flat=0.5 full=2"), std::string::npos);
  EXPECT_EQ(LineOf(dump, "CIRCLE", 1), "");
}

}  // namespace
