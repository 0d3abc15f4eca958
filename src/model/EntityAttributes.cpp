// Takeoff attribute paste, pen copies and line-to-dimension conversion of every entity class.

#include <string>

#include "catalog/IndexString.h"
#include "catalog/MaterialList.h"
#include "catalog/PenNameColorNoKikai.h"
#include "catalog/PenNameWidthNoKikai.h"
#include "geometry/util/NumberFormat.h"
#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"
#include "model/CJwwDoc.h"
#include "model/CSunpouZokusei.h"
#include "model/TakeoffPenTables.h"

namespace {

/// Line codes above this mark duct fittings.
constexpr std::uint32_t kFittingCodeLimit = 2000000000u;

/// The header fields the flag bits name, from the template.
void CopyPenHeader(CData& entity, int flagBits, const CData& source) {
  if (flagBits & 0x01) entity.penColour = source.penColour;
  if (flagBits & 0x02) entity.penStyle = source.penStyle;
  if (flagBits & 0x04) entity.layer = source.layer;
  if (flagBits & 0x08) entity.layerGroup = source.layerGroup;
  if (flagBits & 0x10) entity.penWidth = source.penWidth;
}

void CopyTextPens(CDataMoji& text, int flagBits, const CData& source) {
  CopyPenHeader(text, flagBits, source);
  const auto* style = dynamic_cast<const CDataMoji*>(&source);
  if (!(flagBits & 0x20) || !style) return;
  text.textKind = style->textKind;
  text.sizeX = style->sizeX;
  text.sizeY = style->sizeY;
  text.spacing = style->spacing;
  static const BlockList kNoBlocks;
  text.ComputeExtent(kNoBlocks, nullptr);
}

/// Whether the text reads as one decimal number up to its end, leading
/// blanks allowed; an empty text passes.
bool ReadsAsNumber(const std::string& text) {
  std::size_t consumed = 0;
  ParseLeadingDouble(text, &consumed);
  return consumed == text.size();
}

/// Lays the dimension's text out at the middle of its line as a newly
/// built dimension's is, with the text's own string, size and angle.
void PlaceTextOnLine(CDataSunpou& dim, const CSunpouZokusei& record) {
  dim.text.LayOutTextBox(1, (dim.line.startX + dim.line.endX) * 0.5, (dim.line.startY + dim.line.endY) * 0.5,
                         record.MojiOffX, record.MojiOffY);
}

/// The dimension's extent after its parts changed.
void Reextend(CDataSunpou& dim) {
  static const BlockList kNoBlocks;
  dim.ComputeExtent(kNoBlocks, nullptr);
}

/// The wiring code fields: text code T1 (bits 28-31), T2 (20-27), T3
/// (16-19), T4 (0-15); line code L1 to L4 likewise.
constexpr std::uint32_t kField1 = 0xF0000000u;
constexpr std::uint32_t kField2 = 0x0FF00000u;
constexpr std::uint32_t kField3 = 0x000F0000u;
constexpr std::uint32_t kField4 = 0x0000FFFFu;

struct WiringPasteMode {
  /// Fields of the text and line codes that come from the record.
  std::uint32_t textFromRecord;
  std::uint32_t lineFromRecord;
  /// The line takes the cable's pens; the text the protection pipe's.
  bool cablePens;
  bool pipePens;
};

constexpr WiringPasteMode kWiringModes[8] = {
    {kField1 | kField2 | kField4, kField3 | kField4, true, true},  // 0 all
    {kField4, 0, true, true},                                      // 1 cable
    {kField3, kField4, false, true},                               // 2 protection pipe
    {kField1, 0, false, false},                                    // 3 power source
    {kField2, 0, false, false},                                    // 4 circuit
    {0, kField3, false, true},                                     // 5 detail
    {0, kField1, false, false},                                    // 6 count
    {0, kField2, false, false},                                    // 7 base point
};

std::uint32_t Compose(std::uint32_t kept, std::uint32_t fromRecord, std::uint32_t mask) {
  return (kept & ~mask) | (fromRecord & mask);
}

/// Rebuilds the text of a numeric dimension text from a dimension built
/// on its own line; false when the text is not a number.
bool RebuildLengthText(CDataSunpou& dim, const CJwwDoc& doc, const CSunpouZokusei& record, int mode) {
  if (!ReadsAsNumber(dim.text.text)) return false;
  CDataSunpou measured;
  measured.ConstructFromLine(dim.line, doc, record, mode);
  if (measured.text.text != dim.text.text) {
    dim.text.text = measured.text.text;
    static const BlockList kNoBlocks;
    dim.text.ComputeExtent(kNoBlocks, nullptr);
    Reextend(dim);
  }
  return true;
}

int ReapplyWithPenTables(CDataSunpou& dim, const CJwwDoc& doc, const CSunpouZokusei& record,
                         const TakeoffPenTables* tables) {
  if (!RebuildLengthText(dim, doc, record, 0)) return 0;
  if (!tables) return 1;
  // A text code the sub-item table lacks leaves the line colour as it is
  // rather than storing -1 as a colour.
  if (tables->subItems) {
    const std::int32_t base = tables->subItems->GetBaseColorNo(static_cast<std::int32_t>(dim.text.curveNumber));
    if (base >= 0) dim.line.penColour = static_cast<std::uint16_t>(base);
  }
  const CPenNameWidthNoKikai* pens = tables->penNumbers;
  dim.line.penWidth = pens ? pens->GetWidth(dim.line.curveNumber) : 0;
  dim.text.penColour = pens ? pens->GetColorNo(dim.line.curveNumber) : 0;
  return 1;
}

std::unique_ptr<CDataSunpou> DimensionOfLine(const CDataSen& line, const CJwwDoc& doc, const CSunpouZokusei& record,
                                             int mode) {
  auto dim = std::make_unique<CDataSunpou>();
  dim->ConstructFromLine(line, doc, record, mode);
  return dim;
}

int ConvertLine(const CDataSen& line, EntityList& results, const CJwwDoc& doc, const CSunpouZokusei& record,
                int mode) {
  // A line that already is a takeoff line stays as it is.
  if (line.flags == 0x2000 || line.selected == 0) return 0;
  results.push_back(DimensionOfLine(line, doc, record, mode));
  return 1;
}

}  // namespace

// --- every class: nothing ------------------------------------------------------------------------

int CData::ApplyCodePens(const CPenNameWidthNoKikai& /*penTable*/, const BlockList& /*blocks*/) { return 0; }
int CData::ConvertLineToDimension(EntityList& /*results*/, const CJwwDoc& /*doc*/, const CSunpouZokusei& /*record*/) {
  return 0;
}
int CData::ReapplyDimensionAttributes(const CJwwDoc& /*doc*/, const CSunpouZokusei& /*record*/,
                                      const TakeoffPenTables* /*tables*/) {
  return 0;
}
void CData::CopyPenAttributes(int /*flagBits*/, const CData& /*source*/, const BlockList& /*blocks*/) {}
int CData::PasteDimensionAttributes(const CJwwDoc& /*doc*/, const CSunpouZokusei& /*record*/, int /*mode*/,
                                    const BlockList& /*blocks*/) {
  return 0;
}
int CData::PasteDimensionAttributesMode(const CJwwDoc& /*doc*/, const CSunpouZokusei& /*record*/,
                                        const std::string& /*name*/, int /*mode*/, const BlockList& /*blocks*/) {
  return 0;
}
int CData::ConvertLineToDimensionAlt(EntityList& /*results*/, const CJwwDoc& /*doc*/,
                                     const CSunpouZokusei& /*record*/) {
  return 0;
}
int CData::ReapplyDimensionAttributesAlt(const CJwwDoc& /*doc*/, const CSunpouZokusei& /*record*/,
                                         const TakeoffPenTables* /*tables*/) {
  return 0;
}
void CData::CopyPenAttributesAlt(int /*flagBits*/, const CData& /*source*/, const BlockList& /*blocks*/) {}
int CData::PasteDimensionText(const CJwwDoc& /*doc*/, const CSunpouZokusei& /*record*/, int /*mode*/,
                              const TakeoffPenTables* /*tables*/, const BlockList& /*blocks*/) {
  return 0;
}
int CData::ConvertLineToDimensionMode1(EntityList& /*results*/, const CJwwDoc& /*doc*/,
                                       const CSunpouZokusei& /*record*/) {
  return 0;
}
int CData::ReapplyDimensionAttributesMode1(const CJwwDoc& /*doc*/, const CSunpouZokusei& /*record*/,
                                           const TakeoffPenTables* /*tables*/) {
  return 0;
}

// --- pen copies ----------------------------------------------------------------------------------

void CDataTen::CopyPenAttributes(int flagBits, const CData& source, const BlockList& /*blocks*/) {
  if (selected) CopyPenHeader(*this, flagBits, source);
}
void CDataTen::CopyPenAttributesAlt(int flagBits, const CData& source, const BlockList& blocks) {
  CopyPenAttributes(flagBits, source, blocks);
}
void CDataSen::CopyPenAttributes(int flagBits, const CData& source, const BlockList& /*blocks*/) {
  if (selected) CopyPenHeader(*this, flagBits, source);
}
void CDataSen::CopyPenAttributesAlt(int flagBits, const CData& source, const BlockList& blocks) {
  CopyPenAttributes(flagBits, source, blocks);
}
void CDataEnko::CopyPenAttributes(int flagBits, const CData& source, const BlockList& /*blocks*/) {
  if (selected) CopyPenHeader(*this, flagBits, source);
}
void CDataEnko::CopyPenAttributesAlt(int flagBits, const CData& source, const BlockList& blocks) {
  CopyPenAttributes(flagBits, source, blocks);
}
void CDataMoji::CopyPenAttributes(int flagBits, const CData& source, const BlockList& /*blocks*/) {
  if (selected) CopyTextPens(*this, flagBits, source);
}
void CDataMoji::CopyPenAttributesAlt(int flagBits, const CData& source, const BlockList& blocks) {
  CopyPenAttributes(flagBits, source, blocks);
}
void CDataSolid::CopyPenAttributes(int flagBits, const CData& source, const BlockList& /*blocks*/) {
  if (selected) CopyPenHeader(*this, flagBits, source);
}
void CDataSolid::CopyPenAttributesAlt(int flagBits, const CData& source, const BlockList& blocks) {
  CopyPenAttributes(flagBits, source, blocks);
}
// An insertion takes the attributes itself; the definition it shows, which
// other insertions share, stays as it is.
void CDataBlock::CopyPenAttributes(int flagBits, const CData& source, const BlockList& /*blocks*/) {
  if (selected) CopyPenHeader(*this, flagBits, source);
}
void CDataBlock::CopyPenAttributesAlt(int flagBits, const CData& source, const BlockList& blocks) {
  CopyPenAttributes(flagBits, source, blocks);
}

void CDataSunpou::CopyPenAttributes(int flagBits, const CData& source, const BlockList& /*blocks*/) {
  if (!selected) return;
  // The dimension line and the text take the attributes; the auxiliary
  // lines and points keep theirs.  The dimension's own header follows its
  // line, as a newly built dimension's does, so that it is shown, hidden
  // and picked with its parts.
  CopyPenHeader(line, flagBits, source);
  CopyTextPens(text, flagBits, source);
  CopyPenHeader(*this, flagBits, source);
  Reextend(*this);
}
void CDataSunpou::CopyPenAttributesAlt(int flagBits, const CData& source, const BlockList& blocks) {
  CopyPenAttributes(flagBits, source, blocks);
}

// --- takeoff dimensions --------------------------------------------------------------------------

int CDataSunpou::ApplyCodePens(const CPenNameWidthNoKikai& penTable, const BlockList& /*blocks*/) {
  if (!selected) return 0;
  const CWidthNo* entry = penTable.Find(line.curveNumber);
  if (!entry) return 0;
  line.penWidth = entry->Width;
  text.penColour = entry->ColorNo;
  return 1;
}

int CDataSunpou::PasteDimensionAttributes(const CJwwDoc& doc, const CSunpouZokusei& record, int mode,
                                          const BlockList& /*blocks*/) {
  if (!selected) return 0;
  const CDataSunpou old = *this;
  CDataSunpou fresh;
  fresh.ConstructFromLine(line, doc, record, 0);
  Assign(fresh);
  selected = old.selected;
  text.text = old.text.text;
  text.sizeX = old.text.sizeX;
  text.sizeY = old.text.sizeY;
  text.spacing = old.text.spacing;
  text.angle = old.text.angle;
  if (mode == 1) {
    line.curveNumber = old.line.curveNumber;
    line.penWidth = old.line.penWidth;
    text.penColour = old.text.penColour;
  } else if (mode == 2) {
    text.curveNumber = old.text.curveNumber;
    line.penColour = old.line.penColour;
  }
  PlaceTextOnLine(*this, record);
  Reextend(*this);
  return 1;
}

int CDataSunpou::PasteDimensionAttributesMode(const CJwwDoc& doc, const CSunpouZokusei& record,
                                              const std::string& name, int mode, const BlockList& /*blocks*/) {
  if (!selected) return 0;
  const CDataSunpou old = *this;
  CDataSunpou fresh;
  fresh.ConstructFromLine2(line, doc, record);
  Assign(fresh);
  selected = old.selected;
  bool fittingTakesName = false;
  switch (mode) {
    case 11:
      points[0].curveNumber = old.points[0].curveNumber;
      line.curveNumber = old.line.curveNumber;
      line.penWidth = old.line.penWidth;
      text.penColour = old.text.penColour;
      break;
    case 12:
      line.penColour = old.line.penColour;
      text.curveNumber = old.text.curveNumber;
      points[0].curveNumber = old.points[0].curveNumber;
      fittingTakesName = true;
      break;
    case 13:
      line.penColour = old.line.penColour;
      text.curveNumber = old.text.curveNumber;
      line.curveNumber = old.line.curveNumber;
      text.penColour = old.text.penColour;
      line.penWidth = old.line.penWidth;
      fittingTakesName = true;
      break;
    default:
      fittingTakesName = true;
      break;
  }
  // A record without a kind leaves the dimension's kind as it was.
  if (record.Ten1HabaGroupNo == CSunpouZokusei::kNoKind) points[0].curveNumber = old.points[0].curveNumber;
  text.text = fittingTakesName && line.curveNumber > kFittingCodeLimit ? name : old.text.text;
  PlaceTextOnLine(*this, record);
  Reextend(*this);
  return 1;
}

int CDataSunpou::PasteDimensionText(const CJwwDoc& doc, const CSunpouZokusei& record, int mode,
                                    const TakeoffPenTables* tables, const BlockList& /*blocks*/) {
  if (!selected || mode < 0 || mode > 7) return 0;
  CDataSunpou fromRecord;
  fromRecord.ConstructFromLine(line, doc, record, 1);
  const WiringPasteMode& m = kWiringModes[mode];
  text.curveNumber = Compose(text.curveNumber, fromRecord.text.curveNumber, m.textFromRecord);
  line.curveNumber = Compose(line.curveNumber, fromRecord.line.curveNumber, m.lineFromRecord);
  if (!tables) return 1;
  if (m.cablePens && tables->cables)
    if (const CIndexString* cable = tables->cables->FindByNo(static_cast<std::uint16_t>(text.curveNumber & kField4))) {
      line.penColour = cable->colorNo;
      line.penWidth = cable->lineWidth;
    }
  if (m.pipePens && tables->pipes)
    if (const CIndexString* pipe = tables->pipes->FindByNo(static_cast<std::uint16_t>(line.curveNumber & kField4))) {
      text.penColour = pipe->colorNo;
      text.penWidth = pipe->lineWidth;
    }
  return 1;
}

int CDataSunpou::ReapplyDimensionAttributes(const CJwwDoc& doc, const CSunpouZokusei& record,
                                            const TakeoffPenTables* tables) {
  return ReapplyWithPenTables(*this, doc, record, tables);
}

int CDataSunpou::ReapplyDimensionAttributesAlt(const CJwwDoc& doc, const CSunpouZokusei& record,
                                               const TakeoffPenTables* tables) {
  return ReapplyWithPenTables(*this, doc, record, tables);
}

int CDataSunpou::ReapplyDimensionAttributesMode1(const CJwwDoc& doc, const CSunpouZokusei& record,
                                                 const TakeoffPenTables* tables) {
  if (!RebuildLengthText(*this, doc, record, 1) || !tables) return 0;
  const CIndexString* cable =
      tables->cables ? tables->cables->FindByNo(static_cast<std::uint16_t>(text.curveNumber & kField4)) : nullptr;
  const CIndexString* pipe =
      tables->pipes ? tables->pipes->FindByNo(static_cast<std::uint16_t>(line.curveNumber & kField4)) : nullptr;
  if (cable) line.penColour = cable->colorNo;
  if (!cable || !pipe) return 0;
  text.penColour = pipe->colorNo;
  return 1;
}

// --- lines to dimensions -------------------------------------------------------------------------

int CDataSen::ConvertLineToDimension(EntityList& results, const CJwwDoc& doc, const CSunpouZokusei& record) {
  return ConvertLine(*this, results, doc, record, 0);
}
int CDataSen::ConvertLineToDimensionAlt(EntityList& results, const CJwwDoc& doc, const CSunpouZokusei& record) {
  return ConvertLine(*this, results, doc, record, 0);
}
int CDataSen::ConvertLineToDimensionMode1(EntityList& results, const CJwwDoc& doc, const CSunpouZokusei& record) {
  return ConvertLine(*this, results, doc, record, 1);
}

// --- lists ---------------------------------------------------------------------------------------

int CDataList::ApplyCodePens(const CPenNameWidthNoKikai& penTable, const BlockList& blocks) {
  int sum = 0;
  for (const auto& member : members) sum += member->ApplyCodePens(penTable, blocks);
  return sum;
}
