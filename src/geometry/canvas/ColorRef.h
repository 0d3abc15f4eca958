#pragma once
/// The colours of palettes, pens and cells are COLORREF values, 0x00BBGGRR;
/// Qt's widgets and images take QColor.

#include <QColor>
#include <cstdint>

/// The opaque QColor of a COLORREF (its top byte ignored).
inline QColor ColorRefToQColor(std::uint32_t ref) {
  return QColor(static_cast<int>(ref & 0xFF), static_cast<int>((ref >> 8) & 0xFF), static_cast<int>((ref >> 16) & 0xFF));
}
