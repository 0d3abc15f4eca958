// The canvas's own dashes: lines and arcs in dashed pens wider than a pixel.
#include <QLineF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>

#include "geometry/canvas/TDPrnCanvas2d.h"

namespace {

/// The part of the segment from `a` to `b` within `r`, as the parameters
/// from `t0` to `t1` along it (Liang and Barsky); false when none is.
bool ClipParameters(const QRectF& r, QPointF a, QPointF b, double& t0, double& t1) {
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (!(q[k] >= 0)) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
  }
  return t0 <= t1;
}

/// How many dash cycles a segment may hold before the painter's dasher
/// strokes it solid.
constexpr double kDashRepetitionLimit = 10000;

/// The outline the painter's stroker gives a straight dash from `p` to `q`
/// in a flat-capped pen `width` wide: along its left side, across its end,
/// back along its right side, computed as the stroker computes it.
void DashQuad(QPointF p, QPointF q, double width, QPointF quad[4]) {
  QLineF forward(p, q);
  QLineF normal = forward.normalVector();
  normal.setLength(width / 2);
  forward.translate(normal.dx(), normal.dy());
  QLineF backward(q, p);
  normal = backward.normalVector();
  normal.setLength(width / 2);
  backward.translate(normal.dx(), normal.dy());
  quad[0] = forward.p1();
  quad[1] = forward.p2();
  quad[2] = backward.p1();
  quad[3] = backward.p2();
}

}  // namespace

bool TDPrnCanvas2d::StrokesOwnDashes(const QPainter& painter) const {
  if (dashArray_.empty() || !(penWidthOut_ > 1)) return false;
  const QPaintEngine* engine = painter.paintEngine();
  return engine && engine->type() == QPaintEngine::Raster;
}

void TDPrnCanvas2d::StrokeDashes(QPainter& painter, const QPointF* points, std::size_t count) {
  // The dashes as the painter's dasher lays them out (counted in pen
  // widths).
  const double width = pen_.widthF();
  double dashes[32];
  int dashCount = 0;
  double cycle = 0;
  {
    const QList<qreal> pattern = pen_.dashPattern();
    dashCount = static_cast<int>(std::min<qsizetype>(pattern.size(), 32));
    for (int k = 0; k < dashCount; ++k) cycle += dashes[k] = std::max(pattern[k], 0.0) * width;
  }
  dashCount &= ~1;
  if (dashCount == 0 || qFuzzyIsNull(cycle)) return;
  const double perCycle = 1 / cycle;

  // The polyline is cut into runs where it leaves the output grown by how
  // far the pen reaches beyond its line (a mitred join), the same in every
  // pass, so that the ends of the runs paint nothing in the output; each
  // run is dashed from its place along the polyline.  Only the dashes
  // that reach into the painter's clip are outlined, each whole: what a
  // dash paints depends on its outline alone, so a clipped pass paints
  // what the full pass paints there.  A straight line has no join: its
  // dashes reach half the pen's width beyond it.
  const double reach = width * (pen_.miterLimit() / 2 + 1) + 2;
  const double reachShown = count == 2 ? width / 2 + 2 : reach;
  const double z = outputZoom;
  const QRectF output =
      QRectF(QPointF(deviceLeftF_ * z, deviceTopF_ * z), QPointF(deviceRightF_ * z, deviceBottomF_ * z)).normalized();
  const QRectF whole = output.adjusted(-reach, -reach, reach, reach);
  QRectF painted = output;
  if (painter.hasClipping()) {
    painted &= painter.clipBoundingRect();
    if (painted.isEmpty()) return;
  }
  painted.adjust(-reachShown, -reachShown, reachShown, reachShown);
  const bool everywhere = painted.contains(whole);

  // In an opaque pen without antialiasing each dash is filled on its own,
  // which costs less than one path of them all; otherwise they are filled
  // together, so that a pixel that dashes share blends once.
  const bool apart = !painter.testRenderHint(QPainter::Antialiasing) && (penArgb_ >> 24) == 0xFF &&
                     painter.opacity() == 1.0 && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
  if (apart) {
    painter.setPen(noPen_);
    painter.setBrush(pen_.brush());
  }
  QPainterPath outline;  // the dashes filled together
  outline.setFillRule(Qt::WindingFill);
  QPainterPath joined;  // the dashes that turn at a corner, stroked together
  std::vector<QPointF>& run = dashRun_;
  std::vector<std::pair<double, double>>& shown = dashShown_;
  std::vector<QPointF>& dash = dashPoints_;

  // Outlines the dash gathered, when it reaches into the clip.
  bool dashShown = false;
  auto endDash = [&] {
    if (dashShown && dash.size() == 2 && dash[0] != dash[1]) {
      QPointF quad[4];
      DashQuad(dash[0], dash[1], width, quad);
      // The painter fills a polygon that is a rectangle along the axes as a
      // rectangle, whose edges it rounds otherwise than a path's.
      const bool upright = (quad[0].x() == quad[1].x() && quad[2].x() == quad[3].x()) ||
                           (quad[0].y() == quad[1].y() && quad[2].y() == quad[3].y());
      if (apart && !upright) {
        painter.drawPolygon(quad, 4, Qt::WindingFill);
      } else {
        outline.moveTo(quad[0]);
        for (int k = 1; k < 4; ++k) outline.lineTo(quad[k]);
        outline.closeSubpath();
      }
    } else if (dashShown && dash.size() > 2) {
      joined.moveTo(dash[0]);
      for (std::size_t k = 1; k < dash.size(); ++k) joined.lineTo(dash[k]);
    }
    dash.clear();
    dashShown = false;
  };
  // Dashes the run from `runFrom` along the polyline on, as the painter's
  // dasher dashes a path (its positions, counted from the run's start, and
  // the points it puts the dashes' ends at), gathering each dash.
  auto endRun = [&](double runFrom) {
    if (run.size() >= 2) {
      int k = 0;
      double pos = 0, estart = 0;
      double offset = std::fmod((pen_.dashOffset() + runFrom / width) * width, cycle);
      if (offset < 0) offset += cycle;
      while (offset >= dashes[k]) {
        offset -= dashes[k];
        if (++k >= dashCount) k = 0;
      }
      QPointF moveTo = run[0];
      bool started = false;  // a dash has been started: the dasher's solid stretches go on from it
      for (std::size_t i = 1; i < run.size(); ++i) {
        const QLineF segment(run[i - 1], run[i]);
        double length = segment.length();
        const double estop = estart + length;
        bool done = pos >= estop;
        // The part of the segment that reaches into the clip, from where to
        // where along it.
        const auto [shownFrom, shownTo] = shown[i - 1];
        double partFrom = 0;  // where the dash or gap in hand starts on it
        if (length * perCycle > kDashRepetitionLimit) {
          // So many cycles are stroked solid; the dashes go on after them.
          length -= std::floor(length * perCycle) * cycle;
          for (int most = dashCount; !done;) {
            const double to = pos + dashes[k] - offset - estart;
            if (to > length) {
              offset = dashes[k] - (to - length);
              pos = estop;
              done = true;
            } else {
              pos = --most > 0 ? to + estart : estop;
              done = pos >= estop;
              if (++k >= dashCount) k = 0;
              offset = 0;
            }
          }
          if (!started) {
            endDash();
            dash.push_back(moveTo);
            started = true;
          }
          dash.push_back(run[i]);
          dashShown = dashShown || shownFrom <= shownTo;
          moveTo = run[i];
        }
        while (!done) {
          const bool continued = offset > 0, ink = (k & 1) == 0;
          const double to = pos + dashes[k] - offset - estart;
          QPointF end;
          double partTo;
          if (to > length) {
            offset = dashes[k] - (to - length);
            pos = estop;
            done = true;
            end = segment.p2();
            partTo = 1;
          } else {
            partTo = to / length;
            end = segment.pointAt(partTo);
            pos = to + estart;
            done = pos >= estop;
            if (++k >= dashCount) k = 0;
            offset = 0;
          }
          if (ink) {
            if (!continued || !started) {
              endDash();
              dash.push_back(moveTo);
              started = true;
            }
            dash.push_back(end);
            dashShown = dashShown || (partFrom <= shownTo && shownFrom <= partTo);
          }
          moveTo = end;
          partFrom = partTo;
        }
        estart = estop;
      }
      endDash();
    }
    run.clear();
    shown.clear();
  };

  double along = 0, runFrom = 0;
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const QPointF a = points[i], b = points[i + 1];
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    double t0 = 0, t1 = 1;
    if (!std::isfinite(length) || !ClipParameters(whole, a, b, t0, t1)) {
      endRun(runFrom);
      if (std::isfinite(length)) along += length;
      continue;
    }
    if (run.empty() || t0 > 0) {
      endRun(runFrom);
      run.push_back(a + (b - a) * t0);
      runFrom = along + length * t0;
    }
    // A point the path of the run holds already (Qt's paths leave it out)
    // adds no segment.
    const QPointF to = a + (b - a) * t1;
    if (to != run.back()) {
      run.push_back(to);
      double u0 = 0, u1 = 1;
      if (everywhere || ClipParameters(painted, a, b, u0, u1)) {
        const double span = t1 - t0;
        shown.emplace_back(span > 0 ? (u0 - t0) / span : 0.0, span > 0 ? (u1 - t0) / span : 1.0);
      } else {
        shown.emplace_back(1.0, 0.0);
      }
    }
    if (t1 < 1) endRun(runFrom);
    along += length;
  }
  endRun(runFrom);

  if (!joined.isEmpty()) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(pen_.joinStyle());
    stroker.setMiterLimit(pen_.miterLimit());
    const QPainterPath stroke = stroker.createStroke(joined);
    if (apart)
      painter.fillPath(stroke, pen_.brush());
    else
      outline.addPath(stroke);
  }
  if (!outline.isEmpty()) painter.fillPath(outline, pen_.brush());
}
