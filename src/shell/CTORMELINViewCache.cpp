// The view's cached picture: the full rendering, the pan that moves the
// picture and renders what it uncovers, and the scaled picture shown while
// a zoom renders.
#include "geometry/canvas/ColorRef.h"
#include "shell/CTORMELINView.h"

#include <QPainter>
#include <QRectF>
#include <QTimer>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "model/CTORMELINDoc.h"

namespace {

struct GridColours {
  std::uint32_t axes, major, minor;
};

/// Grid colours that stay faint on the background: light on light, dark
/// on dark.
GridColours GridColoursFor(QColor background) {
  const double luminance =
      0.299 * background.red() / 255.0 + 0.587 * background.green() / 255.0 + 0.114 * background.blue() / 255.0;
  if (luminance > 0.9) return {0xFFC3C3C3, 0xFFE1E1E1, 0xFFF0F0F0};
  if (luminance > 0.1) return {0xFFB4B4B4, 0xFF9B9B9B, 0xFF7D7D7D};
  return {0xFF3C3C3C, 0xFF1E1E1E, 0xFF0F0F0F};
}

/// Moves the picture by (dx, dy) pixels within itself; what comes in keeps
/// stale pixels for the caller to paint over.
void ScrollImage(QImage& image, int dx, int dy) {
  const int w = image.width(), h = image.height();
  const int pixel = image.depth() / 8;
  const auto bytes = static_cast<std::size_t>(w - std::abs(dx)) * static_cast<std::size_t>(pixel);
  const int from = std::max(0, -dx) * pixel, to = std::max(0, dx) * pixel;
  uchar* const bits = image.bits();  // a picture of its own from here on
  const qsizetype stride = image.bytesPerLine();
  auto move = [&](int y) { std::memmove(bits + y * stride + to, bits + (y - dy) * stride + from, bytes); };
  if (dy > 0) {
    for (int y = h - 1; y >= dy; --y) move(y);
  } else {
    for (int y = 0; y < h + dy; ++y) move(y);
  }
}

/// The parts of `outer` outside `inner` (which lies within it): the bands
/// above and below it across the whole width, and those left and right of
/// it; empty bands left out.
std::vector<QRect> PartsOutside(const QRect& outer, const QRect& inner) {
  const QRect parts[] = {QRect(outer.left(), outer.top(), outer.width(), inner.top() - outer.top()),
                         QRect(outer.left(), inner.bottom() + 1, outer.width(), outer.bottom() - inner.bottom()),
                         QRect(outer.left(), inner.top(), inner.left() - outer.left(), inner.height()),
                         QRect(inner.right() + 1, inner.top(), outer.right() - inner.right(), inner.height())};
  std::vector<QRect> out;
  for (const QRect& part : parts)
    if (!part.isEmpty()) out.push_back(part);
  return out;
}

/// Parts to render that touch or overlap become one where that adds no more
/// than this many square pixels: each rendering pass costs about as much as
/// painting that much more.
constexpr double kMergeSlackPx2 = 16384.0;

double Area(const QRect& r) { return r.width() * static_cast<double>(r.height()); }

void MergeNeighbours(std::vector<QRect>& parts) {
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < parts.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < parts.size() && !merged; ++j) {
        const QRect both = parts[i].united(parts[j]);
        if (!parts[i].adjusted(-1, -1, 1, 1).intersects(parts[j]) ||
            Area(both) > Area(parts[i]) + Area(parts[j]) + kMergeSlackPx2)
          continue;
        parts[i] = both;
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
    }
  }
}

/// What the user is told when a rendering ran out of memory.
constexpr const char* kPictureShortText = "メモリが足りないため、図面の一部を表示できませんでした。";

/// A pan keeps the scale to the last bits; shifts count as whole pixels
/// within this much.
constexpr double kScaleTolerance = 1e-12;
constexpr double kWholePixelTolerance = 1e-6;

}  // namespace

bool CTORMELINView::SameScale(const WindowState& a, const WindowState& b) {
  return std::abs(a.scaleX - b.scaleX) <= kScaleTolerance * std::abs(a.scaleX) &&
         std::abs(a.scaleY - b.scaleY) <= kScaleTolerance * std::abs(a.scaleY);
}

namespace {

/// Below this share of the client area kept, moving the picture saves too
/// little: it is rendered anew.
constexpr double kLeastKeptShare = 0.3;

}  // namespace

void CTORMELINView::RenderView() {
  const PaintingScope painting;
  renderPending_ = false;
  lastUpdate_ = CacheUpdate::Render;
  try {
    const QSize size(std::max(1, width()), std::max(1, height()));
    // An image that cannot be had is null; the next paint asks again.
    if (cache_.size() != size) cache_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (cache_.isNull()) throw std::bad_alloc();
    // Without a grid under the entities, each part fills its own pixels
    // with the background as it starts.
    std::optional<QColor> background;
    if (document_ && !canvas_.gridShown) {
      background = SetScreenOutput();
    } else {
      QPainter painter(&cache_);
      RenderPart(painter, QRect(QPoint(0, 0), size), false);
    }
    // The entities in parts, each on a thread of its own, then the markers
    // over them: what `RenderPart` paints, in the same order.
    if (document_) {
      if (!bands_) bands_ = std::make_unique<BandedDrawing>();
      bands_->DrawAll(*document_, cache_, canvas_, false, 0, ShowBlockFrames, nullptr, background);
      if (canvas_.ScaleY() != 0) {
        QPainter painter(&cache_);
        DrawMarkers(painter);
      }
    }
    pictureShort_ = false;
  } catch (const std::bad_alloc&) {
    PictureCutShort();
  }
  cacheWindow_ = CurrentWindowState();
}

void CTORMELINView::PictureCutShort() {
  if (std::exchange(pictureShort_, true)) return;
  // No message box may open while the view paints: it is asked for once
  // the paint has ended.
  QTimer::singleShot(0, this, [] { MessagePrintf("%s", kPictureShortText); });
}

QColor CTORMELINView::SetScreenOutput() {
  canvas_.outputZoom = 1.0;
  canvas_.printWidthFactor = 1.0;
  canvas_.printing = false;
  return ColorRefToQColor(canvas_.Palette().GetColor(0));
}

void CTORMELINView::RenderPart(QPainter& painter, const QRect& part, bool entities) {
  const QColor background = SetScreenOutput();
  painter.save();
  painter.setClipRect(part);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(part, background);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (canvas_.gridShown) {
    const GridColours grid = GridColoursFor(background);
    canvas_.gridAxisArgb = grid.axes;
    canvas_.gridMajorArgb = grid.major;
    canvas_.gridMinorArgb = grid.minor;
    canvas_.DrawGrid(painter);
  }
  if (document_ && entities) {
    document_->DrawAll(painter, canvas_, 0, ShowBlockFrames, nullptr);
    if (canvas_.ScaleY() != 0) DrawMarkers(painter);
  }
  painter.restore();
}

CTORMELINView::WindowState CTORMELINView::CurrentWindowState() const {
  return {canvas_.WindowLeft(), canvas_.WindowTop(), canvas_.ScaleX(), canvas_.ScaleY(),
          QSize(std::max(1, width()), std::max(1, height()))};
}

bool CTORMELINView::CacheShowsWindow() const {
  const WindowState now = CurrentWindowState();
  return cache_.size() == now.size && cacheWindow_.size == now.size && cacheWindow_.left == now.left &&
         cacheWindow_.top == now.top && cacheWindow_.scaleX == now.scaleX && cacheWindow_.scaleY == now.scaleY;
}

void CTORMELINView::BringCacheUpToDate() {
  const PaintingScope painting;
  if (!renderPending_ && CacheShowsWindow()) return;
  // A picture that lacks parts is rendered whole; so is one whose pan ran
  // out of memory.
  try {
    if (!renderPending_ && !pictureShort_ && ScrollCache()) return;
  } catch (const std::bad_alloc&) {
  }
  RenderView();
}

bool CTORMELINView::ScrollCache() {
  const WindowState now = CurrentWindowState();
  const WindowState& was = cacheWindow_;
  if (cache_.size() != now.size || was.size != now.size || !SameScale(was, now)) return false;
  // Where the old picture's pixels land in the new window.
  const double dx = (was.left - now.left) * now.scaleX, dy = (was.top - now.top) * now.scaleY;
  const double rx = std::round(dx), ry = std::round(dy);
  if (!(std::abs(dx - rx) <= kWholePixelTolerance) || !(std::abs(dy - ry) <= kWholePixelTolerance)) return false;
  const QRect client(QPoint(0, 0), now.size);
  if (std::abs(rx) >= client.width() || std::abs(ry) >= client.height()) return false;
  const QRect oldPicture = client.translated(static_cast<int>(rx), static_cast<int>(ry));
  const QRect moved = client.intersected(oldPicture);

  // Entities in the parts uncovered or moved out, but not in the part
  // moved, may paint into it in one window and not in the other: along each
  // edge of the part moved, where such entities lie and as far as they
  // reach, it is rendered again.
  std::vector<QRect> parts = PartsOutside(client, moved);
  std::vector<QRectF> changed(parts.begin(), parts.end());
  for (const QRect& part : PartsOutside(oldPicture, moved)) changed.push_back(QRectF(part));
  if (document_) {
    const QRect edges[] = {QRect(moved.left(), moved.top(), 1, moved.height()),
                           QRect(moved.right(), moved.top(), 1, moved.height()),
                           QRect(moved.left(), moved.top(), moved.width(), 1),
                           QRect(moved.left(), moved.bottom(), moved.width(), 1)};
    for (const QRect& edge : edges)
      for (const QRectF& part : document_->DrawingReachNear(canvas_, QRectF(edge), changed, QRectF(moved)))
        parts.push_back(part.toAlignedRect().intersected(moved));
  }
  MergeNeighbours(parts);
  double area = 0.0;
  for (const QRect& part : parts) area += Area(part);
  if (area > (1.0 - kLeastKeptShare) * Area(client)) return false;

  ScrollImage(cache_, static_cast<int>(rx), static_cast<int>(ry));
  {
    QPainter painter(&cache_);
    for (const QRect& part : parts) RenderPart(painter, part);
  }
  cacheWindow_ = now;
  lastUpdate_ = CacheUpdate::Scroll;
  return true;
}

bool CTORMELINView::PaintZoomPreview(QPainter& painter) {
  const WindowState now = CurrentWindowState();
  const WindowState& was = cacheWindow_;
  if (renderPending_ || cache_.isNull() || was.size != now.size || was.scaleX == 0 || was.scaleY == 0 ||
      SameScale(was, now))
    return false;
  // A world point at device d in the cached picture lies at
  // d · (new scale / old scale) + (old corner − new corner) · new scale.
  const double kx = now.scaleX / was.scaleX, ky = now.scaleY / was.scaleY;
  const double tx = (was.left - now.left) * now.scaleX, ty = (was.top - now.top) * now.scaleY;
  if (!std::isfinite(kx) || !std::isfinite(ky) || !std::isfinite(tx) || !std::isfinite(ty)) return false;
  painter.fillRect(rect(), ColorRefToQColor(canvas_.Palette().GetColor(0)));
  painter.save();
  painter.setTransform(QTransform(kx, 0, 0, ky, tx, ty));
  painter.drawImage(0, 0, cache_);
  painter.restore();
  return true;
}
