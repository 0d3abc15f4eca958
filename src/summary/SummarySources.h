#pragma once
/// What the summary computations read of the program: the drawing, the
/// pen-number and sub-item tables, the palette and the general takeoff
/// attribute record.  The bars fill it from the main frame; tests fill it
/// directly.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CCableList;
class CDengenList;
class CJwwDoc;
class CKNoList;
class CPipeList;
class CWorkFormList;
class CPenNameColorNoKikai;
class CPenNameWidthNoKikai;
class CSunpouZokusei;
class TDPalette;

struct SummarySources {
  const CJwwDoc* doc = nullptr;
  const CPenNameWidthNoKikai* pens = nullptr;
  const CPenNameColorNoKikai* subItems = nullptr;
  /// Null: every colour is white.
  const TDPalette* palette = nullptr;
  const CSunpouZokusei* attributes = nullptr;
  /// The drawing's file name without folder and extension, as its bytes
  /// ("" before the first save): files are named after it, and it is shown
  /// as `PathForDisplay` shows it; and its folder.
  std::string drawingFileStem;
  std::string drawingFolder;
  /// Set while the fitting takeoff command was the last length command.
  bool nameMode = false;
  /// The wiring catalogues of the main frame (the cables are the
  /// drawing's wiring list).
  const CDengenList* powerSources = nullptr;
  const CKNoList* circuits = nullptr;
  const CCableList* cables = nullptr;
  const CPipeList* conduits = nullptr;
  const CWorkFormList* workForms = nullptr;

  /// The document, both tables and the record are there.
  bool Complete() const { return doc && pens && subItems && attributes; }
  /// The palette colour of a colour number; white outside the palette.
  std::uint32_t Colour(int colourNo) const;
  /// The colour of the item of the sub-item whose code text ("A-a") is
  /// given; white when the table has no such row.
  std::uint32_t SubItemColour(const std::string& codeText) const;
  /// The write group's and layer's names in the order of `LGShowWay`.
  std::pair<std::string, std::string> Names() const;
  /// "－first－second" (corner cells and subtitles).
  std::string CornerText() const;
  /// "%s－%s" of the names: the base of the summary file names.
  std::string FileBaseName() const;
  /// The bars' title "積算数量算出表 [unit] first-second" (no unit without
  /// the record; the names as ShownName shows them).
  std::string Title() const;
};

class SummaryGrid;
struct DimensionTextGroup;

/// Fills three consecutive cells of a pick-up row from a group of
/// dimension texts: at `codeColumn` the sub-item code text of the group's
/// text code, then the calculation, then its quantity in the decimals of
/// the general record.
void FillPickupCells(SummaryGrid& grid, int row, int codeColumn, const DimensionTextGroup& texts,
                     const SummarySources& sources);

/// The size code and the sub-item colour number of a pick-up row whose
/// size name and code stand at `sizeColumn` and its sub-item code text
/// beside it (0 and -1 when unknown).
std::pair<std::uint32_t, std::int32_t> PickupRowCodes(const SummaryGrid& grid, int row, int sizeColumn,
                                                      const SummarySources& sources);

/// Column widths from the presets, stopping at the first negative preset.
void ApplyPresetWidths(SummaryGrid& grid, const std::vector<int>& presets);

/// The calculation of a group of texts and its value.
struct JoinedCalculation {
  std::string text;
  double value = 0.0;
};

/// The calculation of one group of dimension texts: each text as the bars
/// count it (`DimensionCountedText`: without its bracketed part, with
/// half-width digits), written as a term of its own (`CalculationTerm`:
/// "12.3" as it is, "2e" in brackets, "2*" that cannot be read as the
/// comment "[2*]"); joined by "+"; with the split option "[平面]" plan
/// texts and "[立上]" riser texts (those with "H" after their first
/// character), each followed by "+", a blank between two comments in a
/// row ("[平面] [2*]+3+", `CommentsApart`).  Its value is the sum of the texts,
/// each read by itself as `EvaluateQuantityText` reads it, a text that
/// cannot be read counting 0 and changing no other text's count; it is
/// summed as `EvaluateJoinedCalculation` reads the calculation, term by
/// term in their order, so that the calculation reads back as this very
/// value.
JoinedCalculation BuildCalculation(const std::vector<std::string>& texts, bool splitPlanAndRiser);
