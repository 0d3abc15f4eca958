#include "geometry/Triangulate.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "geometry/util/Messages.h"

namespace {

/// How near a corner lies to a line to lie on it, relative to the largest
/// coordinate's size: far below any drawing's precision, far above the
/// rounding of coordinates (decimals are held a few units of their 16th
/// digit off, which their differences and products keep).
constexpr double kOnLine = 1e-12;

/// Twice the signed area of the triangle a, b, c (positive counter-clockwise).
double Cross(const GeoPoint2& a, const GeoPoint2& b, const GeoPoint2& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

double Distance(const GeoPoint2& a, const GeoPoint2& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

const GeoPoint2& At(const std::vector<GeoPoint2>& contour, const int* V, int i) {
  return contour[static_cast<std::size_t>(V[i])];
}

/// How many times the remaining outline (the nv points V[0] … V[nv − 1])
/// winds counter-clockwise round p: 1 inside the region, 0 outside.  Each
/// side passing the line along x through p on the right of p counts, +1
/// going up and −1 going down; an end on the line counts as below it.
int Winding(const std::vector<GeoPoint2>& contour, int nv, const int* V, const GeoPoint2& p) {
  int winding = 0;
  for (int i = 0, j = nv - 1; i < nv; j = i++) {
    const GeoPoint2 &s = At(contour, V, j), &e = At(contour, V, i);
    if (s.y <= p.y) {
      if (e.y > p.y && Cross(s, e, p) > 0.0) ++winding;
    } else if (e.y <= p.y && Cross(s, e, p) < 0.0) {
      --winding;
    }
  }
  return winding;
}

/// The corner b between a and c has no area: its triangle's height above
/// its longest side is at most `tolerance` (a point on the line between
/// its neighbours, a spike, a point given twice).
bool Flat(const GeoPoint2& a, const GeoPoint2& b, const GeoPoint2& c, double tolerance) {
  const double longest = std::max({Distance(a, b), Distance(b, c), Distance(c, a)});
  return std::fabs(Cross(a, b, c)) <= tolerance * longest;
}

/// The two points lie within `tolerance` of each other along both axes.
bool Same(const GeoPoint2& a, const GeoPoint2& b, double tolerance) {
  return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

/// The walk a, b, c turns back at b: the tip of a spike, or of a cut
/// walked out and back.
bool Spike(const GeoPoint2& a, const GeoPoint2& b, const GeoPoint2& c, double tolerance) {
  return (a.x - b.x) * (c.x - b.x) + (a.y - b.y) * (c.y - b.y) > 0.0 && Flat(a, b, c, tolerance);
}

/// p lies on the side from a to b, within `tolerance` of it, and not at
/// either end.
bool InsideSide(const GeoPoint2& a, const GeoPoint2& b, const GeoPoint2& p, double tolerance) {
  if (Same(p, a, tolerance) || Same(p, b, tolerance)) return false;
  const double dx = b.x - a.x, dy = b.y - a.y;
  return std::fabs(Cross(a, b, p)) <= tolerance * Distance(a, b) && (p.x - a.x) * dx + (p.y - a.y) * dy > 0.0 &&
         (b.x - p.x) * dx + (b.y - p.y) * dy > 0.0;
}

/// The walk around a contour without corners given twice in a row (within
/// the tolerance), and its sides crossing each other.
class Walk {
 public:
  Walk(const std::vector<GeoPoint2>& contour, double tolerance) : tolerance_(tolerance) {
    for (const GeoPoint2& p : contour)
      if (corners_.empty() || !Same(corners_.back(), p, tolerance)) corners_.push_back(p);
    while (corners_.size() > 1 && Same(corners_.back(), corners_.front(), tolerance)) corners_.pop_back();
    // Counter-clockwise, the region on the left of every side.
    if (SignedPolygonArea(corners_) < 0.0) std::reverse(corners_.begin(), corners_.end());
  }

  /// Two sides cross: they pass through each other away from their ends,
  /// or the walk passes twice through one point so that the two passes
  /// cross there (see `PassesCross`), a corner lying inside another side
  /// counting as a point of that side's pass.  Sides that only touch, at a
  /// shared corner, at a corner lying on a side, or along a cut walked out
  /// and back, do not cross.  The sides are swept along x, so only those
  /// whose extents meet are compared.
  bool Crosses() {
    const std::size_t n = corners_.size();
    if (n < 4) return false;
    // The sides' extents, along x.
    struct Extent {
      double minX, maxX, minY, maxY;
      std::size_t side;
    };
    std::vector<Extent> sides;
    sides.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      const GeoPoint2 &a = At(i), &b = At(i + 1);
      sides.push_back({std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y), i});
    }
    std::sort(sides.begin(), sides.end(), [](const Extent& a, const Extent& b) { return a.minX < b.minX; });
    // The corners lying inside each side.
    std::vector<std::vector<GeoPoint2>> inside(n);
    bool touching = false;
    for (std::size_t k = 0; k < n; ++k) {
      const Extent& s = sides[k];
      for (std::size_t m = k + 1; m < n && sides[m].minX <= s.maxX + tolerance_; ++m) {
        const Extent& t = sides[m];
        if (t.minY > s.maxY + tolerance_ || s.minY > t.maxY + tolerance_) continue;
        if (SidesMeet(s.side, t.side, inside, touching)) return true;
      }
    }
    if (touching) SplitSides(inside);
    // A spike bounds no region: the passes through one point are compared
    // without spikes (so one passing through a side exactly at a corner of
    // its own is let be).
    DropSpikes(std::vector<GeoPoint2>(corners_));
    // Corners at one point, found along x.
    const std::size_t corners = corners_.size();
    std::vector<std::size_t> order(corners);
    for (std::size_t i = 0; i < corners; ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) { return At(a).x < At(b).x; });
    for (std::size_t k = 0; k < corners; ++k)
      for (std::size_t m = k + 1; m < corners && At(order[m]).x - At(order[k]).x <= tolerance_; ++m)
        if (Same(At(order[k]), At(order[m]), tolerance_) && PassesCross(order[k], order[m])) return true;
    return false;
  }

 private:
  const GeoPoint2& At(std::size_t i) const { return corners_[i % corners_.size()]; }
  const GeoPoint2& Before(std::size_t i) const { return At(i + corners_.size() - 1); }

  /// True when the sides from corner s and from corner t pass through each
  /// other; else the corners of either lying inside the other are added to
  /// `inside` for it, `touching` set when there are any.
  bool SidesMeet(std::size_t s, std::size_t t, std::vector<std::vector<GeoPoint2>>& inside, bool& touching) const {
    const GeoPoint2 &a = At(s), &b = At(s + 1), &c = At(t), &d = At(t + 1);
    const int sc = SideOf(a, b, c), sd = SideOf(a, b, d), sa = SideOf(c, d, a), sb = SideOf(c, d, b);
    if (sc * sd < 0 && sa * sb < 0) return true;
    // Only a corner within the tolerance of the other's line can lie on it.
    const auto on = [&](int side, std::size_t of, const GeoPoint2& corner) {
      if (side != 0 || !InsideSide(At(of), At(of + 1), corner, tolerance_)) return;
      inside[of].push_back(corner);
      touching = true;
    };
    on(sc, s, c);
    on(sd, s, d);
    on(sa, t, a);
    on(sb, t, b);
    return false;
  }

  /// The walk along the points without spikes, which go out and back
  /// through no region, nor points given twice in a row.
  void DropSpikes(const std::vector<GeoPoint2>& points) {
    std::vector<GeoPoint2>& kept = corners_;
    kept.clear();
    for (const GeoPoint2& p : points) {
      while (kept.size() >= 2 && !Same(kept.back(), p, tolerance_) &&
             Spike(kept[kept.size() - 2], kept.back(), p, tolerance_))
        kept.pop_back();
      if (kept.empty() || !Same(kept.back(), p, tolerance_)) kept.push_back(p);
    }
    // Where the walk closes.
    while (kept.size() >= 3) {
      const std::size_t m = kept.size();
      if (Same(kept[m - 1], kept[0], tolerance_) || Spike(kept[m - 2], kept[m - 1], kept[0], tolerance_)) {
        kept.pop_back();
      } else if (Spike(kept[m - 1], kept[0], kept[1], tolerance_)) {
        kept.erase(kept.begin());
      } else {
        break;
      }
    }
  }

  /// Adds the corners lying inside each side to it as corners of the walk,
  /// in their order along it, so that sides overlapping along a cut have
  /// their corners in common.
  void SplitSides(std::vector<std::vector<GeoPoint2>>& inside) {
    std::vector<GeoPoint2> walk;
    for (std::size_t i = 0; i < inside.size(); ++i) {
      const GeoPoint2 a = At(i);
      walk.push_back(a);
      std::vector<GeoPoint2>& on = inside[i];
      const auto along = [&a](const GeoPoint2& p) { return std::fabs(p.x - a.x) + std::fabs(p.y - a.y); };
      std::sort(on.begin(), on.end(), [&](const GeoPoint2& p, const GeoPoint2& q) { return along(p) < along(q); });
      for (const GeoPoint2& p : on)
        if (!Same(walk.back(), p, tolerance_)) walk.push_back(p);
    }
    corners_ = std::move(walk);
  }

  /// Which side of the line through a and b p lies on: 1 left, -1 right,
  /// 0 within the tolerance of it.
  int SideOf(const GeoPoint2& a, const GeoPoint2& b, const GeoPoint2& p) const {
    const double cross = Cross(a, b, p), dx = b.x - a.x, dy = b.y - a.y;
    if (cross * cross <= tolerance_ * tolerance_ * (dx * dx + dy * dy)) return 0;
    return cross > 0.0 ? 1 : -1;
  }

  /// The direction from corner i to the point q, in (-π, π].
  double Direction(std::size_t i, const GeoPoint2& q) const { return std::atan2(q.y - At(i).y, q.x - At(i).x); }

  /// The pairs of directions {a1, a2} and {b1, b2} from one point
  /// interleave around it.
  static bool Interleave(double a1, double a2, double b1, double b2) {
    constexpr double kTurn = 2.0 * std::numbers::pi;
    // The turn from a1 counter-clockwise, in [0, 2π).
    const auto turn = [a1](double x) { return std::fmod(x - a1 + 2.0 * kTurn, kTurn); };
    return (turn(b1) < turn(a2)) != (turn(b2) < turn(a2));
  }

  /// Corners i and j lie at one point, and the walk's two passes through
  /// it cross there: the directions from it to their neighbours interleave
  /// around it (a figure eight).  Two passes going out, or coming in, along
  /// one direction overlap, which counts as crossing.  Where one pass goes
  /// out along the direction the other comes in by, the walk goes out and
  /// back along a cut, and `CutFits` decides.
  bool PassesCross(std::size_t i, std::size_t j) const {
    // Coming in and going out, for each pass.
    double rays[4] = {Direction(i, Before(i)), Direction(i, At(i + 1)), Direction(j, Before(j)),
                      Direction(j, At(j + 1))};
    bool shared[2][2] = {};
    for (int a = 0; a < 2; ++a)
      for (int b = 0; b < 2; ++b) {
        const double d = std::fabs(rays[a] - rays[2 + b]);
        shared[a][b] = std::min(d, 2.0 * std::numbers::pi - d) <= kSameDirection;
      }
    if (shared[0][0] || shared[1][1]) return true;
    // Out and back along one way through the point, in the middle of a cut.
    if (shared[0][1] && shared[1][0]) return false;
    if (shared[1][0]) return !CutFits(i, j, 1) && !CutFits(i, j, -1);
    if (shared[0][1]) return !CutFits(j, i, 1) && !CutFits(j, i, -1);
    return Interleave(rays[0], rays[1], rays[2], rays[3]);
  }

  /// The walk goes out from corner i along a cut and comes back along it
  /// to corner j, at one point with i; the way out lying a hair to the
  /// `side` of the way back (1 counter-clockwise of it seen from i, -1
  /// clockwise), neither the passes at i and j nor those at the cut's far
  /// end, where the two ways part, cross.  Ways that meet at a corner, or
  /// part without a corner in common, give no far end to look at.
  bool CutFits(std::size_t i, std::size_t j, int side) const {
    const std::size_t n = corners_.size();
    const double hair = 0.1 * kSameDirection * side;
    const double out = Direction(i, At(i + 1));
    if (Interleave(Direction(i, Before(i)), out + hair, out - hair, Direction(j, At(j + 1)))) return false;
    // Along the cut to where the ways part.
    std::size_t a = i, b = j;
    for (std::size_t k = 0;; ++k) {
      const std::size_t na = (a + 1) % n, nb = (b + n - 1) % n;
      if (na == nb || na == b || k == n) return true;
      if (!Same(At(na), At(nb), tolerance_)) break;
      a = na;
      b = nb;
    }
    if (a == i) return true;
    const double back = Direction(a, Before(a));
    return !Interleave(back - hair, Direction(a, At(a + 1)), Direction(b, Before(b)), back + hair);
  }

  /// Directions this near count as one.
  static constexpr double kSameDirection = 1e-9;

  double tolerance_;
  std::vector<GeoPoint2> corners_;
};

}  // namespace

double SignedPolygonArea(const std::vector<GeoPoint2>& contour) {
  const std::size_t n = contour.size();
  if (n == 0) return 0.0;
  const GeoPoint2 o = contour[0];
  double area = 0.0;
  for (std::size_t p = n - 1, q = 0; q < n; p = q++) {
    area += (contour[p].x - o.x) * (contour[q].y - o.y) - (contour[q].x - o.x) * (contour[p].y - o.y);
  }
  return area * 0.5;
}

bool SnipEar(const std::vector<GeoPoint2>& contour, int u, int v, int w, int nv, const int* V, double tolerance) {
  const GeoPoint2& a = At(contour, V, u);
  const GeoPoint2& b = At(contour, V, v);
  const GeoPoint2& c = At(contour, V, w);
  // A point within the tolerance of a side counts as on it: the cross
  // product with the side within ±tolerance × its length.
  const double onAB = tolerance * Distance(a, b), onBC = tolerance * Distance(b, c), onCA = tolerance * Distance(c, a);
  // Convex with a height above the longest side of more than the tolerance.
  if (!(Cross(a, b, c) > std::max({onAB, onBC, onCA}))) return false;
  const double minX = std::min({a.x, b.x, c.x}) - tolerance, maxX = std::max({a.x, b.x, c.x}) + tolerance,
               minY = std::min({a.y, b.y, c.y}) - tolerance, maxY = std::max({a.y, b.y, c.y}) + tolerance;
  // Whether the outline touches the triangle at a point beside it.
  bool touched = false;
  for (int p = 0; p < nv; ++p) {
    const GeoPoint2& q = At(contour, V, p);
    if (q.x < minX || q.x > maxX || q.y < minY || q.y > maxY || p == u || p == v || p == w) continue;
    // A point at one of the triangle's corners lies on both its sides
    // there.
    const bool atA = Same(q, a, tolerance), atB = Same(q, b, tolerance), atC = Same(q, c, tolerance);
    const double fromAB = Cross(a, b, q), fromBC = Cross(b, c, q), fromCA = Cross(c, a, q);
    if (!atA && !atB && !atC && (fromAB < -onAB || fromBC < -onBC || fromCA < -onCA)) continue;
    const bool onSideAB = atA || atB || fromAB <= onAB, onSideBC = atB || atC || fromBC <= onBC,
               onSideCA = atC || atA || fromCA <= onCA;
    // Inside, or on the side the cut would add: a corner there would lie
    // on a side of what is left, and a simple outline would give fewer
    // than n − 2 triangles.
    if (!onSideAB && !onSideBC) return false;
    // On one of the outline's sides there, or at a corner: where the
    // outline touches itself (a corner it passes twice, a corner lying on
    // another side, a cut walked out and back along other corners) it is
    // in the way when a side from it leads into the triangle (an ear
    // reaching across from one part to another that meets it there), and
    // lies beside the triangle otherwise.
    for (const int r : {(p + nv - 1) % nv, (p + 1) % nv}) {
      const GeoPoint2& end = At(contour, V, r);
      if ((!onSideAB || Cross(a, b, end) > onAB) && (!onSideBC || Cross(b, c, end) > onBC) &&
          (!onSideCA || Cross(c, a, end) > onCA))
        return false;
    }
    touched = true;
  }
  // Nothing of the outline enters the triangle, so the region covers all
  // of it or none.  Where the outline only touches it, the sides there
  // may be a stretch walked out and back (rooms meeting at corners, cut
  // down to their diagonals) with the triangle on neither side: whether it
  // lies inside is told by the outline winding round its centre.
  if (!touched) return true;
  const GeoPoint2 centre = {(a.x + b.x + c.x) / 3.0, (a.y + b.y + c.y) / 3.0};
  return Winding(contour, nv, V, centre) > 0;
}

bool TriangulatePolygon(const std::vector<GeoPoint2>& contour, std::vector<GeoPoint2>* result) {
  const int n = static_cast<int>(contour.size());
  if (n < 3) return false;
  double largest = 0.0;
  for (const GeoPoint2& p : contour) largest = std::max({largest, std::fabs(p.x), std::fabs(p.y)});
  const double tolerance = kOnLine * largest;
  const std::size_t keep = result->size();
  const auto fail = [&] {
    // Partial triangles would fill only part of the region: none at all.
    result->resize(keep);
    StatusPrintf("複雑なポリゴンで分割中にエラーが発生しました。分割処理を中止しました。");
    return false;
  };
  if (Walk(contour, tolerance).Crosses()) return fail();

  // Walk the contour counter-clockwise whatever its sense.
  std::vector<int> V(static_cast<std::size_t>(n));
  const double area = SignedPolygonArea(contour);
  for (int i = 0; i < n; ++i) V[static_cast<std::size_t>(i)] = area > 0.0 ? i : n - 1 - i;

  int nv = n;
  // A corner at its neighbour's point, or the tip of a spike (a cut
  // walked out and back), goes nowhere: it goes without a triangle as
  // soon as it shows, which leaves the region as it is and keeps an ear
  // from spanning the two sides of a cut that meet there.
  const auto nowhere = [&](int i) {
    const GeoPoint2& a = At(contour, V.data(), (i + nv - 1) % nv);
    const GeoPoint2& b = At(contour, V.data(), i);
    const GeoPoint2& c = At(contour, V.data(), (i + 1) % nv);
    return Same(a, b, tolerance) || Same(b, c, tolerance) || Spike(a, b, c, tolerance);
  };
  // Drops such corners next to the gap before index i, the one before it
  // first.
  const auto dropNowhere = [&](int i) {
    i = (i + nv - 1) % nv;
    for (int checks = 2; nv > 2 && checks > 0;) {
      if (nowhere(i)) {
        V.erase(V.begin() + i);
        --nv;
        i = (i + nv - 1) % nv;
        checks = 2;
      } else {
        i = (i + 1) % nv;
        --checks;
      }
    }
  };
  for (int i = nv - 1; i >= 0 && nv > 2; --i)
    if (i < nv && nowhere(i)) {
      V.erase(V.begin() + i);
      --nv;
      dropNowhere(i % nv);
    }
  int tries = 2 * nv;
  for (int v = nv - 1; nv > 2;) {
    if (tries <= 0) {
      // No ear: a corner without area (on the line between its
      // neighbours) goes without a triangle, which leaves the region as
      // it is.  With none left the split fails.
      int flat = 0;
      while (flat < nv && !Flat(At(contour, V.data(), (flat + nv - 1) % nv), At(contour, V.data(), flat),
                                At(contour, V.data(), (flat + 1) % nv), tolerance))
        ++flat;
      if (flat == nv) return fail();
      V.erase(V.begin() + flat);
      --nv;
      tries = 2 * nv;
      v = flat;
      continue;
    }
    int u = v < nv ? v : 0;
    v = u + 1 < nv ? u + 1 : 0;
    const int w = v + 1 < nv ? v + 1 : 0;
    if (SnipEar(contour, u, v, w, nv, V.data(), tolerance)) {
      const GeoPoint2 &a = At(contour, V.data(), u), &b = At(contour, V.data(), v), &c = At(contour, V.data(), w);
      result->push_back(a);
      result->push_back(b);
      result->push_back(c);
      V.erase(V.begin() + v);
      --nv;
      if (nv > 2) dropNowhere(v % nv);
      tries = 2 * nv;
    } else {
      --tries;
    }
  }
  // A contour without area gives no triangle.
  if (result->size() == keep) return fail();
  return true;
}
