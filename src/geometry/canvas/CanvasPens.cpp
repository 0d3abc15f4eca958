// Pens and brushes: colours, widths and line types.
#include <QList>
#include <algorithm>
#include <cmath>

#include "geometry/canvas/CanvasLineBatch.h"
#include "geometry/canvas/TDPrnCanvas2d.h"

namespace {

constexpr std::uint32_t kOpaqueBlack = 0xFF000000;
constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;

// COLORREF 0x00BBGGRR to opaque ARGB 0xFFRRGGBB.
std::uint32_t ColorRefToArgb(std::uint32_t c) {
  const std::uint32_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  return 0xFF000000u | r << 16 | g << 8 | b;
}

std::uint32_t InvertColorRef(std::uint32_t c) {
  const std::uint32_t r = 255 - (c & 0xFF), g = 255 - ((c >> 8) & 0xFF), b = 255 - ((c >> 16) & 0xFF);
  return r | g << 8 | b << 16;
}

}  // namespace

std::uint32_t TDPrnCanvas2d::BackgroundColor() const { return palette_->GetColor(0); }

std::uint32_t TDPrnCanvas2d::PaletteArgb(int colorNo) const { return ColorRefToArgb(palette_->GetColor(colorNo)); }

// The pen is changed only when a value really changes: the painter holds
// the pen it was last given, so every change copies it, and the next line
// makes the paint engine set it up again.  Entities of one colour and
// line type in a row then share one pen.
void TDPrnCanvas2d::SetPenColorArgb(std::uint32_t argb) {
  if (penArgb_ == argb) return;
  CanvasLineBatch::Flush(*this);
  KeepPenShade();
  penArgb_ = argb;
  if (TakePenShade()) return;
  pen_.setColor(QColor::fromRgba(argb));
  penKept_ = false;
}

bool TDPrnCanvas2d::TakePenShade() {
  for (int i = 0; i < penShadeCount_; ++i) {
    const PenShade& shade = penShades_[i];
    if (shade.argb == penArgb_ && shade.widthOut == penWidthOut_ && shade.dashes == dashArray_) {
      pen_ = shade.pen;
      penKept_ = true;
      return true;
    }
  }
  return false;
}

void TDPrnCanvas2d::KeepPenShade() {
  if (penKept_) return;
  penKept_ = true;
  PenShade& shade = penShades_[penShadeNext_];
  shade.argb = penArgb_;
  shade.widthOut = penWidthOut_;
  shade.dashes = dashArray_;
  shade.pen = pen_;
  penShadeNext_ = (penShadeNext_ + 1) % kPenShades;
  if (penShadeCount_ < kPenShades) ++penShadeCount_;
}

void TDPrnCanvas2d::ForgetPenShades() {
  penShadeCount_ = 0;
  penShadeNext_ = 0;
  penKept_ = false;
}

void TDPrnCanvas2d::SetPenArgb(std::uint32_t& argb) {
  if (monochrome) {
    SetPenColorArgb(kOpaqueBlack);
  } else if (printing && argb == kOpaqueWhite) {
    argb = kOpaqueBlack;
    SetPenColorArgb(kOpaqueBlack);
  } else {
    SetPenColorArgb(argb);
  }
}

void TDPrnCanvas2d::SetPenColorIndex(int colorNo) {
  std::uint32_t c = palette_->GetColor(colorNo);
  if (monochrome) {
    SetPenColorArgb(kOpaqueBlack);
    return;
  }
  if (c == BackgroundColor()) c = InvertColorRef(c);
  SetPenColorArgb(ColorRefToArgb(c));
}

void TDPrnCanvas2d::SetBrushColorIndex(int colorNo) {
  std::uint32_t c = palette_->GetColor(colorNo);
  if (monochrome) {
    brushColor_ = QColor::fromRgba(kOpaqueBlack);
    return;
  }
  if (!printing && c == BackgroundColor()) c = InvertColorRef(c);
  brushColor_ = QColor::fromRgba(ColorRefToArgb(c));
}

void TDPrnCanvas2d::SetBrushArgb(std::uint32_t argb) { brushColor_ = QColor::fromRgba(argb); }

float TDPrnCanvas2d::PenWidthOut(double widthMm) const {
  if (printing) {
    const float p = std::fabs(static_cast<float>(widthMm) * static_cast<float>(printResolutionFactor) *
                              static_cast<float>(printWidthFactor));
    return !(p > 0) || p > kWidestPrintPenOut ? 0.18f : p;
  }
  return std::max(1.0f, std::fabs(static_cast<float>(widthMm) * static_cast<float>(scaleY_)));
}

bool TDPrnCanvas2d::PenWidthSettled() const {
  if (printing) return currentPenWidth_ > 0;
  return penWidthOut_ == PenWidthOut(currentPenWidth_);
}

void TDPrnCanvas2d::TakeStates(CanvasStates& states, unsigned which) const {
  if (which & kPenWidthState) {
    states.penWidthMm = currentPenWidth_;
    states.penWidthOut = penWidthOut_;
  }
  if (which & kPenColourState) states.penArgb = penArgb_;
  if (which & kDashState) states.dashes = dashArray_;
  if (which & kSavedTextStyleState) states.savedTextStyle = savedTextStyle_;
}

void TDPrnCanvas2d::PutStates(const CanvasStates& states, unsigned which) {
  if (which & kSavedTextStyleState) savedTextStyle_ = states.savedTextStyle;
  if (!(which & (kPenWidthState | kPenColourState | kDashState))) return;
  CanvasLineBatch::Flush(*this);
  KeepPenShade();
  if (which & kPenWidthState) {
    currentPenWidth_ = states.penWidthMm;
    penWidthOut_ = states.penWidthOut;
  }
  if (which & kPenColourState) penArgb_ = states.penArgb;
  if (which & kDashState) dashArray_ = states.dashes;
  RemakePen();
}

void TDPrnCanvas2d::RemakePen() {
  if (TakePenShade()) return;
  penKept_ = false;
  pen_.setColor(QColor::fromRgba(penArgb_));
  pen_.setWidthF(penWidthOut_);
  SyncPenDashes();
}

void TDPrnCanvas2d::SetPenWidth(double widthMm) {
  currentPenWidth_ = widthMm;
  const float p = PenWidthOut(widthMm);
  if (p == penWidthOut_) return;
  // The dashes of pens thinner than one unit follow the width.
  const bool dashesFollow = !dashArray_.empty() && (p < 1 || penWidthOut_ < 1);
  CanvasLineBatch::Flush(*this);
  KeepPenShade();
  penWidthOut_ = p;
  if (TakePenShade()) return;
  pen_.setWidthF(p);
  penKept_ = false;
  if (dashesFollow) SyncPenDashes();
}

void TDPrnCanvas2d::SetLineType(double dashScale, int lineType) {
  float unit;
  if (!printing) {
    unit = 96.0f / 25.4f;
  } else {
    if (!(currentPenWidth_ > 0)) currentPenWidth_ = 0.18;
    unit = static_cast<float>(dashScale * lineTypeScale / currentPenWidth_);
    if (!(unit > 0) || unit > 1000) unit = 1.0f;
  }
  const std::span<const double> pattern = LineTypePattern(lineType);
  bool same = pattern.size() == dashArray_.size();
  for (std::size_t i = 0; same && i < pattern.size(); ++i)
    same = dashArray_[i] == static_cast<float>(pattern[i] * unit);
  if (same) return;
  CanvasLineBatch::Flush(*this);
  KeepPenShade();
  dashArray_.clear();
  for (double v : pattern) dashArray_.push_back(static_cast<float>(v * unit));
  SyncPenDashes();
}

void TDPrnCanvas2d::SyncPenDashes() {
  CanvasLineBatch::Flush(*this);
  if (TakePenShade()) return;
  penKept_ = false;
  if (dashArray_.empty()) {
    pen_.setStyle(Qt::SolidLine);
    pen_.setCapStyle(Qt::RoundCap);
    return;
  }
  // Dash lengths are in pen widths.  The painter measures them in at least
  // one unit for pens thinner than one unit, so those get a pattern scaled
  // down by the width: every dash stays pattern × width long.
  const double k = penWidthOut_ < 1 ? penWidthOut_ : 1.0;
  QList<qreal> pattern;
  pattern.reserve(static_cast<qsizetype>(dashArray_.size()));
  for (double v : dashArray_) pattern.push_back(v * k);
  pen_.setDashPattern(pattern);
  // Every dash of a dashed line ends flat; only solid lines have round
  // ends.
  pen_.setCapStyle(Qt::FlatCap);
}
