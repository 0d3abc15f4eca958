#pragma once
/// What the document's file life cycle and file commands need of the main
/// frame and the active view, besides the current drawing settings that
/// reach the document through its `DocumentHost` (pen template, pen-number
/// table, group scales, view updates).  The shell implements it over its
/// main frame; tests use a fake.

#include <optional>
#include <string>

#include "document/ExportPage.h"

class CCableList;
class ClipboardSink;
class TDPalette;

class DocumentFilesHost {
 public:
  virtual ~DocumentFilesHost() = default;

  // --- the active view ----------------------------------------------------------------
  /// False while there is no view (document commands then do nothing).
  virtual bool HasActiveView() const = 0;
  /// Drops the pictures the view's canvas has cached (a new or opened
  /// drawing brings its own).
  virtual void ClearImageCache() = 0;
  /// The view renders again at its next paint.
  virtual void InvalidateView() = 0;
  /// The window-select command becomes current at step 0.
  virtual void MakeDefaultCommandCurrent() = 0;
  /// After a paste read: the paste command becomes current at step 0, the
  /// tool option bar shows the pen and edit pages and the frame lays its
  /// bars out again.
  virtual void MakePasteCommandCurrent() = 0;
  /// The current command starts again from its first step.
  virtual void RestartCurrentCommand() = 0;
  /// The view's palette; null without a view.
  virtual const TDPalette* ViewPalette() const = 0;

  // --- the main frame ------------------------------------------------------------------
  /// The cable catalogue, which is also the wiring attribute file (".es1")
  /// beside each drawing; null when there is none.
  virtual CCableList* CableCatalogue() = 0;
  /// The pen-number table was replaced: the pipe option page refills its
  /// lists; after an opened drawing the pipe and duct pages also reselect
  /// the work forms of the general and the duct takeoff records.
  virtual void PenTableChanged(bool drawingOpened) = 0;
  /// The cable catalogue was loaded: the wiring option page refills its
  /// lists.
  virtual void CableCatalogueChanged() = 0;
  /// The number of rows counted in the saved sub-item table at start-up.
  virtual int SavedSubItemRowCount() const = 0;
  /// The main window's title, which shows a modified drawing with a
  /// trailing "*".
  virtual std::string WindowTitle() const = 0;
  virtual void SetWindowTitle(const std::string& title) = 0;
  /// The document took a new path (opened or saved under it): the title
  /// and the recent-file list follow.
  virtual void DocumentPathChanged(const std::string& path) = 0;
  /// A folder that could not be deleted; the application deletes it when
  /// it ends (see LeftoverFolders).
  virtual void AddLeftoverFolder(const std::string& folder) = 0;
  /// The page the exports render onto; nothing when no printer or preview
  /// has set an output size.
  virtual std::optional<ExportPage> PrinterPage() = 0;
  /// The clipboard; null when there is none.
  virtual ClipboardSink* Clipboard() = 0;
};
