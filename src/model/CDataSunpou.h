#pragma once
/// A dimension: a dimension line, its text, two auxiliary lines and four
/// points, each a complete entity with its own header.  A takeoff item is a
/// dimension whose parts carry the takeoff codes in their curve numbers:
/// the line the line code, the text the text code, the first point the
/// point code.

#include <array>
#include <cstddef>
#include <string>

#include "model/CData.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataTen.h"

struct CJwwHeader;

class CDataSunpou : public CData {
 public:
  /// Default parts; SXF mode 1; the four points at 0 with scale 0.
  CDataSunpou();
  /// A dimension whose record is read next (see `CDataMoji::ForReading`).
  explicit CDataSunpou(CDataMoji::ForReading);
  CDataSunpou(const CDataSunpou& other) = default;
  /// Header with selected flag and every part, not the extent.
  CDataSunpou& operator=(const CDataSunpou& other) = default;

  /// Kept and written back for files of version 420 and later.
  std::uint16_t sxfMode = 1;
  CDataSen line;
  CDataMoji text;
  CDataSen auxLine1;
  CDataSen auxLine2;
  /// End points and auxiliary points; the first carries the point code.
  std::array<CDataTen, 4> points;

  /// Rebuilds this dimension as a takeoff item measured on `source`: the
  /// line on the segment in the document's write group and layer, the text
  /// the length (distance × the write group's scale, ÷ 1000 for the unit
  /// "ｍ", rounded as the record says) at the midpoint, codes and pens from
  /// the record.  Mode 1 is the wiring takeoff, 0 every other caller.
  void ConstructFromLine(const CDataSen& source, const CJwwHeader& doc, const CSunpouZokusei& record, int mode);
  /// As mode 0, for ducts and duct fittings: the dimension keeps the line's
  /// flag word 0x2000 and the first point takes the record's
  /// `Ten1HabaGroupNo`.
  void ConstructFromLine2(const CDataSen& source, const CJwwHeader& doc, const CSunpouZokusei& record);
  /// The length text of a takeoff line on `source` in `group` (0 to 15)
  /// of the drawing, as the builds above measure it in the write group.
  static std::string MeasureLength(const CDataSen& source, const CJwwHeader& doc, std::size_t group,
                                   const CSunpouZokusei& record);

  const char* ClassName() const override { return "CDataSunpou"; }
  void Serialize(CArchive& ar) override;
  std::unique_ptr<CData> Clone() const override;
  void Assign(const CData& other) override;

  void Draw(TDPrnCanvas2d& canvas, BlockList& blocks, const CJwwDoc& doc, int outputFlag, int topLevel, int dimmed,
            int blockFrames, const DrawColourMode* colourMode, const BlockDrawTransform* blockTransform) override;
  void DrawHighlight(TDPrnCanvas2d& canvas, BlockList& blocks, const CJwwDoc& doc, int outputFlag, int topLevel,
                     int dimmed, int blockFrames, const DrawColourMode* colourMode,
                     const BlockDrawTransform* blockTransform) override;
  void Transform(double baseX, double baseY, double offsetX, double offsetY, double factorX, double factorY,
                 double angleRad) override;
  CData* CollectSnapCandidates(CPickCandidates& candidates, double px, double py, double tolerance,
                               const BlockList& blocks) override;
  int SelectInsideRect(double x1, double y1, double x2, double y2, const BlockList& blocks) override;
  int SelectDimensionInRect(double x1, double y1, double x2, double y2, std::uint32_t lowestCode,
                            std::uint32_t highestCode, const BlockList& blocks) override;
  int HitTest(int keyFlags, CHitList& hits, double px, double py, double tolerance, const BlockList& blocks,
              bool append) override;
  int HitTestTakeoff(CHitList& hits, double px, double py, double tolerance, const BlockList& blocks,
                     bool append) override;
  void ComputeExtent(const BlockList& blocks, const BlockDrawTransform* transform) override;
  void ComputeSelectionExtent(const BlockList& blocks, const BlockDrawTransform* transform) override;
  void SetSelected(int value) override;
  int SelectDimensionByCode(std::uint32_t textCode, std::uint32_t lineCode, int value, int enable) override;
  int SelectAllDimensions(std::int32_t code, int value, int enable) override;
  int ConvertCharacters(int mode, const std::vector<std::string>& exceptions, const BlockList& blocks) override;
  int SetTextSpacing(double newSpacing, const BlockList& blocks) override;
  int ReplaceFont(const std::string& newFontName, const std::vector<std::string>& keepFonts,
                  const BlockList& blocks) override;
  int CollectFontNames(std::vector<std::string>& names, const BlockList& blocks) const override;
  int CollectDimensionTexts(int groupNo, int layerNo, std::uint32_t textCode, std::uint32_t lineCode,
                            std::vector<std::string>& texts, const BlockList& blocks) const override;
  int CollectDimensionTextsBySubcode(int groupNo, int layerNo, std::uint32_t textCode, std::uint32_t lineCode,
                                     std::uint32_t pointCode, std::vector<std::string>& texts,
                                     const BlockList& blocks) const override;
  int CollectTextCodesBySubcode(int groupNo, int layerNo, std::uint32_t lineCode, std::uint32_t pointCode,
                                std::vector<std::uint32_t>& codes, const BlockList& blocks) const override;
  int CollectTextCodes(int groupNo, int layerNo, std::uint32_t lineCode, std::vector<std::uint32_t>& codes,
                       const BlockList& blocks) const override;
  int CollectLineCodes(int groupNo, int layerNo, std::vector<std::uint32_t>& codes,
                       const BlockList& blocks) const override;
  int CollectLineWidths(int groupNo, int layerNo, std::vector<std::uint32_t>& widths,
                        const BlockList& blocks) const override;
  int CollectLineWidthsByColour(int groupNo, int layerNo, int lineColour, std::vector<std::uint32_t>& widths,
                                const BlockList& blocks) const override;
  int CollectDimensions(int groupNo, int layerNo, std::vector<const CDataSunpou*>& dimensions,
                        const BlockList& blocks) const override;
  int CollectCodePairs(int groupNo, int layerNo, std::uint32_t lowestCode, std::uint32_t highestCode,
                       std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs,
                       const BlockList& blocks) const override;
  int CollectCodesInRange(int groupNo, int layerNo, std::uint32_t lowestCode, std::uint32_t highestCode,
                          std::vector<std::uint32_t>& codes, std::vector<std::uint32_t>& pointCodes,
                          const BlockList& blocks) const override;
  int ReplaceWholeText(const std::vector<std::string>& searchTexts, const std::string& replacement) override;
  int ReplaceSubstring(const std::string& searchText, const std::string& replacement) override;
  int ApplyCodePens(const CPenNameWidthNoKikai& penTable, const BlockList& blocks) override;
  int ReapplyDimensionAttributes(const CJwwDoc& doc, const CSunpouZokusei& record,
                                         const TakeoffPenTables* tables) override;
  void CopyPenAttributes(int flagBits, const CData& source, const BlockList& blocks) override;
  int PasteDimensionAttributes(const CJwwDoc& doc, const CSunpouZokusei& record, int mode,
                               const BlockList& blocks) override;
  int PasteDimensionAttributesMode(const CJwwDoc& doc, const CSunpouZokusei& record, const std::string& name, int mode,
                                   const BlockList& blocks) override;
  int ReapplyDimensionAttributesAlt(const CJwwDoc& doc, const CSunpouZokusei& record,
                                         const TakeoffPenTables* tables) override;
  void CopyPenAttributesAlt(int flagBits, const CData& source, const BlockList& blocks) override;
  int PasteDimensionText(const CJwwDoc& doc, const CSunpouZokusei& record, int mode,
                                 const TakeoffPenTables* tables, const BlockList& blocks) override;
  int ReapplyDimensionAttributesMode1(const CJwwDoc& doc, const CSunpouZokusei& record,
                                         const TakeoffPenTables* tables) override;
  int ResizeText(double deltaSizeX, double deltaSizeY, double deltaSpacing) override;

 private:
  void BuildFromLine(const CDataSen& source, const CJwwHeader& doc, const CSunpouZokusei& record, int mode,
                     bool ductForm);
};
