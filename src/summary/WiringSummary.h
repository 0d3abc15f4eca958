#pragma once
/// The wiring bar's results.  Each wiring dimension of the write layer is
/// decoded into its power source, circuit, cable, protection and work form
/// (the catalogue entries its two wiring codes name) and becomes a
/// quantity record; from the records come four views: the subtotal (one
/// row per power source, circuit, cable, protection and work form), the
/// circuit cross view (a plane and an elevation column per power source
/// and circuit), the grand total (one row per material: a cable, each
/// component of a composite cable, a conduit) and the component cross
/// view.  The views are saved as ".et2", ".et3" and ".et4" files, ".et2"
/// files load back and total, and each view draws as a table.
///
/// Each run's text counts by itself as the length and duct bars count a
/// dimension's text (`DimensionCountedText`), a text that cannot be read
/// 0, and carries the run's count already ("12.5×3"): no count is applied
/// a second time.  Every calculation a view or file holds is written term
/// by term (`CalculationTerm`) and reads back as the total shown beside it.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "catalog/ElDataList.h"
#include "summary/SummaryFiles.h"
#include "summary/SummaryGrid.h"
#include "summary/SummaryTable.h"

struct SummarySources;

/// The fields of the two wiring codes.
struct WiringCodes {
  std::uint16_t cable = 0;
  std::uint8_t circuit = 0;
  std::uint8_t powerSource = 0;
  std::uint16_t protection = 0;
  std::uint8_t workForm = 0;
  /// Bits 20 to 27 of code 2: order the records only.
  std::uint8_t subKey = 0;
  static WiringCodes Decode(std::uint32_t code1, std::uint32_t code2);
};

class WiringSummary {
 public:
  enum View { kSubtotalView = 0, kCircuitCrossView = 1, kGrandTotalView = 2, kComponentCrossView = 3 };

  WiringSummary();

  /// Empties the four grids with their headers; the widths of the
  /// subtotal and circuit cross grids are kept.
  void ResetTables();
  /// The collection with its four views.  Returns the bar's title; the
  /// number of wiring runs that named an entry no catalogue holds goes to
  /// `skipped` (other dimensions of the layer are no wiring and are not
  /// counted).
  std::string CollectWiring(const SummarySources& sources, int* skipped);
  /// What the last collection left out of the grand total for components
  /// of composite cables that could not be opened into wires (`CableWires`:
  /// the drawing's catalogue lacks them, they close a loop, or they are
  /// nested too deep), by reason, each composite with its number and name
  /// and each such component's number once, and for composites cut past
  /// the most wires, the wires after the cut, each such composite with its
  /// number and name; empty when none was.
  std::string UnopenedComponentsNotice() const;

  /// The files of the views: ".et2" (grand total, ","), ".et3" (subtotal,
  /// TAB), ".et4" (component cross, TAB).  0 when the grid has no row to
  /// write or the file could not be written.  A grand-total line that a
  /// cable and a conduit would write alike (one number and name, a place
  /// and a work form of one byte named alike) carries one zero before its
  /// detail's number for the cable, two for the conduit.
  int WriteEt2File(const std::string& path, const SummarySources& sources) const;
  int WriteEt3File(const std::string& path, const SummarySources& sources) const;
  int WriteEt4File(const std::string& path) const;
  /// Appends a "--大集計" row and one row per line to the grand total:
  /// a line whose material the catalogues of `sources` hold and whose
  /// total `SummaryLoad` takes.  The row's calculation is that total as a
  /// term (`CalculationTerm`) behind the file's label, its quantity the
  /// total as the file holds it.  A line whose material or detail name is
  /// not the catalogues' for its number (blanks around it passed over) is
  /// taken, to be totalled under the catalogues' names, and told.  A
  /// line is a cable's where its detail is a place, a conduit's where it is
  /// a work form, and then names that kind's material of its number or,
  /// told, none; a line whose detail tells neither names the material of
  /// its number, and where a cable and a conduit share the number (a
  /// catalogue stored so) the one whose name the line bears, or, told,
  /// none; where every name of the line fits both, the one the zeros
  /// before its detail tell, as the bar writes them.
  int ReadEt2File(const std::string& path, const SummarySources& sources);
  /// Empties the grand total grid (before the files are read).
  void ResetTotalTable();
  /// The loaded rows of the grand total become one row per material and
  /// detail, in the order of their numbers: its calculation the rows'
  /// calculations joined by "+", its total the sum of the rows' own
  /// totals, so that the calculation reads back as it; shows the grand
  /// total.
  void TotalLoadedRows(const SummarySources& sources);

  /// The wiring codes of a subtotal row (0, 0 when none).
  std::pair<std::uint32_t, std::uint32_t> RowCodes(int row) const;
  SummaryTableLayout TableLayout(const SummarySources& sources) const;

  const SummaryGrid& Grid(int view) const { return grids_[static_cast<std::size_t>(view)]; }
  SummaryGrid& Grid(int view) { return grids_[static_cast<std::size_t>(view)]; }
  const SummaryGrid& CurrentGrid() const { return Grid(ViewIndex); }

  int ViewIndex = kSubtotalView;
  int Edited = 0;
  std::array<std::vector<int>, 4> WidthTables;
  /// The records of the last collection.
  CElDataList Collection;

 private:
  struct CrossRows;
  void BuildTotalViews(const SummarySources& sources);
  void BuildCircuitCross(const SummarySources& sources, const CrossRows& cross);
  void BuildGrandTotal(const SummarySources& sources);
  void BuildComponentCross(const SummarySources& sources, const CrossRows& cross);

  std::array<SummaryGrid, 4> grids_;
  /// The composites of the last collection with components that could
  /// not be opened.
  std::vector<CElDataList::UnopenedComponents> unopened_;
  /// The rows of the files loaded since the grids were emptied.
  SummaryLoad load_;
};
