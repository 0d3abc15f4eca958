#pragma once
/// The screen picture of a document drawn in parts by several threads at
/// once: the image cut into a grid of rectangles (the grid of the most
/// parts whose borders are shortest, so that few entities lie in two
/// parts), each part drawn by whichever thread claims it first.
///
/// Each part is drawn as `CJwwDoc::DrawAll` draws the whole picture, by a
/// painter clipped to the part on the image's own pixels (the parts share
/// no pixel), through a canvas of its own that takes the settings of the
/// caller's canvas: the pixels of the parts are those of one pass over the
/// whole image, as a clipped pass paints what the full pass paints there
/// (but for a line that runs on across a border: the painter cuts it at
/// the border and steps along the cut line, which may put a pixel of it one
/// row or column aside).  The block definitions note what the bands drew together, once they have
/// all ended.
///
/// A picture's entities seldom lie evenly over it (a drawing fitted to the
/// window leaves margins; a plan is dense in places), so parts of equal
/// area take unequal times and the picture waits for the slowest.  The
/// borders between parts therefore share out the entities the spatial
/// index counts in the picture: columns first, then the rows within each
/// column.  They depend on the picture alone, so a picture drawn again is
/// cut alike.
///
/// The band canvases are kept from one picture to the next for their glyph
/// pictures, and the threads for the next picture.  The parts are claimed
/// one at a time by the threads that run, the caller among them: a thread
/// the system will not start (at its limit of threads, or with the address
/// space used up) leaves its parts to the others, and no picture waits for
/// a part that nobody draws.  The next picture asks for the thread again.

#include <QColor>
#include <QImage>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "model/BlockDrawTally.h"

class CJwwDoc;
class PickIndex;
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
  ///
  /// A part that fails (runs out of memory) stops there and keeps what it
  /// drew; the others draw on.  Once every part has ended, the first
  /// part's exception is thrown again on the caller's thread
  /// (`std::bad_alloc` too when the image's pixels could not be had): no
  /// exception leaves a thread of the parts.
  void DrawAll(CJwwDoc& doc, QImage& image, const TDPrnCanvas2d& canvas, bool antialias, int outputFlag,
               int blockFrames, const DrawColourMode* colourMode, std::optional<QColor> background = std::nullopt);
  /// The number of parts a picture of `width` × `height` pixels is drawn
  /// in.
  int PartCount(int width, int height) const;

  /// A part's rectangle in the image.
  struct Part {
    int left = 0, top = 0, right = 0, bottom = 0;
  };
  /// The parts of the last picture.
  const std::vector<Part>& LastParts() const { return parts_; }

  /// Edges from `lo` to `hi` (the first and the last) that cut it into
  /// `spans` spans of about equal cost, where `stripCosts` are the costs
  /// of equal strips from `lo` to `hi`, each spread evenly over its strip.
  /// No span is narrower than `least` where the whole allows it.  A cost
  /// below zero or not a number counts as none; costs that come to
  /// nothing, or to no finite sum, give even spans.
  static std::vector<double> EdgesByCost(double lo, double hi, const std::vector<double>& stripCosts, int spans,
                                         double least);
  /// The strips a column or a row of the picture is costed in.
  static constexpr int kCostStrips = 64;
  /// The share of a picture's cost spread evenly over its pixels.
  static constexpr double kPixelShare = 0.05;

  /// For tests: from now on (`on`) no thread for the parts starts, as when
  /// the system has no more threads to give; false ends it.  Threads that
  /// run already draw on.
  static void SetThreadStartFault(bool on);
  /// For tests: from now on (`on`) the caller claims no part of a picture
  /// while a thread for the parts runs, so that every part is drawn on a
  /// thread of the parts (however busy the machine, however late they
  /// wake); false ends it.  Without a thread the caller still draws them
  /// all.
  static void SetPartsLeftToThreads(bool on);

 private:
  struct Grid {
    int columns = 0;
    int rows = 0;
  };
  Grid PartsOf(int width, int height) const;
  /// Cuts the image into the parts of a picture by the entities that the
  /// index counts in it (evenly without an index).
  void CutParts(int width, int height, Grid grid, const TDPrnCanvas2d& canvas, const PickIndex* index);
  /// Starts threads for the parts until `count` run, or the system refuses
  /// one.
  void StartThreads(int count);
  /// A thread's loop: the parts it claims of each picture, until the
  /// drawing is destroyed.
  void DrawClaimedParts();
  /// Claims the picture's parts that are left and draws them.  The lock
  /// is held between parts, not while one is drawn.
  void DrawPartsLeft(std::unique_lock<std::mutex>& lock);

  std::vector<Part> parts_;

  int bands_;
  std::vector<std::unique_ptr<TDPrnCanvas2d>> canvases_;
  std::vector<BlockDrawTally> tallies_;
  /// The threads for the parts, kept until the drawing is destroyed.
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable partsWaiting_;
  std::condition_variable partsEnded_;
  /// The picture being drawn: how it draws a part, its parts, the next part
  /// no thread has claimed, and the parts that have ended.
  std::function<void(int)> drawPart_;
  int partCount_ = 0;
  int nextPart_ = 0;
  int partsDone_ = 0;
  bool closing_ = false;
};
