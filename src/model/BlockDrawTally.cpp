#include "model/BlockDrawTally.h"

#include <algorithm>

#include "model/CDataList.h"

namespace {

/// The tally bound to this thread.
thread_local BlockDrawTally* boundTally = nullptr;

}  // namespace

void BlockDrawTally::Note(CDataList& definition, int topLevel) {
  if (drawn_.empty() || drawn_.back() != &definition) drawn_.push_back(&definition);
  if (topLevel != 0) counted_.emplace_back(&definition, position_);
}

void BlockDrawTally::Merge(const BlockDrawTally& other) {
  drawn_.insert(drawn_.end(), other.drawn_.begin(), other.drawn_.end());
  counted_.insert(counted_.end(), other.counted_.begin(), other.counted_.end());
}

void BlockDrawTally::Apply() {
  for (CDataList* definition : drawn_) definition->drawnFlag = 1;
  // Within one pass each top-level insertion draws once; the bands of one
  // picture may each draw an insertion that crosses their border.
  std::sort(counted_.begin(), counted_.end());
  for (std::size_t i = 0; i < counted_.size(); ++i) {
    const bool repeated = i > 0 && counted_[i] == counted_[i - 1] && counted_[i].second != kNoPosition;
    if (!repeated) ++counted_[i].first->drawCounter;
  }
  Clear();
}

void BlockDrawTally::Clear() {
  position_ = kNoPosition;
  drawn_.clear();
  counted_.clear();
}

BlockDrawTallyScope::BlockDrawTallyScope(BlockDrawTally& tally) : previous_(boundTally) { boundTally = &tally; }

BlockDrawTallyScope::~BlockDrawTallyScope() { boundTally = previous_; }

BlockDrawTally* BlockDrawTallyScope::Current() { return boundTally; }
