#pragma once
/// What the application document needs of the main frame: the current
/// drawing settings, which belong to the frame and not to the drawing, and
/// the update of the views.  The shell implements it over its main frame;
/// tests use a fake.  A document without a host behaves as the program
/// without a main window: operations that need the current settings refuse.

#include <array>
#include <cstdint>

class CData;
class CDataMoji;
class CPenNameWidthNoKikai;
class CSunpouZokusei;

/// What the views do after a change (the hints of their update).
enum class ViewUpdate {
  /// Shows the cached picture again.
  ShowCached = 0,
  /// Fits the paper into the window and renders again.
  FitPaper = 1,
  /// Renders again.
  Render = 20,
  /// Applies the document's drawing order, then fits and renders.
  ReorderAndFit = 22,
};

class DocumentHost {
 public:
  virtual ~DocumentHost() = default;

  /// The current pen: an entity whose header new entities copy whole.
  virtual const CData& PenTemplate() const = 0;
  /// The current text style, taken whole by a new text.
  virtual const CDataMoji& TextTemplate() const = 0;
  /// The text kind chosen on the text option page.
  virtual int TextKindNumber() const = 0;
  /// The current pen-number table; null when the host has none.
  virtual CPenNameWidthNoKikai* PenNumberTable() = 0;
  /// The three current takeoff attribute records.
  virtual const CSunpouZokusei& PipeAttributes() const = 0;
  virtual const CSunpouZokusei& DuctAttributes() const = 0;
  virtual const CSunpouZokusei& WiringAttributes() const = 0;
  /// The main frame's scale per layer group, copied into new drawings.
  virtual const std::array<double, 16>& GroupScales() const = 0;
  /// The pen number of the duct size the duct option pages composed last.
  virtual std::uint32_t CurrentDuctPenNumber() const = 0;
  /// Updates every view of the document.
  virtual void UpdateAllViews(ViewUpdate hint) = 0;
  /// An undo or redo has rebuilt every entity of the document: whatever
  /// was picked from the drawing before is gone.  Called before the views
  /// are updated.  The root does nothing.
  virtual void EntitiesRebuilt() {}
  /// An edit became an undo step (an item placed, a waiting text finished,
  /// any change committed), after the views were updated.  The root does
  /// nothing.
  virtual void EditCommitted() {}
  /// The drawing's print scale came from elsewhere (a drawing opened or
  /// started, an undo or a redo): the views take it as their working print
  /// scale, so that what they print is what the drawing says.  The root
  /// does nothing.
  virtual void PrintScaleReplaced() {}
};
