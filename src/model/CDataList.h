#pragma once
/// A block definition: a named, numbered group of entities that block
/// insertions (`CDataBlock`) show by number.  It owns its members; other
/// blocks are placed in it as insertions.

#include <string>

#include "model/CData.h"

class CDataList : public CData {
 public:
  CDataList() = default;
  /// A deep copy: the members are clones of the other's.
  CDataList(const CDataList& other);
  CDataList& operator=(const CDataList& other) = delete;

  /// The number by which insertions refer to the definition.
  std::uint32_t blockNumber = 0;
  /// The JWW referenced flag: drawing passes set it when an insertion of
  /// the block is drawn and clear it before each pass; stored unchanged.
  std::int32_t drawnFlag = 0;
  /// Kept and written back.
  std::uint32_t timeStamp = 0;
  std::string name;
  /// The entities of the block, owned.
  EntityList members;
  /// Top-level insertions drawn in the current pass; not stored.
  std::int32_t drawCounter = 0;

  const char* ClassName() const override { return "CDataList"; }
  void Serialize(CArchive& ar) override;
  std::unique_ptr<CData> Clone() const override;
  /// Number, drawn flag, time stamp, name, clones of the other's members
  /// (its own deleted first) and draw counter; the selection extent is
  /// reset.  Assigning a definition to itself keeps it unchanged.
  void Assign(const CData& other) override;

  /// Draws the members as they are, each taking the definition's selected
  /// flag, at top level.
  void DrawMembers(TDPrnCanvas2d& canvas, BlockList& blocks, const CJwwDoc& doc, int outputFlag);

  void Draw(TDPrnCanvas2d& canvas, BlockList& blocks, const CJwwDoc& doc, int outputFlag, int topLevel, int dimmed,
            int blockFrames, const DrawColourMode* colourMode, const BlockDrawTransform* blockTransform) override;
  void DrawHighlight(TDPrnCanvas2d& canvas, BlockList& blocks, const CJwwDoc& doc, int outputFlag, int topLevel,
                     int dimmed, int blockFrames, const DrawColourMode* colourMode,
                     const BlockDrawTransform* blockTransform) override;
  void DrawBlockInstance(TDPrnCanvas2d& canvas, BlockList& blocks, const CJwwDoc& doc, int outputFlag, int topLevel,
                         int dimmed, int blockFrames, const DrawColourMode* colourMode,
                         const BlockDrawTransform* blockTransform) override;
  void Transform(double baseX, double baseY, double offsetX, double offsetY, double factorX, double factorY,
                 double angleRad) override;
  CData* CollectSnapCandidates(CPickCandidates& candidates, double px, double py, double tolerance,
                               const BlockList& blocks) override;
  int SelectInsideRect(double x1, double y1, double x2, double y2, const BlockList& blocks) override;
  int HitTest(int keyFlags, CHitList& hits, double px, double py, double tolerance, const BlockList& blocks,
              bool append) override;
  void OffsetBlockNumbers(std::uint32_t delta, const BlockList& blocks) override;
  void CollectBlockNumbers(std::vector<std::uint32_t>& numbers, const BlockList& blocks) const override;
  void CopyIfReferenced(const std::vector<std::uint32_t>& numbers, BlockList& target,
                        const BlockList& blocks) const override;
  void RenumberBlocks(const std::vector<BlockRenumbering>& table, const BlockList& blocks) override;
  void ComputeExtent(const BlockList& blocks, const BlockDrawTransform* transform) override;
  void ComputeSelectionExtent(const BlockList& blocks, const BlockDrawTransform* transform) override;
  void SetSelected(int value) override;
  int SelectBlocksByNumber(std::uint32_t number, int value, int keepOthers, bool enable) override;
  int ConvertCharacters(int mode, const std::vector<std::string>& exceptions, const BlockList& blocks) override;
  int SetTextSpacing(double newSpacing, const BlockList& blocks) override;
  int ReplaceFont(const std::string& newFontName, const std::vector<std::string>& keepFonts,
                  const BlockList& blocks) override;
  int CollectFontNames(std::vector<std::string>& names, const BlockList& blocks) const override;
  int CollectTexts(std::vector<std::string>& texts, const BlockList& blocks) const override;
  int CollectImagePaths(std::vector<std::string>& folders, std::vector<std::string>& paths,
                        const BlockList& blocks) const override;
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
  int CountBlockInstances(int groupNo, int layerNo, const std::string& blockName, int& counter,
                          const BlockList& blocks) const override;
};
