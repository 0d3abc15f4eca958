#pragma once
/// The print colour mode that the view hands to entity drawing for the
/// modes "編集カラーモードで印刷", "モノクロカラーモードで印刷" and
/// "寸法データカラーモードで印刷"; no record (null) in the normal mode and
/// on screen.
///
/// Rule of points, lines, circles and arcs, and texts: an entity whose kind
/// flag is clear, or that is dimmed, takes the fallback colour; otherwise
/// the fixed colour when `fixedColourFlag` is set; otherwise its own
/// palette colour.  Solids ignore the fixed-colour flag (a set kind flag
/// always gives the own colour).  Dimensions use their flag only to force
/// the flags of their line and text parts on.

#include <cstdint>

struct DrawColourMode {
  // Kind flags, one byte each, in record order.
  std::uint8_t points = 1;
  std::uint8_t lines = 1;
  std::uint8_t arcs = 1;
  std::uint8_t texts = 1;
  std::uint8_t dimensions = 1;
  /// Kept in the record; entity drawing does not read it.
  std::uint8_t reserved = 1;
  std::uint8_t solids = 1;

  std::uint8_t fixedColourFlag = 0;
  /// ARGB.
  std::uint32_t fixedArgb = 0xFF000000;
  /// ARGB.
  std::uint32_t fallbackArgb = 0xFF000000;
};
