#pragma once
/// Guard for every walk that follows block insertions into their
/// definitions (drawing, picking, extents, queries, counting).
///
/// Block numbers come from files: a definition may contain an insertion of
/// itself, directly or through other definitions, or nest deeper than any
/// stack allows.  Each insertion that expands its definition holds a guard
/// for the definition's number while it does so; a guard that finds the same
/// number already being expanded on the current path, or the path already
/// `kMaxBlockNesting` deep, refuses, and the insertion then contributes
/// nothing.  A block that refers to itself is thus expanded exactly once.
///
/// The path is kept per thread and per block-definition list, so walks over
/// two documents (or a document and a figure) never see each other's
/// numbers.
///
///   BlockVisitGuard guard(blocks, blockNumber);
///   if (!guard) return;  // already being expanded, or too deep
///   ... expand the definition ...

#include <cstdint>

#include "model/EntityTypes.h"

class BlockVisitGuard {
 public:
  /// Deepest nesting of insertions in definitions that is expanded.
  static constexpr int kMaxBlockNesting = 100;

  BlockVisitGuard(const BlockList& blocks, std::uint32_t blockNumber);
  ~BlockVisitGuard();
  BlockVisitGuard(const BlockVisitGuard&) = delete;
  BlockVisitGuard& operator=(const BlockVisitGuard&) = delete;

  /// True when the definition may be expanded under this guard.
  explicit operator bool() const { return entered_; }

  /// How many expansions are open on this thread (for tests).
  static int Depth();

 private:
  bool entered_ = false;
};
