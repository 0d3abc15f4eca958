#include "model/BlockVisitGuard.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using VisitKey = std::pair<const BlockList*, std::uint32_t>;

struct WalkState {
  /// The definitions being expanded on the current path, innermost last.
  std::vector<VisitKey> path;
  /// Open `BlockExpansionScope`s.
  int scopes = 0;
  /// Members expanded in the current walk, and what it may expand.
  std::size_t spent = 0;
  std::size_t budget = BlockVisitGuard::kMaxExpansionPerInsertion;
};

WalkState& State() {
  thread_local WalkState state;
  return state;
}

/// Spends `amount`; false when it would pass the budget, which is then
/// spent in full so that the rest of the walk is refused at once.
bool Spend(WalkState& state, std::size_t amount) {
  if (amount > state.budget - std::min(state.spent, state.budget)) {
    state.spent = state.budget;
    return false;
  }
  state.spent += amount;
  return true;
}

}  // namespace

BlockVisitGuard::BlockVisitGuard(const BlockList& blocks, std::uint32_t blockNumber) {
  WalkState& state = State();
  const VisitKey key{&blocks, blockNumber};
  if (state.path.size() >= static_cast<std::size_t>(kMaxBlockNesting)) return;
  if (std::find(state.path.begin(), state.path.end(), key) != state.path.end()) return;
  if (state.path.empty() && state.scopes == 0) {
    state.spent = 0;
    state.budget = kMaxExpansionPerInsertion;
  }
  if (!Spend(state, 1)) return;
  state.path.push_back(key);
  entered_ = true;
}

BlockVisitGuard::~BlockVisitGuard() {
  if (entered_) State().path.pop_back();
}

bool BlockVisitGuard::Charge(std::size_t members) { return entered_ && Spend(State(), members); }

int BlockVisitGuard::Depth() { return static_cast<int>(State().path.size()); }

BlockExpansionScope::BlockExpansionScope(std::size_t budget) {
  WalkState& state = State();
  if (state.scopes++ == 0 && state.path.empty()) {
    state.spent = 0;
    state.budget = budget;
  }
}

BlockExpansionScope::~BlockExpansionScope() { --State().scopes; }
