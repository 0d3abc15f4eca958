/*
 * Stores a line as two points beside the attributes inherited from `CData`, and overrides entity
 * operations such as drawing, picking, transforming and conversion to a dimension. `CDataSunpou`
 * holds one as its measured line and derives the length, the label's position and the label's
 * angle from the two points. `Clone` and `Assign` rely on the defaulted copy members, so a field
 * added here is copied by both without further code.
 */
#pragma once
/// A line entity from a start point to an end point.

#include "model/CData.h"

class CDataSen : public CData {
 public:
  CDataSen() = default;
  // Sets only the points. The extent is not computed from them here, whereas a `CDataMoji` built
  // with its text has its extent at once.
  CDataSen(double x1, double y1, double x2, double y2) : startX(x1), startY(y1), endX(x2), endY(y2) {}
  // `CDataSunpou` needs this to be a full, independent copy: it copies the source line before
  // resetting itself, because the source may be its own `line`.
  CDataSen(const CDataSen& other) = default;
  /// Header with selected flag and every own field, not the extent.
  CDataSen& operator=(const CDataSen& other) = default;

  // The order of the points counts. Between (0, 0) and (10, 0) the middle is (5, 0) either way,
  // but swapping them reverses the direction from which a dimension label takes its angle.
  double startX = 0.0;
  double startY = 0.0;
  double endX = 0.0;
  double endY = 0.0;

  const char* ClassName() const override { return "CDataSen"; }
  void Serialize(CArchive& ar) override;
  // Makes a plain `CDataSen`, so a class derived from this one must override it or its clones lose
  // their own fields.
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
  int AddTouchingRect(double x1, double y1, double x2, double y2, const BlockList& blocks) override;
  int AddTouchingCircle(double circleX, double circleY, double circleRadius, const BlockList& blocks) override;
  int HitTest(int keyFlags, CHitList& hits, double px, double py, double tolerance, const BlockList& blocks,
              bool append) override;
  int HitTestTakeoff(CHitList& hits, double px, double py, double tolerance, const BlockList& blocks,
                     bool append) override;
  int SelectAtPoint(CHitList& hits, double px, double py, double tolerance, const BlockList& blocks,
                    bool append) override;
  void ComputeExtent(const BlockList& blocks, const BlockDrawTransform* transform) override;
  void ComputeSelectionExtent(const BlockList& blocks, const BlockDrawTransform* transform) override;
  void SetSelected(int value) override;
  int ConvertLineToDimension(EntityList& results, const CJwwDoc& doc, const CSunpouZokusei& record) override;
  void CopyPenAttributes(int flagBits, const CData& source, const BlockList& blocks) override;
  int ConvertLineToDimensionAlt(EntityList& results, const CJwwDoc& doc, const CSunpouZokusei& record) override;
  void CopyPenAttributesAlt(int flagBits, const CData& source, const BlockList& blocks) override;
  int ConvertLineToDimensionMode1(EntityList& results, const CJwwDoc& doc, const CSunpouZokusei& record) override;
  void CollectSegments(std::vector<CGeoLine>& segments) const override;
  void CollectSelectedSegments(std::vector<CGeoLine>& segments) const override;
};
