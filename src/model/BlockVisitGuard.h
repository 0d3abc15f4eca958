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
/// Definitions that each insert the next one several times multiply: forty
/// of them, each inserting the next twice, would ask for 2^40 expansions.
/// Every walk therefore has a budget of expanded members: each guard costs
/// one, and `Charge` adds the members of each definition the guard's holder
/// expands.  Once a walk has spent its budget every further guard refuses,
/// so no file can make a walk run for longer than the budget allows.  A walk
/// is one outermost expansion, or everything under a `BlockExpansionScope`
/// (a whole drawing pass).
///
/// The path is kept per thread and per block-definition list, so walks over
/// two documents (or a document and a figure) never see each other's
/// numbers.
///
///   BlockVisitGuard guard(blocks, blockNumber);
///   if (!guard) return;  // already being expanded, too deep, or over budget
///   for (each definition of the number) {
///     if (!guard.Charge(definition.members.size())) break;
///     ... expand the definition ...
///   }

#include <cstddef>
#include <cstdint>

#include "model/EntityTypes.h"

class BlockVisitGuard {
 public:
  /// Deepest nesting of insertions in definitions that is expanded.
  static constexpr int kMaxBlockNesting = 100;
  /// Expanded members allowed in one outermost expansion, and in one pass
  /// under a `BlockExpansionScope`.  Far above what any real drawing needs.
  static constexpr std::size_t kMaxExpansionPerInsertion = 2'000'000;
  static constexpr std::size_t kMaxExpansionPerPass = 20'000'000;

  BlockVisitGuard(const BlockList& blocks, std::uint32_t blockNumber);
  ~BlockVisitGuard();
  BlockVisitGuard(const BlockVisitGuard&) = delete;
  BlockVisitGuard& operator=(const BlockVisitGuard&) = delete;

  /// True when the definition may be expanded under this guard.
  explicit operator bool() const { return entered_; }

  /// Spends `members` of the walk's budget on expanding a definition; false
  /// when the budget does not allow it (the definition is then skipped).
  bool Charge(std::size_t members);

  /// How many expansions are open on this thread (for tests).
  static int Depth();

 private:
  bool entered_ = false;
};

/// One budget for every expansion made while it lives (on this thread);
/// nested scopes share the outermost one's.
class BlockExpansionScope {
 public:
  explicit BlockExpansionScope(std::size_t budget = BlockVisitGuard::kMaxExpansionPerPass);
  ~BlockExpansionScope();
  BlockExpansionScope(const BlockExpansionScope&) = delete;
  BlockExpansionScope& operator=(const BlockExpansionScope&) = delete;
};
