#pragma once
/// The drawing canvas: the one object through which all drawing and every
/// screen-to-drawing conversion go.
///
/// World coordinates are paper millimetres with y upward.  Device
/// coordinates are pixels on screen (y downward); while printing or
/// exporting the owner makes the device rectangle the printable area in
/// millimetres and sets `outputZoom` to the output's pixels per millimetre.
/// Output coordinates, what the painter receives, are device coordinates
/// times the output zoom (single precision).
///
/// A canvas does not own its output: every drawing call takes the
/// `QPainter` to draw into (on an image, a widget, a printer or an SVG
/// generator), and the output's resolution is the painter device's logical
/// dots per inch.  The canvas keeps one pen and one brush for its whole
/// life; drawing operations change them as they need and never restore
/// them.  The painter's own pen and brush are set for each call.
///
/// Texts are painted only while a `QGuiApplication` exists (fonts need
/// one); everything else works without.
///
/// The point lists behind the drawing (arc chords, wave-line nodes, fill
/// polygons, grid lines, text layouts) are available through the
/// `...Points` and `...Layout` functions, which the drawing calls use too.

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPen>
#include <QPointF>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/palette/TDPalette.h"
#include "geometry/canvas/CanvasGeometry.h"
#include "geometry/canvas/CanvasImageCache.h"
#include "geometry/canvas/CanvasTextStyle.h"
#include "geometry/text/TextLayout.h"

class CArchive;
class QPainter;
class QPainterPath;
class QTransform;
class CanvasGlyphCache;
struct GlyphFamily;

/// The widest pen while printing, in output units (`SetPenWidth`).
inline constexpr float kWidestPrintPenOut = 100.0f;

/// The settings the owners of a canvas assign directly.
struct CanvasSettings {
  double outputZoom = 1.0;       ///< output units per device unit
  bool monochrome = false;       ///< every pen, brush and glyph colour becomes opaque black
  bool printing = false;         ///< output for paper or an export file
  bool skipAuxiliary = true;     ///< while printing, entity drawing leaves out line type 9 and pen colour 9
  bool gridShown = false;        ///< `DrawGrid` draws only when set
  bool metafile = false;         ///< glyphs sit a tenth of a font height lower
  double gridOriginX = 0.0, gridOriginY = 0.0;  ///< world millimetres
  double gridPitchX = 10.0, gridPitchY = 10.0;  ///< distance of the major lines
  int gridSubdivision = 5;                      ///< lines per pitch
  /// The clipboard picture's line-width and size factors in percent (0 to
  /// 100; the drawing multiplies the size by 0.01).
  double metafileLineWidthPercent = 100.0;
  double metafileSizePercent = 100.0;
  /// Stored and serialised; the point search takes the corners of the
  /// rectangle (x, y, height, width) of the first four as snap points.
  double reservedRects[8] = {0, 0, 400, 640, 0, 0, 400, 640};
  double entityWidthFactor = 0.01;    ///< while printing, entity pen widths are multiplied by it
  double printResolution = 2540.0;    ///< dots per inch of the output while printing
  double printResolutionFactor = 1.0;  ///< output units per millimetre for print pen widths
  double printWidthFactor = 1.0;      ///< the print magnification of pen widths
  double wavePitch = 5.0;             ///< world length of one wave step
  /// The drawing calls change the pen, the brush, the text style and the
  /// current point as they would, and paint nothing: a pass that leaves
  /// entities out goes through them so, and those after them find the
  /// canvas as a pass over every entity leaves it.
  bool statesOnly = false;
  double exportResolution[2] = {100.0, 100.0};
  double lineTypeScale = 1.0;  ///< multiplies the print dash unit
  std::uint32_t gridAxisArgb = 0xFF3C3C3C;
  std::uint32_t gridMajorArgb = 0xFF1E1E1E;
  std::uint32_t gridMinorArgb = 0xFF0F0F0F;
  /// Windows kept for the owner (x1, y1, x2, y2): the last paper fit.
  double savedWindowA[4] = {-320, -200, 320, 200};
  double savedWindowB[4] = {-320, -200, 320, 200};
};

/// What a canvas holds between its calls: its mapping, current point, pen
/// and brush.  A canvas drawing part of another's picture takes it whole
/// with the settings (`TDPrnCanvas2d::CopySettingsFrom`).
struct CanvasDrawState {
  // Mapping.
  int deviceLeft_ = 0, deviceTop_ = 0, deviceWidth_ = 640, deviceHeight_ = 400;
  double scaleX_ = 1.0, scaleY_ = -1.0;
  double windowLeft_ = -320, windowTop_ = 200, windowRight_ = 320, windowBottom_ = -200;
  double deviceLeftF_ = 0, deviceTopF_ = 0, deviceRightF_ = 640, deviceBottomF_ = 400;
  double currentX_ = 0, currentY_ = 0;
  double currentPenWidth_ = 0.01;

  // Pen and brush.
  QPen pen_;
  std::uint32_t penArgb_ = 0xFF000000;  // the pen's colour
  double penWidthOut_ = 1.0;  // output units
  std::vector<double> dashArray_;
  QColor brushColor_ = QColor::fromRgba(0xFF000000);
};

/// The states a drawing call leaves in the canvas that what an entity
/// paints, or leaves for the next, may depend on (bits): the pen width, the
/// pen colour, the dashes, and the text style a text's escapes saved.
enum CanvasStateBits : unsigned {
  kPenWidthState = 1,
  kPenColourState = 2,
  kDashState = 4,
  kSavedTextStyleState = 8,
  kEveryCanvasState = 15,
};

/// The values of those states, taken from a canvas and put back
/// (`TDPrnCanvas2d::TakeStates`, `PutStates`).
struct CanvasStates {
  double penWidthMm = 0.0;
  double penWidthOut = 0.0;
  std::uint32_t penArgb = 0;
  std::vector<double> dashes;
  CanvasTextStyle savedTextStyle;
};

class TDPrnCanvas2d : public CanvasSettings, private CanvasDrawState {
 public:
  /// Device 640 × 400, world window (-320, -200)-(320, 200), black pen 1.0
  /// wide, black brush, and a copy of the user's palette
  /// (`TDPalette::UserPalette`; a canvas never reads the palette file).
  TDPrnCanvas2d();
  /// Frees the palette, the cached pictures and fonts.  Writes no file.
  ~TDPrnCanvas2d();
  TDPrnCanvas2d(const TDPrnCanvas2d&) = delete;
  TDPrnCanvas2d& operator=(const TDPrnCanvas2d&) = delete;
  /// Takes every setting of `other`: mapping, flags and factors, grid,
  /// pen, brush, palette and text styles; keeps its own glyph and picture
  /// caches (a canvas that draws part of another's picture on a thread of
  /// its own).
  void CopySettingsFrom(const TDPrnCanvas2d& other);

  // --- mapping ---------------------------------------------------------------

  /// Device rectangle (0, 0, width, height).  Call `SetWorldWindow` after
  /// it: the scales follow only then.
  void SetDeviceSize(int width, int height);
  /// Makes the world window from two corners.  The window takes the
  /// device's aspect ratio: left is the smaller x, the width follows from
  /// the height, top the larger y.  Nothing changes on a device smaller
  /// than 1 × 1; a height below 1e-6 gives scales of 1.  A window whose
  /// scale would fall outside [0.001, 2000) device units per millimetre is
  /// refused, as is a corner that is no finite number: the previous window
  /// and scales stay as they were.  Returns false when refused or when the
  /// device is too small.
  bool SetWorldWindow(double x1, double y1, double x2, double y2);
  /// World to device coordinates, in place.
  void WorldToDevice(double& x, double& y) const;
  /// Device (a mouse position) to world coordinates, in place.
  void DeviceToWorld(double& x, double& y) const;
  /// World point to output coordinates (device × output zoom, single
  /// precision).
  QPointF WorldToOutput(double x, double y) const;

  int DeviceWidth() const { return deviceWidth_; }
  int DeviceHeight() const { return deviceHeight_; }
  double ScaleX() const { return scaleX_; }
  double ScaleY() const { return scaleY_; }
  double WindowLeft() const { return windowLeft_; }
  double WindowTop() const { return windowTop_; }
  double WindowRight() const { return windowRight_; }
  double WindowBottom() const { return windowBottom_; }
  /// World end point of the last line drawn (lines, wave lines, dots and
  /// the grid set it).
  double CurrentX() const { return currentX_; }
  double CurrentY() const { return currentY_; }

  /// Stores or loads the mapping and the factors as 312 raw little-endian
  /// bytes: saved windows A and B, world window, device rectangle as
  /// doubles, the device rectangle as integers, scales, current point, the
  /// reserved rectangles, then entity width factor, current pen width,
  /// print resolution, print resolution factor, print width factor, wave
  /// pitch, the two export resolutions and the line-type scale.  Flags,
  /// output zoom, grid, pen, brush, palette, text styles and images are
  /// not part of it.  Loading throws `CArchiveException` on short data.
  void Serialize(CArchive& ar);

  // --- grid ------------------------------------------------------------------

  /// Draws the grid and its two axes when the grid is shown and the smaller
  /// major pitch is at least 8 millimetres on the output.
  void DrawGrid(QPainter& painter);
  /// The grid lines `DrawGrid` would draw for an output of `dpiY` dots per
  /// inch (empty when it would draw none).
  std::vector<GridLine> GridLines(double dpiY) const;

  // --- pens and brushes --------------------------------------------------------

  /// Pen colour from ARGB.  Monochrome: black.  Printing: opaque white
  /// becomes black, also in the caller's variable.
  void SetPenArgb(std::uint32_t& argb);
  /// Pen colour from a palette colour number; a colour equal to the
  /// background (entry 0) is inverted; monochrome: black.
  void SetPenColorIndex(int colorNo);
  /// Brush colour from a palette colour number; as the pen, except that
  /// while printing a colour equal to the background is kept.
  void SetBrushColorIndex(int colorNo);
  /// Brush colour from ARGB, unchanged in every mode.
  void SetBrushArgb(std::uint32_t argb);
  /// Pen width from world millimetres: on screen |w × scale y| pixels, at
  /// least 1; printing |w × print resolution factor × print width factor|
  /// output units, 0.18 when that is not in (0, 100].
  void SetPenWidth(double widthMm);
  /// Dash pattern of a line type.  The dash unit is 96 / 25.4 pen widths on
  /// screen; while printing scale × line-type scale / current pen width
  /// (1 when outside (0, 1000]).  Types without a pattern are solid.
  void SetLineType(double dashScale, int lineType);

  /// The pen as the painter gets it (dashed pens have flat caps, solid
  /// ones round caps).
  const QPen& Pen() const { return pen_; }
  /// The pen's colour as ARGB.
  std::uint32_t PenArgb() const { return penArgb_; }
  /// The dash array in pen widths (empty while solid).
  const std::vector<double>& DashArray() const { return dashArray_; }
  QColor BrushColor() const { return brushColor_; }
  /// The width last given to `SetPenWidth`, in world units.
  double CurrentPenWidth() const { return currentPenWidth_; }

  /// Copies the states named by `which` (`CanvasStateBits`) into `states`.
  void TakeStates(CanvasStates& states, unsigned which) const;
  /// Gives the canvas the states named by `which` from `states`, the pen
  /// made anew from its colour, width and dashes (lines gathered before are
  /// painted in the pen they were gathered in).
  void PutStates(const CanvasStates& states, unsigned which);
  /// True when the pen width is one that `SetPenWidth` gives: on screen the
  /// output width is that of the width in millimetres (so setting the
  /// width it has changes nothing); while printing the width is above 0 (so
  /// `SetLineType` keeps it).
  bool PenWidthSettled() const;

  /// The palette through which colour numbers become colours.
  TDPalette& Palette() { return *palette_; }
  const TDPalette& Palette() const { return *palette_; }
  /// The colour of a number (white outside the palette) as opaque ARGB.
  std::uint32_t PaletteArgb(int colorNo) const;

  // --- lines, curves and fills (world coordinates, radians) ---------------------

  /// One line with the pen; the current point becomes (x2, y2).
  void DrawLine(QPainter& painter, double x1, double y1, double x2, double y2);
  /// A zigzag smoothed into a curve, solid (the pen stays solid); nothing
  /// for a segment shorter than the wave pitch.  The current point becomes
  /// (x2, y2).
  void DrawWaveLine(QPainter& painter, double x1, double y1, double x2, double y2);
  /// An elliptic arc as a polyline; nothing below a radius of 1e-6 or
  /// smaller than one output unit.
  void DrawArc(QPainter& painter, double cx, double cy, double radius, double flatness, double start, double end,
               double tilt);
  /// An arc whose every chord carries its own wave; nothing when the waves
  /// together would have more apexes than one wave line may have
  /// (`kMaxWaveApexes`).  The current point ends at the last sample.
  void DrawWaveArc(QPainter& painter, double cx, double cy, double radius, double flatness, double start, double end,
                   double tilt);
  /// A filled circle of `diameterOut` output units centred on (x, y); the
  /// current point becomes (x, y).  Monochrome: the brush becomes black.
  void FillDot(QPainter& painter, double x, double y, double diameterOut);
  /// The quadrilateral of the four corners in order, filled even-odd.
  void FillQuad(QPainter& painter, double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                double y4);
  /// Sector (centre and arc); mode 100 gives the segment (arc closed by
  /// its chord).
  void FillArcSector(QPainter& painter, int mode, double cx, double cy, double radius, double flatness, double start,
                     double end, double tilt);
  void FillArcSegment(QPainter& painter, double cx, double cy, double radius, double flatness, double start,
                      double end, double tilt);
  /// The area between an arc of at most a half turn and its end tangents.
  void FillArcTangentArea(QPainter& painter, double cx, double cy, double radius, double flatness, double start,
                          double end, double tilt);
  /// The band between two concentric arcs of the same flatness.
  void FillArcBand(QPainter& painter, double cx, double cy, double outerRadius, double innerRadius, double flatness,
                   double start, double end, double tilt);
  /// A band whose width is the same along both axes of the ellipse.
  void FillArcBandConstantWidth(QPainter& painter, double cx, double cy, double outerRadius, double innerRadius,
                                double flatness, double start, double end, double tilt);

  /// Radius of an arc on the output (printing: times the print resolution).
  double OutputRadius(double radius) const;
  /// Output points of `DrawArc`; an arc of two samples is its chord.
  std::vector<QPointF> ArcPoints(double cx, double cy, double radius, double flatness, double start, double end,
                                 double tilt) const;
  /// Output nodes of the curve of `DrawWaveLine`; empty when it draws
  /// nothing.
  std::vector<QPointF> WaveLinePoints(double x1, double y1, double x2, double y2) const;
  /// Output polygons of the fills; empty when nothing is filled.
  std::vector<QPointF> ArcSectorPoints(int mode, double cx, double cy, double radius, double flatness, double start,
                                       double end, double tilt) const;
  std::vector<QPointF> ArcTangentAreaPoints(double cx, double cy, double radius, double flatness, double start,
                                            double end, double tilt) const;
  std::vector<QPointF> ArcBandPoints(double cx, double cy, double outerRadius, double innerRadius, double flatness,
                                     double start, double end, double tilt) const;
  std::vector<QPointF> ArcBandConstantWidthPoints(double cx, double cy, double outerRadius, double innerRadius,
                                                  double flatness, double start, double end, double tilt) const;

  // --- texts -------------------------------------------------------------------

  /// Draws a text cell by cell from (x, y) along the direction of the
  /// text angle.  (x2, y2) is a second world point along the text that
  /// sets the glyph angle; width, height and spacing are world lengths.
  /// `styleCode` is the text kind: code / 10000 is 1 italic, 2 bold, 3 both.
  /// `vertical` draws the glyphs in vertical writing.  On return (outX,
  /// outY) is the output position of the last glyph drawn, or (0, 0).
  void DrawText(QPainter& painter, double x, double y, double x2, double y2, double charWidth, double charHeight,
                double spacing, double angleDeg, const std::string& text, const std::string& face,
                std::uint32_t styleCode, bool vertical, double* outX = nullptr, double* outY = nullptr);
  /// The frame `DrawText` lays a text out in (output coordinates).
  TextFrame TextFrameFor(double x, double y, double charWidth, double charHeight, double spacing,
                         double angleDeg) const;
  /// Draws one glyph string at an output position, turned by `angleDeg`,
  /// in a cell of the given world width and height.
  void DrawTextPath(QPainter& painter, double px, double py, double angleDeg, double cellWidth, double cellHeight,
                    const std::string& glyphs, const std::string& face, bool vertical);
  /// The path `DrawTextPath` fills (output coordinates); empty when the
  /// glyphs are smaller than one output unit.  `dpiY` is the output's
  /// vertical resolution.
  QPainterPath TextPath(double px, double py, double angleDeg, double cellWidth, double cellHeight,
                        const std::string& glyphs, const std::string& face, bool vertical, double dpiY);

  /// The style becomes the face (the default face when empty) with bold,
  /// italic, underline and strikeout off.
  void SetTextFace(const std::string& face);
  void SaveTextStyle() { savedTextStyle_ = textStyle_; }
  void RestoreTextStyle() { textStyle_ = savedTextStyle_; }
  const CanvasTextStyle& TextStyle() const { return textStyle_; }
  CanvasTextStyle& TextStyle() { return textStyle_; }
  const CanvasTextStyle& SavedTextStyle() const { return savedTextStyle_; }

  // --- images --------------------------------------------------------------------

  /// Draws the picture of the file at `path` with its lower left corner at
  /// (x, y), width × height world units, turned by `angleDeg`
  /// counter-clockwise; crop and scale choose the part shown (see
  /// `PlanImageDraw`).  Pictures are kept in a cache of ten slots.
  void DrawImage(QPainter& painter, double x, double y, double angleDeg, double width, double height, double cropX,
                 double cropY, double scale, const std::string& path);
  /// Deletes every cached picture (the next slot stays where it is).
  void ClearImageCache() { images_.Clear(); }
  const CanvasImageCache& ImageCache() const { return images_; }

 private:
  struct GlyphTarget;
  GlyphTarget GlyphTargetOf(QPainter& painter) const;
  /// Fills one glyph string in the current brush, its outline placed on
  /// the output by `toOutput` (`DrawTextPath` with the face resolved).
  void PaintGlyphs(QPainter& painter, const GlyphTarget& target, const GlyphFamily& family, const QTransform& toOutput,
                   std::string_view glyphs, bool vertical);
  void SetPenColorArgb(std::uint32_t argb);
  /// The output width of a pen `widthMm` wide (`SetPenWidth`).
  float PenWidthOut(double widthMm) const;
  void SyncPenDashes();
  /// The pen made anew from the colour, the width and the dashes.
  void RemakePen();
  /// The pen made for the current colour, width and dashes, when one is
  /// kept: it becomes the pen (true).  `KeepPenShade` keeps the pen made.
  bool TakePenShade();
  void KeepPenShade();
  void ForgetPenShades();
  void DrawPolyline(QPainter& painter, const std::vector<QPointF>& points);
  /// True when the pen's dashes are stroked by `StrokeDashes`: a dashed pen
  /// wider than a pixel into a raster image.
  bool StrokesOwnDashes(const QPainter& painter) const;
  /// The polyline (output units) stroked in the dashed pen as the painter
  /// would stroke it alone, from the canvas's own outline and dashes: the
  /// raster engine dashes a line from where it enters the painter's clip,
  /// and strokes the dashes of a closed path by what the stroke before it
  /// left, so that the parts of a picture drawn apart would put dashes
  /// otherwise.  The polyline is cut into runs within the output, grown by
  /// the reach of the pen, and each run dashed from its place along the
  /// polyline, the dashes and their outlines laid out as the painter lays
  /// them out; of those only the dashes that reach into the painter's clip
  /// are outlined, each whole, so that a band or a clipped part of the
  /// picture costs its share and paints what the full pass paints there.
  /// The outlines are filled nonzero: a dash inks every pixel its outline
  /// covers, where it overlaps itself (the inner side of a turn) and where
  /// it overlaps another too.
  void StrokeDashes(QPainter& painter, const QPointF* points, std::size_t count);
  void FillPolygon(QPainter& painter, const std::vector<QPointF>& points);
  /// Paints `source` of the picture onto `destination` placed by
  /// `toDevice`, each device pixel the picture's pixel nearest to the
  /// pixel's centre, without smoothing or antialiasing: the raster engine
  /// scales a picture from where the painter's clip cuts it, so that parts
  /// of a picture drawn apart would put its edges and pixels a pixel
  /// aside.  `pixels` are the picture's as `NearestPixelsOf` gives them.
  void PaintImageNearest(QPainter& painter, const QImage& pixels, const QTransform& toDevice, const QRectF& source,
                         const QRectF& destination);
  void AppendOutput(const std::vector<GeoPoint2>& world, std::vector<QPointF>& out) const;

  /// Buffers of the curve builders: drawing reuses one set, so arcs and
  /// fills allocate nothing once the buffers have grown.
  struct CurveScratch {
    std::vector<GeoPoint2> outer;  ///< world samples of the (outer) arc, then the polygon
    std::vector<GeoPoint2> inner;  ///< world samples of a band's inner arc
    std::vector<QPointF> out;      ///< the result: output points
  };
  void BuildArc(CurveScratch& s, double cx, double cy, double radius, double flatness, double start, double end,
                double tilt) const;
  void BuildArcSector(CurveScratch& s, int mode, double cx, double cy, double radius, double flatness, double start,
                      double end, double tilt) const;
  void BuildArcBand(CurveScratch& s, bool constantWidth, double cx, double cy, double outerRadius, double innerRadius,
                    double flatness, double start, double end, double tilt) const;
  void BuildArcTangentArea(CurveScratch& s, double cx, double cy, double radius, double flatness, double start,
                           double end, double tilt) const;
  std::uint32_t BackgroundColor() const;

  std::unique_ptr<TDPalette> palette_;
  CanvasTextStyle textStyle_;
  CanvasTextStyle savedTextStyle_;
  std::unique_ptr<CanvasGlyphCache> glyphs_;
  std::vector<TextLayoutItem> layoutItems_;  // scratch of DrawText
  CurveScratch curves_;
  /// The pixels of a picture painted without smoothing before they are
  /// drawn (`PaintImageNearest`), kept for the next up to this size.
  QImage nearestPart_;
  static constexpr qsizetype kNearestPartKeptBytes = qsizetype{1} << 25;
  /// Buffers of `StrokeDashes`: the points of a run, the part of each of
  /// its segments that reaches into the clip (from where to where along
  /// it), and the points of a dash.
  std::vector<QPointF> dashRun_;
  std::vector<std::pair<double, double>> dashShown_;
  std::vector<QPointF> dashPoints_;
  CanvasImageCache images_;
  // The pens last made, by colour, width and dashes.  The painter keeps a
  // copy of the pen it was given, so changing the pen would copy its data
  // every time; entities that take turns in a few pens take these instead.
  struct PenShade {
    std::uint32_t argb;
    double widthOut;
    std::vector<double> dashes;
    QPen pen;
  };
  static constexpr int kPenShades = 32;
  PenShade penShades_[kPenShades];
  bool penKept_ = false;  // the pen is one of the shades
  int penShadeCount_ = 0, penShadeNext_ = 0;
  // Fills take the brush of their colour from the last few made, and no
  // pen from a pen of this canvas's own: a brush made from a colour at
  // every fill is allocated anew, and Qt's shared "no pen" is counted by
  // every thread that draws a part of a picture at once.
  const QBrush& FillBrush();
  struct BrushShade {
    QColor colour;
    QBrush brush;
  };
  static constexpr int kBrushShades = 8;
  BrushShade brushShades_[kBrushShades];
  int brushShadeCount_ = 0, brushShadeNext_ = 0;
  QPen noPen_{QBrush(QColor(Qt::black)), 0.0, Qt::NoPen};
};
