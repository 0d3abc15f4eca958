#pragma once
/// A circle, arc, ellipse or elliptic arc.  Angles in radians; the arc runs
/// from the start angle over the signed arc angle, measured from the tilted
/// first axis.

#include "model/CData.h"

class CDataEnko : public CData {
 public:
  CDataEnko() = default;
  /// A full circle: start angle 0, arc angle 2 × 3.1415926535898, tilt 0,
  /// flatness 1, full-circle flag 1.
  CDataEnko(double cx, double cy, double r);
  CDataEnko(const CDataEnko& other) = default;
  CDataEnko& operator=(const CDataEnko& other) = default;

  /// 1 for a closed circle or ellipse, 0 for a circular arc, 2 for an
  /// elliptic arc.
  std::int32_t fullCircle = 1;
  double centreX = 0.0;
  double centreY = 0.0;
  double radius = 0.0;
  double startAngle = 0.0;
  /// Signed sweep.
  double arcAngle = 6.283185307179586;
  /// Rotation of the ellipse axes.
  double tiltAngle = 0.0;
  /// Minor axis over major axis.
  double flatness = 1.0;

  const char* ClassName() const override { return "CDataEnko"; }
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
  int SelectAtPoint(CHitList& hits, double px, double py, double tolerance, const BlockList& blocks,
                    bool append) override;
  void ComputeExtent(const BlockList& blocks, const BlockDrawTransform* transform) override;
  void ComputeSelectionExtent(const BlockList& blocks, const BlockDrawTransform* transform) override;
  void SetSelected(int value) override;
  void CopyPenAttributes(int flagBits, const CData& source, const BlockList& blocks) override;
  void CopyPenAttributesAlt(int flagBits, const CData& source, const BlockList& blocks) override;
  void CollectSegments(std::vector<CGeoLine>& segments) const override;
  void CollectSelectedSegments(std::vector<CGeoLine>& segments) const override;
};
