#pragma once
/// Fonts for canvas texts: which installed family paints a stored face
/// name, the family's design metrics, and glyph outlines.
///
/// Drawings name Windows faces ("ＭＳ ゴシック", "ＭＳ 明朝", ...).  The
/// name stays as it is in files and styles; only painting maps it to an
/// installed family: a face installed under its own name is used as it
/// is, a Mincho or serif face becomes "Noto Serif CJK JP", any other face
/// "Noto Sans CJK JP" (IPA fonts when Noto is missing, else the default
/// family).
///
/// Outlines are made once per family, style and string at a reference em
/// of `kReferenceEm` pixels and scaled to each cell, so a page of texts
/// does not shape the same character again and again.

#include <QHash>
#include <QPainterPath>
#include <QString>
#include <string>

#include "geometry/canvas/CanvasTextStyle.h"

/// Design metrics of a family's regular style, in font design units: the
/// typographic ascent and descent, the em height and the line spacing.
struct FaceMetrics {
  double ascent = 0;
  double descent = 0;
  double emHeight = 0;
  double lineSpacing = 0;
};

/// Where a glyph string's layout box starts, relative to the cell point, in
/// output pixels for an em of `em` pixels on an output of `dpiY` dots per
/// inch.  x0 = −0.17 f; horizontally y0 = (((L − E)·L/E − D)·2 + A)/E ·
/// f · 25.4/dpiY, vertically 0; the metafile offset adds 0.1 f; f = em ·
/// L/E is the font's height.
struct GlyphOrigin {
  double x0 = 0;
  double y0 = 0;
  double fontHeight = 0;
};
GlyphOrigin ComputeGlyphOrigin(const FaceMetrics& m, double em, double dpiY, bool metafile, bool vertical);

/// The installed family that paints a face name.
QString SubstituteFontFamily(const std::string& face);

class CanvasGlyphCache {
 public:
  static constexpr double kReferenceEm = 256.0;

  /// Metrics of the family's regular style (cached).
  const FaceMetrics& Metrics(const QString& family);
  /// The outline of a glyph string at the reference em.  Horizontal: pen
  /// at (0, 0) on the baseline.  Vertical: the characters stacked
  /// downward from y = 0 in a column from x = 0 to the font height, CJK
  /// characters upright, ASCII turned a quarter clockwise.
  const QPainterPath& Outline(const QString& family, const CanvasTextStyle& style, const QString& glyphs,
                              bool vertical);

 private:
  QFont MakeFont(const QString& family, const CanvasTextStyle& style) const;
  bool HasItalicFace(const QString& family);

  QHash<QString, FaceMetrics> metrics_;
  QHash<QString, bool> italicFaces_;
  QHash<QString, QPainterPath> outlines_;
};
