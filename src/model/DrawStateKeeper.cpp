#include "model/DrawStateKeeper.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <queue>
#include <unordered_map>

#include "model/BlockDrawTally.h"
#include "model/PickIndex.h"

using entitydraw::StateEffect;

namespace {

constexpr unsigned kStates[] = {kPenWidthState, kPenColourState, kDashState, kSavedTextStyleState};

int IndexOf(unsigned state) { return std::countr_zero(state); }

/// The list of setters of a state: 0 every entity, 1 the pen width's, 2
/// the saved style's.
int ListOf(unsigned state) {
  return state == kPenWidthState ? 1 : state == kSavedTextStyleState ? 2 : 0;
}

/// The first place at or after `from` whose position is `position` or
/// later, found by steps that double from `from`.
std::size_t FirstFrom(const std::vector<std::uint32_t>& list, std::size_t from, std::uint32_t position) {
  std::size_t low = from, high = from, step = 1;
  while (high < list.size() && list[high] < position) {
    low = high + 1;
    high += step;
    step *= 2;
  }
  high = std::min(high, list.size());
  return static_cast<std::size_t>(std::lower_bound(list.begin() + static_cast<std::ptrdiff_t>(low),
                                                   list.begin() + static_cast<std::ptrdiff_t>(high), position) -
                                  list.begin());
}

/// While it lives, the canvas's drawing calls change its states and paint
/// nothing, and what insertions note of their definitions is dropped.
class StatesOnlyScope {
 public:
  explicit StatesOnlyScope(TDPrnCanvas2d& canvas) : canvas_(canvas), noNotes_(dropped_) { canvas.statesOnly = true; }
  ~StatesOnlyScope() { canvas_.statesOnly = false; }
  StatesOnlyScope(const StatesOnlyScope&) = delete;
  StatesOnlyScope& operator=(const StatesOnlyScope&) = delete;

 private:
  TDPrnCanvas2d& canvas_;
  BlockDrawTally dropped_;
  BlockDrawTallyScope noNotes_;
};

}  // namespace

DrawStateKeeper::DrawStateKeeper(TDPrnCanvas2d& canvas, const PickIndex& index, Steps& steps)
    : canvas_(canvas), index_(index), steps_(steps) {
  for (const unsigned state : kStates) Keep(state, kStart);
}

void DrawStateKeeper::Keep(unsigned state, Key after) {
  canvas_.TakeStates(taken_, state);
  Kept kept{after, 0.0, 0.0, 0};
  switch (state) {
    case kPenWidthState:
      kept.width = taken_.penWidthMm;
      kept.widthOut = taken_.penWidthOut;
      break;
    case kPenColourState:
      kept.value = taken_.penArgb;
      break;
    case kDashState:
      // Most values are the ones before.
      if (dashes_.empty() || dashes_.back() != taken_.dashes) dashes_.push_back(taken_.dashes);
      kept.value = static_cast<std::uint32_t>(dashes_.size() - 1);
      break;
    default:
      if (styles_.empty() || !(styles_.back() == taken_.savedTextStyle)) styles_.push_back(taken_.savedTextStyle);
      kept.value = static_cast<std::uint32_t>(styles_.size() - 1);
      break;
  }
  kept_[IndexOf(state)].push_back(kept);
}

void DrawStateKeeper::Fill(unsigned state, const Kept& kept, CanvasStates& states) const {
  switch (state) {
    case kPenWidthState:
      states.penWidthMm = kept.width;
      states.penWidthOut = kept.widthOut;
      break;
    case kPenColourState:
      states.penArgb = kept.value;
      break;
    case kDashState:
      states.dashes = dashes_[kept.value];
      break;
    default:
      states.savedTextStyle = styles_[kept.value];
      break;
  }
}

const std::vector<std::uint32_t>& DrawStateKeeper::Setters(int pass, unsigned state) const {
  return index_.StateSetters(pass < 4 ? pass : 3, state);
}

bool DrawStateKeeper::SettersBetween(unsigned state, Key from, Key to) {
  const int list = ListOf(state);
  const int last = PassOf(to);
  for (int pass = from == kStart ? 0 : PassOf(from); pass <= last; ++pass) {
    const std::vector<std::uint32_t>& setters = Setters(pass, state);
    const std::uint32_t after = from != kStart && pass == PassOf(from) ? PositionOf(from) + 1 : 0;
    std::size_t& cursor = cursors_[pass][list];
    if (cursor > setters.size() || (cursor > 0 && setters[cursor - 1] >= after)) cursor = 0;
    cursor = FirstFrom(setters, cursor, after);
    if (cursor < setters.size() && (pass < last || setters[cursor] < PositionOf(to))) return true;
  }
  return false;
}

void DrawStateKeeper::Before(int pass, std::uint32_t position, const StateEffect& effect) {
  const Key at = KeyOf(pass, position);
  // The states that steps left out since the last visited one may have
  // set: their values as that step left them are kept.
  bool penBetween = false, penLooked = false;
  for (const unsigned state : kStates) {
    if (!(exact_ & state)) continue;
    bool between;
    if (ListOf(state) == 0) {
      if (!penLooked) penBetween = SettersBetween(state, last_, at);
      penLooked = true;
      between = penBetween;
    } else {
      between = SettersBetween(state, last_, at);
    }
    if (!between) continue;
    Keep(state, last_);
    exact_ &= ~state;
  }
  const unsigned need = effect.reads & ~exact_;
  if (need != 0) Restore(need, at);
  drawnSets_ = effect.sure;
  last_ = at;
}

void DrawStateKeeper::After() { exact_ |= drawnSets_; }

void DrawStateKeeper::Restore(unsigned need, Key at) {
  // What each step met does with the states, and whether it is drawn again.
  struct Met {
    StateEffect effect;
    bool replayed = false;
  };
  std::unordered_map<Key, Met> met;
  auto find = [&](Key key) -> Met& {
    const auto [it, added] = met.try_emplace(key);
    if (added) it->second.effect = steps_.EffectAt(PassOf(key), PositionOf(key));
    return it->second;
  };
  // The states wanted before a step, latest step first: each state's
  // setters are then gone through once, backwards, whatever asks.
  struct Wanted {
    Key before;
    unsigned state;
    bool operator<(const Wanted& other) const { return before < other.before; }
  };
  std::priority_queue<Wanted> wanted;
  for (const unsigned state : kStates)
    if (need & state) wanted.push(Wanted{at, state});
  Key reached[4];
  std::fill(std::begin(reached), std::end(reached), std::numeric_limits<Key>::max());
  std::vector<Key> replays;
  struct Put {
    Key after;
    unsigned state;
    const Kept* value;
  };
  std::vector<Put> puts;

  while (!wanted.empty()) {
    const Wanted w = wanted.top();
    wanted.pop();
    const int s = IndexOf(w.state);
    // The setters from `reached` on are drawn again already.
    if (w.before > reached[s]) continue;
    // The last value kept before the step, and the setters after it.
    const std::vector<Kept>& kept = kept_[s];
    const auto from = std::prev(std::lower_bound(kept.begin(), kept.end(), w.before,
                                                 [](const Kept& k, Key key) { return k.after < key; }));
    const Key floor = from->after;
    Key found = floor;
    for (int pass = PassOf(w.before); pass >= 0 && found == floor; --pass) {
      if (floor != kStart && pass < PassOf(floor)) break;
      const std::vector<std::uint32_t>& setters = Setters(pass, w.state);
      auto it = pass == PassOf(w.before)
                    ? std::lower_bound(setters.begin(), setters.end(), PositionOf(w.before))
                    : setters.end();
      while (it != setters.begin()) {
        --it;
        const Key key = KeyOf(pass, *it);
        if (key <= floor) break;
        Met& m = find(key);
        if (!(m.effect.may & w.state)) continue;
        if (!m.replayed) {
          m.replayed = true;
          replays.push_back(key);
          for (const unsigned state : kStates)
            if (m.effect.reads & state) wanted.push(Wanted{key, state});
        }
        if (m.effect.sure & w.state) {
          found = key;
          break;
        }
      }
    }
    if (found == floor) puts.push_back(Put{floor, w.state, &*from});
    reached[s] = found;
  }

  // The states that are exact and not wanted come back as they are.
  unsigned touched = replays.empty() ? 0 : kPenWidthState | kPenColourState | kDashState;
  for (const Key key : replays) touched |= find(key).effect.may & kSavedTextStyleState;
  for (const Put& put : puts) touched |= put.state;
  const unsigned keep = exact_ & ~need & touched;
  CanvasStates saved;
  canvas_.TakeStates(saved, keep);
  std::sort(replays.begin(), replays.end());
  std::sort(puts.begin(), puts.end(), [](const Put& a, const Put& b) { return a.after < b.after; });
  {
    const StatesOnlyScope statesOnly(canvas_);
    // A value kept after a step goes in after that step is drawn again.
    std::size_t r = 0;
    for (const Put& put : puts) {
      for (; r < replays.size() && replays[r] <= put.after; ++r)
        steps_.Replay(PassOf(replays[r]), PositionOf(replays[r]));
      Fill(put.state, *put.value, taken_);
      canvas_.PutStates(taken_, put.state);
    }
    for (; r < replays.size(); ++r) steps_.Replay(PassOf(replays[r]), PositionOf(replays[r]));
  }
  canvas_.PutStates(saved, keep);
  exact_ |= need;
}
