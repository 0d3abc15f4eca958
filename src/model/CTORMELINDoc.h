#pragma once
/// The application's drawing document: a JWW drawing with its undo history,
/// its modified flag and the insertion operations that every command uses.
///
/// One commit path: every change made through this document ends in the
/// same private step: the entities are in, an undo snapshot is taken, the
/// modified flag is set and the views are updated through the host.  A
/// command that makes several changes opens an `EditScope` and gets one
/// undo level for all of them; a change made outside any scope commits at
/// once.  Nothing else takes a snapshot.
///
///   {
///     CTORMELINDoc::EditScope edit(doc);
///     doc.AddEntityWithCurrentPen(std::move(line1), 0, 0, 0);
///     doc.AddEntityWithCurrentPen(std::move(line2), 0, 0, 0);
///   }  // one snapshot, modified, views updated
///
/// The file life cycle (new, open, save) is built on top of this class and
/// calls `ResetHistory` after a new drawing or a successful open.

#include <memory>
#include <type_traits>

#include "model/CJwwDoc.h"
#include "model/CopyBuffer.h"
#include <string>
#include <vector>

#include "model/CUndo.h"
#include "model/DocumentHost.h"

class CData;
class CDataMoji;

class CTORMELINDoc : public CJwwDoc {
 public:
  /// A new drawing whose history holds its first snapshot.  Without a host
  /// the operations that need the main frame's settings refuse.
  explicit CTORMELINDoc(DocumentHost* host = nullptr);
  ~CTORMELINDoc() override;

  void SetHost(DocumentHost* host) { host_ = host; }
  DocumentHost* Host() const { return host_; }

  /// The drawings of a batch print, in order (chosen in the batch list
  /// dialog; not saved with the drawing).
  std::vector<std::string> PrintFiles;

  // --- modified flag ---------------------------------------------------------
  bool IsModified() const { return modified_; }
  void SetModifiedFlag(bool modified = true) { modified_ = modified; }

  // --- edits and history --------------------------------------------------------
  /// Groups the changes of one command into one undo level.  Scopes nest;
  /// when the outermost one closes after a change, the commit step runs
  /// once.  A failed snapshot on close is reported with an error box (the
  /// document is still marked modified and the views updated); call
  /// `Commit` to receive the error instead.
  class EditScope {
   public:
    explicit EditScope(CTORMELINDoc& doc, ViewUpdate hint = ViewUpdate::Render);
    ~EditScope();
    EditScope(const EditScope&) = delete;
    EditScope& operator=(const EditScope&) = delete;

    /// Records a change made directly on the entities or settings.
    void MarkChanged();
    /// Commits now when this is the outermost scope and something changed;
    /// may throw (the snapshot failed).  The scope is closed afterwards.
    void Commit();

   private:
    CTORMELINDoc* doc_;
  };

  /// Opens around a pick that starts an edit (the stretch or cut of a
  /// takeoff run, a text picked to be copied) while it takes the picked
  /// entity's settings over into the drawing's current ones (write layer,
  /// text size).  What it changes marks the drawing modified and updates the
  /// views but is no undo step of its own, so a pick keeps the redo
  /// history: the edit that follows takes the change into its step, and an
  /// undo or redo before that restores the settings with the rest.  Inside
  /// an open `EditScope` that scope commits.
  class PickScope {
   public:
    explicit PickScope(CTORMELINDoc& doc);
    ~PickScope();
    PickScope(const PickScope&) = delete;
    PickScope& operator=(const PickScope&) = delete;

   private:
    CTORMELINDoc& doc_;
    bool outermost_;
  };

  /// Runs `change` (a callable taking no arguments) as one command's edit
  /// that commits only when the drawing differs afterwards from its last
  /// undo state: one undo step, the modified flag and the views' update with
  /// `hint`; nothing at all when the file would hold the same (a selection
  /// change alone is no edit).  Inside an open scope the scope commits.
  /// Returns what `change` returned.
  template <class Change>
  auto ChangeInOneStep(ViewUpdate hint, Change change) {
    if constexpr (std::is_void_v<decltype(change())>) {
      change();
      CommitIfChanged(hint);
    } else {
      auto result = change();
      CommitIfChanged(hint);
      return result;
    }
  }
  /// The commit step of `ChangeInOneStep`; true when a step was taken (or
  /// left to the open scope).  A failed snapshot is reported with an error
  /// box; the document is then marked modified.
  bool CommitIfChanged(ViewUpdate hint);

  /// The undo and redo snapshots.
  const CUndo& History() const { return undo_; }
  /// Goes back one state (every entity rebuilt, `DocumentHost::
  /// EntitiesRebuilt`); marks the document modified and updates the views.
  /// False when there is nothing to undo.  An item appended with
  /// `AddEntityHeld` and not yet committed first becomes a step of its
  /// own, which is the one undone.
  bool Undo();
  /// Goes forward one state, as `Undo`.  While an item appended with
  /// `AddEntityHeld` waits, it becomes a step of its own and there is
  /// nothing left to redo.
  bool Redo();
  /// Empties both lists and takes the snapshot of the state as it is now
  /// (after a new drawing or a successful open).
  void ResetHistory();

  /// Makes group n (mod 16) the write group as `CJwwDoc::SelectWriteGroup`
  /// does, then commits (undo snapshot, modified).
  void SetWriteGroup(int group);

  // --- insertion ------------------------------------------------------------------
  // Each appends the entity at the end of the entity list and returns it, or
  // returns null and drops the entity when it refuses (no host).  Placement:
  // scaled by (sx, sy) and rotated by the angle about the origin, then moved
  // by (-x, -y): callers working relative to the edit base point pass it as
  // (x, y); entities already in drawing coordinates take (0, 0) and 0.
  // Every insertion ends in the commit step (once per open scope).

  /// Placement with scale 1; the entity keeps its pen, group and layer.
  CData* AddEntity(std::unique_ptr<CData> entity, double x, double y, double angleRad);
  /// Takes the header of the host's pen template and the write layer.
  CData* AddEntityWithCurrentPen(std::unique_ptr<CData> entity, double x, double y, double angleRad,
                                 double factorX = 1.0, double factorY = 1.0);
  /// As `AddEntityWithCurrentPen`, then pen colour 10 (the solid's own RGB).
  CData* AddSolidEntity(std::unique_ptr<CData> entity, double x, double y, double angleRad, double factorX = 1.0,
                        double factorY = 1.0);
  /// The text takes the host's text template whole, then the size, spacing
  /// and colour of text kind (TextKindNumber mod 10000; above 10 counts as
  /// 1; below 1 keeps the template's), the write layer, and back its own
  /// position and string; it is measured, placed with scale 1 and appended.
  CDataMoji* AddTextWithCurrentStyle(std::unique_ptr<CDataMoji> text, double x, double y, double angleRad);
  /// Appends the entity as it is (no pen, no placement) but leaves its
  /// undo step open: the drawing is marked modified and the views render
  /// it at once; the snapshot follows with `CommitHeldEdit` (or with the
  /// next edit).  For an item that a later click finishes, such as a
  /// takeoff dimension whose text is placed apart.
  CData* AddEntityHeld(std::unique_ptr<CData> entity);
  /// Takes the undo snapshot of what changed since the last one (a held
  /// entity finished where it is), marks the drawing modified and updates
  /// the views; inside an open scope the scope takes it.
  void CommitHeldEdit(ViewUpdate hint = ViewUpdate::ShowCached);
  /// The write layer only; no pen, no placement.
  CData* AddEntityToWriteLayer(std::unique_ptr<CData> entity);
  /// Four lines with the current pen on the write layer, in the order
  /// (x1,y1)-(x1,y2), (x1,y2)-(x2,y2), (x2,y2)-(x2,y1), (x2,y1)-(x1,y1),
  /// placed with scale 1; returns the last.
  CData* AddRectangle(double x1, double y1, double x2, double y2, double x, double y, double angleRad);

  // --- copy buffer and edit base point (DocPaste.cpp) ------------------------------------
  /// The point that copies and figure placements are relative to; the
  /// selection commands set it.
  double editBaseX = 0.0;
  double editBaseY = 0.0;
  /// What the last copy made or the last paste read.
  CopyBufferContents copyBuffer;
  /// Appends a copy of every buffer entity, placed at (x, y) as the options
  /// say and selected, in one undo level.  The block definitions its
  /// insertions refer to (directly or through other definitions) are added
  /// under numbers no definition of the drawing has, and the copies refer
  /// to them; a later placement of the same buffer uses them again while
  /// they are still there.  An insertion whose definition the buffer lacks
  /// refers to a number no definition has.  Returns the number of entities
  /// placed.
  int PlaceCopyBuffer(double x, double y, const PasteOptions& options);
  /// For a buffer copied from this drawing: its definitions that the
  /// drawing still holds unchanged under their own numbers (same name, time
  /// stamp and member count) count as placed already, so placing the buffer
  /// adds no second set of them while every one it needs is there.
  void TakeCopyBufferDefinitionsAsOwn();

  /// Lengthens every selected line of the entity list by one paper
  /// millimetre at each end along its own direction (lines shorter than
  /// 0.01 stay), with the status text "線変形"; the lines' extents and the
  /// drawing's follow.
  /// One undo level; the views are fitted again.  Returns the number of
  /// lines changed.
  int LengthenSelectedLines();
  // --- end of copy buffer and edit base point ---------------------------------------------

 private:
  /// The one commit step: snapshot, modified flag, views.
  void CommitEdit(ViewUpdate hint);
  /// A change happened: recorded in the open scope, or committed at once.
  void NoteChange();
  /// Appends and notes the change.
  CData* Append(std::unique_ptr<CData> entity);
  void PutOnWriteLayer(CData& entity) const;
  static void Place(CData& entity, double x, double y, double angleRad, double factorX, double factorY);

  DocumentHost* host_ = nullptr;
  CUndo undo_;
  bool modified_ = false;
  /// An entity was appended with `AddEntityHeld` and no snapshot has
  /// been taken since.
  bool heldOpen_ = false;
  int scopeDepth_ = 0;
  bool scopeChanged_ = false;
  ViewUpdate scopeHint_ = ViewUpdate::Render;
};
