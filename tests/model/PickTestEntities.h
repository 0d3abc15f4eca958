#pragma once
// Small entity builders shared by the picking, selection and snapping tests.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "geometry/GeoRecords.h"
#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"

namespace picktest {

inline std::unique_ptr<CDataTen> Point(double x, double y) {
  auto p = std::make_unique<CDataTen>();
  p->x = x;
  p->y = y;
  return p;
}

inline std::unique_ptr<CDataSen> Line(double x1, double y1, double x2, double y2) {
  return std::make_unique<CDataSen>(x1, y1, x2, y2);
}

inline std::unique_ptr<CDataEnko> Circle(double cx, double cy, double r) {
  return std::make_unique<CDataEnko>(cx, cy, r);
}

/// An open arc (radians).
inline std::unique_ptr<CDataEnko> Arc(double cx, double cy, double r, double start, double sweep, double flatness = 1.0,
                                      double tilt = 0.0) {
  auto a = std::make_unique<CDataEnko>(cx, cy, r);
  a->fullCircle = 0;
  a->startAngle = start;
  a->arcAngle = sweep;
  a->flatness = flatness;
  a->tiltAngle = tilt;
  return a;
}

/// A full ellipse (tilt in radians).
inline std::unique_ptr<CDataEnko> Ellipse(double cx, double cy, double r, double flatness, double tilt) {
  auto a = std::make_unique<CDataEnko>(cx, cy, r);
  a->flatness = flatness;
  a->tiltAngle = tilt;
  return a;
}

/// A text of `chars` half-width characters of width 2 and height 3 from
/// (x, y): its box runs 2·chars × 3.
inline std::unique_ptr<CDataMoji> Text(double x, double y, int chars = 2) {
  return std::make_unique<CDataMoji>(std::string(static_cast<std::size_t>(chars), 'A'), 0, x, y, 4.0, 3.0, 0.0, 0.0,
                                     0.0);
}

/// A four-corner solid (kind 1) with corners in drawing order.
inline std::unique_ptr<CDataSolid> Solid(GeoPoint2 a, GeoPoint2 b, GeoPoint2 c, GeoPoint2 d) {
  return std::make_unique<CDataSolid>(CGeoPoint(a.x, a.y), CGeoPoint(b.x, b.y), CGeoPoint(c.x, c.y),
                                      CGeoPoint(d.x, d.y), 0u, std::uint8_t{1});
}

/// A circle solid of a kind (101, 105, 106, 111): centre, radius,
/// flatness, tilt, start, sweep (radians).
inline std::unique_ptr<CDataSolid> CircleSolid(std::uint8_t kind, double cx, double cy, double r, double flatness,
                                               double tilt, double start, double sweep) {
  auto s = std::make_unique<CDataSolid>();
  s->penStyle = kind;
  s->corners = {GeoPoint2{cx, cy}, GeoPoint2{r, flatness}, GeoPoint2{tilt, start}, GeoPoint2{sweep, 0.0}};
  return s;
}

/// A takeoff dimension along the line with its text above the line's start;
/// the line carries `lineCode` and flag 0x2000, the text flag 0x10.
inline std::unique_ptr<CDataSunpou> Dimension(double x1, double y1, double x2, double y2, std::uint32_t lineCode = 1,
                                              std::uint32_t textCode = 0) {
  auto d = std::make_unique<CDataSunpou>();
  d->line = CDataSen(x1, y1, x2, y2);
  d->line.curveNumber = lineCode;
  d->line.flags = 0x2000;
  d->text = CDataMoji("12", 0, x1, y1 + 1.0, 4.0, 3.0, 0.0, 0.0, 0.0);
  d->text.curveNumber = textCode;
  d->text.flags = 0x10;
  return d;
}

inline std::unique_ptr<CDataList> Definition(std::uint32_t number) {
  auto d = std::make_unique<CDataList>();
  d->blockNumber = number;
  return d;
}

inline std::unique_ptr<CDataBlock> Insertion(std::uint32_t number, double x = 0.0, double y = 0.0, double scale = 1.0,
                                             double angle = 0.0) {
  auto b = std::make_unique<CDataBlock>();
  b->blockNumber = number;
  b->insertX = x;
  b->insertY = y;
  b->scaleX = scale;
  b->scaleY = scale;
  b->angle = angle;
  return b;
}

/// Puts the entity on a layer and returns it.
template <typename T>
std::unique_ptr<T> OnLayer(std::unique_ptr<T> e, int group, int layer) {
  e->layerGroup = static_cast<std::uint16_t>(group);
  e->layer = static_cast<std::uint16_t>(layer);
  return e;
}

}  // namespace picktest
