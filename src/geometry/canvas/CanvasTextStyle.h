#pragma once
/// The text style of the canvas: face and the four style flags that text
/// escapes switch.

#include <string>

/// The face the canvas falls back to and that the "^\" escape selects.
inline constexpr const char* kDefaultTextFace = "ＭＳ ゴシック";

struct CanvasTextStyle {
  /// The face name as the drawing stores it (a Windows face name); the
  /// canvas maps it to an installed family only when it paints.
  std::string face = kDefaultTextFace;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;

  bool operator==(const CanvasTextStyle&) const = default;
};
