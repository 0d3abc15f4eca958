#pragma once
/// A solid: a filled four-corner shape, or (pen style above 100) a filled
/// arc shape whose parameters are kept in the corner fields.  Pen colour 10
/// draws in the solid's own RGB colour.

#include <array>

#include "geometry/GeoRecords.h"
#include "model/CData.h"

class CDataSolid : public CData {
 public:
  CDataSolid() = default;
  /// Four corners, an RGB colour and a kind: pen style and pen colour both
  /// take the kind, pen width 1, the rest of the header 0.
  CDataSolid(const CGeoPoint& p1, const CGeoPoint& p2, const CGeoPoint& p3, const CGeoPoint& p4,
             std::uint32_t rgbColour, std::uint8_t kind);
  CDataSolid(const CDataSolid& other) = default;
  CDataSolid& operator=(const CDataSolid& other) = default;

  /// The colour used when the pen colour is 10 (0x00BBGGRR with a fourth
  /// byte read as alpha).
  std::uint32_t rgb = 0;
  /// Corners 1 to 4 (x1, y1 ... x4, y4), or the arc parameters of an arc
  /// kind.
  std::array<GeoPoint2, 4> corners{};

  const char* ClassName() const override { return "CDataSolid"; }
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
  int SelectQuantityInRect(double x1, double y1, double x2, double y2, const BlockList& blocks) override;
  int HitTest(int keyFlags, CHitList& hits, double px, double py, double tolerance, const BlockList& blocks,
              bool append) override;
  void ComputeExtent(const BlockList& blocks, const BlockDrawTransform* transform) override;
  void ComputeSelectionExtent(const BlockList& blocks, const BlockDrawTransform* transform) override;
  void SetSelected(int value) override;
  void CopyPenAttributes(int flagBits, const CData& source, const BlockList& blocks) override;
  void CopyPenAttributesAlt(int flagBits, const CData& source, const BlockList& blocks) override;
};
