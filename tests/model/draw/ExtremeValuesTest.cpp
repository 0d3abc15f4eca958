// Entities from a file may hold any value in any field: not a number,
// infinities, the largest doubles, zero and negative sizes.  Every
// document operation that looks at the geometry (drawing on screen and on
// paper, the selection picture, the block markers, extents, picking and
// snapping, writing and reading the file) must come through such a
// drawing: no crash, no sanitizer report, and no loop whose count comes
// from such a value (the test would then run for minutes).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "DrawTestEnv.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"
#include "model/CJwwDoc.h"
#include "model/DrawColourMode.h"
#include "model/HitList.h"
#include "model/ImageText.h"
#include "model/PickCandidates.h"
#include "model/PickView.h"
#include "support/TestSupport.h"

namespace {

// Each row of the field table plants one value in one field of an otherwise ordinary entity, and
// `Exercise` takes the document that holds it through drawing, measuring, picking and a write and
// read. The parameterized test gets a row by its index and builds a new document for every value,
// so no value meets state left by another. Most calls have no result checked and pass by
// returning; only the reading back and its entity count are asserted. Image rows need the picture
// that the suite setup saves before the first case. The last test uses a recorder instead, as it
// asks whether anything was painted.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
// Each magnitude breaks a different step: 1e308 overflows when doubled, 1e300 when squared, 1e39
// is finite as a double but too large for a float, 1e20 exceeds a 64-bit integer and -3e9 a 32-bit
// one. At the small end 1e-300 squared underflows to 0, which matters where a length becomes a
// divisor.
const double kValues[] = {kNaN, kInf, -kInf, 1e308, -1e308, 1e300, -1e300, 1e39, 1e20, -3e9, 1e-300, 1e-7, 0.0, -5.0};

/// Draws the drawing on screen (through the index and visiting every
/// entity) and on paper, with its selection picture and block markers,
/// then measures, picks, snaps and writes and reads it back.
void Exercise(CJwwDoc& doc) {
  DrawColourMode fixed;
  fixed.fixedColourFlag = 1;
  // Pass 0 draws on screen through the index, pass 1 on screen without it, pass 2 on paper, and
  // pass 3 on paper with the fixed colour mode and with auxiliary entities kept.
  for (int pass = 0; pass < 4; ++pass) {
    const bool printing = pass >= 2;
    const DrawColourMode* mode = pass == 3 ? &fixed : nullptr;
    QImage image = drawtest::WhiteImage(48, 48);
    TDPrnCanvas2d canvas;
    canvas.SetDeviceSize(48, 48);
    canvas.SetWorldWindow(0, 0, 0, 24);
    canvas.Palette().SetEntry(0, "white", 0xFFFFFF);
    canvas.printing = printing;
    if (printing) canvas.printResolutionFactor = 2;
    canvas.skipAuxiliary = pass != 3;
    doc.drawThroughIndex = pass == 0;
    // Declared after the image, so it is destroyed first at the end of the pass; a QImage must
    // outlive the painter active on it.
    QPainter painter(&image);
    doc.DrawAll(painter, canvas, printing ? 1 : 0, 1, mode);
    // The answer is dropped, as for the picks further down: with such values there is no expected
    // result, the call only has to return.
    doc.DrawingReachNear(canvas, QRectF(0, 0, 48, 2), {QRectF(0, 0, 48, 48)}, QRectF(0, 0, 48, 48));
    // The first drawing ran unselected; selecting everything now sends the same entities through
    // the selected branch and gives the highlights something to draw. The selection is cleared at
    // the end so that the next pass starts unselected again.
    for (auto& e : doc.entities) e->selected = 1;
    doc.DrawAll(painter, canvas, printing ? 1 : 0, 1, mode);
    doc.DrawHighlights(painter, canvas, printing ? 1 : 0);
    doc.DrawBlockInstances(painter, canvas, printing ? 1 : 0);
    doc.ClearSelection();
  }
  // The last pass left this false; the calls below run with it on again.
  doc.drawThroughIndex = true;
  doc.ComputeExtent();
  for (auto& e : doc.entities) e->selected = 1;
  doc.ComputeSelectionExtent();
  doc.ClearSelection();

  // The second tolerance is an extreme value itself: its square overflows to infinity, so it meets
  // ordinary coordinates as well as the planted one.
  for (const double tolerance : {2.0, 1e300}) {
    CHitList hits;
    doc.PickAtPoint(0, hits, 10, 10, tolerance, false);
    doc.CollectHitsAtPoint(0, hits, 10, 10, tolerance, true);
    doc.SelectLineAtPoint(hits, 10, 10, tolerance, false);
    CPickCandidates candidates;
    PickView view;
    view.scaleY = -2;
    double x = 0, y = 0;
    doc.FindSearchPoint(candidates, view, 10, 10, tolerance, {}, &x, &y);
    // Emptied between searches so that each one starts without the candidates of the search before
    // it.
    candidates.Clear();
    doc.FindNearestCandidate(candidates, 10, 10, tolerance, {}, &x, &y);
    candidates.Clear();
    doc.FindNearestPoint(candidates, 10, 10, tolerance, {}, &x, &y);
    candidates.Clear();
  }
  doc.SelectInsideRect(-1e300, -1e300, 1e300, 1e300);
  doc.AddTouchingRect(0, 0, 20, 20);
  doc.AddTouchingCircle(10, 10, 5);
  doc.ClearSelection();

  const std::string bytes = doc.WriteJwwBytes(false);
  CJwwDoc back;
  std::string error;
  EXPECT_EQ(back.ReadJwwBytes(bytes, "extreme", &error), 1) << error;
  // Only the count is compared: a comparison of the fields would fail for NaN, which is not equal
  // even to itself.
  EXPECT_EQ(back.entities.size(), doc.entities.size());
}

// The reference is taken before the pointer is moved. It stays valid while more entities are
// added, because the list holds pointers and the entity itself does not move; the "header words"
// row keeps six such references at once.
template <typename T>
T& Add(CJwwDoc& doc, std::unique_ptr<T> entity) {
  T& ref = *entity;
  doc.entities.push_back(std::move(entity));
  return ref;
}

CDataSen& AddLine(CJwwDoc& doc, int lineType = 1) {
  CDataSen& line = Add(doc, std::make_unique<CDataSen>(2, 3, 20, 15));
  line.penStyle = static_cast<std::uint8_t>(lineType);
  line.penColour = 2;
  return line;
}

CDataEnko& AddArc(CJwwDoc& doc, int lineType = 1, int fullCircle = 0) {
  CDataEnko& arc = Add(doc, std::make_unique<CDataEnko>(10, 10, 6));
  arc.fullCircle = fullCircle;
  arc.startAngle = 0.3;
  // A full circle gets a whole turn, any other arc 2 radians. With the flatness of 0.5 and the
  // tilt set below, the shape is a tilted ellipse, so those two fields take part in every arc row.
  arc.arcAngle = fullCircle ? 2 * kGeoPi : 2.0;
  arc.flatness = 0.5;
  arc.tiltAngle = 0.2;
  arc.penStyle = static_cast<std::uint8_t>(lineType);
  return arc;
}

CDataTen& AddPoint(CJwwDoc& doc, int code = 3) {
  auto p = std::make_unique<CDataTen>();
  p->x = 10;
  p->y = 10;
  p->pointCode = code;
  // Must follow the assignment of `pointCode`, from which it derives the style; a code changed
  // afterwards would leave the style of the old one.
  p->SetStyleFromPointCode();
  p->scale = 1.5;
  p->angle = 0.4;
  return Add(doc, std::move(p));
}

CDataMoji& AddText(CJwwDoc& doc, const std::string& text = "AbÅ漢字") {
  CDataMoji& t = Add(doc, std::make_unique<CDataMoji>(text, 0, 2, 5, 3, 4, 20, 0, 0));
  t.spacing = 0.5;
  return t;
}

// An image is a text entity whose string starts with ^@BM. The flag follows the parse, so fields
// that do not parse leave an ordinary text. The angle is the sixth number after the file name: in
// "tile.png,8,6,0,0,0,v" index 5 is v.
CDataMoji& AddImage(CJwwDoc& doc, const std::string& fields) {
  CDataMoji& t = AddText(doc, "^@BM" + fields);
  t.isImageText = t.ParseImage() ? 1 : 0;
  t.angle = t.ImageValues()[5];
  return t;
}

CDataSolid& AddSolid(CJwwDoc& doc, int kind, double mode = 0) {
  auto s = std::make_unique<CDataSolid>(CGeoPoint(2, 2), CGeoPoint(20, 3), CGeoPoint(18, 16), CGeoPoint(3, 18),
                                        0x80FF0000, static_cast<std::uint8_t>(kind));
  // Above 100 the four corners are no longer positions but parameters: centre (10, 10), then
  // radius 6 and flatness 0.5, then the start angle 0.3 as the second value of its pair, then
  // sweep 2.0 and `mode`. For the bands, kinds 105 and 106, `mode` is the inner radius, so 3 gives
  // a ring from 3 to 6.
  if (kind > 100) s->corners = {{{10, 10}, {6, 0.5}, {0.2, 0.3}, {2.0, mode}}};
  return Add(doc, std::move(s));
}

/// An insertion of a definition holding a line, an arc, a text and a point.
CDataBlock& AddInsertion(CJwwDoc& doc) {
  auto def = std::make_unique<CDataList>();
  def->blockNumber = 4;
  def->name = "B";
  // The "member" rows reach these by position: 0 line, 1 arc, 2 text, 3 point. Keep the order,
  // since they cast without a check.
  def->members.push_back(std::make_unique<CDataSen>(0, 0, 5, 2));
  def->members.push_back(std::make_unique<CDataEnko>(1, 1, 2));
  def->members.push_back(std::make_unique<CDataMoji>("ab", 0, 0, 0, 2, 2, 0, 0, 0));
  auto p = std::make_unique<CDataTen>();
  p->pointCode = 2;
  p->SetStyleFromPointCode();
  def->members.push_back(std::move(p));
  doc.blocks.push_back(std::move(def));
  auto b = std::make_unique<CDataBlock>();
  // Ties the insertion to the definition above; the two numbers must agree.
  b->blockNumber = 4;
  b->insertX = 8;
  b->insertY = 8;
  b->scaleX = b->scaleY = 1.5;
  b->angle = 0.3;
  return Add(doc, std::move(b));
}

CDataSunpou& AddDimension(CJwwDoc& doc) {
  auto d = std::make_unique<CDataSunpou>();
  d->line = CDataSen(2, 10, 20, 10);
  d->text = CDataMoji("18", 0, 10, 11, 2, 2, 0, 0, 0);
  d->auxLine1 = CDataSen(2, 4, 2, 11);
  d->auxLine2 = CDataSen(20, 4, 20, 11);
  // Only points 2 and 3 are set up, as the marks on the two ends of the dimension line, (2, 10)
  // and (20, 10); the others keep their defaults.
  for (int i : {2, 3}) {
    d->points[i].x = i == 2 ? 2 : 20;
    d->points[i].y = 10;
    d->points[i].scale = 1;
    d->points[i].pointCode = 1;
    d->points[i].SetStyleFromPointCode();
  }
  return Add(doc, std::move(d));
}

// `rest` brings its own leading comma. The file name must be the one that the suite setup saves.
std::string ImageFields(const std::string& width, const std::string& height, const std::string& rest = "") {
  return "tile.png," + width + "," + height + rest;
}

// `add` receives an empty document and puts in an entity carrying the value. The name also becomes
// part of the test's name, so it must be unique and consist of letters, digits and spaces.
struct Field {
  const char* name;
  std::function<void(CJwwDoc&, double)> add;
  /// The values tried; empty: `kValues`.
  std::vector<double> values = {};
};

// Seventeen significant digits restore a double exactly, and the longest result, about 24
// characters, fits the buffer. NaN and the infinities come out as words, so an image text then
// holds "nan" or "inf" where a number belongs.
std::string Number(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

const std::vector<Field>& Fields() {
  // Built on the first call, so the test instantiation can ask for the size whatever the order in
  // which static objects are initialised.
  static const std::vector<Field> fields = {
      {"line start x", [](CJwwDoc& d, double v) { AddLine(d).startX = v; }},
      {"line end y", [](CJwwDoc& d, double v) { AddLine(d).endY = v; }},
      {"dashed line end x", [](CJwwDoc& d, double v) { AddLine(d, 2).endX = v; }},
      {"wave line end x", [](CJwwDoc& d, double v) { AddLine(d, 12).endX = v; }},
      {"line type 9 end x", [](CJwwDoc& d, double v) { AddLine(d, 9).endX = v; }},
      {"arc centre x", [](CJwwDoc& d, double v) { AddArc(d).centreX = v; }},
      {"arc radius", [](CJwwDoc& d, double v) { AddArc(d).radius = v; }},
      {"dashed arc radius", [](CJwwDoc& d, double v) { AddArc(d, 3).radius = v; }},
      {"circle radius", [](CJwwDoc& d, double v) { AddArc(d, 1, 1).radius = v; }},
      {"dashed circle radius", [](CJwwDoc& d, double v) { AddArc(d, 4, 1).radius = v; }},
      {"wave arc radius", [](CJwwDoc& d, double v) { AddArc(d, 11).radius = v; }},
      {"wave circle flatness", [](CJwwDoc& d, double v) { AddArc(d, 13, 1).flatness = v; }},
      {"arc start angle", [](CJwwDoc& d, double v) { AddArc(d).startAngle = v; }},
      {"arc angle", [](CJwwDoc& d, double v) { AddArc(d).arcAngle = v; }},
      {"dashed arc angle", [](CJwwDoc& d, double v) { AddArc(d, 2).arcAngle = v; }},
      {"arc tilt", [](CJwwDoc& d, double v) { AddArc(d).tiltAngle = v; }},
      {"arc flatness", [](CJwwDoc& d, double v) { AddArc(d).flatness = v; }},
      {"circle flatness", [](CJwwDoc& d, double v) { AddArc(d, 1, 1).flatness = v; }},
      {"point x", [](CJwwDoc& d, double v) { AddPoint(d).x = v; }},
      {"point scale", [](CJwwDoc& d, double v) { AddPoint(d).scale = v; }},
      {"point angle", [](CJwwDoc& d, double v) { AddPoint(d).angle = v; }},
      {"point code", [](CJwwDoc& d, double v) {
         // Converting a NaN or an out-of-range double to int is undefined behaviour, so only
         // finite values below 2e9 in magnitude are cast: -5.0 gives -5 and 1e-7 gives 0. The rest
         // go to an end of the range: -3e9 to INT32_MIN, and NaN to INT32_MAX because `v < 0` is
         // false for it.
         AddPoint(d, std::isfinite(v) && std::abs(v) < 2e9 ? static_cast<int>(v) : (v < 0 ? INT32_MIN : INT32_MAX));
       }},
      {"text start x", [](CJwwDoc& d, double v) { AddText(d).startX = v; }},
      {"text end x", [](CJwwDoc& d, double v) { AddText(d).endX = v; }},
      {"text width", [](CJwwDoc& d, double v) { AddText(d).sizeX = v; }},
      {"text height", [](CJwwDoc& d, double v) { AddText(d).sizeY = v; }},
      {"text spacing", [](CJwwDoc& d, double v) { AddText(d).spacing = v; }},
      {"text angle", [](CJwwDoc& d, double v) { AddText(d).angle = v; }},
      // Every character of a long text is laid out and painted: a few
      // values only.
      {"long text spacing", [](CJwwDoc& d, double v) { AddText(d, std::string(100000, 'W')).spacing = v; },
       {kNaN, 1e300}},
      {"long text height", [](CJwwDoc& d, double v) { AddText(d, std::string(100000, 'W')).sizeY = v; },
       {kInf, -3e9}},
      {"image width", [](CJwwDoc& d, double v) { AddImage(d, ImageFields(Number(v), "8")); }},
      {"image height", [](CJwwDoc& d, double v) { AddImage(d, ImageFields("8", Number(v))); }},
      {"image clipping", [](CJwwDoc& d, double v) {
         AddImage(d, ImageFields("8", "6", "," + Number(v) + "," + Number(v) + "," + Number(v)));
       }},
      {"image angle", [](CJwwDoc& d, double v) { AddImage(d, ImageFields("8", "6", ",0,0,0," + Number(v))); }},
      {"image start x", [](CJwwDoc& d, double v) { AddImage(d, ImageFields("8", "6")).startX = v; }},
      {"solid corner", [](CJwwDoc& d, double v) { AddSolid(d, 1).corners[2].x = v; }},
      {"solid all corners", [](CJwwDoc& d, double v) {
         // All four corners fall on the one point (v, v), so the quad has no area even for
         // ordinary values.
         for (auto& c : AddSolid(d, 1).corners) c = {v, v};
       }},
      {"solid sector radius", [](CJwwDoc& d, double v) { AddSolid(d, 101).corners[1].x = v; }},
      {"solid sector flatness", [](CJwwDoc& d, double v) { AddSolid(d, 101).corners[1].y = v; }},
      {"solid sector start", [](CJwwDoc& d, double v) { AddSolid(d, 101).corners[2].y = v; }},
      {"solid sector sweep", [](CJwwDoc& d, double v) { AddSolid(d, 101).corners[3].x = v; }},
      {"solid segment radius", [](CJwwDoc& d, double v) { AddSolid(d, 101, 5).corners[1].x = v; }},
      {"solid tangent area radius", [](CJwwDoc& d, double v) { AddSolid(d, 101, -1).corners[1].x = v; }},
      {"solid band inner radius", [](CJwwDoc& d, double v) { AddSolid(d, 105, 3).corners[3].y = v; }},
      {"solid band radius", [](CJwwDoc& d, double v) { AddSolid(d, 105, 3).corners[1].x = v; }},
      {"solid even band inner radius", [](CJwwDoc& d, double v) { AddSolid(d, 106, 3).corners[3].y = v; }},
      {"solid arc line sweep", [](CJwwDoc& d, double v) { AddSolid(d, 111).corners[3].x = v; }},
      {"solid arc line centre", [](CJwwDoc& d, double v) { AddSolid(d, 111).corners[0].x = v; }},
      {"insertion x", [](CJwwDoc& d, double v) { AddInsertion(d).insertX = v; }},
      {"insertion scale x", [](CJwwDoc& d, double v) { AddInsertion(d).scaleX = v; }},
      {"insertion scale", [](CJwwDoc& d, double v) {
         CDataBlock& b = AddInsertion(d);
         b.scaleX = b.scaleY = v;
       }},
      {"insertion angle", [](CJwwDoc& d, double v) { AddInsertion(d).angle = v; }},
      {"nested insertion scale", [](CJwwDoc& d, double v) {
         // Block 5 holds an insertion of block 4, and the outer insertion is moved from 4 to 5, so
         // the value applies at both levels: 1e300 twice overflows, 1e-300 twice becomes 0.
         CDataBlock& outer = AddInsertion(d);
         auto def = std::make_unique<CDataList>();
         def->blockNumber = 5;
         auto inner = std::make_unique<CDataBlock>();
         inner->blockNumber = 4;
         inner->scaleX = inner->scaleY = v;
         def->members.push_back(std::move(inner));
         d.blocks.push_back(std::move(def));
         outer.blockNumber = 5;
         outer.scaleX = outer.scaleY = v;
       }},
      {"member line end x", [](CJwwDoc& d, double v) {
         // The document was empty, so `blocks[0]` is the definition that this call adds. The value
         // goes into the definition's member, and the insertion reaches it through its own scale
         // and angle.
         AddInsertion(d);
         static_cast<CDataSen&>(*d.blocks[0]->members[0]).endX = v;
       }},
      {"member arc radius", [](CJwwDoc& d, double v) {
         AddInsertion(d);
         static_cast<CDataEnko&>(*d.blocks[0]->members[1]).radius = v;
       }},
      {"member text height", [](CJwwDoc& d, double v) {
         AddInsertion(d);
         static_cast<CDataMoji&>(*d.blocks[0]->members[2]).sizeY = v;
       }},
      {"member point scale", [](CJwwDoc& d, double v) {
         AddInsertion(d);
         static_cast<CDataTen&>(*d.blocks[0]->members[3]).scale = v;
       }},
      {"header words", [](CJwwDoc& d, double v) {
         // v > 0: every header word at its largest, else at 0.
         const std::uint16_t word = v > 0 ? 0xFFFF : 0;
         CData* parts[] = {&AddLine(d), &AddArc(d), &AddText(d), &AddPoint(d), &AddSolid(d, 1), &AddDimension(d)};
         for (CData* e : parts) {
           e->penColour = e->penWidth = e->layer = e->layerGroup = e->flags = word;
           // `penStyle` is a byte, so 0xFFFF arrives as 0xFF.
           e->penStyle = static_cast<std::uint8_t>(word);
           e->curveNumber = word;
         }
       },
       {0, 1}},
      {"dimension line end x", [](CJwwDoc& d, double v) { AddDimension(d).line.endX = v; }},
      {"dimension text height", [](CJwwDoc& d, double v) { AddDimension(d).text.sizeY = v; }},
      {"dimension text x", [](CJwwDoc& d, double v) { AddDimension(d).text.startX = v; }},
      {"dimension mark scale", [](CJwwDoc& d, double v) { AddDimension(d).points[2].scale = v; }},
      {"dimension mark angle", [](CJwwDoc& d, double v) { AddDimension(d).points[3].angle = v; }},
      {"dimension auxiliary line", [](CJwwDoc& d, double v) { AddDimension(d).auxLine1.endY = v; }},
  };
  return fields;
}

/// One case per field, each trying every value: a failure names its field,
/// and a run can take a share of the fields (--gtest_filter, sharding).
class ExtremeField : public ::testing::TestWithParam<std::size_t> {
 protected:
  // Runs once for the whole suite: all image rows read this one small picture.
  static void SetUpTestSuite() {
    folder_ = std::make_unique<testsupport::TempDir>();
    QImage picture(16, 12, QImage::Format_RGB32);
    picture.fill(0xFF2060C0);
    ASSERT_TRUE(picture.save(QString::fromStdString((folder_->path() / "tile.png").string())));
  }
  // Releases the folder when the suite ends instead of during static destruction.
  static void TearDownTestSuite() { folder_.reset(); }
  static inline std::unique_ptr<testsupport::TempDir> folder_;
};

TEST_P(ExtremeField, EveryValue) {
  const Field& field = Fields()[GetParam()];
  const std::vector<double> values =
      field.values.empty() ? std::vector<double>(std::begin(kValues), std::end(kValues)) : field.values;
  for (const double v : values) {
    SCOPED_TRACE(std::string(field.name) + " = " + Number(v));
    // A new document for each value, filled only after its image folder is set.
    CJwwDoc doc;
    doc.imageFolder = folder_->path().string();
    field.add(doc, v);
    Exercise(doc);
  }
}

// The range excludes its end, so the indices run from 0 to the last row, and a new row becomes a
// case without further changes.
INSTANTIATE_TEST_SUITE_P(EveryClass, ExtremeField, ::testing::Range<std::size_t>(0, Fields().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           std::string name = Fields()[info.param].name;
                           // GoogleTest does not accept spaces in a test name; "arc radius"
                           // becomes "arc_radius".
                           for (char& c : name) {
                             if (c == ' ') c = '_';
                           }
                           return name;
                         });

// An arc of a wave line type carries one wave per chord: the waves of all
// its chords together get no more apexes than one wave line may have (a
// million), or a huge circle would paint hundreds of the longest waves.
TEST(ExtremeValues, WaveArcHasNoMoreApexesThanAWaveLine) {
  drawtest::Recorder r;
  // The index is the line type given to the circles below. A pitch of 1 makes the number of apexes
  // about equal to the circumference.
  r.doc.RandomLinePrintAmplitude[11] = 1;
  struct Case {
    double radius;
    bool drawn;
  };
  // 500 chords; 2π·r apexes in all.
  for (const Case& c : {Case{1e4, true}, Case{2e5, false}, Case{5e7, false}}) {
    SCOPED_TRACE(c.radius);
    CDataEnko circle(0, 0, c.radius);
    circle.penStyle = 11;
    const auto ops = r.Draw(circle);
    EXPECT_EQ(!ops.empty(), c.drawn);
  }
}

}  // namespace
