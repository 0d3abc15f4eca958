#pragma once
/// The placement that an enclosing block insertion hands down to the
/// entities of its definition when they are drawn or measured: the same
/// seven values as the arguments of `CData::Transform`.  Drawing and the
/// extents read only the two scale factors and the angle.

struct BlockDrawTransform {
  double baseX = 0.0;
  double baseY = 0.0;
  double offsetX = 0.0;
  double offsetY = 0.0;
  double scaleX = 1.0;
  double scaleY = 1.0;
  /// Radians, counter-clockwise.
  double angle = 0.0;
};

/// The record of no placement: (0, 0, 0, 0, 1, 1, 0).
inline constexpr BlockDrawTransform kIdentityBlockTransform{};
