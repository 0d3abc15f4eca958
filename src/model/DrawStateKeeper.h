#pragma once
/// The canvas states of a drawing pass that visits only some of the
/// document's entities (through the spatial index): before each visited
/// entity that takes over a state from the entity before it (a point
/// mark's pen width, a solid's pen, a restored text style), the state is
/// made what the pass over every entity leaves there, without drawing what
/// was left out before it.
///
/// The pass over every entity is a sequence of steps: each pass of
/// `CJwwDoc::DrawAll` (pictures, solids, the others, dimensions, the
/// dimensions of editable layers again) over the list in order.  The keeper
/// follows the visited steps in that order and knows, per state, whether
/// the canvas holds it as that sequence leaves it ("exact").  A state
/// stops being exact where steps left out in between may set it (the
/// index's lists of setters tell); its value then is kept, with the step
/// after which it held.  A visited step that takes over a state that is
/// not exact gets it from the nearest earlier step that sets it (found in
/// the setters), or from the value kept: those steps, and the ones the
/// states they set depend on in turn, are drawn again for their states
/// only.  So a step costs in proportion to the few steps its states come
/// from, not to the entities left out.

#include <cstdint>
#include <vector>

#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/EntityDrawSupport.h"

class PickIndex;

class DrawStateKeeper {
 public:
  /// The steps of the pass: what a step does with the states as the pass
  /// over every entity draws it (nothing for an entity that step does not
  /// draw: on a hidden layer, left out by the window), and drawing a step
  /// again (the keeper has the canvas paint nothing meanwhile).  Pass 4 is
  /// the dimensions' pass again.
  class Steps {
   public:
    virtual entitydraw::StateEffect EffectAt(int pass, std::uint32_t position) = 0;
    virtual void Replay(int pass, std::uint32_t position) = 0;

   protected:
    ~Steps() = default;
  };
  static constexpr int kPasses = 5;

  DrawStateKeeper(TDPrnCanvas2d& canvas, const PickIndex& index, Steps& steps);

  /// Before the visited step draws (steps come in the order of the pass);
  /// `effect`: what it does with the states.
  void Before(int pass, std::uint32_t position, const entitydraw::StateEffect& effect);
  /// After it drew.
  void After();

 private:
  using Key = std::int64_t;
  static constexpr Key kStart = -1;
  static Key KeyOf(int pass, std::uint32_t position) { return static_cast<Key>(pass) << 32 | position; }
  static int PassOf(Key key) { return static_cast<int>(key >> 32); }
  static std::uint32_t PositionOf(Key key) { return static_cast<std::uint32_t>(key & 0xFFFFFFFF); }
  /// The list of the index whose setters may set `state` in the pass.
  const std::vector<std::uint32_t>& Setters(int pass, unsigned state) const;
  /// True when the setters of `state` hold a step after `from` and before
  /// `to`.
  bool SettersBetween(unsigned state, Key from, Key to);
  /// Makes the states `need`, which are not exact, exact before the step
  /// `at`.
  void Restore(unsigned need, Key at);

  TDPrnCanvas2d& canvas_;
  const PickIndex& index_;
  Steps& steps_;
  /// The states the canvas holds as the pass over every entity leaves them.
  unsigned exact_ = kEveryCanvasState;
  /// Per state: values it held after a step (kStart: before the first),
  /// in the order of the steps: the pen width (millimetres and output
  /// units), the colour, or the place of the dashes or of the style among
  /// those kept.
  struct Kept {
    Key after;
    double width;
    double widthOut;
    std::uint32_t value;
  };
  std::vector<Kept> kept_[4];
  std::vector<std::vector<double>> dashes_;
  std::vector<CanvasTextStyle> styles_;
  /// Keeps the state's value as the canvas holds it, as held after `after`.
  void Keep(unsigned state, Key after);
  /// The value kept.
  void Fill(unsigned state, const Kept& kept, CanvasStates& states) const;
  CanvasStates taken_;
  Key last_ = kStart;
  std::uint8_t drawnSets_ = 0;
  /// Where the last look at each list of setters of each pass found its
  /// first entry (a look further on starts there).
  std::size_t cursors_[kPasses][3] = {};
};
