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
/// all ended.  The band canvases are kept from one picture to the next for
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

 private:
  struct Grid {
    int columns = 0;
    int rows = 0;
  };
  Grid PartsOf(int width, int height) const;

  int bands_;
  std::vector<std::unique_ptr<TDPrnCanvas2d>> canvases_;
  std::vector<BlockDrawTally> tallies_;
  std::unique_ptr<QThreadPool> pool_;
  /// The bands still drawing on the pool's threads.
  std::mutex mutex_;
  std::condition_variable bandsEnded_;
  int running_ = 0;
};
