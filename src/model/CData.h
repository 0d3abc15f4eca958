#pragma once
/// Base of every drawing entity: the JWW entity header, the selected flag,
/// the two boxes, and the virtual operations that every entity class
/// answers (one implementation per class; the base answers "nothing" or 0).
///
/// The operations are grouped by topic; each topic's definitions for all
/// classes live together in one Entity<Topic>.cpp file.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/EntityTypes.h"
#include "model/SelectedFlag.h"

class CArchive;
class CDataMoji;
class CDataSunpou;
class CGeoLine;
class CHitList;
class CJwwDoc;
class CPenNameWidthNoKikai;
class CPickCandidates;
class CSunpouZokusei;
class TDPrnCanvas2d;
struct TakeoffPenTables;
struct BlockDrawTransform;
struct DrawColourMode;

class CData {
 public:
  virtual ~CData();

  /// Entities live in blocks of many (see EntityPool.h).
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;

  // --- the JWW entity header ---------------------------------------------
  /// Where the entity lies (minimum corner and size); valid after a text
  /// layout or `ComputeExtent`.
  EntityBox extent;
  /// Box of a selected entity; valid after `ComputeSelectionExtent`
  /// (`kUnsetSelectionBox` before).  Only a few entities have one at a
  /// time, so the boxes are kept aside rather than in every entity.
  const EntityBox& SelectionExtent() const;
  void SetSelectionExtent(const EntityBox& box);
  /// Non-zero while the entity is selected.
  SelectedFlag selected;
  /// The curve attribute number; takeoff entities keep their codes here.
  std::uint32_t curveNumber = 0;
  /// Line type; 100 marks a special point; the kind of a solid.
  std::uint8_t penStyle = 1;

 private:
  // Whether a selection box is kept aside for this entity.
  bool hasSelectionBox_ = false;

 public:
  /// Colour number into the pen tables and the palette.
  std::uint16_t penColour = 1;
  std::uint16_t penWidth = 1;
  /// Layer 0-15 within the group (readers use the low 4 bits).
  std::uint16_t layer = 0;
  /// Layer group 0-15 (readers use the low 4 bits).
  std::uint16_t layerGroup = 0;
  /// Per-kind flags (0x2000 takeoff line, 0x10 takeoff text, 0x4000
  /// quantity text or area solid, ...).
  std::uint16_t flags = 0;

  /// The entity's own number, by which a handle knows it (see
  /// `EntityHandle`): given the first time it is asked for, from a count
  /// that gives no number twice (it wraps after 2^32 numbers given).  A new
  /// entity has none yet, nor has a copy (it never takes the original's);
  /// an assignment keeps the target's own; no file holds it.  An entity that
  /// an undo, a redo or a read rebuilds is a new entity without one, so a
  /// number found in the document is the entity that was given it.
  std::uint32_t Serial() const;
  /// Whether the entity was given `serial` (never, for 0); gives it none.
  bool HasSerial(std::uint32_t serial) const {
    return serial != 0 && std::atomic_ref<std::uint32_t>(serial_).load(std::memory_order_relaxed) == serial;
  }

 private:
  // 0 until asked for: making an entity (reading a drawing makes millions)
  // takes no number.  In the header's padding: the entity grows by nothing.
  // Read and given through `std::atomic_ref`.
  alignas(std::atomic_ref<std::uint32_t>::required_alignment) mutable std::uint32_t serial_ = 0;

 public:
  // --- identity, copying ----------------------------------------------------
  /// The class name used in archives ("CDataSen", ...).
  virtual const char* ClassName() const = 0;
  /// Reads or writes the JWW record (header, then the class's fields).
  virtual void Serialize(CArchive& ar);
  /// Header with selected flag (through `CopyAttributes`), extent and
  /// selected flag of another entity.
  virtual void AssignBase(const CData& other);
  /// A new copy of the same class (copy constructor), owned by the caller.
  virtual std::unique_ptr<CData> Clone() const = 0;
  /// Curve number, pen style, pen colour, pen width, layer, layer group,
  /// flag word and selected flag; nothing else.
  virtual void CopyAttributes(const CData& other);
  /// Header with selected flag (through `CopyAttributes`) and every own
  /// field of an entity of the same class; never the extent.  From an
  /// entity of another class only the header is taken.
  virtual void Assign(const CData& other);

  // --- drawing --------------------------------------------------------------
  // The draw calls carry the values every class passes on to its parts:
  // canvas, the document's block definitions (their drawn flags and
  // counters change), the document, the output flag (0 screen, 1 print and
  // export), top level, dimmed, block frames, the print colour mode or
  // null, the enclosing block transform or null.
  virtual void Draw(TDPrnCanvas2d& canvas, BlockList& blocks, const CJwwDoc& doc, int outputFlag, int topLevel,
                    int dimmed, int blockFrames, const DrawColourMode* colourMode,
                    const BlockDrawTransform* blockTransform);
  /// Draws the entity again in its own colours when it is selected.
  virtual void DrawHighlight(TDPrnCanvas2d& canvas, BlockList& blocks, const CJwwDoc& doc, int outputFlag, int topLevel,
                             int dimmed, int blockFrames, const DrawColourMode* colourMode,
                             const BlockDrawTransform* blockTransform);
  /// Marks block insertions with circles, a leader and a label.
  virtual void DrawBlockInstance(TDPrnCanvas2d& canvas, BlockList& blocks, const CJwwDoc& doc, int outputFlag,
                                 int topLevel, int dimmed, int blockFrames, const DrawColourMode* colourMode,
                                 const BlockDrawTransform* blockTransform);

  // --- transform --------------------------------------------------------------
  /// Scales about the base point, rotates about it (radians, counter-
  /// clockwise) and adds the offset.
  virtual void Transform(double baseX, double baseY, double offsetX, double offsetY, double factorX, double factorY,
                         double angleRad);

  // --- snapping and picking ---------------------------------------------------
  /// Adds snap candidates near (x, y); returns this entity when it added
  /// something that counts, else null.
  virtual CData* CollectSnapCandidates(CPickCandidates& candidates, double px, double py, double tolerance,
                                       const BlockList& blocks);
  // Rectangles are given with x1 <= x2 and y1 <= y2.
  virtual int SelectInsideRect(double x1, double y1, double x2, double y2, const BlockList& blocks);
  virtual int AddTouchingRect(double x1, double y1, double x2, double y2, const BlockList& blocks);
  virtual int AddTouchingCircle(double circleX, double circleY, double circleRadius, const BlockList& blocks);
  /// Line codes compare unsigned, both ends included.
  virtual int SelectDimensionInRect(double x1, double y1, double x2, double y2, std::uint32_t lowestCode,
                                    std::uint32_t highestCode, const BlockList& blocks);
  virtual int SelectQuantityInRect(double x1, double y1, double x2, double y2, const BlockList& blocks);
  /// Key flags: 4 Shift, 8 Control.  Appends the entity to `hits` on a hit
  /// when `append` is set; never changes the selected flag.
  virtual int HitTest(int keyFlags, CHitList& hits, double px, double py, double tolerance, const BlockList& blocks,
                      bool append);
  virtual int HitTestText(CHitList& hits, double px, double py, double tolerance, const BlockList& blocks, bool append);
  virtual int HitTestTakeoff(CHitList& hits, double px, double py, double tolerance, const BlockList& blocks,
                             bool append);
  virtual int SelectAtPoint(CHitList& hits, double px, double py, double tolerance, const BlockList& blocks,
                            bool append);

  // --- block numbers -----------------------------------------------------------
  virtual void OffsetBlockNumbers(std::uint32_t delta, const BlockList& blocks);
  /// Appends every referenced block number not yet in `numbers`.
  virtual void CollectBlockNumbers(std::vector<std::uint32_t>& numbers, const BlockList& blocks) const;
  /// A definition whose number is in `numbers` appends a clone to `target`.
  virtual void CopyIfReferenced(const std::vector<std::uint32_t>& numbers, BlockList& target,
                                const BlockList& blocks) const;
  /// Replaces block numbers through the table, each at most once (the
  /// first pair whose old number matches wins).
  virtual void RenumberBlocks(const std::vector<BlockRenumbering>& table, const BlockList& blocks);

  // --- extents ---------------------------------------------------------------------
  virtual void ComputeExtent(const BlockList& blocks, const BlockDrawTransform* transform);
  virtual void ComputeSelectionExtent(const BlockList& blocks, const BlockDrawTransform* transform);

  // --- selection -------------------------------------------------------------------
  virtual void SetSelected(int value);
  /// `enable` is false when no block definitions are at hand.
  virtual int SelectBlocksByNumber(std::uint32_t number, int value, int keepOthers, bool enable);
  virtual int SelectDimensionByCode(std::uint32_t textCode, std::uint32_t lineCode, int value, int enable);
  virtual int SelectAllDimensions(std::int32_t code, int value, int enable);

  // --- text operations ---------------------------------------------------------
  /// A text on the layer whose flag word shares a bit with the mask and
  /// that is no dimension's value (one with the dimension text bit 0x10,
  /// such as Jw_cad's 0x4010): quantity texts for the mask 0x4000.
  virtual void CollectFlaggedTexts(int groupNo, int layerNo, std::uint16_t mask,
                                   std::vector<const CDataMoji*>& texts, const BlockList& blocks) const;
  virtual int CollectTextsByPrefix(std::string_view prefix, std::vector<std::string>& plainTexts,
                                   std::vector<std::string>& imageTexts);
  virtual int ResizeImageText(std::string_view match, const std::string& newImagePath, double width, double height);
  virtual int RefreshImageText(std::string_view prefix);
  /// Half-width and full-width conversion, mode 0 to 9.
  virtual int ConvertCharacters(int mode, const std::vector<std::string>& exceptions, const BlockList& blocks);
  virtual int SetTextSpacing(double newSpacing, const BlockList& blocks);
  virtual int ReplaceFont(const std::string& newFontName, const std::vector<std::string>& keepFonts,
                          const BlockList& blocks);

  // --- queries for the summaries (append to caller-owned collections) ----------------
  virtual int CollectFontNames(std::vector<std::string>& names, const BlockList& blocks) const;
  virtual int CollectTexts(std::vector<std::string>& texts, const BlockList& blocks) const;
  virtual int CollectImagePaths(std::vector<std::string>& folders, std::vector<std::string>& paths,
                                const BlockList& blocks) const;
  virtual int CollectDimensionTexts(int groupNo, int layerNo, std::uint32_t textCode, std::uint32_t lineCode,
                                    std::vector<std::string>& texts, const BlockList& blocks) const;
  virtual int CollectDimensionTextsBySubcode(int groupNo, int layerNo, std::uint32_t textCode, std::uint32_t lineCode,
                                             std::uint32_t pointCode, std::vector<std::string>& texts,
                                             const BlockList& blocks) const;
  virtual int CollectTextCodesBySubcode(int groupNo, int layerNo, std::uint32_t lineCode, std::uint32_t pointCode,
                                        std::vector<std::uint32_t>& codes, const BlockList& blocks) const;
  virtual int CollectTextCodes(int groupNo, int layerNo, std::uint32_t lineCode, std::vector<std::uint32_t>& codes,
                               const BlockList& blocks) const;
  virtual int CollectLineCodes(int groupNo, int layerNo, std::vector<std::uint32_t>& codes,
                               const BlockList& blocks) const;
  virtual int CollectLineWidths(int groupNo, int layerNo, std::vector<std::uint32_t>& widths,
                                const BlockList& blocks) const;
  virtual int CollectLineWidthsByColour(int groupNo, int layerNo, int lineColour, std::vector<std::uint32_t>& widths,
                                        const BlockList& blocks) const;
  virtual int CollectDimensions(int groupNo, int layerNo, std::vector<const CDataSunpou*>& dimensions,
                                const BlockList& blocks) const;
  /// Pairs of (line code, point code).
  virtual int CollectCodePairs(int groupNo, int layerNo, std::uint32_t lowestCode, std::uint32_t highestCode,
                               std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs,
                               const BlockList& blocks) const;
  virtual int CollectCodesInRange(int groupNo, int layerNo, std::uint32_t lowestCode, std::uint32_t highestCode,
                                  std::vector<std::uint32_t>& codes, std::vector<std::uint32_t>& pointCodes,
                                  const BlockList& blocks) const;

  // --- text replacement ----------------------------------------------------------
  virtual int ReplaceWholeText(const std::vector<std::string>& searchTexts, const std::string& replacement);
  virtual int ReplaceSubstring(const std::string& searchText, const std::string& replacement);

  // --- takeoff attributes ------------------------------------------------------------
  /// Line pen width and text colour of a selected takeoff dimension from
  /// the pen-number table.
  virtual int ApplyCodePens(const CPenNameWidthNoKikai& penTable, const BlockList& blocks);
  virtual int CountBlockInstances(int groupNo, int layerNo, const std::string& blockName, int& counter,
                                  const BlockList& blocks) const;
  /// A selected plain line appends a takeoff dimension built from it.
  virtual int ConvertLineToDimension(EntityList& results, const CJwwDoc& doc, const CSunpouZokusei& record);
  /// Rebuilds the text of a takeoff dimension whose text reads as one
  /// number with the record's length text and resets its pens from the
  /// tables (none: no main frame).
  virtual int ReapplyDimensionAttributes(const CJwwDoc& doc, const CSunpouZokusei& record,
                                         const TakeoffPenTables* tables);
  /// Flag bits: 0x01 pen colour, 0x02 pen style, 0x04 layer, 0x08 layer
  /// group, 0x10 pen width, 0x20 text style.
  virtual void CopyPenAttributes(int flagBits, const CData& source, const BlockList& blocks);
  /// Modes 0, 1, 2.
  virtual int PasteDimensionAttributes(const CJwwDoc& doc, const CSunpouZokusei& record, int mode,
                                       const BlockList& blocks);
  /// Modes 10 to 13; `text` is the name chosen by the caller.
  virtual int PasteDimensionAttributesMode(const CJwwDoc& doc, const CSunpouZokusei& record, const std::string& name,
                                           int mode, const BlockList& blocks);
  virtual int ConvertLineToDimensionAlt(EntityList& results, const CJwwDoc& doc, const CSunpouZokusei& record);
  virtual int ReapplyDimensionAttributesAlt(const CJwwDoc& doc, const CSunpouZokusei& record,
                                         const TakeoffPenTables* tables);
  virtual void CopyPenAttributesAlt(int flagBits, const CData& source, const BlockList& blocks);
  /// Wiring codes, mode 0 to 7: the fields of the text and line codes the
  /// mode names come from the record; pens from the cable and pipe tables.
  virtual int PasteDimensionText(const CJwwDoc& doc, const CSunpouZokusei& record, int mode,
                                 const TakeoffPenTables* tables, const BlockList& blocks);
  virtual int ConvertLineToDimensionMode1(EntityList& results, const CJwwDoc& doc, const CSunpouZokusei& record);
  virtual int ReapplyDimensionAttributesMode1(const CJwwDoc& doc, const CSunpouZokusei& record,
                                         const TakeoffPenTables* tables);

  // --- segments -------------------------------------------------------------------------
  /// Lines and arcs as segment records (arcs as chords).
  virtual void CollectSegments(std::vector<CGeoLine>& segments) const;
  virtual void CollectSelectedSegments(std::vector<CGeoLine>& segments) const;

  // --- sizes and block numbers -------------------------------------------------------------
  virtual int ResizeText(double deltaSizeX, double deltaSizeY, double deltaSpacing);
  virtual int ChangeBlockNumber(std::uint32_t number, const BlockList& blocks);

  // --- group and layer moves ---------------------------------------------------------------
  /// Renumbers the layer group after group a moved to position b.
  virtual void MoveGroup(int a, int b);
  /// Renumbers the layer after layer a moved to position b.
  virtual void MoveLayer(int a, int b);

 protected:
  CData() = default;
  /// Takes header, selected flag and extent; the selection extent starts
  /// unset and there is no serial number yet, as in a new entity.
  CData(const CData& other);
  /// Takes header and selected flag, not the extent.
  CData& operator=(const CData& other);
};
