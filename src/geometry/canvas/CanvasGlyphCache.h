#pragma once
/// Fonts for canvas texts: which installed family paints a stored face
/// name, the family's design metrics, glyph outlines, and raster pictures
/// of glyphs for painting on screen.
///
/// Drawings name Windows faces ("ＭＳ ゴシック", "ＭＳ 明朝", ...).  The
/// name stays as it is in files and styles; only painting maps it to an
/// installed family: a face installed under its own name is used as it
/// is, a Mincho or serif face becomes "Noto Serif CJK JP", any other face
/// "Noto Sans CJK JP" (IPA fonts when Noto is missing, else the default
/// family).
///
/// Outlines are made once per family, style and string at a reference em
/// of `kReferenceEm` pixels and placed on each cell by a transform, so a
/// page of texts does not shape the same character again and again.
///
/// A page of texts repeats the same few characters in the same few sizes.
/// On a raster output each placement of an outline (its scale and turn,
/// and its position to an eighth of a pixel) is therefore kept as a small
/// picture of its coverage, filled once by the same rasteriser, and
/// painted in any colour: the picture differs from filling the outline in
/// place by at most a sixteenth of a pixel of position in each direction.

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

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

/// An installed family as texts paint it.  `index` is its place in the
/// cache, part of the outline keys.
struct GlyphFamily {
  QString name;
  FaceMetrics metrics;
  bool hasItalicFace = false;
  std::uint16_t index = 0;
};

/// A glyph string's outline at the reference em, with its serial number
/// (not reused while pictures of it may be kept).
struct GlyphOutline {
  QPainterPath path;
  QRectF bounds;  ///< control-point rectangle of the path
  std::uint32_t serial = 0;
};

/// A raster picture of one placement of an outline: the glyph's coverage
/// of each pixel (0 to 255), rows of `width` bytes, to be painted with its
/// top left corner at `origin` in device pixels.
struct GlyphSprite {
  const std::uint8_t* coverage = nullptr;
  int width = 0, height = 0;
  QPoint origin;
};

class CanvasGlyphCache {
 public:
  static constexpr double kReferenceEm = 256.0;

  CanvasGlyphCache();
  ~CanvasGlyphCache();
  CanvasGlyphCache(const CanvasGlyphCache&) = delete;
  CanvasGlyphCache& operator=(const CanvasGlyphCache&) = delete;

  /// Metrics of the family's regular style (cached).
  const FaceMetrics& Metrics(const QString& family);
  /// The family that paints a stored face name (cached by name).  The
  /// reference stays valid for the life of the cache.
  const GlyphFamily& Family(const std::string& face);
  /// The outline of a glyph string at the reference em.  Horizontal: pen
  /// at (0, 0) on the baseline.  Vertical: the characters stacked
  /// downward from y = 0 in a column from x = 0 to the font height, CJK
  /// characters upright, ASCII turned a quarter clockwise.  The reference
  /// is valid until the next call.
  const GlyphOutline& Outline(const GlyphFamily& family, const CanvasTextStyle& style, std::string_view glyphs,
                              bool vertical);
  /// The picture of `outline` placed by `toDevice` (reference em to device
  /// pixels), or none when the outline is to be filled in place (glyphs
  /// larger than `kMaxSpritePx`).  A placement has its picture from the
  /// first time it is seen, in any colour, so a glyph is painted alike by
  /// every part of a picture drawn in parts, and by the first picture and
  /// the next.  The coverage is valid until the next call.
  GlyphSprite Sprite(const GlyphOutline& outline, const QTransform& toDevice, bool antialias);
  /// The premultiplied pixel the raster engine paints for a brush of
  /// `argb` where a fill covers a pixel whole.
  std::uint32_t PremultipliedColour(std::uint32_t argb);

  /// Largest picture side kept, in pixels.
  static constexpr int kMaxSpritePx = 64;

  /// The threads on which `SetFillFault` makes the filling of glyph
  /// pictures fail.
  enum class FillFault {
    None,
    /// The thread that set the fault.
    ThisThread,
    /// Every thread but the one that set the fault.
    OtherThreads,
  };
  /// For tests: from now on every glyph picture filled on the threads
  /// `where` names fails as when memory runs out (`std::bad_alloc`); None
  /// ends it.
  static void SetFillFault(FillFault where);
  /// For tests: from now on (`on`) every text filled for paper or an
  /// export (a printing canvas, whose texts are filled as outlines, not
  /// pictures) fails as when memory runs out, on any thread; false ends it.
  static void SetPrintFault(bool on);
  /// Throws `std::bad_alloc` while a test's print fault is on.
  static void MeetPrintFault();

 private:
  struct SpriteKey {
    std::uint32_t outline;
    std::int32_t m11, m12, m21, m22;  // the linear part in steps of 2^-20
    std::uint8_t subX, subY;  // position within the pixel in eighths
    bool antialias;
    bool operator==(const SpriteKey&) const = default;
  };
  /// A slot of the placement table: the placement and its picture, whose
  /// coverage lies in `coverage_` (one read of memory finds both the
  /// placement and where its picture is).
  struct SpriteSlot {
    SpriteKey key;
    std::uint32_t pixels;  // index of the first pixel's coverage; kNoPixels until the picture is filled
    std::int8_t offsetX, offsetY;  // top left of the picture from the placement's pixel
    std::uint8_t width, height;
    bool used, tooLarge;
  };
  static constexpr std::uint32_t kNoPixels = 0xFFFFFFFF;

  GlyphFamily& FamilyNamed(const QString& name);
  QFont MakeFont(const GlyphFamily& family, const CanvasTextStyle& style) const;
  QPainterPath Shape(const GlyphFamily& family, const CanvasTextStyle& style, const QString& glyphs,
                     bool vertical) const;
  static std::uint64_t HashOf(const SpriteKey& key);
  /// The slot of a placement, and whether it was added by this call (valid
  /// until the next call).
  std::pair<SpriteSlot*, bool> FindOrAddPlacement(const SpriteKey& key);
  void ClearPlacements();
  /// Fills the picture of a placement; false when the glyph is too large.
  bool RenderSprite(const GlyphOutline& outline, const QTransform& linear, double subX, double subY, bool antialias,
                    SpriteSlot& slot);

  std::vector<std::unique_ptr<GlyphFamily>> families_;
  std::unordered_map<std::string, GlyphFamily*> byFace_;
  std::unordered_map<std::string, GlyphOutline> outlines_;
  std::string key_;  // scratch for outline keys
  std::uint32_t nextSerial_ = 1;
  // Placements live in an open-addressed table of small slots, their
  // pictures' coverage one after another in one buffer.  Nothing is
  // removed but all at once.
  std::vector<SpriteSlot> slots_;  // a power of two, at most half used
  std::size_t placements_ = 0;
  std::vector<std::uint8_t> coverage_;
  std::size_t spriteBytes_ = 0;
  // Pictures are filled on one scratch image whose painter stays open.
  QImage scratch_;
  std::unique_ptr<QPainter> scratchPainter_;
  // The last few brush colours and their premultiplied pixels.
  struct ColourEntry {
    std::uint32_t argb, premultiplied;
  };
  static constexpr std::size_t kColourEntries = 16;
  ColourEntry colours_[kColourEntries] = {};
  std::size_t colourCount_ = 0, nextColour_ = 0;
  void OpenScratch();
};
