#include "model/CUndo.h"

#include <utility>

#include "model/CJwwDoc.h"
#include "platform/Archive.h"

std::string CUndo::TakeSnapshot() {
  CArchive ar;
  // Room for a snapshot the size of the last one, so the bytes are written
  // once, straight into the buffer that becomes the snapshot.
  if (!undo_.empty()) ar.Reserve(undo_.back().size() + undo_.back().size() / 8 + 4096);
  // Snapshots never carry the pictures.
  const auto imageFlag = doc_.imageSectionFlag;
  doc_.imageSectionFlag = 0;
  try {
    doc_.Serialize(ar);
  } catch (...) {
    doc_.imageSectionFlag = imageFlag;
    throw;
  }
  doc_.imageSectionFlag = imageFlag;
  return ar.TakeData();
}

void CUndo::CheckPoint() { Push(TakeSnapshot()); }

bool CUndo::CheckPointIfChanged() {
  std::string snapshot = TakeSnapshot();
  if (!undo_.empty() && snapshot == undo_.back()) return false;
  Push(std::move(snapshot));
  return true;
}

void CUndo::Push(std::string snapshot) {
  if (undo_.size() > kMaxEarlierStates) undo_.erase(undo_.begin());
  undo_.push_back(std::move(snapshot));
  ClearRedo();
}

void CUndo::Restore(const std::string& snapshot) {
  // The document takes the snapshot over only when it was read whole.
  const auto imageFlag = doc_.imageSectionFlag;
  doc_.imageSectionFlag = 0;
  CArchive ar(snapshot);
  try {
    doc_.Serialize(ar);
  } catch (...) {
    doc_.imageSectionFlag = imageFlag;
    throw;
  }
  doc_.imageSectionFlag = imageFlag;
}

bool CUndo::Undo() {
  if (undo_.size() <= 1) return false;
  redo_.reserve(redo_.size() + 1);  // nothing can fail once the document changed
  Restore(undo_[undo_.size() - 2]);
  redo_.push_back(std::move(undo_.back()));
  undo_.pop_back();
  return true;
}

bool CUndo::Redo() {
  if (redo_.empty()) return false;
  undo_.reserve(undo_.size() + 1);
  Restore(redo_.back());
  undo_.push_back(std::move(redo_.back()));
  redo_.pop_back();
  return true;
}

void CUndo::Clear() {
  undo_.clear();
  redo_.clear();
}

void CUndo::ClearRedo() { redo_.clear(); }

const std::string& CUndo::CurrentSnapshot() const {
  static const std::string kNone;
  return undo_.empty() ? kNone : undo_.back();
}
