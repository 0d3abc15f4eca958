// Takeoff attribute pastes, pen copies, re-measuring, conversion of lines
// and quantity texts, selection by kind and entity counts, run on small
// drawings without a window.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalog/MaterialList.h"
#include "catalog/PenNameColorNoKikai.h"
#include "catalog/PenNameWidthNoKikai.h"
#include "model/CDataMoji.h"
#include "model/CDataSunpou.h"
#include "model/CJwwDoc.h"
#include "model/CSunpouZokusei.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffPenTables.h"
#include "FakeDocumentHost.h"
#include "PickTestEntities.h"

namespace attribute_ops_test {
using namespace picktest;

namespace {

/// Every group and layer editable, scale 1.
void MakeEditable(CJwwHeader& doc) {
  // State 2 is editable. Tests below lower single layers to 1 for shown only or 0 for hidden, so
  // this must run before they do, or it would undo their setting.
  doc.GroupState.fill(2);
  for (auto& layers : doc.LayerState) layers.fill(2);
  doc.GroupDrawScale.fill(1.0);
}

/// A millimetre record with no decimals: a line of length n measures "n".
CSunpouZokusei MillimetreRecord() {
  CSunpouZokusei record;
  record.Tani = "mm";
  record.Shousuten = "0桁";
  return record;
}

/// A selected takeoff dimension on (0, 0)-(length, 0) with the codes, pens
/// and text given.
std::unique_ptr<CDataSunpou> Dimension(const CJwwHeader& doc, double length, std::uint32_t lineCode,
                                       std::uint32_t textCode, const std::string& text) {
  // The dimension is first built from its line, which also measures it, and then its codes, pens
  // and text are overwritten. The order matters, as the tests need these known values in place of
  // the built ones.
  auto dim = std::make_unique<CDataSunpou>();
  dim->ConstructFromLine(CDataSen(0, 0, length, 0), doc, MillimetreRecord(), 0);
  dim->line.curveNumber = lineCode;
  // Pens 3, 7 and 5 and the text size 9 by 8 differ from the values in the records pasted below,
  // so each check can tell a kept field from a pasted one.
  dim->line.penColour = 3;
  dim->line.penWidth = 7;
  dim->text.curveNumber = textCode;
  dim->text.penColour = 5;
  dim->text.text = text;
  dim->text.sizeX = 9.0;
  dim->text.sizeY = 8.0;
  dim->points[0].curveNumber = 32001;
  dim->selected = 1;
  return dim;
}

// The cast is unchecked: call it only for an index where a dimension was pushed.
CDataSunpou& DimAt(CJwwDoc& doc, std::size_t i) { return static_cast<CDataSunpou&>(*doc.entities[i]); }

}  // namespace

// --- pen copies --------------------------------------------------------------------------------------

TEST(CopyPenAttributes, FlagBitsChooseTheFieldsOfSelectedEntities) {
  struct Case {
    int bits;
    int colour, style, layer, group, width;
  };
  // 0x01 copies the colour, 0x02 the style, 0x04 the layer, 0x08 the group and 0x10 the width.
  // Fields whose bit is not set must keep the line's own values, 1 for the pens and 0 for layer
  // and group. So 0x02 | 0x10 gives style 3 and width 5 and leaves colour 1.
  const Case cases[] = {
      {0x01, 7, 1, 0, 0, 1},
      {0x02 | 0x10, 1, 3, 0, 0, 5},
      {0x04, 1, 1, 9, 0, 1},
      {0x08, 1, 1, 0, 4, 1},
      {0x1F, 7, 3, 9, 4, 5},
  };
  // Every field gets a different value, so a copy into the wrong field shows up.
  CDataSen source(0, 0, 1, 1);
  source.penColour = 7;
  source.penStyle = 3;
  source.layer = 9;
  source.layerGroup = 4;
  source.penWidth = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    CJwwDoc doc;
    doc.entities.push_back(Line(0, 0, 10, 0));
    doc.entities.push_back(Line(0, 0, 10, 0));
    // Only the first of two equal lines is selected; the second must stay as it was, and the
    // returned count must be 1.
    doc.entities[0]->selected = 1;
    EXPECT_EQ(doc.CopyPenAttributes(c.bits, source), 1);
    const CData& e = *doc.entities[0];
    EXPECT_EQ(e.penColour, c.colour);
    EXPECT_EQ(e.penStyle, c.style);
    EXPECT_EQ(e.layer, c.layer);
    EXPECT_EQ(e.layerGroup, c.group);
    EXPECT_EQ(e.penWidth, c.width);
    const CData& untouched = *doc.entities[1];
    EXPECT_EQ(untouched.penColour, 1);
    EXPECT_EQ(untouched.layer, 0);
  }
}

// Bit 0x20 stands for the text style: kind, both sizes and spacing. It works only if the source is
// a text and the target too; with a line as source, the other bits of the same call still apply.
TEST(CopyPenAttributes, TextStyleOnlyFromATextAndDimensionPartsFollow) {
  CJwwDoc doc;
  MakeEditable(doc);
  CDataMoji style("X", 0, 0, 0, 6.0, 7.0, 0, 0, 0);
  style.textKind = 5;
  style.spacing = 1.5;
  style.penColour = 6;
  style.layer = 2;
  doc.entities.push_back(Text(0, 0));
  doc.entities.push_back(Text(0, 0));
  doc.entities.push_back(Dimension(doc, 100, 1001, 150, "100"));
  for (auto& e : doc.entities) e->selected = 1;
  // These references point to the entities themselves, which the document owns and keeps in place
  // through the calls below.
  auto& viaText = static_cast<CDataMoji&>(*doc.entities[0]);
  auto& viaLine = static_cast<CDataMoji&>(*doc.entities[1]);

  // The second text sits out the first call, so its size is still its own when the line template
  // is tried on it.
  doc.entities[1]->selected = 0;
  doc.CopyPenAttributes(0x21, style);
  EXPECT_EQ(viaText.textKind, 5u);
  EXPECT_EQ(viaText.sizeX, 6.0);
  EXPECT_EQ(viaText.sizeY, 7.0);
  EXPECT_EQ(viaText.spacing, 1.5);
  EXPECT_EQ(viaText.penColour, 6);

  doc.entities[1]->selected = 1;
  CDataSen lineTemplate(0, 0, 1, 0);
  lineTemplate.penColour = 8;
  // 0x21 asks for colour and text style. The line gives colour 8, and the style bit finds nothing
  // to copy.
  doc.CopyPenAttributesAlt(0x21, lineTemplate);
  EXPECT_EQ(viaLine.penColour, 8);
  EXPECT_EQ(viaLine.sizeX, 4.0);  // a line carries no text style

  // A dimension: line, text and its own header move; the auxiliary parts stay.
  CDataSen mover(0, 0, 1, 0);
  mover.layer = 11;
  mover.layerGroup = 6;
  const CDataSunpou& dim = DimAt(doc, 2);
  // Read before the call, because the check is that the auxiliary line keeps whatever layer it was
  // built with.
  const std::uint16_t auxLayer = dim.auxLine1.layer;
  // 0x0C is layer and group together, 0x04 | 0x08.
  doc.CopyPenAttributes(0x0C, mover);
  EXPECT_EQ(dim.line.layer, 11);
  EXPECT_EQ(dim.text.layerGroup, 6);
  EXPECT_EQ(dim.layer, 11);
  EXPECT_EQ(dim.layerGroup, 6);
  EXPECT_EQ(dim.auxLine1.layer, auxLayer);
  EXPECT_EQ(dim.points[0].layerGroup, 0);
}

// --- code pens -------------------------------------------------------------------------------------

TEST(CodePens, SelectedDimensionsWithAPenNumberOnEditableLayers) {
  CJwwDoc doc;
  MakeEditable(doc);
  CPenNameWidthNoKikai table;
  // For line code 4711 the table gives line width 25 and text colour 77. The code is looked up on
  // the line part, while the colour goes to the text part.
  table.Insert(4711, "x", 25, 77, {});
  doc.entities.push_back(Dimension(doc, 10, 4711, 150, "10"));  // changes
  doc.entities.push_back(Dimension(doc, 10, 4712, 150, "10"));  // not a pen number
  doc.entities.push_back(Dimension(doc, 10, 4711, 150, "10"));  // shown only
  doc.entities.push_back(Dimension(doc, 10, 4711, 150, "10"));  // not selected
  // The layer is set on the dimension's own header and not on its line part; that alone must be
  // enough to shut it out.
  doc.entities[2]->layer = 3;
  doc.LayerState[0][3] = 1;
  doc.entities[3]->selected = 0;
  EXPECT_EQ(doc.ApplyCodePens(table), 1);
  EXPECT_EQ(DimAt(doc, 0).line.penWidth, 25);
  EXPECT_EQ(DimAt(doc, 0).text.penColour, 77);
  // The three others fail one condition each and must keep width 7 and text colour 5 from the
  // Dimension helper.
  for (std::size_t i = 1; i < 4; ++i) {
    EXPECT_EQ(DimAt(doc, i).line.penWidth, 7) << i;
    EXPECT_EQ(DimAt(doc, i).text.penColour, 5) << i;
  }
}

// --- pipe and duct pastes -------------------------------------------------------------------------------

TEST(PasteDimensionAttributes, PipeModesKeepTextAndTheirOwnFields) {
  // R: from the record, K: kept.
  struct Case {
    int mode;
    char lineCode, lineWidth, textColour, textCode, lineColour;
  };
  // Mode 0 takes all five fields, and modes 1 and 2 share them out between them: mode 1 takes the
  // text code and line colour, mode 2 the line code, line width and text colour. A field added to
  // one of the two belongs in mode 0 as well.
  const Case cases[] = {
      {0, 'R', 'R', 'R', 'R', 'R'},
      {1, 'K', 'K', 'K', 'R', 'R'},
      {2, 'R', 'R', 'R', 'K', 'K'},
  };
  // The record's names do not match the fields they fill: SenHabaGroupNo goes to the line code,
  // SenColorIndex to the text code and MojiLinkColorNo to the text colour. The two colours are
  // held as strings, so "144" has to arrive as the number 144.
  CSunpouZokusei record = MillimetreRecord();
  record.SenHabaGroupNo = 2002;
  record.SenHaba = 30;
  record.SenColorNo = "144";
  record.SenColorIndex = 190;
  record.MojiLinkColorNo = "66";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    CJwwDoc doc;
    MakeEditable(doc);
    doc.entities.push_back(Dimension(doc, 250, 1001, 150, "12.5"));
    doc.entities.push_back(Dimension(doc, 250, 1001, 150, "12.5"));
    doc.entities[1]->selected = 0;
    EXPECT_EQ(doc.PasteDimensionAttributes(record, c.mode), 1);
    const CDataSunpou& d = DimAt(doc, 0);
    // The line is 250 long but the text stays "12.5": a paste changes attributes and does not
    // measure again. The text size is kept as well.
    EXPECT_EQ(d.text.text, "12.5");
    EXPECT_EQ(d.text.sizeX, 9.0);
    EXPECT_EQ(d.text.sizeY, 8.0);
    EXPECT_EQ(d.line.curveNumber, c.lineCode == 'R' ? 2002u : 1001u);
    EXPECT_EQ(d.line.penWidth, c.lineWidth == 'R' ? 30 : 7);
    EXPECT_EQ(d.text.penColour, c.textColour == 'R' ? 66 : 5);
    EXPECT_EQ(d.text.curveNumber, c.textCode == 'R' ? 190u : 150u);
    EXPECT_EQ(d.line.penColour, c.lineColour == 'R' ? 144 : 3);
    EXPECT_EQ(DimAt(doc, 1).line.curveNumber, 1001u);  // not selected
  }
}

TEST(PasteDimensionAttributes, DuctModesAndFittingsTakeTheChosenName) {
  // The selected dimension is a fitting (line code 2,000,000,500); the
  // record's line code is a fitting's or a duct's.
  struct Case {
    int mode;
    std::int32_t recordLineCode;
    const char* text;
    char pointCode, lineCode, lineWidth, textColour, lineColour, textCode;
  };
  // Mode 10 takes every field, 11 the line colour and text code, 12 the line code, line width and
  // text colour, and 13 the point code. In modes 10, 12 and 13 the chosen name is written where
  // the line ends up with a fitting's code: 1000000077 pasted in mode 12 leaves "old", while mode
  // 13 keeps 2000000500 and takes the name. Mode 11 leaves the text alone although the fitting's
  // code stays.
  const Case cases[] = {
      {10, 2000000123, "[BOX]1", 'R', 'R', 'R', 'R', 'R', 'R'},
      {10, 1000000077, "old", 'R', 'R', 'R', 'R', 'R', 'R'},
      {11, 2000000123, "old", 'K', 'K', 'K', 'K', 'R', 'R'},
      {12, 2000000123, "[BOX]1", 'K', 'R', 'R', 'R', 'K', 'K'},
      {12, 1000000077, "old", 'K', 'R', 'R', 'R', 'K', 'K'},
      {13, 1000000077, "[BOX]1", 'R', 'K', 'K', 'K', 'K', 'K'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mode << " " << c.recordLineCode);
    CJwwDoc doc;
    MakeEditable(doc);
    doc.entities.push_back(Dimension(doc, 250, 2000000500u, 150, "old"));
    CSunpouZokusei record = MillimetreRecord();
    record.SenHabaGroupNo = c.recordLineCode;
    record.SenHaba = 30;
    record.SenColorNo = "144";
    record.SenColorIndex = 190;
    record.MojiLinkColorNo = "66";
    // This is the code that reaches the first point, in place of the 32001 set by the Dimension
    // helper.
    record.Ten1HabaGroupNo = 36011;
    EXPECT_EQ(doc.PasteDimensionAttributesMode(record, "[BOX]1", c.mode), 1);
    const CDataSunpou& d = DimAt(doc, 0);
    EXPECT_EQ(d.text.text, c.text);
    EXPECT_EQ(d.points[0].curveNumber, c.pointCode == 'R' ? 36011u : 32001u);
    EXPECT_EQ(d.line.curveNumber, c.lineCode == 'R' ? static_cast<std::uint32_t>(c.recordLineCode) : 2000000500u);
    EXPECT_EQ(d.line.penWidth, c.lineWidth == 'R' ? 30 : 7);
    EXPECT_EQ(d.text.penColour, c.textColour == 'R' ? 66 : 5);
    EXPECT_EQ(d.line.penColour, c.lineColour == 'R' ? 144 : 3);
    EXPECT_EQ(d.text.curveNumber, c.textCode == 'R' ? 190u : 150u);
  }
}

// --- wiring codes ----------------------------------------------------------------------------------------

TEST(PasteDimensionTexts, WiringModesComposeTheCodesFieldByField) {
  // Kept codes: T = 1|23|4|5678, L = 9|AB|C|DEF0; the record's: T = 5|BC|6|789A,
  // L = 7|11|2|0033.  Cables 789A and 5678, pipes 0033 and DEF0 give pens.
  struct Case {
    int mode;
    std::uint32_t textCode, lineCode;
    int lineColour, lineWidth, textColour, textWidth;
  };
  // Each mode replaces whole hexadecimal digits and keeps the rest. Mode 0 turns T 12345678 into
  // 5BC4789A: 5, BC and 789A come from the record and the 4 stays. In L it replaces only the
  // fourth digit and the last four, giving 9AB20033. Mode 2 takes the 6 that mode 0 leaves out,
  // together with the pipe 0033. Modes 3 and 4 change one field of T each, and modes 5 to 7 one
  // field of L each.
  const Case cases[] = {
      {0, 0x5BC4789Au, 0x9AB20033u, 31, 3, 41, 5},
      {1, 0x1234789Au, 0x9ABCDEF0u, 31, 3, 42, 6},
      {2, 0x12365678u, 0x9ABC0033u, 9, 7, 41, 5},
      {3, 0x52345678u, 0x9ABCDEF0u, 9, 7, 8, 1},
      {4, 0x1BC45678u, 0x9ABCDEF0u, 9, 7, 8, 1},
      {5, 0x12345678u, 0x9AB2DEF0u, 9, 7, 42, 6},
      {6, 0x12345678u, 0x7ABCDEF0u, 9, 7, 8, 1},
      {7, 0x12345678u, 0x911CDEF0u, 9, 7, 8, 1},
  };
  CMaterialList cables, pipes;
  cables.AddEntry(0x789A, 0, "new cable", 31, 3, {});
  // No row expects 32 or 4. The kept cable is listed so that a mode which wrongly takes the line
  // pen from it would be noticed. The kept pipe below is different: modes 1 and 5 do expect its 42
  // and 6.
  cables.AddEntry(0x5678, 0, "old cable", 32, 4, {});
  pipes.AddEntry(0x0033, 0, "new pipe", 41, 5, {});
  pipes.AddEntry(0xDEF0, 0, "old pipe", 42, 6, {});
  // The tables hold plain pointers, so the lists have to live as long as the tables are used.
  TakeoffPenTables tables;
  tables.cables = &cables;
  tables.pipes = &pipes;
  CSunpouZokusei record = MillimetreRecord();
  record.MojiHabaGroupNo = 0x5BC6789Au;
  record.SenHabaGroupNo = 0x71120033;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    CJwwDoc doc;
    MakeEditable(doc);
    doc.entities.push_back(Dimension(doc, 250, 0x9ABCDEF0u, 0x12345678u, "2.5"));
    CDataSunpou& d = DimAt(doc, 0);
    // These marks replace the helper's pens and occur in neither list, so 9 and 7 for the line, or
    // 8 and 1 for the text, mean that the mode did not touch that pen.
    d.line.penColour = 9;
    d.text.penColour = 8;
    d.text.penWidth = 1;
    // The pens cross over: the cable in the low four digits of the text code colours the line, and
    // the pipe in those of the line code colours the text. In mode 1 the line gets 31 from the new
    // cable 789A and the text 42 from the kept pipe DEF0.
    EXPECT_EQ(doc.PasteDimensionTexts(record, c.mode, &tables), 1);
    EXPECT_EQ(d.text.curveNumber, c.textCode);
    EXPECT_EQ(d.line.curveNumber, c.lineCode);
    EXPECT_EQ(d.line.penColour, c.lineColour);
    EXPECT_EQ(d.line.penWidth, c.lineWidth);
    EXPECT_EQ(d.text.penColour, c.textColour);
    EXPECT_EQ(d.text.penWidth, c.textWidth);
    EXPECT_EQ(d.text.text, "2.5");
  }
}

// --- quantity texts ----------------------------------------------------------------------------------------

TEST(ConvertDimensionTexts, SelectedTextsTakeNameAndSizeAndKeepTheirValue) {
  struct Case {
    const char* templateText;
    const char* text;
    const char* result;
  };
  // A quantity text reads name, size, count, parted by full-width dashes. Name and size come from
  // the template and the count from the selected text, so "継手－50A－3" becomes "エルボ－65A－3". A text
  // without any dash has no count, and the template's own is used; an empty text gives an empty
  // count. A template with a single dash has no size, which leaves two dashes side by side. A
  // full-width blank in the name comes out half-width.
  const Case cases[] = {
      {"エルボ－65A－1", "継手－50A－3", "エルボ－65A－3"},
      {"エルボ－65A－1", "継手", "エルボ－65A－1"},
      {"エルボ－65A－1", "継手－7", "エルボ－65A－7"},
      {"エルボ－65A－1", "", "エルボ－65A－"},
      {"エルボ　L－65A－1", "継手－50A－3", "エルボ L－65A－3"},
      {"エルボ－65A", "継手－50A－3", "エルボ－－3"},
      // The dashes of a count stay with the count, those of a size with the size.
      {"エルボ－65A－1", "継手－50A－(５－２)", "エルボ－65A－(５－２)"},
      {"エルボ－Ｎ－", "継手－50A－－３", "エルボ－Ｎ－－３"},
      {"エルボ－Ｎ－２－1", "継手－3", "エルボ－Ｎ－２－3"},
      {"", "継手－50A－3", "－－3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CJwwDoc doc;
    CDataMoji quantityTemplate(c.templateText, 0, 0, 0, 2, 4, 0, 0, 0);
    quantityTemplate.curveNumber = 777;
    quantityTemplate.textKind = 4;
    doc.entities.push_back(std::make_unique<CDataMoji>(c.text, 0, 0, 0, 2, 4, 0, 0, 0));
    doc.entities.push_back(std::make_unique<CDataMoji>("keep", 0, 0, 0, 2, 4, 0, 0, 0));
    // The line is selected too but is no text; it must be passed over and not counted, so the
    // result stays 1.
    doc.entities.push_back(Line(0, 0, 1, 1));
    doc.entities[0]->selected = 1;
    doc.entities[2]->selected = 1;
    EXPECT_EQ(doc.ConvertDimensionTexts(quantityTemplate), 1);
    const auto& text = static_cast<const CDataMoji&>(*doc.entities[0]);
    EXPECT_EQ(text.text, c.result);
    EXPECT_EQ(text.curveNumber, 777u);
    EXPECT_EQ(text.textKind, 4u);
    EXPECT_EQ(static_cast<const CDataMoji&>(*doc.entities[1]).text, "keep");
  }
}

// --- lines to dimensions -------------------------------------------------------------------------------------

TEST(ConvertLinesToDimensions, SelectedPlainLinesOnEditableUnprotectedLayers) {
  CJwwDoc doc;
  MakeEditable(doc);
  // Each line added differs from a convertible one in at most one respect, so a wrong count points
  // to one condition.
  const auto add = [&](std::uint16_t flags, int selected, int layer) {
    auto line = Line(0, 0, 100, 0);
    line->flags = flags;
    line->selected = selected;
    line->layer = static_cast<std::uint16_t>(layer);
    doc.entities.push_back(std::move(line));
  };
  add(0, 1, 0);       // converted
  // 0x2000 alone marks a line that is not converted again. The next line has the same bit with the
  // lowest bit set too, and it is converted, so testing the bit alone would be wrong.
  add(0x2000, 1, 0);  // already a takeoff line
  add(0x2001, 1, 0);  // converted
  add(0, 0, 0);       // not selected
  add(0, 1, 1);       // protected layer
  add(0, 1, 2);       // shown, not editable
  // Protection is separate from the layer's state: layer 1 stays editable by state and is still
  // refused.
  doc.LayerProtect[0][1] = 1;
  doc.LayerState[0][2] = 1;
  const std::size_t before = doc.entities.size();
  EntityList made;
  EXPECT_EQ(doc.ConvertLinesToDimensions(made, MillimetreRecord()), 2);
  // The new dimensions go into the caller's list. The drawing neither grows nor loses its source
  // lines here, so replacing them is left to the caller.
  EXPECT_EQ(doc.entities.size(), before);
  EXPECT_EQ(static_cast<CDataSunpou&>(*made[0]).text.text, "100");
  // The list still holds the two dimensions from the call before.
  EXPECT_EQ(doc.ConvertLinesToDimensionsAlt(made, MillimetreRecord()), 4);
  // A list of its own, so that wiring[0] is surely made by the wiring call; flags 5 is what marks
  // such a dimension.
  EntityList wiring;
  EXPECT_EQ(doc.ConvertLinesToDimensionsMode1(wiring, MillimetreRecord()), 2);
  EXPECT_EQ(wiring[0]->flags, 5);
}

// --- re-measuring ----------------------------------------------------------------------------------------------

TEST(ReapplyDimensionAttributes, NumericTextsTakeTheRecordsLengthText) {
  struct Case {
    const char* text;
    bool rebuilt;
  };
  // A text is rebuilt if all of it reads as a number, or if it is empty. Blanks before the number
  // and an exponent are accepted, while anything after it, even one blank, keeps the text as the
  // user's own: "3 " and "3m" stay.
  const Case cases[] = {
      {"12.5", true}, {"", true},       {"  3", true},     {"1e3", true},
      {"3 ", false},  {"100×50", false}, {"3m", false},    {"abc", false},
  };
  CSunpouZokusei record;
  record.Shousuten = "2桁";  // metres: a 2000 line measures 2.00
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CJwwDoc doc;
    MakeEditable(doc);
    doc.entities.push_back(Dimension(doc, 2000, 1001, 150, c.text));
    // The count covers only texts that were rebuilt, so a kept text gives 0 even though its layer
    // is editable.
    EXPECT_EQ(doc.ReapplyDimensionAttributes(record, nullptr), c.rebuilt ? 1 : 0);
    EXPECT_EQ(DimAt(doc, 0).text.text, c.rebuilt ? "2.00" : c.text);
    EXPECT_EQ(DimAt(doc, 0).line.curveNumber, 1001u);  // codes stay
    EXPECT_EQ(DimAt(doc, 0).line.penWidth, 7);          // no tables, no pens
  }
}

TEST(ReapplyDimensionAttributes, DimensionsOnEditableUnprotectedLayersSelectedOrNot) {
  // Selection plays no part here, unlike in the pastes: the unselected dimension at index 1 is
  // measured again, and only the state and protection of the layer shut out the last three.
  CJwwDoc doc;
  MakeEditable(doc);
  // The text "1" is numeric, so it can only survive because of the layer and not because it was
  // typed by hand.
  for (int i = 0; i < 5; ++i) doc.entities.push_back(Dimension(doc, 2000, 1001, 150, "1"));
  doc.entities[1]->selected = 0;
  doc.entities[2]->layer = 1;  // shown only
  doc.entities[3]->layer = 2;  // protected
  doc.entities[4]->layer = 3;  // hidden
  doc.LayerState[0][1] = 1;
  doc.LayerProtect[0][2] = 1;
  doc.LayerState[0][3] = 0;
  EXPECT_EQ(doc.ReapplyDimensionAttributesAlt(CSunpouZokusei(), nullptr), 2);
  // A default record measures in metres with one decimal, so 2000 becomes "2.0".
  EXPECT_EQ(DimAt(doc, 0).text.text, "2.0");
  EXPECT_EQ(DimAt(doc, 1).text.text, "2.0");
  for (std::size_t i = 2; i < 5; ++i) EXPECT_EQ(DimAt(doc, i).text.text, "1") << i;
}

TEST(ReapplyDimensionAttributes, PensFromTheTablesOfTheMainFrame) {
  CPenNameWidthNoKikai pens;
  pens.Insert(4711, "x", 25, 77, {});
  const CPenNameColorNoKikai subItems;  // colour 142 + r has base 142 + r mod 45
  // The members are filled in order: pens by line code first, then the sub-items by text code. The
  // two lists for wiring stay null, which this call has to accept.
  TakeoffPenTables tables{&pens, &subItems, nullptr, nullptr};
  struct Case {
    std::uint32_t lineCode, textCode;
    int lineColour, lineWidth, textColour;
  };
  // Text code 192 is 142 + 50, and 50 mod 45 is 5, so the line colour becomes 147. The two
  // look-ups miss in different ways: an unknown line code sets width and text colour to 0, while
  // an unknown text code leaves the line colour at 3.
  const Case cases[] = {
      {4711, 192, 147, 25, 77},
      {4712, 192, 147, 0, 0},    // no pen number: width and colour 0
      {4711, 9999, 3, 25, 77},   // no sub-item row: the line colour stays
  };
  for (const Case& c : cases) {
    // The sum serves only as a label; it differs in every row, which either code alone would not.
    SCOPED_TRACE(c.lineCode + c.textCode);
    CJwwDoc doc;
    MakeEditable(doc);
    doc.entities.push_back(Dimension(doc, 100, c.lineCode, c.textCode, "5"));
    EXPECT_EQ(doc.ReapplyDimensionAttributes(CSunpouZokusei(), &tables), 1);
    EXPECT_EQ(DimAt(doc, 0).line.penColour, c.lineColour);
    EXPECT_EQ(DimAt(doc, 0).line.penWidth, c.lineWidth);
    EXPECT_EQ(DimAt(doc, 0).text.penColour, c.textColour);
  }
}

TEST(ReapplyDimensionAttributes, WiringPensFromCableAndProtectionPipe) {
  CMaterialList cables, pipes;
  cables.AddEntry(0x0012, 0, "cable", 31, 3, {});
  pipes.AddEntry(0x0034, 0, "pipe", 41, 5, {});
  TakeoffPenTables tables;
  tables.cables = &cables;
  tables.pipes = &pipes;
  struct Case {
    std::uint32_t textCode, lineCode;
    int result, lineColour, textColour;
  };
  // The cable is the low four digits of the text code and the pipe those of the line code. Only a
  // dimension for which both are found counts. With pipe 0035 missing, the line already has its 31
  // but the result is 0. With cable 0013 missing, the text keeps 5 too, although pipe 0034 is in
  // the list.
  const Case cases[] = {
      {0x10A00012u, 0x20000034u, 1, 31, 41},
      {0x10A00012u, 0x20000035u, 0, 31, 5},
      {0x10A00013u, 0x20000034u, 0, 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lineCode);
    CJwwDoc doc;
    MakeEditable(doc);
    doc.entities.push_back(Dimension(doc, 100, c.lineCode, c.textCode, "5"));
    EXPECT_EQ(doc.ReapplyDimensionAttributesMode1(CSunpouZokusei(), &tables), c.result);
    // The length is written before the pens matter: 100 becomes "0.1" in all three rows, also
    // where the result is 0.
    EXPECT_EQ(DimAt(doc, 0).text.text, "0.1");
    EXPECT_EQ(DimAt(doc, 0).line.penColour, c.lineColour);
    EXPECT_EQ(DimAt(doc, 0).text.penColour, c.textColour);
  }
}

// --- selection by kind --------------------------------------------------------------------------------------------

TEST(SelectByKind, TickedKindsUniteWithinTheWriteGroupAndLayer) {
  // L line g0 l0, A arc g0 l1, T text g5 l0, D dimension g0 l0, P point
  // g0 l0, S solid g5 l2.  Write group 0; the write layer of group 0 is 0,
  // that of group 5 is 2.
  struct Case {
    const char* name;
    KindSelection kinds;
    const char* kept;
  };
  // Takes pointers to the members of KindSelection, so that a row names just the boxes it ticks
  // and the others stay off.
  const auto kinds = [](std::initializer_list<bool KindSelection::*> ticked) {
    KindSelection k;
    for (auto box : ticked) k.*box = true;
    return k;
  };
  // The kinds add up, and with none ticked every kind passes. The group and layer boxes then
  // narrow that result. Arcs and solids on write layers leave only S: the arc lies on layer 1
  // while group 0 writes to 0, and the solid lies on layer 2, the write layer of group 5.
  const Case cases[] = {
      {"nothing ticked", kinds({}), "LATDPS"},
      {"lines", kinds({&KindSelection::lines}), "L"},
      {"lines and texts", kinds({&KindSelection::lines, &KindSelection::texts}), "LT"},
      {"every kind", kinds({&KindSelection::lines, &KindSelection::arcs, &KindSelection::points,
                            &KindSelection::solids, &KindSelection::dimensions, &KindSelection::texts}),
       "LATDPS"},
      {"group 5 is not the write group", kinds({&KindSelection::writeGroup}), "LADP"},
      {"lines in the write group", kinds({&KindSelection::lines, &KindSelection::writeGroup}), "L"},
      {"write layer of each group", kinds({&KindSelection::writeLayer}), "LDPS"},
      {"arcs and solids on write layers",
       kinds({&KindSelection::arcs, &KindSelection::solids, &KindSelection::writeLayer}), "S"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CJwwDoc doc;
    MakeEditable(doc);
    doc.WriteGroup = 0;
    doc.GroupWriteLayer[0] = 0;
    // The write layer is stored as group * 16 + layer, here 82, whereas an entity's layer is 0 to
    // 15. The two can be compared only after the group part is taken off.
    doc.GroupWriteLayer[5] = 5 * 16 + 2;
    const auto put = [&](std::unique_ptr<CData> e, int group, int layer) {
      e->layerGroup = static_cast<std::uint16_t>(group);
      e->layer = static_cast<std::uint16_t>(layer);
      e->selected = 1;
      doc.entities.push_back(std::move(e));
    };
    put(Line(0, 0, 1, 0), 0, 0);
    put(Circle(0, 0, 1), 0, 1);
    put(Text(0, 0), 5, 0);
    put(Dimension(doc, 10, 1001, 150, "1"), 0, 0);
    put(Point(0, 0), 0, 0);
    put(Solid({0, 0}, {1, 0}, {1, 1}, {0, 1}), 5, 2);
    // Of a ticked kind in several rows and on the write layer, but not selected. The call may only
    // narrow a selection, so this line must never come out selected.
    auto unselected = Line(0, 0, 2, 0);
    doc.entities.push_back(std::move(unselected));
    doc.SelectByKind(c.kinds);
    std::string kept;
    // The letters follow the order of the put calls above; change both together.
    const char* letters = "LATDPS";
    for (std::size_t i = 0; i < 6; ++i)
      if (doc.entities[i]->selected) kept += letters[i];
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(doc.entities[6]->selected, 0);
  }
}

// --- entity counts -------------------------------------------------------------------------------------------------

TEST(EntityCounts, PerLayerAndGroupCountedOnce) {
  CJwwDoc doc;
  // A document without entities must give zeros and not leftover values.
  EXPECT_EQ(doc.CountEntitiesPerLayer().group[0], 0);
  const auto put = [&](int group, int layer) {
    auto e = Line(0, 0, 1, 0);
    e->layerGroup = static_cast<std::uint16_t>(group);
    e->layer = static_cast<std::uint16_t>(layer);
    doc.entities.push_back(std::move(e));
  };
  put(0, 0);
  put(0, 0);
  put(3, 15);
  put(3, 2);
  put(16, 0);  // no such group: counted nowhere
  // Group 0 exists but layer 16 does not, so this line must be missing from the group's count too,
  // not only from the layer's.
  put(0, 16);
  const LayerEntityCounts counts = doc.CountEntitiesPerLayer();
  EXPECT_EQ(counts.layer[0][0], 2);
  EXPECT_EQ(counts.layer[3][15], 1);
  EXPECT_EQ(counts.group[0], 2);
  EXPECT_EQ(counts.group[3], 2);
  // Six lines were put in and two lie outside the tables, so the groups add up to 4. A line added
  // to both its layer and its group twice would show here.
  int total = 0;
  for (int g : counts.group) total += g;
  EXPECT_EQ(total, 4);
}

// --- one undo step per change ---------------------------------------------------------------------------------------

TEST(ChangeInOneStep, StepOnlyWhenTheSavedDrawingChanges) {
  // The host is declared before the document, which keeps a pointer to it, and so it outlives the
  // document.
  FakeDocumentHost host;
  CTORMELINDoc doc(&host);
  doc.entities.push_back(Line(0, 0, 1, 0));
  // The history starts after the line is added; otherwise that line would itself count as a
  // change. The number of levels is then read as the base for the comparisons below.
  doc.ResetHistory();
  const std::size_t levels = doc.History().UndoCount();

  // Selection is not part of the saved drawing, so this change makes no undo step, does not mark
  // the document as modified and asks for no redraw. The value returned by the function passed in
  // comes back to the caller.
  EXPECT_EQ(doc.ChangeInOneStep(ViewUpdate::Render, [&] { return doc.entities[0]->selected = 1; }), 1);
  EXPECT_EQ(doc.History().UndoCount(), levels);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(host.updates.empty());

  // A function that returns nothing is accepted as well. The pen colour is saved with the drawing,
  // so exactly one step and one update follow.
  doc.ChangeInOneStep(ViewUpdate::Render, [&] { doc.entities[0]->penColour = 4; });
  EXPECT_EQ(doc.History().UndoCount(), levels + 1);
  EXPECT_TRUE(doc.IsModified());
  ASSERT_EQ(host.updates.size(), 1u);
  ASSERT_TRUE(doc.Undo());
  // The line is looked up in the document again after Undo, and no reference is held across it.
  // Colour 1 is the value from before the step.
  EXPECT_EQ(doc.entities[0]->penColour, 1);
}

}  // namespace attribute_ops_test
