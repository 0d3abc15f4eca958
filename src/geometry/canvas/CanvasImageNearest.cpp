#include "geometry/canvas/CanvasImageNearest.h"

#include <QPointF>
#include <QRgb>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

/// Whether each 32-bit value of a picture of 32 bits a pixel is what
/// `qPremultiply(image.pixel(x, y))` reads of it: `opaque` is the alpha
/// that `pixel` puts on a pixel of its format.
bool PremultipliedAlready(const QImage& image, QRgb opaque) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qPremultiply(row[x] | opaque) != row[x]) return false;
  }
  return true;
}

/// A bound well above what the rounding of a few operations moves a value
/// by, as a share of the sizes of the values that went into it.
constexpr double kRoundingShare = 0x1p-40;
/// Sizes beyond which the bounds are not trusted (a product could
/// overflow): every pixel is then mapped alone.
constexpr double kLargestSize = 0x1p500;
/// Below this many picture pixels a device pixel along a row, runs of
/// device pixels showing one picture pixel are long enough to be found by
/// their ends; above it each pixel is looked at.
constexpr double kRunSlope = 0.125;

/// The picture pixel `v` (a whole number or no number) falls on, kept
/// within first..last as a pixel of no number is kept at the first.
int Within(double v, int first, int last) { return v >= last ? last : v >= first ? static_cast<int>(v) : first; }

/// The first x of [lo, hi) for which `holds` (false up to some x, true
/// from there on) is true, or hi; looked for from `guess` outwards.
template <typename Holds>
int FirstHolding(int lo, int hi, double guess, Holds holds) {
  if (lo >= hi) return hi;
  std::int64_t no = std::int64_t{lo} - 1, yes = hi;  // !holds(no) or before lo; holds(yes) or hi
  const std::int64_t g = guess >= hi - 1 ? hi - 1 : guess >= lo ? static_cast<std::int64_t>(guess) : lo;
  if (holds(static_cast<int>(g))) {
    yes = g;
    for (std::int64_t step = 1;; step *= 2) {
      const std::int64_t c = yes - step;
      if (c <= no) break;
      if (!holds(static_cast<int>(c))) {
        no = c;
        break;
      }
      yes = c;
    }
  } else {
    no = g;
    for (std::int64_t step = 1;; step *= 2) {
      const std::int64_t c = no + step;
      if (c >= yes) break;
      if (holds(static_cast<int>(c))) {
        yes = c;
        break;
      }
      no = c;
    }
  }
  while (yes - no > 1) {
    const std::int64_t mid = no + (yes - no) / 2;
    (holds(static_cast<int>(mid)) ? yes : no) = mid;
  }
  return static_cast<int>(yes);
}

/// The picture pixel a device pixel shows (none outside the destination).
struct Pick {
  int sx = -1, sy = -1;
  bool Inside() const { return sx >= 0; }
  bool operator==(const Pick&) const = default;
};

class NearestFill {
 public:
  NearestFill(QImage& part, const QRect& area, const QImage& pixels, const QTransform& fromDevice,
              const QRectF& source, const QRectF& destination)
      : part_(part),
        area_(area),
        bits_(pixels.constBits()),
        bytesPerLine_(pixels.bytesPerLine()),
        fromDevice_(fromDevice),
        dl_(destination.left()),
        dt_(destination.top()),
        dr_(destination.right()),
        db_(destination.bottom()),
        sl_(source.left()),
        st_(source.top()),
        kx_(source.width() / destination.width()),
        ky_(source.height() / destination.height()),
        firstX_(std::clamp(static_cast<int>(std::floor(source.left())), 0, pixels.width() - 1)),
        firstY_(std::clamp(static_cast<int>(std::floor(source.top())), 0, pixels.height() - 1)),
        lastX_(std::clamp(static_cast<int>(std::ceil(source.right())) - 1, firstX_, pixels.width() - 1)),
        lastY_(std::clamp(static_cast<int>(std::ceil(source.bottom())) - 1, firstY_, pixels.height() - 1)) {}

  void Fill() {
    if (!fromDevice_.isAffine()) {
      FillPixelByPixel();
    } else if (fromDevice_.m12() == 0 && fromDevice_.m21() == 0) {
      FillUpright();
    } else if (SetUpBounds()) {
      for (int y = area_.top(); y <= area_.bottom(); ++y) FillTurnedRow(y);
    } else {
      FillPixelByPixel();
    }
  }

 private:
  /// The row of `part` for device row y; its first pixel is the device
  /// pixel of the area's left.
  QRgb* Row(int y) { return reinterpret_cast<QRgb*>(part_.scanLine(y - area_.top())); }
  const QRgb* PictureRow(int sy) const { return reinterpret_cast<const QRgb*>(bits_ + sy * bytesPerLine_); }
  QRgb Value(const Pick& p) const { return PictureRow(p.sy)[p.sx]; }

  /// The source column of a device pixel whose centre maps to x (the
  /// destination's left edge included, its right edge not), or -1.
  int ColumnAt(double x) const {
    if (!(x >= dl_ && x < dr_)) return -1;
    return Within(std::floor(sl_ + (x - dl_) * kx_), firstX_, lastX_);
  }
  int RowAt(double y) const {
    if (!(y >= dt_ && y < db_)) return -1;
    return Within(std::floor(st_ + (y - dt_) * ky_), firstY_, lastY_);
  }
  /// The pixel (x, y) as its centre maps, from that pixel alone.
  QPointF CentreAt(int x, int y) const { return fromDevice_.map(QPointF(x + 0.5, y + 0.5)); }
  Pick Exact(int x, int y) const {
    const QPointF at = CentreAt(x, y);
    const int sx = ColumnAt(at.x()), sy = RowAt(at.y());
    if (sx < 0 || sy < 0) return {};
    return {sx, sy};
  }

  void FillPixelByPixel() {
    for (int y = area_.top(); y <= area_.bottom(); ++y) {
      QRgb* row = Row(y);
      for (int x = area_.left(); x <= area_.right(); ++x) {
        const Pick p = Exact(x, y);
        row[x - area_.left()] = p.Inside() ? Value(p) : 0;
      }
    }
  }

  /// Neither turned nor sheared: a pixel's source column follows from its
  /// device column alone and its source row from its device row (the other
  /// coordinate adds nothing to the mapped one), so each is mapped once.
  void FillUpright() {
    const int left = area_.left(), width = area_.width();
    std::vector<int> columns(static_cast<std::size_t>(width));
    for (int i = 0; i < width; ++i) columns[static_cast<std::size_t>(i)] = ColumnAt(CentreAt(left + i, area_.top()).x());
    // The columns from the first inside to the last, and whether all
    // between are inside (as they are, the mapped position moving one way
    // along a row).
    const auto inside = [](int sx) { return sx >= 0; };
    const int from = static_cast<int>(std::find_if(columns.begin(), columns.end(), inside) - columns.begin());
    const int to = static_cast<int>(columns.rend() - std::find_if(columns.rbegin(), columns.rend(), inside));
    const bool whole = std::all_of(columns.begin() + from, columns.begin() + to, inside);
    // Runs of one source column (or none): their starts, and a last end.
    std::vector<int> runs;
    for (int i = from; i < to; ++i)
      if (i == from || columns[static_cast<std::size_t>(i)] != columns[static_cast<std::size_t>(i) - 1]) runs.push_back(i);
    runs.push_back(to);
    const bool longRuns = to - from >= 4 * static_cast<int>(runs.size());
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    int previous = -1;
    for (int y = area_.top(); y <= area_.bottom(); ++y) {
      QRgb* row = Row(y);
      const int sy = RowAt(CentreAt(left, y).y());
      if (sy < 0 || from >= to) {
        std::memset(row, 0, rowBytes);
      } else if (sy == previous) {
        std::memcpy(row, Row(y - 1), rowBytes);
      } else {
        const QRgb* picture = PictureRow(sy);
        std::fill(row, row + from, 0u);
        std::fill(row + to, row + width, 0u);
        if (longRuns) {
          for (std::size_t r = 0; r + 1 < runs.size(); ++r) {
            const int sx = columns[static_cast<std::size_t>(runs[r])];
            std::fill(row + runs[r], row + runs[r + 1], sx < 0 ? 0u : picture[sx]);
          }
        } else if (whole) {
          const int* column = columns.data();
          for (int i = from; i < to; ++i) row[i] = picture[column[i]];
        } else {
          for (int i = from; i < to; ++i) {
            const int sx = columns[static_cast<std::size_t>(i)];
            row[i] = sx < 0 ? 0u : picture[sx];
          }
        }
      }
      previous = sy < 0 ? -1 : sy;
    }
  }

  /// The bounds of how far this computation of the mapped positions and
  /// picture positions may stray from the map's own; false when the sizes
  /// are too large to bound.
  bool SetUpBounds() {
    const double xs = std::max(std::abs(area_.left() + 0.5), std::abs(area_.right() + 0.5));
    const double ys = std::max(std::abs(area_.top() + 0.5), std::abs(area_.bottom() + 0.5));
    m11_ = fromDevice_.m11();
    m12_ = fromDevice_.m12();
    m21_ = fromDevice_.m21();
    m22_ = fromDevice_.m22();
    dx_ = fromDevice_.dx();
    dy_ = fromDevice_.dy();
    const double sizeX = std::abs(m11_) * xs + std::abs(m21_) * ys + std::abs(dx_);
    const double sizeY = std::abs(m12_) * xs + std::abs(m22_) * ys + std::abs(dy_);
    const double edgeX = std::max(std::abs(dl_), std::abs(dr_)), edgeY = std::max(std::abs(dt_), std::abs(db_));
    const double sizeU = kx_ * (sizeX + edgeX) + std::abs(sl_), sizeV = ky_ * (sizeY + edgeY) + std::abs(st_);
    for (const double size : {sizeX, sizeY, edgeX, edgeY, sizeU, sizeV})
      if (!(size < kLargestSize)) return false;
    slackX_ = kRoundingShare * (sizeX + edgeX) + 0x1p-1000;
    slackY_ = kRoundingShare * (sizeY + edgeY) + 0x1p-1000;
    slackU_ = kRoundingShare * (2 * sizeU + 1);
    slackV_ = kRoundingShare * (2 * sizeV + 1);
    ku_ = m11_ * kx_;
    kv_ = m12_ * ky_;
    return true;
  }

  /// Narrows [lo, hi) to the pixels of row y whose centre maps within
  /// [low, high) on one axis, the mapped value m * (x + 0.5) + c (or, near
  /// a bound, the map's own: `exact`) moving one way along the row.
  template <typename Exact>
  void Narrow(int y, double m, double c, double low, double high, double slack, Exact exact, int& lo, int& hi) const {
    if (lo >= hi) return;
    auto atLeast = [&](int x, double bound) {
      const double a = m * (x + 0.5) + c;
      if (a >= bound + slack) return true;
      if (a < bound - slack) return false;
      return exact(CentreAt(x, y)) >= bound;
    };
    if (m == 0) {
      if (!(atLeast(lo, low) && !atLeast(lo, high))) hi = lo;
      return;
    }
    // The pixel whose centre the unrounded value puts on a bound.
    auto guess = [&](double bound) { return std::ceil((bound - c) / m - 0.5); };
    if (m > 0) {
      lo = FirstHolding(lo, hi, guess(low), [&](int x) { return atLeast(x, low); });
      hi = FirstHolding(lo, hi, guess(high), [&](int x) { return atLeast(x, high); });
    } else {
      lo = FirstHolding(lo, hi, guess(high), [&](int x) { return !atLeast(x, high); });
      hi = FirstHolding(lo, hi, guess(low), [&](int x) { return !atLeast(x, low); });
    }
  }

  /// The picture pixel of (x, y) inside the destination, from this row's
  /// picture position when it lies clear of a pixel's edge, else mapped.
  Pick PickInside(int x, int y, double rowU, double rowV) const {
    const double cx = x + 0.5;
    const double u = ku_ * cx + rowU, v = kv_ * cx + rowV;
    if (u > -1 && u < 0x1p31 && v > -1 && v < 0x1p31) {
      const int iu = static_cast<int>(u), iv = static_cast<int>(v);
      const double fu = u - iu, fv = v - iv;
      if (fu >= slackU_ && fu <= 1 - slackU_ && fv >= slackV_ && fv <= 1 - slackV_)
        return {std::clamp(iu, firstX_, lastX_), std::clamp(iv, firstY_, lastY_)};
    }
    const QPointF at = CentreAt(x, y);
    return {Within(std::floor(sl_ + (at.x() - dl_) * kx_), firstX_, lastX_),
            Within(std::floor(st_ + (at.y() - dt_) * ky_), firstY_, lastY_)};
  }

  /// Pixels until the picture position p, moving by k a pixel, leaves its
  /// picture pixel (none when it stays).
  static double PixelsLeft(double p, double k) {
    if (k == 0) return HUGE_VAL;
    const double cell = std::floor(p);
    return k > 0 ? (cell + 1 - p) / k : (p - cell) / -k;
  }

  void FillTurnedRow(int y) {
    const int left = area_.left(), right = area_.right() + 1;
    QRgb* const row = Row(y);
    auto fill = [&](int from, int to, QRgb value) { std::fill(row + (from - left), row + (to - left), value); };
    const double cy = y + 0.5;
    const double rowX = m21_ * cy + dx_, rowY = m22_ * cy + dy_;
    int from = left, to = right;
    Narrow(y, m11_, rowX, dl_, dr_, slackX_, [](const QPointF& at) { return at.x(); }, from, to);
    Narrow(y, m12_, rowY, dt_, db_, slackY_, [](const QPointF& at) { return at.y(); }, from, to);
    if (from >= to) {
      fill(left, right, 0);
      return;
    }
    fill(left, from, 0);
    fill(to, right, 0);
    const double rowU = sl_ + (rowX - dl_) * kx_, rowV = st_ + (rowY - dt_) * ky_;
    if (std::abs(ku_) >= kRunSlope || std::abs(kv_) >= kRunSlope) {
      // Where each pixel is, then the pixels: the reads of a picture
      // crossed at a slant, each from another row of it, then wait on
      // memory side by side.
      places_.resize(static_cast<std::size_t>(to - from));
      const qsizetype stride = bytesPerLine_ / static_cast<qsizetype>(sizeof(QRgb));
      for (int x = from; x < to; ++x) {
        const Pick p = PickInside(x, y, rowU, rowV);
        places_[static_cast<std::size_t>(x - from)] = p.sy * stride + p.sx;
      }
      const auto* picture = reinterpret_cast<const QRgb*>(bits_);
      QRgb* out = row + (from - left);
      for (std::size_t i = 0; i < places_.size(); ++i) out[i] = picture[places_[i]];
      return;
    }
    // Runs of one picture pixel: each from its first pixel to where the
    // row's picture position leaves that pixel, checked at its last pixel
    // (the source column and row move one way along the row, so a run
    // whose ends show one picture pixel shows it throughout).
    int x = from;
    Pick p = PickInside(x, y, rowU, rowV);
    while (x < to) {
      const double cx = x + 0.5;
      const double ahead = std::min(PixelsLeft(ku_ * cx + rowU, ku_), PixelsLeft(kv_ * cx + rowV, kv_));
      int end = ahead >= to - x ? to : x + std::max(1, static_cast<int>(std::ceil(ahead)));
      if (end - x > 1 && !(PickInside(end - 1, y, rowU, rowV) == p)) {
        int same = x, other = end - 1;
        while (other - same > 1) {
          const int mid = same + (other - same) / 2;
          (PickInside(mid, y, rowU, rowV) == p ? same : other) = mid;
        }
        end = other;
      }
      fill(x, end, Value(p));
      x = end;
      if (x < to) p = PickInside(x, y, rowU, rowV);
    }
  }

  QImage& part_;
  const QRect area_;
  const uchar* const bits_;
  const qsizetype bytesPerLine_;
  const QTransform& fromDevice_;
  const double dl_, dt_, dr_, db_, sl_, st_, kx_, ky_;
  const int firstX_, firstY_, lastX_, lastY_;
  double m11_ = 0, m12_ = 0, m21_ = 0, m22_ = 0, dx_ = 0, dy_ = 0;
  double ku_ = 0, kv_ = 0;
  double slackX_ = 0, slackY_ = 0, slackU_ = 0, slackV_ = 0;
  std::vector<qsizetype> places_;  // scratch of a row: picture pixels by their index
};

}  // namespace

QImage NearestPixelsOf(const QImage& image) {
  if (image.isNull()) return {};
  const QImage::Format format = image.format();
  const bool thirtyTwo = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                         format == QImage::Format_ARGB32_Premultiplied;
  // `pixel` reads a pixel of Format_RGB32 as opaque whatever its top byte.
  const QRgb opaque = format == QImage::Format_RGB32 ? 0xFF000000u : 0u;
  if (thirtyTwo && PremultipliedAlready(image, opaque)) return image;
  QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
  if (out.isNull()) return out;
  for (int y = 0; y < image.height(); ++y) {
    auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
    if (thirtyTwo) {
      const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) to[x] = qPremultiply(from[x] | opaque);
    } else {
      for (int x = 0; x < image.width(); ++x) to[x] = qPremultiply(image.pixel(x, y));
    }
  }
  return out;
}

void FillNearest(QImage& part, const QRect& area, const QImage& pixels, const QTransform& fromDevice,
                 const QRectF& source, const QRectF& destination) {
  if (area.isEmpty()) return;
  if (pixels.isNull()) {
    part.fill(0);
    return;
  }
  NearestFill(part, area, pixels, fromDevice, source, destination).Fill();
}
