#pragma once
// Seeded random drawings of every entity class, for the tests that compare
// a picture drawn through the spatial index with the pass over every
// entity: lines of every line type, arcs and ellipses (flattened, tilted,
// partial), points and marks of every code and scale, four-corner solids
// (some drawn as a line) and arc solids of every kind, texts of every
// kind, face, escape and date variable, pictures found and missing,
// dimensions with end marks, and insertions of definitions holding all of
// these, nested up to eight deep, scaled unevenly, mirrored and turned; on
// layers of every state, some selected.

#include <QImage>
#include <QString>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <typeinfo>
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
#include "model/CJwwDoc.h"
#include "model/DateVariables.h"

namespace testsupport {

struct RandomDrawingSpec {
  /// Entities in the list, besides the definitions' members.
  int entities = 300;
  /// They lie within ±span millimetres of the origin.
  double span = 200;
  /// The folder that holds the picture "tile.png" the found pictures show
  /// (empty: every picture is missing).
  std::string imageFolder;
};

namespace randomdrawing {

/// How deep the definitions insert each other at most.
inline constexpr int kDefinitionChain = 8;

class Maker {
 public:
  explicit Maker(std::uint32_t seed) : rng_(seed) {}

  double Unit() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
  double Between(double a, double b) { return a + (b - a) * Unit(); }
  int Below(int n) { return static_cast<int>(Unit() * n) % n; }
  bool Chance(double p) { return Unit() < p; }
  /// A size from `low` to `high`, evenly on a log scale.
  double Size(double low, double high) { return low * std::pow(high / low, Unit()); }
  double Angle() { return Between(-7, 7); }

  /// A random entity about (x, y) of about `size` millimetres; insertions
  /// of the definitions numbered from `firstInsertable` to the last.
  std::unique_ptr<CData> Entity(double x, double y, double size, int firstInsertable) {
    std::unique_ptr<CData> e;
    switch (Below(firstInsertable <= kDefinitionChain + 1 ? 10 : 9)) {
      case 0:
      case 1:
        e = Line(x, y, size);
        break;
      case 2:
        e = Arc(x, y, size);
        break;
      case 3:
        e = Point(x, y);
        break;
      case 4:
        e = Solid(x, y, size);
        break;
      case 5:
        e = ArcSolid(x, y, size);
        break;
      case 6:
        e = Text(x, y, size);
        break;
      case 7:
        e = Dimension(x, y, size);
        break;
      case 8:
        if (Chance(0.5))
          e = Line(x, y, size);
        else
          e = Text(x, y, size);
        break;
      default:
        e = Insertion(x, y, firstInsertable);
        break;
    }
    Header(*e);
    return e;
  }

  /// Colours, line types of texts and points, layers, the selected flag.
  void Header(CData& e) {
    if (typeid(e) != typeid(CDataSolid))
      e.penColour = static_cast<std::uint16_t>(Chance(0.9) ? 1 + Below(9) : 10 + Below(20));
    e.penWidth = static_cast<std::uint16_t>(Chance(0.5) ? 0 : Below(30));
    e.layerGroup = static_cast<std::uint16_t>(Below(4));
    e.layer = static_cast<std::uint16_t>(Below(16));
    if (Chance(0.05)) e.selected = 1;
  }

  std::unique_ptr<CDataSen> Line(double x, double y, double size) {
    const double a = Angle();
    auto l = std::make_unique<CDataSen>(x, y, x + size * std::cos(a), y + size * std::sin(a));
    if (Chance(0.1)) l->endX = l->startX;  // upright
    if (Chance(0.1)) l->endY = l->startY;  // level
    l->penStyle = static_cast<std::uint8_t>(1 + Below(15));
    return l;
  }

  std::unique_ptr<CDataEnko> Arc(double x, double y, double size) {
    auto a = std::make_unique<CDataEnko>(x, y, size / 2);
    if (Chance(0.6)) {
      a->fullCircle = 0;
      a->startAngle = Angle();
      a->arcAngle = Between(-6.3, 6.3);
    }
    if (Chance(0.6)) {
      a->flatness = Chance(0.2) ? Between(10, 40) : Size(0.1, 5);
      a->tiltAngle = Angle();
    }
    a->penStyle = static_cast<std::uint8_t>(1 + Below(15));
    return a;
  }

  std::unique_ptr<CDataTen> Point(double x, double y) {
    auto p = std::make_unique<CDataTen>();
    p->x = x;
    p->y = y;
    p->penStyle = static_cast<std::uint8_t>(Chance(0.6) ? 100 : 1 + Below(9));
    const int codes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, -1, -2, -4, -5, -6, -7};
    p->pointCode = codes[Below(static_cast<int>(std::size(codes)))];
    p->angle = Angle();
    // Scale 0 draws no point in the list, but a point in a definition
    // placed by an insertion counts it as 1.
    p->scale = Chance(0.15) ? 0.0 : Chance(0.05) ? -1.0 : Size(0.1, 2);
    return p;
  }

  std::unique_ptr<CDataSolid> Solid(double x, double y, double size) {
    std::array<CGeoPoint, 4> c;
    for (CGeoPoint& corner : c) corner = CGeoPoint(x + Between(0, size), y + Between(0, size));
    if (Chance(0.25)) c[2] = c[3] = c[1];  // drawn as a line
    auto s = std::make_unique<CDataSolid>(c[0], c[1], c[2], c[3], static_cast<std::uint32_t>(rng_()),
                                          static_cast<std::uint8_t>(1 + Below(10)));
    s->penColour = static_cast<std::uint16_t>(Chance(0.3) ? 10 : Chance(0.8) ? 1 + Below(9) : 11 + Below(20));
    return s;
  }

  std::unique_ptr<CDataSolid> ArcSolid(double x, double y, double size) {
    const std::uint8_t kinds[] = {101, 105, 106, 111, 111};
    auto s = std::make_unique<CDataSolid>();
    s->penStyle = kinds[Below(5)];
    const double flatness = Chance(0.5) ? 1.0 : Chance(0.2) ? Between(10, 40) : Size(0.1, 5);
    const double sweep = Chance(0.3) ? kGeoFullTurn : Between(-6.3, 6.3);
    s->corners = {GeoPoint2{x, y}, GeoPoint2{size / 2, flatness}, GeoPoint2{Angle(), Angle()}, GeoPoint2{sweep, 0.0}};
    if (s->penStyle == 101) {
      const double modes[] = {0.0, 100.0, 5.0, -1.0};
      s->corners[3].y = modes[Below(4)];
    } else if (s->penStyle != 111) {
      s->corners[3].y = size / Between(3, 10);  // the band's inner radius
    }
    s->penColour = static_cast<std::uint16_t>(Chance(0.3) ? 10 : Chance(0.8) ? 1 + Below(9) : 11 + Below(20));
    s->rgb = static_cast<std::uint32_t>(rng_());
    return s;
  }

  std::unique_ptr<CDataMoji> Text(double x, double y, double size) {
    const char* words[] = {"配管 20A", "gypjQ", "No.12", "^^^!太^_字", "^^^&戻す", "^^^/斜^\\ゴ^&^&",
                           "^^^-消^#^%", "x^d2 y^u3", "^$3色^$1", "ABC・・・", "ABCDEF^3", "$j", "%J", "&wa",
                           "^^^!^&^&", "配^*^!^^"};
    std::string text = words[Below(static_cast<int>(std::size(words)))];
    const bool picture = Chance(0.12);
    if (picture) {
      const char* files[] = {"tile.png", "missing.png", "%temp%tile.png", "%temp%missing.png"};
      text = std::string("^@BM") + files[Below(4)] + "," + std::to_string(size) + "," + std::to_string(size / 2);
      if (Chance(0.3)) text += ",0,0,0," + std::to_string(Between(-90, 90));
    }
    const double height = size / Between(4, 12);
    auto t = std::make_unique<CDataMoji>(text, Below(9), x, y, height * Between(0.5, 1.5), height, Between(-180, 180),
                                         0, 0);
    const std::uint32_t kinds[] = {0, 10000, 20000, 30000};
    t->textKind = kinds[Below(4)] + static_cast<std::uint32_t>(Below(3));
    const char* faces[] = {"ＭＳ ゴシック", "ＭＳ 明朝", "Arial", "ＭＳ Ｐゴシック"};
    t->fontName = faces[Below(4)];
    if (Chance(0.15)) t->flags = 0x20;  // top to bottom
    t->spacing = Chance(0.3) ? Between(0, height / 2) : 0.0;
    // As a file read lays it out.
    t->isImageText = t->ParseImage() ? 1 : 0;
    if (t->isImageText == 1) t->angle = t->ImageValues()[5];
    return t;
  }

  std::unique_ptr<CDataSunpou> Dimension(double x, double y, double size) {
    auto d = std::make_unique<CDataSunpou>();
    const double a = Angle();
    const double x2 = x + size * std::cos(a), y2 = y + size * std::sin(a);
    d->line = CDataSen(x, y, x2, y2);
    d->line.penStyle = static_cast<std::uint8_t>(1 + Below(9));
    d->line.penColour = static_cast<std::uint16_t>(1 + Below(9));
    d->text = CDataMoji(std::to_string(static_cast<int>(size * 100)), 0, (x + x2) / 2, (y + y2) / 2, size / 10,
                        size / 10, a * 180 / kGeoPi, 0, 0);
    d->text.penColour = static_cast<std::uint16_t>(1 + Below(9));
    if (Chance(0.7)) {
      d->auxLine1 = CDataSen(x, y - size / 5, x, y);
      d->auxLine2 = CDataSen(x2, y2 - size / 5, x2, y2);
      d->auxLine1.penColour = d->auxLine2.penColour = static_cast<std::uint16_t>(1 + Below(9));
    }
    for (const int k : {2, 3}) {
      CDataTen& end = d->points[k];
      end.x = k == 2 ? x : x2;
      end.y = k == 2 ? y : y2;
      end.penStyle = 100;
      end.pointCode = 1 + Below(11);
      end.scale = Chance(0.3) ? 0.0 : Size(0.1, 1);
      end.angle = a + (k == 2 ? kGeoPi : 0.0);
      end.penColour = static_cast<std::uint16_t>(1 + Below(9));
    }
    if (Chance(0.1)) d->line.selected = d->text.selected = 1;
    return d;
  }

  /// An insertion of one of the definitions from `first` on (now and then
  /// of one that is missing, or of the one it lies in), scaled evenly or
  /// not, mirrored, turned.
  std::unique_ptr<CDataBlock> Insertion(double x, double y, int first) {
    auto b = std::make_unique<CDataBlock>();
    b->blockNumber = static_cast<std::uint32_t>(Chance(0.03) ? 99 : first + Below(kDefinitionChain + 2 - first));
    if (Chance(0.03)) b->blockNumber = static_cast<std::uint32_t>(first > 1 ? first - 1 : 1);
    b->insertX = x;
    b->insertY = y;
    const double s = Size(0.3, 3);
    b->scaleX = s;
    b->scaleY = Chance(0.5) ? s : Size(0.3, 3);
    if (Chance(0.3)) b->scaleX = -b->scaleX;
    if (Chance(0.3)) b->scaleY = -b->scaleY;
    b->angle = Chance(0.3) ? 0.0 : Angle();
    return b;
  }

 private:
  std::mt19937 rng_;
};

}  // namespace randomdrawing

/// Fills an empty document with a random drawing of the seed: layer
/// states of every value, pen tables, definitions numbered 1 to 9 that
/// insert the ones numbered after them (so up to eight deep), and the
/// entities.
inline void FillRandomDrawing(CJwwDoc& doc, std::uint32_t seed, const RandomDrawingSpec& spec) {
  randomdrawing::Maker make(seed);
  for (int g = 0; g < 16; ++g) {
    doc.GroupState[g] = static_cast<std::uint32_t>(make.Chance(0.8) ? 2 + make.Below(2) : make.Below(4));
    for (int l = 0; l < 16; ++l)
      doc.LayerState[g][l] = static_cast<std::uint32_t>(make.Chance(0.6) ? 2 + make.Below(2) : make.Below(4));
  }
  for (std::size_t pen = 0; pen < doc.ScreenPenWidth.size(); ++pen)
    doc.ScreenPenWidth[pen] = static_cast<std::uint32_t>(make.Chance(0.7) ? 0 : make.Below(400));
  for (std::size_t pen = 0; pen < doc.PrintPenWidth.size(); ++pen)
    doc.PrintPenWidth[pen] = static_cast<std::uint32_t>(make.Below(80));
  for (std::size_t type = 10; type <= 15; ++type)
    doc.RandomLinePrintAmplitude[type] = static_cast<std::uint32_t>(make.Below(3));
  doc.EntityWidthFlag = make.Below(2);
  doc.imageFolder = spec.imageFolder;
  doc.drawingFolder = spec.imageFolder;
  doc.dateClock = [] { return LocalDateTime{2024, 5, 6, 1, 7, 8, 9}; };

  for (int number = 1; number <= randomdrawing::kDefinitionChain + 1; ++number) {
    auto definition = std::make_unique<CDataList>();
    definition->blockNumber = static_cast<std::uint32_t>(number);
    for (int i = 0, count = 1 + make.Below(6); i < count; ++i) {
      definition->members.push_back(
          make.Entity(make.Between(-20, 20), make.Between(-20, 20), make.Size(1, 30), number + 1));
    }
    doc.blocks.push_back(std::move(definition));
  }
  for (int i = 0; i < spec.entities; ++i) {
    const double x = make.Between(-spec.span, spec.span), y = make.Between(-spec.span, spec.span);
    doc.entities.push_back(make.Entity(x, y, make.Size(spec.span / 500, spec.span / 2), 1));
  }
}

/// Writes into `folder` the picture "tile.png" that the found pictures of
/// a random drawing show.
inline bool WriteRandomDrawingTile(const std::filesystem::path& folder) {
  QImage tile(8, 6, QImage::Format_RGB32);
  tile.fill(0xFF2060C0);
  return tile.save(QString::fromStdString((folder / "tile.png").string()));
}

/// Fills an empty document with the random drawing of the seed, of 150 to
/// 900 entities by the seed, its pictures in `imageFolder`; returns its
/// spec.
inline RandomDrawingSpec FillRandomDrawing(CJwwDoc& doc, std::uint32_t seed, const std::string& imageFolder) {
  RandomDrawingSpec spec;
  spec.entities = 150 + static_cast<int>(seed % 6) * 150;
  spec.imageFolder = imageFolder;
  FillRandomDrawing(doc, seed, spec);
  return spec;
}

}  // namespace testsupport
