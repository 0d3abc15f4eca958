#pragma once
/// Undo and redo by whole-document snapshots.
///
/// A snapshot is the document serialised into memory in the JWW archive
/// format (version 700, no image section), so every edit goes through the
/// file code and a restore cannot miss a field.  Snapshots hold bytes only,
/// never pointers into the document.
///
/// Invariants:
///  - the newest undo snapshot is the state after the last checkpoint (or
///    the state an undo or redo restored);
///  - the undo list holds at most `kMaxEarlierStates` + 1 snapshots: the
///    current state and 30 earlier ones; the two lists together never hold
///    more, since a checkpoint empties the redo list and undo and redo only
///    move snapshots between them;
///  - undo followed by redo gives back a document whose snapshot bytes are
///    identical.
///
/// The application document owns one and is the only caller of
/// `CheckPoint` (through its one commit step).

#include <cstddef>
#include <string>
#include <vector>

class CJwwDoc;

class CUndo {
 public:
  /// Earlier states kept besides the current one.
  static constexpr std::size_t kMaxEarlierStates = 30;

  /// Snapshots of `document`, which must outlive this object.
  explicit CUndo(CJwwDoc& document) : doc_(document) {}
  CUndo(const CUndo&) = delete;
  CUndo& operator=(const CUndo&) = delete;

  /// Takes a snapshot of the current state, drops the oldest beyond the
  /// limit and empties the redo list.  An error while serialising throws
  /// and adds nothing.
  void CheckPoint();
  /// As `CheckPoint`, but only when the snapshot differs from the current
  /// state's (the edit changed what the file holds); true when taken.
  bool CheckPointIfChanged();
  /// Goes back one state; false (nothing done) with one snapshot or none.
  /// A snapshot that cannot be restored throws and leaves the document and
  /// both lists as they were.
  bool Undo();
  /// Goes forward one state; false when the redo list is empty.
  bool Redo();
  /// Deletes every snapshot.
  void Clear();
  void ClearRedo();

  std::size_t UndoCount() const { return undo_.size(); }
  std::size_t RedoCount() const { return redo_.size(); }
  /// True while there is an earlier state to go back to.
  bool CanUndo() const { return undo_.size() > 1; }
  bool CanRedo() const { return !redo_.empty(); }
  /// The newest undo snapshot (the current state); empty when there is none.
  const std::string& CurrentSnapshot() const;

 private:
  std::string TakeSnapshot();
  void Push(std::string snapshot);
  void Restore(const std::string& snapshot);

  CJwwDoc& doc_;
  /// Oldest first; the back is the current state.
  std::vector<std::string> undo_;
  /// Oldest first; the back is the next state to redo.
  std::vector<std::string> redo_;
};
