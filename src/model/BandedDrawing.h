#pragma once
/// The screen picture of a document drawn in parts, one thread each: the
/// image cut into a grid of rectangles (the grid of the most parts whose
/// borders are shortest, so that few entities lie in two parts).
///
/// Each part is drawn as `CJwwDoc::DrawAll` draws the whole picture, by a
/// painter clipped to the part on the image's own pixels (the parts share
/// no pixel), through a canvas of its own that takes the settings of the
/// caller's canvas: the pixels of the parts are those of one pass over the
/// whole image, as a clipped pass paints what the full pass paints there.
/// The block definitions note what the bands drew together, once they have
/// all ended.
///
/// A picture's entities seldom lie evenly over it (a drawing fitted to the
/// window leaves margins; a plan is dense in places), so parts of equal
/// area take unequal times and the picture waits for the slowest.  The
/// borders between parts therefore follow the times the parts of the
/// picture before took: columns are moved so that each takes about the
/// same time, then the rows within each column.  The first picture of a
/// size, or of another grid, is cut evenly.  The band canvases are kept from one picture to the next for
/// their glyph pictures, and the threads for the next picture.

#include <QColor>
#include <QImage>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "model/BlockDrawTally.h"

class CJwwDoc;
class QThreadPool;
class TDPrnCanvas2d;
struct DrawColourMode;

class BandedDrawing {
 public:
  /// At most `maxBands` parts (1 to `kMaxBands`).
  explicit BandedDrawing(int maxBands = DefaultBands());
  ~BandedDrawing();
  BandedDrawing(const BandedDrawing&) = delete;
  BandedDrawing& operator=(const BandedDrawing&) = delete;

  static constexpr int kMaxBands = 8;
  /// As many parts as the cores this process may run on, at most 8.
  static int DefaultBands();

  /// Draws the document over what `image` holds (a raster image of the
  /// canvas's device size), through `canvas`'s settings, antialiased or
  /// not, as `DrawAll` would through a painter on the image.  With a
  /// `background`, each part first fills its own pixels with it (no thread
  /// fills the whole image before the others start).
  void DrawAll(CJwwDoc& doc, QImage& image, const TDPrnCanvas2d& canvas, bool antialias, int outputFlag,
               int blockFrames, const DrawColourMode* colourMode, std::optional<QColor> background = std::nullopt);
  /// The number of parts a picture of `width` × `height` pixels is drawn
  /// in.
  int PartCount(int width, int height) const;

  /// A part's rectangle in the image, and the time its drawing took.
  struct Part {
    int left = 0, top = 0, right = 0, bottom = 0;
    double seconds = 0;
  };
  /// The parts of the last picture.
  const std::vector<Part>& LastParts() const { return parts_; }

  /// Moves the inner `edges` (ascending; the first and last stay) so that
  /// the spans between them share the `costs` of the spans as they are
  /// (one per span, each spread evenly over its span) about equally.  The
  /// edges go `kShareStep` of the way, so that the noise of one picture's
  /// times does not make them swing; no span is left narrower than `least`
  /// where the whole allows it.  Costs that are all zero or not finite
  /// leave the edges.
  static void ShareByCost(std::vector<double>& edges, const std::vector<double>& costs, double least);
  static constexpr double kShareStep = 0.75;

 private:
  struct Grid {
    int columns = 0;
    int rows = 0;
  };
  Grid PartsOf(int width, int height) const;
  /// Cuts the image into the parts of the next picture: evenly for a new
  /// size or grid, else by the times of the parts before.
  void CutParts(int width, int height, Grid grid);

  /// Borders of the columns, and of the rows within each column, in
  /// pixels (kept fractional between pictures).
  int cutWidth_ = 0, cutHeight_ = 0;
  Grid cutGrid_;
  std::vector<double> columnEdges_;
  std::vector<std::vector<double>> rowEdges_;
  std::vector<Part> parts_;

  int bands_;
  std::vector<std::unique_ptr<TDPrnCanvas2d>> canvases_;
  std::vector<BlockDrawTally> tallies_;
  std::unique_ptr<QThreadPool> pool_;
  /// The bands still drawing on the pool's threads.
  std::mutex mutex_;
  std::condition_variable bandsEnded_;
  int running_ = 0;
};
