/*
 * An insertion owns no geometry, only a block number and a placement; operations that may need the
 * definitions receive the block list as a parameter. Copying one therefore copies the number, and
 * the copy refers to the same definition as the original. Definitions and insertions are matched
 * by number alone, so a renumbering has to run over both with the same table, or insertions would
 * point at another definition or at none.
 */
#pragma once
/// A block insertion: shows the block definition (`CDataList`) with its
/// block number, placed at the insertion point with its scales and
/// rotation.

#include "model/CData.h"

class CDataBlock : public CData {
 public:
  CDataBlock() = default;
  // Goes through the copy constructor of `CData`, so the copy takes the extent but starts without
  // a serial number or a selection box.
  CDataBlock(const CDataBlock& other) = default;
  // Goes through the assignment of `CData`, so the target keeps its own extent, serial number and
  // selection box although its placement changes; the extent must be computed again before it is
  // relied on.
  CDataBlock& operator=(const CDataBlock& other) = default;

  /// The number of the definition shown.
  std::uint32_t blockNumber = 0;
  double insertX = 0.0;
  double insertY = 0.0;
  double scaleX = 1.0;
  double scaleY = 1.0;
  /// Radians, counter-clockwise.
  double angle = 0.0;

  const char* ClassName() const override { return "CDataBlock"; }
  void Serialize(CArchive& ar) override;
  std::unique_ptr<CData> Clone() const override;
  // From another insertion this takes the number and the whole placement; from any other class
  // just the header, so the number and placement stay as they were.
  void Assign(const CData& other) override;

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
  // With the pairs 1 to 2 and 2 to 3, an insertion of block 1 ends at 2, not 3. A number missing
  // from the table stays unchanged.
  void RenumberBlocks(const std::vector<BlockRenumbering>& table, const BlockList& blocks) override;
  void ComputeExtent(const BlockList& blocks, const BlockDrawTransform* transform) override;
  void ComputeSelectionExtent(const BlockList& blocks, const BlockDrawTransform* transform) override;
  void SetSelected(int value) override;
  int SelectBlocksByNumber(std::uint32_t number, int value, int keepOthers, bool enable) override;
  int CollectDimensions(int groupNo, int layerNo, std::vector<const CDataSunpou*>& dimensions,
                        const BlockList& blocks) const override;
  int CountBlockInstances(int groupNo, int layerNo, const std::string& blockName, int& counter,
                          const BlockList& blocks) const override;
  void CopyPenAttributes(int flagBits, const CData& source, const BlockList& blocks) override;
  void CopyPenAttributesAlt(int flagBits, const CData& source, const BlockList& blocks) override;
  int ChangeBlockNumber(std::uint32_t number, const BlockList& blocks) override;
};
