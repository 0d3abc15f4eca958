#pragma once
/// The base of the commands that pick a text at step 0 and then take the
/// point it goes to at step 1.  A release of either button at step 0 (not
/// the end of a both-button drag) picks; at step 1 the releases are points
/// as for every drawing command, a right drag giving point A of a midpoint
/// (point B at step 3) or a circle centre or segment midpoint.  Which
/// button released the point, at which step, and whether it was a right
/// drag are kept for the subclass's `TakePoint`.

#include "commands/DrawingCommand.h"
#include "commands/TextCommandSupport.h"
#include "model/EntityHandle.h"

class TextPickCommand : public DrawingCommand {
 public:
  void OnLButtonUp(unsigned flags, int x, int y) override;
  void OnRButtonUp(unsigned flags, int x, int y) override;
  /// The picked text is dropped.
  bool OnEntitiesRebuilt() override;

 protected:
  TextPickCommand(ViewHost* view, TDPrnCanvas2d* canvas, CommandKind kind);

  RightDrag RightDragAt(int step) const override;
  int PointBStep(int step) const override;
  int StepOfPointB(int step) const override;

  /// A step-0 release at the client point, with the left or right button.
  virtual void Pick(unsigned flags, int x, int y, bool right) = 0;
  /// Selects nothing, then picks the text (or a takeoff dimension's text)
  /// at the client point and selects the entity hit; the view is redrawn.
  /// Nothing without a document, a canvas or the tool pages.
  textcommand::PickedText PickTextAt(int x, int y, bool backwards);
  /// Step 1, the text page showing the picked text.
  void StartMoving(const CDataMoji& picked);
  /// The text page's input emptied and its angle set from the text template.
  void ClearTextPage();

  /// Holds what a pick found (nothing when it found nothing).
  void HoldPicked(const textcommand::PickedText& picked);
  /// Nothing is held any more.
  void DropPicked() { picked_.Clear(); }
  /// The entity the pick hit (the text, or the dimension holding it),
  /// found again in the document; null when nothing is held or it is gone.
  CData* PickedHit();
  /// The picked text: the text hit or the hit dimension's text; null as
  /// for `PickedHit`.
  CDataMoji* PickedText();
  /// The hit dimension whose text was picked; null when a plain text was
  /// picked, or as for `PickedHit`.
  CDataSunpou* PickedDimension();

  bool leftRelease_ = false;
  bool rightDrag_ = false;
  int releaseStep_ = 0;

 private:
  /// A step-0 release that ends no both-button drag picks.
  void PickUnlessDragged(unsigned flags, int x, int y, bool right);

  EntityHandle picked_;
};
