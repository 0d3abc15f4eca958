#pragma once
/// A point entity; with a non-zero point code a special point whose mark
/// is drawn by code, angle and scale.

#include "model/CData.h"

class CDataTen : public CData {
 public:
  CDataTen() = default;
  CDataTen(const CDataTen& other) = default;
  /// Header with selected flag and every own field, not the extent.
  CDataTen& operator=(const CDataTen& other) = default;

  /// Non-zero for a temporary point.
  std::int32_t temporary = 0;
  /// Kind of special point; non-zero makes the point special when stored.
  std::int32_t pointCode = 0;
  double x = 0.0;
  double y = 0.0;
  /// Rotation of the special point's mark, radians.
  double angle = 0.0;
  /// Size factor of the special point's mark.
  double scale = 1.0;

  /// The pen style a point is stored with: 100 (special point, code, angle
  /// and scale follow in the record) when the point code is non-zero, else 1.
  void SetStyleFromPointCode() { penStyle = pointCode != 0 ? 100 : 1; }

  const char* ClassName() const override { return "CDataTen"; }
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
  int AddTouchingRect(double x1, double y1, double x2, double y2, const BlockList& blocks) override;
  int AddTouchingCircle(double circleX, double circleY, double circleRadius, const BlockList& blocks) override;
  int HitTest(int keyFlags, CHitList& hits, double px, double py, double tolerance, const BlockList& blocks,
              bool append) override;
  void ComputeExtent(const BlockList& blocks, const BlockDrawTransform* transform) override;
  void ComputeSelectionExtent(const BlockList& blocks, const BlockDrawTransform* transform) override;
  void SetSelected(int value) override;
  void CopyPenAttributes(int flagBits, const CData& source, const BlockList& blocks) override;
  void CopyPenAttributesAlt(int flagBits, const CData& source, const BlockList& blocks) override;
};
