#pragma once
/// What a summary bar needs of the main window: the sources of its
/// computations, the active document, the questions and file dialogs, the
/// table commands and the update of the views.  The main frame implements
/// it; tests script it.

#include <string>

#include "summary/SummarySources.h"

class CSunpouZokusei;
class CTORMELINDoc;
class DocumentPrompts;

class SummaryBarHost {
 public:
  virtual ~SummaryBarHost() = default;
  /// The drawing and the tables of the main frame; an incomplete set when
  /// there is no document.
  virtual SummarySources Sources() = 0;
  /// Null when there is no document.
  virtual CTORMELINDoc* Document() = 0;
  /// The general takeoff attribute record (the summary options).
  virtual CSunpouZokusei& Attributes() = 0;
  /// The record's summary options changed: the record is saved to its
  /// settings file.
  virtual void AttributesChanged() = 0;
  /// The record is read again from its settings file: what another program
  /// wrote there since comes in, what this run changed stays.
  virtual void ReloadAttributes() = 0;
  virtual DocumentPrompts& Prompts() = 0;
  /// Whether the pipe option page is on show (the length pick-up runs
  /// only then).
  virtual bool PipePageShown() = 0;
  /// Makes the view's table command of bar 1 to 4 current and begins it.
  virtual void MakeTableCommandCurrent(int bar) = 0;
  /// After a selection change: every view of the document is updated.
  virtual void UpdateAllViews() = 0;
  /// Shows the summary options; false on Cancel.
  virtual bool EditSummaryOptions(CSunpouZokusei& record) = 0;
  /// The keyboard goes back to the drawing view (after a bar button).
  virtual void FocusDrawingView() = 0;
};
