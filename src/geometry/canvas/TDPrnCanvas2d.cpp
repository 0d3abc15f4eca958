// The canvas record: construction, mapping, grid and persistence.
#include "geometry/canvas/TDPrnCanvas2d.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "geometry/canvas/CanvasGlyphCache.h"
#include "platform/Archive.h"

TDPrnCanvas2d::TDPrnCanvas2d()
    : palette_(std::make_unique<TDPalette>(TDPalette::UserPalette())), glyphs_(std::make_unique<CanvasGlyphCache>()) {
  pen_.setColor(QColor::fromRgba(0xFF000000));
  pen_.setWidthF(1.0);
  pen_.setStyle(Qt::SolidLine);
  pen_.setCapStyle(Qt::RoundCap);
  pen_.setJoinStyle(Qt::MiterJoin);
  pen_.setMiterLimit(10.0);
  SetDeviceSize(640, 400);
  SetWorldWindow(-320, -200, 320, 200);
}

TDPrnCanvas2d::~TDPrnCanvas2d() = default;

void TDPrnCanvas2d::CopySettingsFrom(const TDPrnCanvas2d& other) {
  if (&other == this) return;
  static_cast<CanvasSettings&>(*this) = other;
  static_cast<CanvasDrawState&>(*this) = other;
  // The pen's data is this canvas's own, not shared with the other's: the
  // canvases of the parts of a picture draw on several threads at once,
  // and each copy of a shared pen counts on the same memory.  Setting a
  // pen's colour gives it data of its own.
  pen_.setColor(pen_.color());
  ForgetPenShades();
  *palette_ = *other.palette_;
  textStyle_ = other.textStyle_;
  savedTextStyle_ = other.savedTextStyle_;
}

void TDPrnCanvas2d::SetDeviceSize(int width, int height) {
  deviceLeft_ = 0;
  deviceTop_ = 0;
  deviceWidth_ = width;
  deviceHeight_ = height;
  deviceLeftF_ = 0;
  deviceTopF_ = 0;
  deviceRightF_ = width;
  deviceBottomF_ = height;
}

bool TDPrnCanvas2d::SetWorldWindow(double x1, double y1, double x2, double y2) {
  if (deviceWidth_ < 1 || deviceHeight_ < 1) return false;
  // A corner at no number or at an infinity maps nothing anywhere, and every
  // zoom or pan from such a window would keep it.
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
  const double oldLeft = windowLeft_, oldTop = windowTop_, oldRight = windowRight_, oldBottom = windowBottom_;
  const double oldScaleX = scaleX_, oldScaleY = scaleY_;

  windowLeft_ = std::min(x1, x2);
  windowRight_ = windowLeft_ + std::abs(y2 - y1) * deviceWidth_ / deviceHeight_;
  windowTop_ = std::max(y1, y2);
  windowBottom_ = std::min(y1, y2);
  if (std::abs(windowBottom_ - windowTop_) < 1e-6) {
    scaleX_ = 1.0;
    scaleY_ = 1.0;
    return true;
  }
  const double sy = (deviceBottomF_ - deviceTopF_) / (windowBottom_ - windowTop_);
  if (!(std::abs(sy) >= 0.001) || !(std::abs(sy) < 2000)) {
    // Refused: the mapping stays exactly as it was, so the view keeps
    // working until the next fit.
    windowLeft_ = oldLeft;
    windowTop_ = oldTop;
    windowRight_ = oldRight;
    windowBottom_ = oldBottom;
    scaleX_ = oldScaleX;
    scaleY_ = oldScaleY;
    return false;
  }
  scaleY_ = sy;
  scaleX_ = -sy;
  return true;
}

void TDPrnCanvas2d::WorldToDevice(double& x, double& y) const {
  x = (x - windowLeft_) * scaleX_ + deviceLeftF_;
  y = (y - windowTop_) * scaleY_ + deviceTopF_;
}

void TDPrnCanvas2d::DeviceToWorld(double& x, double& y) const {
  x = (x - deviceLeftF_) / scaleX_ + windowLeft_;
  y = (y - deviceTopF_) / scaleY_ + windowTop_;
}

QPointF TDPrnCanvas2d::WorldToOutput(double x, double y) const {
  WorldToDevice(x, y);
  if (outputZoom != 1.0) {
    x *= outputZoom;
    y *= outputZoom;
  }
  return QPointF(static_cast<float>(x), static_cast<float>(y));
}

void TDPrnCanvas2d::AppendOutput(const std::vector<GeoPoint2>& world, std::vector<QPointF>& out) const {
  out.reserve(out.size() + world.size());
  for (const auto& p : world) out.push_back(WorldToOutput(p.x, p.y));
}

std::vector<GridLine> TDPrnCanvas2d::GridLines(double dpiY) const {
  if (!gridShown || !(dpiY > 0)) return {};
  if (std::abs(std::min(gridPitchX, gridPitchY) * scaleY_ * 25.4 / dpiY) < 8) return {};
  return ComputeGridLines(gridOriginX, gridOriginY, gridPitchX, gridPitchY, gridSubdivision, windowLeft_, windowTop_,
                          windowRight_, windowBottom_);
}

void TDPrnCanvas2d::DrawGrid(QPainter& painter) {
  SetLineType(1.0, 1);
  const QPaintDevice* device = painter.device();
  const double dpiY = device ? device->logicalDpiY() : 96.0;
  std::vector<GridLine> lines = GridLines(dpiY);
  if (!lines.empty()) {
    if (gridSubdivision < 1) gridSubdivision = 5;
    SetPenWidth(0.05);
    for (const GridLine& line : lines) {
      std::uint32_t& argb = line.kind == GridLine::Kind::Major   ? gridMajorArgb
                            : line.kind == GridLine::Kind::Minor ? gridMinorArgb
                                                                 : gridAxisArgb;
      SetPenArgb(argb);
      DrawLine(painter, line.x1, line.y1, line.x2, line.y2);
    }
  }
  SetLineType(1.0, 1);
}

void TDPrnCanvas2d::Serialize(CArchive& ar) {
  // 37 doubles and 4 integers; a short archive fails before anything
  // changes.
  if (ar.IsLoading()) ar.Need(37 * 8 + 4 * 4);
  auto io = [&ar](auto& v) { ArchiveIo(ar, v); };
  for (double& v : savedWindowA) io(v);
  for (double& v : savedWindowB) io(v);
  io(windowLeft_);
  io(windowTop_);
  io(windowRight_);
  io(windowBottom_);
  io(deviceLeftF_);
  io(deviceTopF_);
  io(deviceRightF_);
  io(deviceBottomF_);
  std::int32_t ints[4] = {deviceLeft_, deviceTop_, deviceWidth_, deviceHeight_};
  for (std::int32_t& v : ints) io(v);
  if (ar.IsLoading()) {
    deviceLeft_ = ints[0];
    deviceTop_ = ints[1];
    deviceWidth_ = ints[2];
    deviceHeight_ = ints[3];
  }
  io(scaleX_);
  io(scaleY_);
  io(currentX_);
  io(currentY_);
  for (double& v : reservedRects) io(v);
  io(entityWidthFactor);
  io(currentPenWidth_);
  io(printResolution);
  io(printResolutionFactor);
  io(printWidthFactor);
  io(wavePitch);
  io(exportResolution[0]);
  io(exportResolution[1]);
  io(lineTypeScale);
}
