#pragma once
/// Pipe takeoff along picked lines: each newly picked line of the drawing
/// is cut or extended to meet the previous one, and the previous one, from
/// its last corner (or its picked end) to the new corner, becomes a pipe
/// dimension.  A right click on a point adds a riser item there.  Escape
/// takes the run back entry by entry.  The step stays 0.

#include <vector>

#include "geometry/GeoRecords.h"
#include "shell/protocol/CommandBaseEditer.h"

class CDataSen;
class CDataSunpou;

class CommandAddSunpou4 : public CommandBaseEditer {
 public:
  static constexpr CommandKind kKind = CommandKind::AddSunpou4;
  /// Entries of one run.
  static constexpr std::size_t kMaxEntries = 100;

  /// What a run entry was.
  enum class Entry { FirstLine, Corner, Riser };

  CommandAddSunpou4(ViewHost* view, TDPrnCanvas2d* canvas);
  void Begin() override;
  /// Step 0 also empties the run.
  void SetStep(int step) override;
  /// Picks a line (the first hit within 6 pixels).
  void OnLButtonUp(unsigned flags, int x, int y) override;
  /// A riser item at the point found.
  void OnRButtonUp(unsigned flags, int x, int y) override;
  /// Escape: the last entry taken back (a first line forgotten, a corner or
  /// a riser undone); without entries the last change of the drawing undone.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
  /// The held lines and their pick points in red.
  void DrawPreview(unsigned flags, int x, int y) override;

  /// The pipe dimension of a line, its own undo step; the views updated.
  CDataSunpou* CreatePipeSunpou(const CDataSen& line, const std::string& text);

  struct HeldLine {
    CGeoLine line;
    GeoPoint2 pick;
  };
  std::vector<HeldLine> Held;
  std::vector<Entry> Entries;

 private:
  void AddEntry(Entry entry);
};
