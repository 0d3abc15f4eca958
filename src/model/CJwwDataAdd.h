#pragma once
/// Writes figures generated from numbers (the psychrometric chart) into a
/// drawing: maps the figure's coordinates to paper millimetres by a scale
/// and an offset, optionally clips lines and texts to a rectangle, and
/// appends the entities to the document's entity list.
///
/// A plain value on the caller's stack that owns nothing.  It takes no undo
/// snapshot, sets no modified flag and updates no view: the caller does that
/// once the figure is complete.

#include <cstdint>
#include <string>

class CData;
class CJwwDoc;

class CJwwDataAdd {
 public:
  explicit CJwwDataAdd(CJwwDoc& document) : doc(&document) {}

  /// The document whose entity list receives the entities (not owned).
  CJwwDoc* doc;
  /// A figure point (x, y) goes to (scaleX·x + offsetX, scaleY·y + offsetY).
  double scaleX = 1.0;
  double scaleY = 1.0;
  double offsetX = 0.0;
  double offsetY = 0.0;
  /// The clipping rectangle in the figure's coordinates; it is mapped like
  /// every figure point.
  double clipMinX = 0.0;
  double clipMaxX = 0.0;
  double clipMinY = 0.0;
  double clipMaxY = 0.0;
  /// Non-zero: lines are clipped to the rectangle, texts outside it dropped.
  std::uint8_t clipFlag = 0;

  /// A line between the two mapped points with pen width 1, layer group 0,
  /// layer 0.  Returns the appended line, or null when clipping left none.
  CData* AddLine(double x1, double y1, double x2, double y2, std::uint16_t penColour, std::uint8_t penStyle);
  /// The line from (x, y) of the length in the direction (radians).
  CData* AddLineAtAngle(double x, double y, double length, double angleRad, std::uint16_t penColour,
                        std::uint8_t penStyle);
  /// The shaft as `AddLineAtAngle` gives it and a head of 22.5 degrees
  /// at its far end: shaft, tip to first wing, tip to second wing, all pen
  /// style 0 and colour 1.  A shaft without length gets no head.  Returns
  /// the last line appended, or null.
  CData* AddArrow(double x, double y, double length, double angleRad, double headLength);
  /// A circle of radius R = scaleX·radius, a filled disc and a circle of
  /// R/2 on the mapped point, pen colour 6; never clipped.
  void AddPointMark(double x, double y, double radius);
  /// A text laid out on the mapped point; layer and group taken mod 16.
  /// Null when clipping drops it.
  CData* AddText(double x, double y, const std::string& text, int layerGroup, int layer, double sizeX, double sizeY,
                 double angleDeg, int baseCode, double textOffsetX, double textOffsetY);

 private:
  void Map(double& x, double& y) const;
  /// Clips the mapped segment; false when nothing remains.
  bool Clip(double& x1, double& y1, double& x2, double& y2) const;
  CData* AppendLine(double x1, double y1, double x2, double y2, std::uint16_t penColour, std::uint8_t penStyle);
};
