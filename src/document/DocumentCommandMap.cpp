/*
 * Dispatches command numbers to the functions that carry them out. One constant table holds a row
 * for each command: its number, its handler and, where needed, a rule for when it is enabled.
 * Running a command, asking whether it is enabled and listing the known numbers all read that
 * table, so a new command needs only a new row. The handlers reach the drawing through the life
 * cycle object they are given, while the enable rules see only the document and cannot change it.
 */
#include "document/DocumentCommandMap.h"

#include "document/AttributeCommands.h"
#include "document/AttributeTags.h"
#include "document/BatchCommands.h"
#include "document/DrawingLifecycle.h"
#include "document/FigureImport.h"
#include "document/PictureCommands.h"
#include "document/PictureExport.h"
#include "document/TextCommands.h"
#include "model/CTORMELINDoc.h"
#include "psychro/PsychrometricChartCommand.h"

namespace {

struct DocumentCommand {
  int number;
  // A plain function pointer, so a handler that needs a further argument is wrapped in a lambda
  // that fixes it: 35003 calls OnPasteWiringAttributes with 3. Such a lambda must capture nothing,
  // or it would not convert to this type.
  void (*run)(DrawingLifecycle&);
  /// The enable rule; null: always enabled.
  bool (*enabled)(const CJwwDoc&) = nullptr;
};

/// Select all: every entity on editable layers and every block definition;
/// the views show it.  No undo step.
void OnEditSelectAll(DrawingLifecycle& life) {
  CTORMELINDoc& doc = life.Document();
  doc.SelectAll(1);
  // Without a host the selection is still made; only the redraw is left out.
  if (DocumentHost* host = doc.Host()) host->UpdateAllViews(ViewUpdate::ShowCached);
}

/// A display preset of the layer groups or of the write group's layers,
/// around the write group g and its write layer l, in one undo step.
template <void (CJwwDoc::*Preset)(int, int)>
void OnDisplayPreset(DrawingLifecycle& life) {
  CTORMELINDoc& doc = life.Document();
  // A named local, because the scope has to span both the preset and the mark below. The preset
  // itself is a template argument, which gives each instance the plain signature that the table
  // takes.
  CTORMELINDoc::EditScope edit(doc, ViewUpdate::ShowCached);
  (doc.*Preset)(doc.WriteLayerGroup(), doc.WriteLayer());
  // The presets return nothing, so the step is marked as changed even when the layers already had
  // the states asked for.
  edit.MarkChanged();
}

// clang-format off
const DocumentCommand kCommands[] = {
    {117,   [](DrawingLifecycle& life) { OnInsertFigureFiles(life); }},
    // Sent by no menu item; it runs the figure import again.
    {33407, [](DrawingLifecycle& life) { OnInsertFigureFiles(life); }},
    {119,   OnCreateMetafile},
    {33485, [](DrawingLifecycle& life) { OnConvertAttributeTags(life); }},
    {59150, OnBatchConvertWorkForms},
    {32775, OnBatchConvertFigureFiles},
    {33394, OnCompressFiles},
    {32933, OnImagesToDrawings},
    {40123, OnImageTextsToRelativePaths},
    {40100, [](DrawingLifecycle& life) { OnDrawPsychrometricChart(life.Document()); }},
    {33001, OnReplaceTexts,          HasEntities},
    {33011, OnReplaceWords,          HasEntities},
    {32994, OnReplaceFonts,          HasEntities},
    {32975, OnConvertCharacterKinds, HasEntities},
    {32979, OnSetTextSpacing,        HasEntities},
    {36011, OnEnlargeTexts,          HasSelectedEntity},
    {36012, OnShrinkTexts,           HasSelectedEntity},
    {57642, OnEditSelectAll},
    {33338, OnSelectByKind,          HasEntities},
    {32949, OnSetLineColors},
    {33409, OnLengthenSelectedLines},
    {33113, OnApplyCodePens,         HasSelectedEntity},
    {33433, [](DrawingLifecycle& life) { OnChangeAttributes(life, false); }},
    {35010, [](DrawingLifecycle& life) { OnChangeAttributes(life, true); }},
    {33118, [](DrawingLifecycle& life) { OnPastePipeAttributes(life, 0); }},
    {33426, [](DrawingLifecycle& life) { OnPastePipeAttributes(life, 1); }},
    {33427, [](DrawingLifecycle& life) { OnPastePipeAttributes(life, 2); }},
    {40241, [](DrawingLifecycle& life) { OnPasteDuctAttributes(life, 10); },        HasSelectedEntity},
    {40242, [](DrawingLifecycle& life) { OnPasteDuctAttributes(life, 11); },        HasSelectedEntity},
    {40243, [](DrawingLifecycle& life) { OnPasteDuctAttributes(life, 13); },        HasSelectedEntity},
    {40244, [](DrawingLifecycle& life) { OnPasteDuctAttributes(life, 12); },        HasSelectedEntity},
    {40251, [](DrawingLifecycle& life) { OnPasteDuctFittingAttributes(life, 10); }, HasSelectedEntity},
    {40252, [](DrawingLifecycle& life) { OnPasteDuctFittingAttributes(life, 11); }, HasSelectedEntity},
    {40253, [](DrawingLifecycle& life) { OnPasteDuctFittingAttributes(life, 13); }, HasSelectedEntity},
    {40254, [](DrawingLifecycle& life) { OnPasteDuctFittingAttributes(life, 12); }, HasSelectedEntity},
    {35000, [](DrawingLifecycle& life) { OnPasteWiringAttributes(life, 0); }},
    {35001, [](DrawingLifecycle& life) { OnPasteWiringAttributes(life, 1); }},
    {35002, [](DrawingLifecycle& life) { OnPasteWiringAttributes(life, 2); }},
    {35003, [](DrawingLifecycle& life) { OnPasteWiringAttributes(life, 3); }},
    {35004, [](DrawingLifecycle& life) { OnPasteWiringAttributes(life, 4); }},
    {35005, [](DrawingLifecycle& life) { OnPasteWiringAttributes(life, 5); }},
    {35006, [](DrawingLifecycle& life) { OnPasteWiringAttributes(life, 6); }},
    {35007, [](DrawingLifecycle& life) { OnPasteWiringAttributes(life, 7); }},
    {33310, OnDisplayPreset<&CJwwDoc::SetWriteLayerGroupsEditable>},
    {33311, OnDisplayPreset<&CJwwDoc::SetWriteLayerGroupsShown>},
    {33312, OnDisplayPreset<&CJwwDoc::SetWriteLayerGroupsHidden>},
    {33315, OnDisplayPreset<&CJwwDoc::SetWriteLayerLayersEditable>},
    {33316, OnDisplayPreset<&CJwwDoc::SetWriteLayerLayersShown>},
    {33317, OnDisplayPreset<&CJwwDoc::SetWriteLayerLayersHidden>},
};
// clang-format on

}  // namespace

const std::set<int>& DocumentCommandNumbers() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // returned reference. Initialisation of a local static is thread-safe, and the table it reads is
  // never modified.
  static const std::set<int> numbers = [] {
    std::set<int> set;
    for (const DocumentCommand& command : kCommands) set.insert(command.number);
    return set;
  }();
  return numbers;
}

// The enable rule is not consulted here; a caller that wants it respected asks
// DocumentCommandEnabled first. True means that the number was found, not that the command
// succeeded or changed anything, since the handlers return nothing.
bool RunDocumentCommand(DrawingLifecycle& life, int command) {
  for (const DocumentCommand& entry : kCommands) {
    // The first row with the number wins, so a second row with the same number would never run.
    if (entry.number != command) continue;
    entry.run(life);
    return true;
  }
  return false;
}

bool DocumentCommandEnabled(const CJwwDoc& doc, int command) {
  for (const DocumentCommand& entry : kCommands)
    if (entry.number == command) return !entry.enabled || entry.enabled(doc);
  // An unknown number counts as enabled, so this answer cannot tell whether a command belongs to
  // the document; DocumentCommandNumbers does that.
  return true;
}
