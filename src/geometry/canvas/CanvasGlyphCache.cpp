#include "geometry/canvas/CanvasGlyphCache.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRawFont>
#include <QTransform>
#include <QtEndian>
#include <unordered_map>

namespace {

// Beyond this many cached outlines the cache starts afresh: a drawing
// uses a few thousand distinct characters at most.
constexpr qsizetype kMaxOutlines = 50000;

// The slant of a synthesised italic (tan 12°), for families without an
// italic face.
constexpr double kItalicSlant = 0.2126;

int ReadInt16(const QByteArray& table, int offset) {
  return static_cast<qint16>(qFromBigEndian<quint16>(table.constData() + offset));
}

bool IsSerifFace(const QString& face) {
  return face.contains(QStringLiteral("明朝")) || face.contains(QStringLiteral("ﾐﾝﾁｮｳ")) ||
         face.contains(QStringLiteral("Mincho"), Qt::CaseInsensitive) ||
         face.contains(QStringLiteral("Serif"), Qt::CaseInsensitive) ||
         face.contains(QStringLiteral("Times"), Qt::CaseInsensitive) ||
         face.contains(QStringLiteral("Century"), Qt::CaseInsensitive);
}

}  // namespace

GlyphOrigin ComputeGlyphOrigin(const FaceMetrics& m, double em, double dpiY, bool metafile, bool vertical) {
  GlyphOrigin o;
  if (!(m.emHeight > 0) || !(dpiY > 0)) return o;
  const double a = m.ascent, d = m.descent, e = m.emHeight, l = m.lineSpacing;
  o.fontHeight = em * l / e;
  o.x0 = -0.17 * o.fontHeight;
  if (!vertical) o.y0 = (((l - e) * l / e - d) * 2 + a) / e * o.fontHeight * std::abs(25.4 / dpiY);
  if (metafile) o.y0 += 0.1 * o.fontHeight;
  return o;
}

QString SubstituteFontFamily(const std::string& face) {
  static std::unordered_map<std::string, QString> chosen;
  if (auto it = chosen.find(face); it != chosen.end()) return it->second;

  QString name = QString::fromStdString(face.empty() ? std::string(kDefaultTextFace) : face);
  if (name.startsWith(QLatin1Char('@'))) name.remove(0, 1);  // a vertical face of the same family
  const QStringList installed = QFontDatabase::families();
  QString family;
  if (installed.contains(name)) {
    family = name;
  } else {
    const QStringList serif = {QStringLiteral("Noto Serif CJK JP"), QStringLiteral("IPAMincho"),
                               QStringLiteral("IPAexMincho"), QStringLiteral("IPAPMincho")};
    const QStringList sans = {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic"),
                              QStringLiteral("IPAexGothic"), QStringLiteral("IPAPGothic")};
    QStringList candidates = IsSerifFace(name) ? serif + sans : sans + serif;
    for (const QString& c : candidates)
      if (installed.contains(c)) {
        family = c;
        break;
      }
    if (family.isEmpty()) family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  }
  chosen.emplace(face, family);
  return family;
}

const FaceMetrics& CanvasGlyphCache::Metrics(const QString& family) {
  auto it = metrics_.find(family);
  if (it != metrics_.end()) return *it;
  FaceMetrics m;
  QFont font(family);
  font.setPixelSize(static_cast<int>(kReferenceEm));
  QRawFont raw = QRawFont::fromFont(font);
  if (raw.isValid() && raw.unitsPerEm() > 0) {
    m.emHeight = raw.unitsPerEm();
    // The typographic ascent and descent are the font's design values for
    // the em box; the Windows cell metrics of the faces that drawings name
    // ("ＭＳ ゴシック": 0.86 / 0.14 of the em, no gap) agree with them,
    // whereas the clipping ascent of the CJK substitutes is far larger.
    const QByteArray os2 = raw.fontTable("OS/2");
    if (os2.size() >= 74) {
      m.ascent = ReadInt16(os2, 68);
      m.descent = -ReadInt16(os2, 70);
      m.lineSpacing = m.ascent + m.descent + ReadInt16(os2, 72);
    }
    if (!(m.ascent + m.descent > 0) || !(m.lineSpacing > 0)) {
      const double k = m.emHeight / raw.pixelSize();
      m.ascent = raw.ascent() * k;
      m.descent = raw.descent() * k;
      m.lineSpacing = (raw.ascent() + raw.descent() + raw.leading()) * k;
    }
    if (!(m.lineSpacing > 0)) m = FaceMetrics{};
  }
  return *metrics_.insert(family, m);
}

bool CanvasGlyphCache::HasItalicFace(const QString& family) {
  auto it = italicFaces_.find(family);
  if (it != italicFaces_.end()) return *it;
  bool found = false;
  for (const QString& s : QFontDatabase::styles(family))
    if (s.contains(QStringLiteral("Italic"), Qt::CaseInsensitive) ||
        s.contains(QStringLiteral("Oblique"), Qt::CaseInsensitive))
      found = true;
  return *italicFaces_.insert(family, found);
}

QFont CanvasGlyphCache::MakeFont(const QString& family, const CanvasTextStyle& style) const {
  QFont font(family);
  font.setPixelSize(static_cast<int>(kReferenceEm));
  font.setBold(style.bold);
  font.setUnderline(style.underline);
  font.setStrikeOut(style.strikeout);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::NoSubpixelAntialias));
  return font;
}

const QPainterPath& CanvasGlyphCache::Outline(const QString& family, const CanvasTextStyle& style,
                                              const QString& glyphs, bool vertical) {
  const QString key = family + QLatin1Char('\x1f') +
                      QString::number((style.bold ? 1 : 0) | (style.italic ? 2 : 0) | (style.underline ? 4 : 0) |
                                      (style.strikeout ? 8 : 0) | (vertical ? 16 : 0)) +
                      QLatin1Char('\x1f') + glyphs;
  auto it = outlines_.find(key);
  if (it != outlines_.end()) return *it;
  if (outlines_.size() >= kMaxOutlines) outlines_.clear();

  QFont font = MakeFont(family, style);
  const bool realItalic = style.italic && HasItalicFace(family);
  font.setItalic(realItalic);
  QTransform slant;
  if (style.italic && !realItalic) slant = QTransform(1, 0, -kItalicSlant, 1, 0, 0);

  QPainterPath path;
  if (!vertical) {
    QPainterPath g;
    g.addText(0, 0, font, glyphs);
    path = slant.map(g);
  } else {
    const FaceMetrics& m = Metrics(family);
    const double r = kReferenceEm;
    const double column = m.emHeight > 0 ? r * m.lineSpacing / m.emHeight : r;
    const double ascent = m.emHeight > 0 ? r * m.ascent / m.emHeight : r * 0.88;
    const double descent = m.emHeight > 0 ? r * m.descent / m.emHeight : r * 0.12;
    const QFontMetricsF fm(font);
    double flow = 0;
    for (char32_t c : glyphs.toUcs4()) {
      const QString one = QString::fromUcs4(&c, 1);
      QPainterPath g;
      g.addText(0, 0, font, one);
      g = slant.map(g);
      const double advance = fm.horizontalAdvance(one);
      QTransform place;
      if (c < 0x80) {
        // Latin letters lie on their side in vertical writing: a quarter
        // turn clockwise, the em box centred across the column.
        place.translate((column - (ascent + descent)) / 2 + descent, flow);
        place.rotate(90);
        flow += advance;
      } else {
        place.translate((column - advance) / 2, flow + ascent);
        flow += r;
      }
      path.addPath(place.map(g));
    }
  }
  path.setFillRule(Qt::WindingFill);
  return *outlines_.insert(key, path);
}
