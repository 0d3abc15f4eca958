// Drawing of texts (with their pictures) and dimensions.

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "geometry/GeoPrimitives.h"
#include "geometry/SegmentOps.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "geometry/text/TextHelpers.h"
#include "geometry/text/TextLayout.h"
#include "model/CDataMoji.h"
#include "model/CDataSunpou.h"
#include "model/CJwwDoc.h"
#include "model/CanvasPaintScope.h"
#include "model/DateVariables.h"
#include "model/DrawColourMode.h"
#include "model/DrawingImagePath.h"
#include "model/EntityDrawSupport.h"
#include "platform/Cp932.h"

using namespace entitydraw;

namespace {

constexpr double kDegToRad = kGeoPi / 180.0;
/// Bit of a text's flag word that writes it vertically.
constexpr std::uint16_t kVerticalTextFlag = 0x20;

void SetPenAndBrushArgb(TDPrnCanvas2d& canvas, std::uint32_t argb) {
  canvas.SetPenArgb(argb);
  canvas.SetBrushArgb(argb);
}

void SetPenAndBrushIndex(TDPrnCanvas2d& canvas, int colour) {
  canvas.SetPenColorIndex(colour);
  canvas.SetBrushColorIndex(colour);
}

/// The rectangle of an image text's picture: image width × height on the
/// start point, turned by the text angle.
void ImageCorners(const CDataMoji& t, GeoPoint2 quad[4]) {
  RectCornersByBasePoint(quad, 0, t.startX, t.startY, t.ImageValues()[0], t.ImageValues()[1], t.angle * kDegToRad, 0.0,
                         0.0);
}

/// Texts whose characters are less than this many pixels high cannot be
/// read on screen: their box stands for them.
constexpr double kReadableTextPx = 4.0;

/// True when the text's characters are too low to read on screen.
bool BelowReadableHeight(const TDPrnCanvas2d& canvas, const CDataMoji& t) {
  return std::fabs(canvas.ScaleY() * t.sizeY * canvas.outputZoom) < kReadableTextPx;
}

/// The box of a text too low to read, in a one-pixel pen; the pen width
/// the entity before it left is kept for the one after.
void DrawTextBox(TDPrnCanvas2d& canvas, QPainter& painter, const CDataMoji& t) {
  const double width = canvas.CurrentPenWidth();
  canvas.SetPenWidth(0.0);
  DrawQuadOutline(canvas, painter, t.corners.data());
  canvas.SetPenWidth(width);
}

/// True when the text may end in a base-point suffix or a middle dot, the
/// two endings that change how it is drawn.
bool HasSpecialEnding(std::string_view text) {
  constexpr std::string_view kDot = "\u30FB", kHalfWidthDot = "\uFF65";
  const std::size_t n = text.size();
  return (n >= 2 && text[n - 2] == '^') || text.ends_with(kDot) || text.ends_with(kHalfWidthDot);
}

/// The characters of a text as drawn: a base-point suffix "^1" to "^9"
/// narrows the text by that many columns of its width; a run of trailing
/// middle dots is left off and its width spread over the gaps of the rest.
void DrawTextBody(const CDataMoji& t, TDPrnCanvas2d& canvas, QPainter& painter, const std::string& shown) {
  auto draw = [&](const std::string& body, double sizeX, double spacing) {
    canvas.DrawText(painter, t.startX, t.startY, t.endX, t.endY, sizeX, t.sizeY, spacing, t.angle, body, t.fontName,
                    t.textKind, (t.flags & kVerticalTextFlag) != 0);
  };
  if (!HasSpecialEnding(shown)) {
    draw(shown, t.sizeX, t.spacing);
    return;
  }
  double sizeX = t.sizeX, spacing = t.spacing;
  int suffix = 0;
  std::string body = SplitBasePointSuffix(shown, suffix);
  if (suffix == 0) {
    int kept = 0;
    std::string stripped = StripTrailingMiddleDots(body, kept);
    if (kept >= 2) {
      const double full = MeasureText(sizeX, body, spacing, t.angle);
      const double shortened = MeasureText(sizeX, stripped, spacing, t.angle);
      spacing += (full - shortened) / (kept - 1);
      body = std::move(stripped);
    }
  } else if (body.empty()) {
    body = {'^', static_cast<char>('0' + suffix)};
  } else {
    // The width counts columns as the file's code page does (a double-byte
    // character takes two).  A suffix of the whole width or more leaves
    // nothing to draw, rather than a mirrored text.
    const double columns = static_cast<double>(Cp932Length(body));
    if (columns * sizeX * 0.5 <= 0.0 || suffix >= columns) return;
    const double factor = (columns - suffix) / columns;
    spacing *= factor;
    sizeX *= factor;
  }
  draw(body, sizeX, spacing);
}

bool IsRegularFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

/// The text with its date variables expanded by the document's clock (the
/// system clock when it has none).
std::string ExpandDates(const CJwwDoc& doc, const std::string& text) {
  if (doc.dateClock) return ExpandTextDateVariables(text, doc.dateClock);
  return ExpandTextDateVariables(text, CurrentLocalDateTime);
}

}  // namespace

// --- texts ------------------------------------------------------------------------

void CDataMoji::Draw(TDPrnCanvas2d& canvas, BlockList& blocks, const CJwwDoc& doc, int outputFlag, int topLevel,
                     int dimmed, int blockFrames, const DrawColourMode* colourMode,
                     const BlockDrawTransform* blockTransform) {
  QPainter* painter = CanvasPaintScope::PainterOf(canvas);
  if (!painter || SkippedAsAuxiliary(canvas, penStyle, penColour)) return;
  const bool printing = canvas.printing;
  const bool imageText = isImageText == 1;
  GeoPoint2 imageQuad[4];
  if (imageText) ImageCorners(*this, imageQuad);
  if (!printing && !QuadTouchesWindow(canvas, imageText ? imageQuad : corners.data())) return;

  const bool shownSelected = DrawnSelected(canvas, *this);
  if (shownSelected && imageText) {
    // A selected picture shows as its red frame with both diagonals.
    std::uint32_t red = kSelectedArgb;
    canvas.SetPenArgb(red);
    canvas.SetLineType(1.0, 1);
    canvas.SetBrushArgb(kSelectedArgb);
    DrawQuadOutline(canvas, *painter, imageQuad);
    canvas.SetLineType(1.0, 2);
    canvas.DrawLine(*painter, imageQuad[0].x, imageQuad[0].y, imageQuad[2].x, imageQuad[2].y);
    canvas.DrawLine(*painter, imageQuad[1].x, imageQuad[1].y, imageQuad[3].x, imageQuad[3].y);
    return;
  }

  if (shownSelected) {
    std::uint32_t pen = canvas.monochrome ? kMonochromeArgb : kSelectedArgb;
    canvas.SetPenArgb(pen);
    canvas.SetLineType(1.0, 1);
    canvas.SetBrushArgb(kSelectedArgb);
    DrawQuadOutline(canvas, *painter, corners.data());
  } else if (dimmed != 0 && !printing) {
    SetPenAndBrushArgb(canvas, kDimmedArgb);
    canvas.SetLineType(1.0, 1);
  } else if (colourMode) {
    switch (PickModeColour(*colourMode, colourMode->texts, dimmed)) {
      case ModeColour::Fallback:
        SetPenAndBrushArgb(canvas, colourMode->fallbackArgb);
        break;
      case ModeColour::Fixed:
        SetPenAndBrushArgb(canvas, colourMode->fixedArgb);
        break;
      case ModeColour::Own:
        SetPenAndBrushIndex(canvas, penColour);
        break;
    }
    canvas.SetLineType(1.0, 1);
  } else if (dimmed != 0) {
    SetPenAndBrushArgb(canvas, kDimmedArgb);
    canvas.SetLineType(1.0, 1);
  } else if (printing) {
    SetPenAndBrushArgb(canvas, PrintArgb(doc, penColour));
    canvas.SetLineType(1.0, penStyle);
  } else {
    SetPenAndBrushIndex(canvas, penColour);
    canvas.SetLineType(1.0, 1);
  }

  if (text.empty()) return;
  // Pictures are scaled smoothly on paper and quickly on screen; date
  // variables show as typed on screen and as the date on paper.
  painter->setRenderHint(QPainter::SmoothPixmapTransform, printing);
  if (imageText) {
    DrawImageText(canvas, blocks, doc, outputFlag, topLevel, dimmed, blockFrames, colourMode, blockTransform);
    return;
  }
  if (!printing && BelowReadableHeight(canvas, *this)) {
    // A selected text shows its box already.
    if (!shownSelected) DrawTextBox(canvas, *painter, *this);
    return;
  }
  DrawTextBody(*this, canvas, *painter, printing ? ExpandDates(doc, text) : text);
}

void CDataMoji::DrawImageText(TDPrnCanvas2d& canvas, BlockList& /*blocks*/, const CJwwDoc& doc, int /*outputFlag*/,
                              int /*topLevel*/, int /*dimmed*/, int /*blockFrames*/,
                              const DrawColourMode* /*colourMode*/, const BlockDrawTransform* /*blockTransform*/) {
  QPainter* painter = CanvasPaintScope::PainterOf(canvas);
  if (!painter) return;
  if (canvas.printing && canvas.skipAuxiliary && penColour == kAuxiliaryColour) return;
  const std::string& imagePath = ImagePath();
  const std::array<double, 8>& imageValues = ImageValues();
  std::string file;
  for (std::string& candidate : DrawingImageCandidates(doc.GetImageFolder(), doc.drawingFolder, imagePath)) {
    if (!IsRegularFile(candidate)) continue;
    file = std::move(candidate);
    break;
  }
  if (!file.empty()) {
    try {
      canvas.DrawImage(*painter, startX, startY, angle, imageValues[0], imageValues[1], imageValues[2],
                       imageValues[3], imageValues[4], file);
    } catch (const std::exception&) {
      // A picture that cannot be loaded or drawn is left out.
    }
    return;
  }
  // A missing picture of the drawing's own folder shows nothing; any other
  // shows where it would be, on screen only.
  if (imagePath.starts_with(kImageFolderPathPrefix) || canvas.printing) return;
  SetPenAndBrushIndex(canvas, penColour);
  canvas.SetLineType(1.0, 9);
  const double x2 = startX + imageValues[0], y2 = startY + imageValues[1];
  const GeoPoint2 frame[4] = {{startX, startY}, {startX, y2}, {x2, y2}, {x2, startY}};
  DrawQuadOutline(canvas, *painter, frame);
}

void CDataMoji::DrawHighlight(TDPrnCanvas2d& canvas, BlockList& blocks, const CJwwDoc& doc, int outputFlag,
                              int topLevel, int dimmed, int blockFrames, const DrawColourMode* colourMode,
                              const BlockDrawTransform* blockTransform) {
  QPainter* painter = CanvasPaintScope::PainterOf(canvas);
  if (!painter || selected == 0 || SkippedAsAuxiliary(canvas, penStyle, penColour)) return;
  if (dimmed != 0 && !canvas.printing)
    SetPenAndBrushArgb(canvas, kDimmedArgb);
  else
    SetPenAndBrushIndex(canvas, penColour);
  canvas.SetLineType(96.0, 1);
  if (isImageText != 1 && !canvas.printing && selected == 1 &&
      std::fabs(canvas.ScaleY() * std::min(sizeX, sizeY) * 96.0 / 25.4) < 12.0) {
    // Too small to read on screen: its box stands for it.
    DrawQuadOutline(canvas, *painter, corners.data());
    return;
  }
  if (isImageText == 1 && selected == 1) {
    DrawImageText(canvas, blocks, doc, outputFlag, topLevel, dimmed, blockFrames, colourMode, blockTransform);
    return;
  }
  if (text.empty()) return;
  DrawTextBody(*this, canvas, *painter, text);
}

// --- dimensions -------------------------------------------------------------------

namespace {

/// Draws a part of a dimension as if its selected flag were `flag`: the
/// dimension's own selection decides how its line and text show.  The part
/// itself is left as it is (drawing writes nothing into the document); a
/// copy takes the flag when it differs.  A flag below 0 keeps the part's.
template <class Part, class DrawFn>
void DrawPartAs(Part& part, std::int32_t flag, DrawFn draw) {
  if (flag < 0 || part.selected == flag) {
    draw(part);
    return;
  }
  Part copy(part);
  copy.selected = flag;
  draw(copy);
}

}  // namespace

void CDataSunpou::Draw(TDPrnCanvas2d& canvas, BlockList& blocks, const CJwwDoc& doc, int outputFlag, int topLevel,
                       int dimmed, int blockFrames, const DrawColourMode* colourMode,
                       const BlockDrawTransform* /*blockTransform*/) {
  if (SkippedAsAuxiliary(canvas, penStyle, penColour)) return;
  // Parts in drawing order: auxiliary lines, dimension line, the two end
  // marks, text.  The first two of the four points are not drawn.
  auto drawParts = [&](std::int32_t shown, int partsDimmed, const DrawColourMode* partsMode) {
    auto draw = [&](CData& part) {
      part.Draw(canvas, blocks, doc, outputFlag, topLevel, partsDimmed, blockFrames, partsMode, nullptr);
    };
    draw(auxLine1);
    draw(auxLine2);
    DrawPartAs(line, shown, draw);
    draw(points[2]);
    draw(points[3]);
    DrawPartAs(text, shown, draw);
  };
  if (DrawnSelected(canvas, *this)) {
    // Line and text show the selection; auxiliary lines and marks keep
    // their colours.
    drawParts(1, dimmed, colourMode);
  } else if (colourMode && colourMode->dimensions != 0 && dimmed == 0) {
    // Dimensions print in their own colours whatever the line and text
    // flags say.
    DrawColourMode forced = *colourMode;
    forced.lines = 1;
    forced.texts = 1;
    drawParts(-1, 0, &forced);
  } else {
    drawParts(0, dimmed, colourMode);
  }
}

void CDataSunpou::DrawHighlight(TDPrnCanvas2d& canvas, BlockList& blocks, const CJwwDoc& doc, int outputFlag,
                                int topLevel, int dimmed, int /*blockFrames*/, const DrawColourMode* /*colourMode*/,
                                const BlockDrawTransform* /*blockTransform*/) {
  if (selected == 0) return;
  auto draw = [&](CData& part) { part.DrawHighlight(canvas, blocks, doc, outputFlag, topLevel, dimmed, 1, nullptr, nullptr); };
  DrawPartAs(line, 1, draw);
  DrawPartAs(text, 1, draw);
}
