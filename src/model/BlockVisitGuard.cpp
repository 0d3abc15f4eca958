#include "model/BlockVisitGuard.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using VisitKey = std::pair<const BlockList*, std::uint32_t>;

/// The definitions being expanded on the current path, innermost last.
std::vector<VisitKey>& VisitPath() {
  thread_local std::vector<VisitKey> path;
  return path;
}

}  // namespace

BlockVisitGuard::BlockVisitGuard(const BlockList& blocks, std::uint32_t blockNumber) {
  std::vector<VisitKey>& path = VisitPath();
  const VisitKey key{&blocks, blockNumber};
  if (path.size() >= static_cast<std::size_t>(kMaxBlockNesting)) return;
  if (std::find(path.begin(), path.end(), key) != path.end()) return;
  path.push_back(key);
  entered_ = true;
}

BlockVisitGuard::~BlockVisitGuard() {
  if (entered_) VisitPath().pop_back();
}

int BlockVisitGuard::Depth() { return static_cast<int>(VisitPath().size()); }
