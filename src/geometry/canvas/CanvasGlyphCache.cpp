#include "geometry/canvas/CanvasGlyphCache.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRawFont>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <atomic>
#include <mutex>
#include <new>
#include <thread>
#include <unordered_map>

namespace {

// Beyond this many cached outlines the cache starts afresh: a drawing
// uses a few thousand distinct characters at most.
constexpr std::size_t kMaxOutlines = 50000;

// Beyond this many bytes of glyph pictures (a byte of coverage a pixel)
// they start afresh: enough for every character of a page in many sizes.
constexpr std::size_t kMaxSpriteBytes = std::size_t{32} << 20;
// What a placement costs before it has a picture (its slots and record).
constexpr std::size_t kEntryBytes = 128;

// Positions are kept to an eighth of a pixel: a picture is then at most a
// sixteenth of a pixel off in each direction, which changes the coverage of
// an antialiased edge pixel by at most an eighth.
constexpr double kSubpixelSteps = 8.0;

// The linear part of a placement in steps of 2^-20: placements computed
// from the same sizes and angle (up to rounding) share their pictures,
// while the reference outline (256 units) moves by under 1/4000 of a pixel.
constexpr double kLinearSteps = 1048576.0;

// The slant of a synthesised italic (tan 12°), for families without an
// italic face.
constexpr double kItalicSlant = 0.2126;

// Set only by tests: a fill costs one relaxed load while no fault is set,
// and looks at the thread only while one is.
std::atomic<CanvasGlyphCache::FillFault> g_fillFault{CanvasGlyphCache::FillFault::None};
std::thread::id g_faultThread;
std::atomic<bool> g_printFault{false};

/// Throws as a failed allocation would when a test's fault hits this
/// thread.
void MeetFillFault() {
  const CanvasGlyphCache::FillFault fault = g_fillFault.load(std::memory_order_relaxed);
  if (fault == CanvasGlyphCache::FillFault::None) return;
  // Pairs with the store in SetFillFault: the thread it wrote is seen.
  std::atomic_thread_fence(std::memory_order_acquire);
  const bool caller = std::this_thread::get_id() == g_faultThread;
  if (caller == (fault == CanvasGlyphCache::FillFault::ThisThread)) throw std::bad_alloc();
}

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

FaceMetrics ReadMetrics(const QString& family) {
  FaceMetrics m;
  QFont font(family);
  font.setPixelSize(static_cast<int>(CanvasGlyphCache::kReferenceEm));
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
  return m;
}

bool HasItalicStyle(const QString& family) {
  for (const QString& s : QFontDatabase::styles(family))
    if (s.contains(QStringLiteral("Italic"), Qt::CaseInsensitive) ||
        s.contains(QStringLiteral("Oblique"), Qt::CaseInsensitive))
      return true;
  return false;
}

std::int32_t LinearStep(double v) {
  const double q = std::round(v * kLinearSteps);
  return q > 2e9 || q < -2e9 ? 0 : static_cast<std::int32_t>(q);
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
  // Canvases drawing parts of one picture on several threads ask at once.
  static std::mutex mutex;
  static std::unordered_map<std::string, QString> chosen;
  const std::lock_guard lock(mutex);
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

CanvasGlyphCache::CanvasGlyphCache() = default;

CanvasGlyphCache::~CanvasGlyphCache() {
  // The painter ends before the image it paints on goes.
  scratchPainter_.reset();
}

GlyphFamily& CanvasGlyphCache::FamilyNamed(const QString& name) {
  for (const auto& f : families_)
    if (f->name == name) return *f;
  auto family = std::make_unique<GlyphFamily>();
  family->name = name;
  family->metrics = ReadMetrics(name);
  family->hasItalicFace = HasItalicStyle(name);
  family->index = static_cast<std::uint16_t>(families_.size());
  families_.push_back(std::move(family));
  return *families_.back();
}

const FaceMetrics& CanvasGlyphCache::Metrics(const QString& family) { return FamilyNamed(family).metrics; }

const GlyphFamily& CanvasGlyphCache::Family(const std::string& face) {
  if (auto it = byFace_.find(face); it != byFace_.end()) return *it->second;
  GlyphFamily& family = FamilyNamed(SubstituteFontFamily(face));
  byFace_.emplace(face, &family);
  return family;
}

QFont CanvasGlyphCache::MakeFont(const GlyphFamily& family, const CanvasTextStyle& style) const {
  QFont font(family.name);
  font.setPixelSize(static_cast<int>(kReferenceEm));
  font.setBold(style.bold);
  font.setItalic(style.italic && family.hasItalicFace);
  font.setUnderline(style.underline);
  font.setStrikeOut(style.strikeout);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::NoSubpixelAntialias));
  return font;
}

QPainterPath CanvasGlyphCache::Shape(const GlyphFamily& family, const CanvasTextStyle& style, const QString& glyphs,
                                     bool vertical) const {
  const QFont font = MakeFont(family, style);
  QTransform slant;
  if (style.italic && !family.hasItalicFace) slant = QTransform(1, 0, -kItalicSlant, 1, 0, 0);

  QPainterPath path;
  if (!vertical) {
    QPainterPath g;
    g.addText(0, 0, font, glyphs);
    path = slant.map(g);
  } else {
    const FaceMetrics& m = family.metrics;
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
  return path;
}

const GlyphOutline& CanvasGlyphCache::Outline(const GlyphFamily& family, const CanvasTextStyle& style,
                                              std::string_view glyphs, bool vertical) {
  // Key: family index (two bytes), style and direction bits, the glyphs.
  const char bits = static_cast<char>((style.bold ? 1 : 0) | (style.italic ? 2 : 0) | (style.underline ? 4 : 0) |
                                      (style.strikeout ? 8 : 0) | (vertical ? 16 : 0));
  key_.assign({static_cast<char>(family.index & 0xFF), static_cast<char>(family.index >> 8), bits});
  key_.append(glyphs);
  if (auto it = outlines_.find(key_); it != outlines_.end()) return it->second;
  if (outlines_.size() >= kMaxOutlines) outlines_.clear();

  GlyphOutline outline;
  outline.path = Shape(family, style, QString::fromUtf8(glyphs.data(), static_cast<qsizetype>(glyphs.size())),
                       vertical);
  outline.bounds = outline.path.controlPointRect();
  if (nextSerial_ == 0) {
    // Serials wrapped round: no picture may outlive its outline's number.
    ClearPlacements();
    nextSerial_ = 1;
  }
  outline.serial = nextSerial_++;
  return outlines_.emplace(key_, std::move(outline)).first->second;
}

std::uint64_t CanvasGlyphCache::HashOf(const SpriteKey& k) {
  auto word = [](std::int32_t a, std::int32_t b) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) |
           static_cast<std::uint64_t>(static_cast<std::uint32_t>(b)) << 32;
  };
  const std::uint64_t rest = std::uint64_t{k.subX} | std::uint64_t{k.subY} << 8 | std::uint64_t{k.antialias} << 16;
  std::uint64_t h = 0;
  for (std::uint64_t w : {std::uint64_t{k.outline}, word(k.m11, k.m12), word(k.m21, k.m22), rest}) {
    h = (h ^ w) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 32;
  }
  return h;
}

std::pair<CanvasGlyphCache::SpriteSlot*, bool> CanvasGlyphCache::FindOrAddPlacement(const SpriteKey& key) {
  if (placements_ + 1 > slots_.size() / 2) {
    // Grow: twice the slots, every placement placed again.
    std::vector<SpriteSlot> old = std::move(slots_);
    slots_.assign(std::max<std::size_t>(1024, old.size() * 2), SpriteSlot{});
    const std::size_t mask = slots_.size() - 1;
    for (const SpriteSlot& slot : old) {
      if (!slot.used) continue;
      std::size_t i = HashOf(slot.key) & mask;
      while (slots_[i].used) i = (i + 1) & mask;
      slots_[i] = slot;
    }
  }
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = HashOf(key) & mask;; i = (i + 1) & mask) {
    SpriteSlot& slot = slots_[i];
    if (!slot.used) {
      slot = SpriteSlot{key, kNoPixels, 0, 0, 0, 0, true, false};
      ++placements_;
      return {&slot, true};
    }
    if (slot.key == key) return {&slot, false};
  }
}

void CanvasGlyphCache::ClearPlacements() {
  slots_.clear();
  placements_ = 0;
  coverage_.clear();
  spriteBytes_ = 0;
}

GlyphSprite CanvasGlyphCache::Sprite(const GlyphOutline& outline, const QTransform& toDevice, bool antialias) {
  // The placement's pixel and its position within it, in eighths.
  const double qx = std::round(toDevice.dx() * kSubpixelSteps) / kSubpixelSteps;
  const double qy = std::round(toDevice.dy() * kSubpixelSteps) / kSubpixelSteps;
  if (!(std::abs(qx) < 1e9) || !(std::abs(qy) < 1e9)) return {};
  const double px = std::floor(qx), py = std::floor(qy);
  const double subX = qx - px, subY = qy - py;
  const SpriteKey key{outline.serial,
                      LinearStep(toDevice.m11()),
                      LinearStep(toDevice.m12()),
                      LinearStep(toDevice.m21()),
                      LinearStep(toDevice.m22()),
                      static_cast<std::uint8_t>(subX * kSubpixelSteps),
                      static_cast<std::uint8_t>(subY * kSubpixelSteps),
                      antialias};
  auto [slot, added] = FindOrAddPlacement(key);
  if (added) {
    // The placement's own size counts too, so placements that never repeat
    // (texts at many angles) stay bounded.
    spriteBytes_ += kEntryBytes;
    if (spriteBytes_ > kMaxSpriteBytes) {
      ClearPlacements();
      slot = FindOrAddPlacement(key).first;
      spriteBytes_ = kEntryBytes;
    }
  }
  if (slot->pixels == kNoPixels) {
    if (slot->tooLarge) return {};
    const QTransform linear(toDevice.m11(), toDevice.m12(), toDevice.m21(), toDevice.m22(), 0, 0);
    if (!RenderSprite(outline, linear, subX, subY, antialias, *slot)) {
      slot->tooLarge = true;
      return {};
    }
    spriteBytes_ += std::size_t{slot->width} * slot->height;
  }
  return GlyphSprite{coverage_.data() + slot->pixels, slot->width, slot->height,
                     QPoint(static_cast<int>(px) + slot->offsetX, static_cast<int>(py) + slot->offsetY)};
}

bool CanvasGlyphCache::RenderSprite(const GlyphOutline& outline, const QTransform& linear, double subX, double subY,
                                    bool antialias, SpriteSlot& slot) {
  // The pixels the glyph can touch: its control points placed, and one
  // pixel more on every side for the antialiased edge.
  const QRectF box = linear.mapRect(outline.bounds).translated(subX, subY);
  if (!(box.width() < kMaxSpritePx - 4) || !(box.height() < kMaxSpritePx - 4) || !(std::abs(box.left()) < 1e6) ||
      !(std::abs(box.top()) < 1e6))
    return false;
  const QPoint topLeft(static_cast<int>(std::floor(box.left())) - 1, static_cast<int>(std::floor(box.top())) - 1);
  const QRect area(0, 0, static_cast<int>(std::ceil(box.right())) + 1 - topLeft.x(),
                   static_cast<int>(std::ceil(box.bottom())) + 1 - topLeft.y());
  // The picture's place is kept in a byte each way.
  if (topLeft.x() < -128 || topLeft.x() > 127 || topLeft.y() < -128 || topLeft.y() > 127) return false;

  OpenScratch();
  QPainter& p = *scratchPainter_;
  p.resetTransform();
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(area, Qt::transparent);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setRenderHint(QPainter::Antialiasing, antialias);
  p.setTransform(linear * QTransform::fromTranslate(subX - topLeft.x(), subY - topLeft.y()));
  // In opaque white each pixel's alpha is the coverage the rasteriser
  // gave it: white times a coverage c is c in every channel.
  p.fillPath(outline.path, QColor::fromRgba(0xFFFFFFFF));
  // The painter writes straight into the scratch image's pixels, which are
  // read here while it stays open.
  const std::size_t first = coverage_.size();
  if (first + static_cast<std::size_t>(area.width()) * area.height() >= kNoPixels) return false;
  MeetFillFault();
  coverage_.resize(first + static_cast<std::size_t>(area.width()) * area.height());
  std::uint8_t* out = coverage_.data() + first;
  const auto* rows = reinterpret_cast<const std::uint32_t*>(scratch_.constBits());
  const qsizetype stride = scratch_.bytesPerLine() / 4;
  for (int y = 0; y < area.height(); ++y)
    for (int x = 0; x < area.width(); ++x) *out++ = static_cast<std::uint8_t>(rows[y * stride + x] >> 24);
  slot.pixels = static_cast<std::uint32_t>(first);
  slot.offsetX = static_cast<std::int8_t>(topLeft.x());
  slot.offsetY = static_cast<std::int8_t>(topLeft.y());
  slot.width = static_cast<std::uint8_t>(area.width());
  slot.height = static_cast<std::uint8_t>(area.height());
  return true;
}

void CanvasGlyphCache::OpenScratch() {
  if (scratchPainter_) return;
  scratch_ = QImage(kMaxSpritePx, kMaxSpritePx, QImage::Format_ARGB32_Premultiplied);
  // An image that could not be made is null: nothing could be painted on
  // it nor read from it.
  if (scratch_.isNull()) throw std::bad_alloc();
  scratchPainter_ = std::make_unique<QPainter>(&scratch_);
}

void CanvasGlyphCache::SetFillFault(FillFault where) {
  g_faultThread = std::this_thread::get_id();
  g_fillFault.store(where, std::memory_order_release);
}

void CanvasGlyphCache::SetPrintFault(bool on) { g_printFault.store(on, std::memory_order_relaxed); }

void CanvasGlyphCache::MeetPrintFault() {
  if (g_printFault.load(std::memory_order_relaxed)) throw std::bad_alloc();
}

std::uint32_t CanvasGlyphCache::PremultipliedColour(std::uint32_t argb) {
  for (std::size_t i = 0; i < colourCount_; ++i)
    if (colours_[i].argb == argb) return colours_[i].premultiplied;
  // The raster engine's own rounding: one whole pixel filled on the
  // scratch image's cleared corner, as a glyph's outline is filled.
  OpenScratch();
  QPainter& p = *scratchPainter_;
  p.resetTransform();
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(QRect(0, 0, 1, 1), Qt::transparent);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setRenderHint(QPainter::Antialiasing, false);
  QPainterPath pixel;
  pixel.addRect(0, 0, 1, 1);
  p.fillPath(pixel, QColor::fromRgba(argb));
  const std::uint32_t premultiplied = *reinterpret_cast<const std::uint32_t*>(scratch_.constBits());
  colours_[nextColour_] = {argb, premultiplied};
  nextColour_ = (nextColour_ + 1) % kColourEntries;
  colourCount_ = std::min(colourCount_ + 1, kColourEntries);
  return premultiplied;
}
