#pragma once
/// The partial erase of a takeoff line: pick the dimension, then two cut
/// points on its line; the part between them goes, and what remains on
/// either side becomes a dimension of its own that keeps the cut
/// dimension's codes, pens, layer, text style and flags, whatever the
/// family's page shows: only its text is measured again
/// (`TakeoffLineEditCommand::MeasuredText`) and set on the piece's middle
/// as the takeoff sets it.  The same point twice splits the line there,
/// with a gap of the distance page's first distance (at full size, divided
/// by the write group's scale).
///
/// Steps: 0 the dimension, 1 cut point 1, 2 cut point 2, 4 and 5 point B
/// of a centre pick for cut point 1 and 2.  A cut point is dropped onto
/// the line (the foot of the perpendicular), except a circle centre or a
/// midpoint found by a right drag.
///
/// A cut is one undo step: it goes ahead only when the dimension is still
/// there and not on a protected layer; then the dimension is removed and
/// the pieces are appended together.  Pieces shorter than 0.01 are
/// dropped; when one piece remains and it is that short, nothing changes.

#include <memory>

#include "geometry/GeoRecords.h"
#include "takeoff/TakeoffLineEdit.h"

class TakeoffCutCommand : public TakeoffLineEditCommand {
 public:
  static constexpr int kCut1Step = 1;
  static constexpr int kCut2Step = 2;
  static constexpr int kCut1BStep = 4;
  static constexpr int kCut2BStep = 5;

  /// Base begin, step 0, nothing picked.
  void Begin() override;
  void OnLButtonUp(unsigned flags, int x, int y) override;
  void OnRButtonUp(unsigned flags, int x, int y) override;
  /// While cut point 2 is awaited: a small red ring around cut point 1.
  void DrawPreview(unsigned flags, int x, int y) override;

  GeoPoint2 Cut1;
  GeoPoint2 Cut2;
  /// Point A of a centre pick for cut point 1 and 2.
  GeoPoint2 Cut1A;
  GeoPoint2 Cut2A;
  /// The picked dimension's line.
  CGeoLine CutLine;
  /// The remaining pieces of the last cut.
  CGeoLine Piece1;
  CGeoLine Piece2;

 protected:
  TakeoffCutCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind, TakeoffLineFamily family);

 private:
  void Release(bool left, unsigned flags, int x, int y);
  GeoPoint2 OntoLine(GeoPoint2 p) const;
  void Cut();
  /// A remaining piece of `cut` as a dimension of its own.
  std::unique_ptr<CDataSunpou> BuildPiece(const CDataSunpou& cut, const CGeoLine& piece) const;
};
