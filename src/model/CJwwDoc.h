#pragma once
/// One JWW drawing in memory: every header setting of the file (as members
/// under their file names, through `CJwwHeader`), the entity list, the
/// block-definition list and the document-wide operations that run an
/// entity operation over the entities.
///
/// The operations are grouped by topic; each topic's definitions live in
/// one Doc<Topic>.cpp file.

#include <QRectF>
#include <array>
#include <cfloat>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/DateVariables.h"
#include "model/EntityTypes.h"
#include "model/JwwHeader.h"
#include "model/LayerStateSnapshot.h"

/// What the selection by kind keeps of the selected entities.  An entity
/// stays selected when it is of one of the ticked kinds (any kind when none
/// is ticked) and, where ticked, on the write group and on the write layer
/// of its own group; others are deselected.  With nothing ticked nothing
/// changes.
struct KindSelection {
  bool lines = false;
  bool arcs = false;
  bool points = false;
  bool solids = false;
  bool dimensions = false;
  bool texts = false;
  bool writeGroup = false;
  bool writeLayer = false;
};

/// Entities per layer group and layer, and per group.
struct LayerEntityCounts {
  std::array<std::array<std::int32_t, 16>, 16> layer{};
  std::array<std::int32_t, 16> group{};
};

class BlockDrawTally;
class CArchive;
class CData;
class CGeoPoint;
class CHitList;
class CPickCandidates;
class PickIndex;
struct PickView;
class CDataMoji;
class CDataSunpou;
class CGeoLine;
class CPenNameWidthNoKikai;
class CSunpouZokusei;
struct TakeoffPenTables;
class QPainter;
class TDPrnCanvas2d;
struct DrawColourMode;

class CJwwDoc : public CJwwHeader {
 public:
  CJwwDoc();
  virtual ~CJwwDoc();
  CJwwDoc(const CJwwDoc&) = delete;
  CJwwDoc& operator=(const CJwwDoc&) = delete;

  /// The entities in drawing order (the order the document loops visit).
  EntityList entities;
  /// The block definitions; insertions find theirs by block number.
  BlockList blocks;
  /// The folder into which the drawing's embedded images are unpacked and
  /// from which image texts are drawn; empty when the drawing has none.
  std::string imageFolder;
  /// The folder of the drawing file (empty for a drawing not yet saved):
  /// image texts that name a picture by its file name alone find it there
  /// first.
  std::string drawingFolder;
  /// 1 asks the next `Serialize` to read or write the image section; the
  /// file-level readers and writers set it, `Serialize` clears it.
  std::uint8_t imageSectionFlag = 0;
  /// The JWW version in force for this document: the version of the file
  /// last read, raised to at least 700 when the document is written.
  std::uint32_t jwwVersion = 700;

  // --- life cycle -------------------------------------------------------------
  /// The settings of a new drawing; empties both lists.
  void ResetToNewDrawing();
  /// Deletes every entity and every block definition.
  void DeleteAllEntities();

  // --- the file (DocSerialize.cpp) ------------------------------------------
  /// Reads or writes the whole drawing: signature, header, entity list,
  /// block-definition list and, when the image-section flag is set and the
  /// version is at least 700, the image section.  Every call clears the
  /// image-section flag.  Writing writes version 700 and raises `jwwVersion`
  /// to at least 700.  Reading replaces the header (settings the file's
  /// version lacks take a new drawing's values) and both lists, and only when the whole file was read: on a failure it
  /// throws a CArchiveException (CJwwSignatureException for a wrong
  /// signature) naming the offset and leaves the document as it was.
  void Serialize(CArchive& ar);

  /// Reads a drawing from bytes (`sourceName` names them in messages).
  /// Pictures are unpacked when the image-section flag is set.  Returns 1;
  /// on failure 0 with "<sourceName>: <what> at offset <n>" in `error`, the
  /// document unchanged.  A wrong signature also shows the error box
  /// "JW_CAD のファイルではありません".
  int ReadJwwBytes(std::string_view bytes, const std::string& sourceName, std::string* error = nullptr);
  /// Reads a drawing from a loading archive, as `ReadJwwBytes`.
  int ReadJwwArchive(CArchive& ar, const std::string& sourceName, std::string* error = nullptr);
  /// Reads a drawing file with its embedded pictures (into `imageFolder`);
  /// 1, or 0 with the reason in `error` (as `ReadJwwBytes`).
  int ReadJwwFile(const std::string& path, std::string* error = nullptr);
  /// The drawing as a version 700 file; with `withImages` the pictures in
  /// `imageFolder` are embedded.
  std::string WriteJwwBytes(bool withImages);
  /// Writes the drawing with its pictures through a temporary file that
  /// replaces `path` only when complete; 1, or 0 with the reason in `error`.
  int WriteJwwFile(const std::string& path, std::string* error = nullptr);
  /// What the last image section read or written dropped, one line per
  /// picture; empty when every picture went through.
  std::vector<std::string> imageSectionProblems;

  // --- document operations by topic ------------------------------------------
  // Each block below is filled in by the topic's own file.

  // --- layer state (DocLayers.cpp) --------------------------------------------
  // Group and layer arguments name a group or layer by their low 4 bits.
  /// The layer group of new entities: `WriteGroup` mod 16.
  std::uint16_t WriteLayerGroup() const;
  /// The layer of new entities: the write layer of that group, mod 16.
  std::uint16_t WriteLayer() const;
  /// Makes layer l of group g the write layer: every other group and layer
  /// in state 3 drops to 2; the group and the layer get state 3;
  /// `GroupWriteLayer`[g] := 16·g + l.
  void SetWriteLayer(int group, int layer);
  /// Presets: every unprotected group to state 2, 1 or 0 (layer states
  /// untouched), then group g and its layer l become the write layer in
  /// state 3, even when protected.
  void SetWriteLayerGroupsEditable(int group, int layer);
  void SetWriteLayerGroupsShown(int group, int layer);
  void SetWriteLayerGroupsHidden(int group, int layer);
  /// Presets: every unprotected layer of group g to state 2, 1 or 0 (other
  /// groups untouched), then layer l of group g becomes the write layer.
  void SetWriteLayerLayersEditable(int group, int layer);
  void SetWriteLayerLayersShown(int group, int layer);
  void SetWriteLayerLayersHidden(int group, int layer);
  /// Makes group n the write group: the group in state 3 drops to 2, group
  /// n gets state 3; layer states and write layers are untouched.  The
  /// application document's write-group command adds the undo snapshot.
  void SelectWriteGroup(int group);
  /// Every state, protect flag, write layer, scale and name of the groups
  /// and layers, and the write group.
  LayerStateSnapshot SaveLayerState() const;
  void RestoreLayerState(const LayerStateSnapshot& snapshot);

  // --- selection, drawing order, numbers (DocSelection.cpp) ---------------------
  /// Clears the selected flag of every entity and block definition.
  void ClearSelection();
  /// Whether any entity of the entity list is selected.
  bool HasSelection() const;
  /// Deletes every selected entity that is on neither a protected group nor
  /// a protected layer; those stay, still selected.
  void DeleteSelection();
  /// The drawing order chosen by the tens digit of `DrawOptions`[2]: 0 by
  /// layer, 1 by layer then pen colour, any other the file order.  Layers
  /// go in descending order (the low byte of the layer word), colours
  /// within a layer in ascending order (any 16-bit colour); entities of
  /// the same key keep their order, so reordering again changes nothing.
  void ReorderForDrawing();
  /// The largest curve number of the entities and definitions; 0 for none.
  std::uint32_t MaxCurveNumber() const;

  // --- copies (DocCopy.cpp) ------------------------------------------------------
  /// Makes this document a deep copy of the source: header settings under
  /// the source's version rules, clones of every entity and definition in
  /// list order, the image folder.
  void CopySettings(const CJwwDoc& source);
  /// A new document that is a deep copy of this one.
  std::unique_ptr<CJwwDoc> Clone() const;

  // --- transform (DocTransform.cpp) ----------------------------------------------
  /// `CData::Transform` on every entity, whatever its layer state.
  void TransformAll(double baseX, double baseY, double offsetX, double offsetY, double factorX, double factorY,
                    double angleRad);
  /// `CData::Transform` on every entity whose layer-group word equals
  /// `group` (a group scale change passes both factors old / new scale).
  void TransformGroupOf(int group, double baseX, double baseY, double offsetX, double offsetY, double factorX,
                        double factorY, double angleRad);

  // --- takeoff attributes (DocAttributes.cpp) ------------------------------------------
  // Each runs the entity operation of the same name over the entity list
  // (block definitions are not visited); only selected entities change.
  // The caller takes the undo step.
  /// Editable layers: selected takeoff dimensions whose line code is a pen
  /// number of the table take its line width and text colour.  Returns the
  /// number changed.
  int ApplyCodePens(const CPenNameWidthNoKikai& penTable);
  /// Selected entities take the header fields the flag bits name from the
  /// template (see `CData::CopyPenAttributes`).  Returns the number of
  /// selected entities.
  int CopyPenAttributes(int flagBits, const CData& source);
  int CopyPenAttributesAlt(int flagBits, const CData& source);
  /// Selected takeoff dimensions take the record, modes 0 to 2.
  int PasteDimensionAttributes(const CSunpouZokusei& record, int mode);
  /// Selected duct and duct-fitting dimensions take the record, modes 10 to
  /// 13; fittings take `name` as their text where the mode says.
  int PasteDimensionAttributesMode(const CSunpouZokusei& record, const std::string& name, int mode);
  /// Selected wiring dimensions take the fields of the wiring codes that
  /// mode 0 to 7 names from the record, and pens from the tables.
  int PasteDimensionTexts(const CSunpouZokusei& record, int mode, const TakeoffPenTables* tables);
  /// Gives every selected text the name and size text of a quantity-text
  /// template: texts read "name－size－value" (full-width blanks read as
  /// blanks).  The template gives its first two parts (with fewer than three,
  /// its first part and " "); each selected text takes the template's curve
  /// number and text kind and keeps its value: the third part, the second
  /// when it has two, "1" when it has one, "" when it is empty.  Returns the
  /// number of texts rewritten.
  int ConvertDimensionTexts(const CDataMoji& quantityTemplate);
  /// Selected plain lines on editable, unprotected layers append a takeoff
  /// dimension built on them to `results` (the drawing is not changed).
  /// Returns the size of `results`.
  int ConvertLinesToDimensions(EntityList& results, const CSunpouZokusei& record);
  int ConvertLinesToDimensionsAlt(EntityList& results, const CSunpouZokusei& record);
  int ConvertLinesToDimensionsMode1(EntityList& results, const CSunpouZokusei& record);
  /// The takeoff dimensions on editable, unprotected layers whose text is a
  /// number, selected or not, are measured again with the record and take
  /// their pens from the tables (null: none).  Returns the sum of the entity
  /// results.
  int ReapplyDimensionAttributes(const CSunpouZokusei& record, const TakeoffPenTables* tables);
  int ReapplyDimensionAttributesAlt(const CSunpouZokusei& record, const TakeoffPenTables* tables);
  int ReapplyDimensionAttributesMode1(const CSunpouZokusei& record, const TakeoffPenTables* tables);
  /// Narrows the selection by kind: see `KindSelection`.  Returns the number
  /// of entities deselected.
  int SelectByKind(const KindSelection& kinds);
  /// The entities of the entity list per layer group and layer (stored
  /// words compared whole; words of 16 or more are counted nowhere).
  LayerEntityCounts CountEntitiesPerLayer() const;

  // --- queries for the summaries (DocQueries.cpp) -----------------------------------
  // Every entity, whatever its layer state; the sum of the entity results.
  void CollectFlaggedTexts(int groupNo, int layerNo, std::uint16_t mask, std::vector<const CDataMoji*>& texts) const;
  int CollectFontNames(std::vector<std::string>& names) const;
  int CollectTexts(std::vector<std::string>& texts) const;
  int CollectImagePaths(std::vector<std::string>& folders, std::vector<std::string>& paths) const;
  int CollectDimensionTexts(int groupNo, int layerNo, std::uint32_t textCode, std::uint32_t lineCode,
                            std::vector<std::string>& texts) const;
  int CollectDimensionTextsBySubcode(int groupNo, int layerNo, std::uint32_t textCode, std::uint32_t lineCode,
                                     std::uint32_t pointCode, std::vector<std::string>& texts) const;
  int CollectTextCodesBySubcode(int groupNo, int layerNo, std::uint32_t lineCode, std::uint32_t pointCode,
                                std::vector<std::uint32_t>& codes) const;
  int CollectTextCodes(int groupNo, int layerNo, std::uint32_t lineCode, std::vector<std::uint32_t>& codes) const;
  int CollectLineCodes(int groupNo, int layerNo, std::vector<std::uint32_t>& codes) const;
  int CollectLineWidths(int groupNo, int layerNo, std::vector<std::uint32_t>& widths) const;
  int CollectLineWidthsByColour(int groupNo, int layerNo, int lineColour, std::vector<std::uint32_t>& widths) const;
  /// The dimensions where they are (in the entity list and the block
  /// definitions), valid while the document is not changed.
  int CollectDimensions(int groupNo, int layerNo, std::vector<const CDataSunpou*>& dimensions) const;
  /// Pairs of (line code, point code) with the line code in the range.
  int CollectCodePairs(int groupNo, int layerNo, std::uint32_t lowestCode, std::uint32_t highestCode,
                       std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs) const;
  int CollectCodesInRange(int groupNo, int layerNo, std::uint32_t lowestCode, std::uint32_t highestCode,
                          std::vector<std::uint32_t>& codes, std::vector<std::uint32_t>& pointCodes) const;
  /// Adds to `counter` the insertions on the layer of the block named so.
  int CountBlockInstances(int groupNo, int layerNo, const std::string& blockName, int& counter) const;
  void CollectSegments(std::vector<CGeoLine>& segments) const;
  void CollectSelectedSegments(std::vector<CGeoLine>& segments) const;

  // --- text operations (DocTextOps.cpp) ------------------------------------------------
  // Each runs the entity operation of the same name over the entity list
  // (block definitions are not visited) and returns the sum: the number of
  // texts changed, or collected.  "Shown": group and layer state both
  // non-zero; "editable": both at least 2.  A changed text is laid out
  // again; an unchanged one is left alone.  The caller takes the undo step.
  /// Shown layers: plain texts beginning with the prefix, and image texts
  /// whose picture path does.
  int CollectTextsByPrefix(std::string_view prefix, std::vector<std::string>& plainTexts,
                           std::vector<std::string>& imageTexts);
  /// Shown layers: every text equal to `match` shows the new picture,
  /// fitted to its aspect ratio when width and height are given.
  int ResizeImageTexts(std::string_view match, const std::string& newImagePath, double width, double height);
  /// Shown layers: every text beginning with the prefix becomes " ".
  int RefreshImageTexts(std::string_view prefix);
  /// Every text of every layer, selected or not, in conversion mode 0 to 9
  /// (see CharacterWidth.h); image texts, and texts whose result code page
  /// 932 cannot hold, stay as they are.
  int ConvertCharacters(int mode, const std::vector<std::string>& exceptions);
  /// Every plain text takes the spacing.
  int SetTextSpacing(double spacing);
  /// Every plain text whose font is not one to keep takes the new font.
  int ReplaceFonts(const std::string& newFontName, const std::vector<std::string>& keepFonts);
  /// Selected texts and dimension texts step their sizes and spacing; a
  /// text whose sizes would not stay positive or whose spacing would become
  /// negative stays as it is.
  int ResizeTexts(double deltaSizeX, double deltaSizeY, double deltaSpacing);
  /// Editable layers: selected insertions refer to definition `number`
  /// (below the number of definitions).
  int ChangeBlockNumbers(std::uint32_t number);
  /// Shown layers: selected texts (and selected dimensions' texts) that
  /// equal an entry of the list as a whole take the replacement.
  int ReplaceWholeTexts(const std::vector<std::string>& searchTexts, const std::string& replacement);
  /// Shown layers: every occurrence of the search text in selected texts
  /// (and selected dimensions' texts) is replaced.
  int ReplaceSubstrings(const std::string& searchText, const std::string& replacement);

  // --- extents (DocExtent.cpp) ------------------------------------------------------
  /// Box of the whole drawing, from `ComputeExtent`; (DBL_MAX, DBL_MAX, 0,
  /// 0) in a new drawing.
  EntityBox drawingExtent{DBL_MAX, DBL_MAX, 0.0, 0.0};
  /// Box of the selection, from `ComputeSelectionExtent`.
  EntityBox selectionExtent{DBL_MAX, DBL_MAX, 0.0, 0.0};
  /// Unites the extents of every entity.  Nothing to unite gives (DBL_MAX,
  /// DBL_MAX, -inf, -inf): test before use.
  const EntityBox& ComputeExtent();
  /// Unites the selection extents of every selected entity.
  const EntityBox& ComputeSelectionExtent();

  // --- group and layer moves (DocMoves.cpp) --------------------------------------------
  // Positions 0 to 15; a move to the same position changes nothing.  The
  // caller takes the undo snapshot.
  /// Group a moves to position b with its entities and settings.
  void MoveGroup(int a, int b);
  /// Layer a of the write group moves to position b.
  void MoveLayer(int a, int b);
  void MoveGroupSettings(int a, int b);
  void MoveLayerSettings(int group, int a, int b);

  // --- drawing (DocDraw.cpp) -----------------------------------------------------
  // Every drawing operation paints with `canvas` into `painter` (it binds
  // them with a `CanvasPaintScope` for its duration).  `outputFlag` is 0 for
  // the view on screen and 1 for print and export renderings (the canvas's
  // printing flag decides the rules; the flag is only passed on).
  // `blockFrames` is the view's block frame display setting; `colourMode`
  // the print colour mode, or null in the normal mode and on screen.
  /// Draws the whole drawing in five passes over the entity list: image
  /// texts, then solids, then every other entity except dimensions, then
  /// dimensions, then the dimensions of editable layers again undimmed.
  /// Only entities on shown layers (group and layer state non-zero) are
  /// drawn; those on layers below state 2 are dimmed.  Selected entities
  /// show in the selection's colours on screen only: a printing canvas
  /// draws every entity as it is, so paper and exports are the same
  /// whatever is selected.
  ///
  /// On screen only the entities that can paint in the part of the window
  /// that the painter may change (its clip) are visited, found through the
  /// spatial index; the others would paint nothing there.  They are drawn
  /// in the same passes and order as when every entity is visited, so the
  /// picture is the same.  An entity that draws with what the entity drawn
  /// before it left in the canvas (the width for point marks and the
  /// frames of selected texts and missing pictures, the colour for the
  /// outlines of solids in palette colours below 10) finds the canvas as
  /// the pass over every entity leaves it: the nearest entities left out
  /// before it that set what it takes over are gone through for their
  /// pens and text styles without painting (`DrawStateKeeper`; the canvas
  /// ends as the visited entities leave it).  Such a partial redraw keeps
  /// the drawn flags of the block definitions as the earlier passes left
  /// them and adds those it draws.  A printing canvas likewise visits only
  /// the entities whose drawing can reach its window (the page), the pens
  /// taken over as above; the drawn flags name the definitions drawn on the
  /// page.
  ///
  /// Drawing writes nothing into the document while it runs; the drawn
  /// flags and draw counters of the block definitions are set when it ends
  /// (all of them anew unless the pass was partial).
  void DrawAll(QPainter& painter, TDPrnCanvas2d& canvas, int outputFlag, int blockFrames,
               const DrawColourMode* colourMode);
  /// `DrawAll` that leaves the document as it is: what it would note in the
  /// block definitions goes to `tally`.  Several threads may draw one
  /// document at once this way, each through a canvas of its own (the
  /// spatial index is built by the first).  `index`: the document's
  /// spatial index, when the caller has just taken it from
  /// `CurrentPickIndex` for several passes over the unchanged lists (else
  /// each pass looks whether the index is current, one thread after the
  /// other).  True when the pass was partial (the painter's clip left part
  /// of the window out).
  bool DrawAllNoting(QPainter& painter, TDPrnCanvas2d& canvas, int outputFlag, int blockFrames,
                     const DrawColourMode* colourMode, BlockDrawTally& tally, const PickIndex* index = nullptr);
  /// False makes the drawing of `DrawAll`, on screen and on paper, visit
  /// every entity (for comparisons).
  bool drawThroughIndex = true;
  /// Where, within the device rectangle `within`, the screen drawings of
  /// the entities near both the device rectangle `edge` (a line) and one of
  /// `changed` may paint beyond the geometry that their window tests look
  /// at (the dots of points, pens, glyphs beyond a text's box, point
  /// marks): for each such entity, the part of its box within that reach of
  /// the edge; rectangles along the edge that overlap are merged.  A view
  /// that moves its earlier picture by a pan renders these parts of the
  /// picture kept again: an entity in the parts that the pan uncovers or
  /// moves out, but not in the part kept, may paint there in one window
  /// and not in the other.
  std::vector<QRectF> DrawingReachNear(const TDPrnCanvas2d& canvas, const QRectF& edge,
                                       const std::vector<QRectF>& changed, const QRectF& within) const;
  /// Draws the entities of one layer group (`DrawGroup`) or one layer of a
  /// group (`DrawLayer`) in list order, whatever the layer states, undimmed.
  void DrawGroup(int group, QPainter& painter, TDPrnCanvas2d& canvas, int outputFlag, int blockFrames,
                 const DrawColourMode* colourMode);
  void DrawLayer(int group, int layer, QPainter& painter, TDPrnCanvas2d& canvas, int outputFlag, int blockFrames,
                 const DrawColourMode* colourMode);
  /// Draws the selected entities of shown layers in their own palette
  /// colours (the picture of the selection).
  void DrawHighlights(QPainter& painter, TDPrnCanvas2d& canvas, int outputFlag);
  /// Marks every block insertion on a shown layer with two circles, a
  /// leader and the label "<definition position>-<instance count>".
  void DrawBlockInstances(QPainter& painter, TDPrnCanvas2d& canvas, int outputFlag);
  /// Draws entities that are not the drawing's own (what a placement would
  /// add, at the cursor; marked selected, they draw highlighted) with the
  /// drawing's tables; their insertions refer to the definitions of
  /// `theirBlocks`, whose drawn flags and counters stay as they are.
  void DrawPlacementPreview(QPainter& painter, TDPrnCanvas2d& canvas, const std::vector<CData*>& preview,
                            BlockList& theirBlocks) const;
  /// Clears the drawn flag and the draw counter of every block definition.
  void ResetBlockDrawFlags();
  /// A copy of the folder the drawing's pictures are read from.
  std::string GetImageFolder() const { return imageFolder; }
  /// The clock that date variables print by; empty: the system clock.
  LocalClock dateClock;

  // --- picking and selection (DocPick.cpp) ------------------------------------------
  // Layer rules: an entity is shown when the states of its group and layer
  // (low 4 bits of its words) are both 1 or more, editable when both are 2
  // or more; protection is the protect flag of its group or its layer.
  // Rectangles may come with either corner first.  Point operations take a
  // drawing point and a tolerance in millimetres (pixels / |scale y|, see
  // PickView.h).  Key flags: `kKeyShift` 4, `kKeyControl` 8 (HitList.h).
  /// Editable entities decide with `CData::SelectInsideRect`; protected ones
  /// are counted, not tested, and reported on the status line.  Returns the
  /// number selected.
  int SelectInsideRect(double x1, double y1, double x2, double y2);
  /// As `SelectInsideRect` with `CData::AddTouchingRect` (crossing window).
  int AddTouchingRect(double x1, double y1, double x2, double y2);
  /// As `SelectInsideRect` with `CData::AddTouchingCircle`.
  int AddTouchingCircle(double centreX, double centreY, double radius);
  /// Takeoff dimensions whose line code lies in [lowest, highest] (unsigned).
  int SelectDimensionsInRect(double x1, double y1, double x2, double y2, std::uint32_t lowestCode,
                             std::uint32_t highestCode);
  /// Quantity texts and area solids.
  int SelectQuantityInRect(double x1, double y1, double x2, double y2);
  /// The first unprotected entity (shown with Shift, else editable) whose
  /// `CData::HitTest` reports a hit; its result, with a status text.  With
  /// `reverse` the entities are searched from the last one drawn back.
  int PickAtPoint(int keyFlags, CHitList& hits, double x, double y, double tolerance, bool append,
                  bool reverse = false);
  /// The first editable, unprotected text hit; 0 when none.
  int PickTextAtPoint(CHitList& hits, double x, double y, double tolerance, bool append);
  /// The first takeoff dimension on an editable layer hit; 0 when none.
  int PickDimensionAtPoint(CHitList& hits, double x, double y, double tolerance, bool append);
  /// `CData::SelectAtPoint` on the editable, unprotected entities up to the
  /// first hit: lines and arcs before it end deselected, the hit one
  /// selected.  0 with a status text when none hits.
  int SelectLineAtPoint(CHitList& hits, double x, double y, double tolerance, bool append);
  /// Every entity takes the value when editable and 0 otherwise, then every
  /// block definition takes the value; nothing on an empty drawing.
  void SelectAll(int value);
  /// Every entity that is not editable is deselected.
  void DeselectUneditable();
  /// Insertions of the block become selected with `value`; without
  /// `keepOthers` every other editable insertion is deselected.  Returns the
  /// number that matched.
  int SelectBlocksByNumber(std::uint32_t number, int value, int keepOthers);
  /// Takeoff dimensions of editable layers by text code and the lowest 20
  /// bits of the line code; returns the number of dimensions visited.
  int SelectDimensionsByCode(std::uint32_t textCode, std::uint32_t lineCode, int value, int enable);
  /// Every takeoff dimension of editable layers when `code` is -1; returns
  /// the number of dimensions visited.
  int SelectAllDimensions(std::int32_t code, int value, int enable);
  /// `CData::HitTest` with the append flag on every editable, unprotected
  /// entity, tail to head when `backwards`; returns the size of the list
  /// afterwards (0 when collecting failed).
  int CollectHitsAtPoint(int keyFlags, CHitList& hits, double x, double y, double tolerance, bool backwards);
  /// `CData::HitTestTakeoff` with the append flag on every takeoff
  /// dimension whose line code lies in [lowest, highest], whatever its
  /// layer; returns the size of the list afterwards.
  int CollectDimensionHitsInRange(CHitList& hits, double x, double y, double tolerance, std::uint32_t lowestCode,
                                  std::uint32_t highestCode);
  /// Marks the entities' geometry as changed: the spatial index behind the
  /// point operations is rebuilt before its next use.  The commit step,
  /// undo, redo and every operation that moves entities in place call it;
  /// adding, removing, replacing and reordering entities or block
  /// definitions is noticed without it.
  void InvalidatePickIndex() { ++pickGeneration_; }

  // --- snapping and point search (DocSnap.cpp) -----------------------------------------
  // Candidates come from the entities on shown layers; protection plays no
  // part.  The holder collects them; the caller clears it after each search.
  /// `CData::CollectSnapCandidates` of the shown entities in list order up
  /// to the first that returns non-null, which is returned.
  CData* CollectSnapCandidates(CPickCandidates& candidates, double x, double y, double tolerance);
  /// The search point near (x, y): a point entity, else a grid node, else
  /// the nearest of line and arc ends, reserved-rectangle corners, the
  /// command's `extraPoints`, and intersections of the segments (grid lines
  /// included) and arcs near the point, all within the tolerance.
  bool FindSearchPoint(CPickCandidates& candidates, const PickView& view, double x, double y, double tolerance,
                       const std::vector<CGeoPoint>& extraPoints, double* outX, double* outY);
  /// The nearest of the end points near (x, y), the command's points, the
  /// midpoints of the segments and the centres of the arcs near it.
  bool FindNearestCandidate(CPickCandidates& candidates, double x, double y, double tolerance,
                            const std::vector<CGeoPoint>& extraPoints, double* outX, double* outY);
  /// As `FindNearestCandidate` without the midpoints.
  bool FindNearestPoint(CPickCandidates& candidates, double x, double y, double tolerance,
                        const std::vector<CGeoPoint>& extraPoints, double* outX, double* outY);

 private:
  /// Takes the index once for all the parts of a picture.
  friend class BandedDrawing;
  struct PickIndexDeleter {
    void operator()(PickIndex* index) const;
  };
  /// The spatial index, current for the lists and the generation.
  const PickIndex& CurrentPickIndex() const;
  /// Positions, ascending, of the entities that may answer a point test
  /// at (x, y) within the tolerance.
  std::vector<std::uint32_t> PickCandidatesAt(double x, double y, double tolerance) const;
  mutable std::unique_ptr<PickIndex, PickIndexDeleter> pickIndex_;
  std::uint64_t pickGeneration_ = 0;
  /// What `SelectLineAtPoint` left: when `changes` is still the count of
  /// selected-flag changes, the entities at these positions are the only
  /// selected ones of the program.
  struct LinePick {
    std::vector<std::uint64_t> positions;
    std::vector<const CData*> entities;
    std::uint64_t changes = ~std::uint64_t{0};
  };
  LinePick lastLinePick_;
  // --- end of picking and selection ----------------------------------------------------

 private:
  void MarkWriteLayer(std::uint32_t g, std::uint32_t l);
  void SetGroupsThenWriteLayer(int group, int layer, std::uint32_t state);
  void SetLayersThenWriteLayer(int group, int layer, std::uint32_t state);

 public:
  // --- block definitions, attribute tags, image texts (DocFiles.cpp) -------------------
  /// Drops the definitions no insertion refers to and numbers the rest 0
  /// to n - 1, the insertions following (see BlockNumbers.h).  Run after
  /// every open and before every save.
  void PurgeUnusedBlocks();
  /// Brings a drawing of an earlier generation to the current one: a memo
  /// beginning "<VESKAR3>" becomes "<VESKAR4>" with the sub-item codes
  /// re-spread from 43 to 45 items per place; one beginning "<VESKAR4>"
  /// becomes "<VESKAR5>" with the codes re-spread from `subItemRows` / 8
  /// items per place (only when that gives 1 to 44 items).  The code is the
  /// curve number of a dimension's text part in the entity list; codes
  /// outside the old sub-item range stay as they are.  1 when converted,
  /// else 0 (nothing changed).
  int ConvertAttributeTags(int subItemRows);
  /// Image texts of the entity list whose picture path has a folder lose
  /// that leading folder (the picture is then found beside the drawing);
  /// pictures embedded in the drawing ("%temp%") are left alone.  Returns
  /// the number of texts changed.
  int StripImageTextFolders();
  // --- end of block definitions, attribute tags, image texts -----------------------------
};

// --- block numbers (DocSelection.cpp) -----------------------------------------
/// The smallest block number of the definitions (compared unsigned); 0 for
/// an empty list.
std::uint32_t MinBlockNumber(const BlockList& blocks);
