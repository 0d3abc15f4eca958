#pragma once
/// The main frame's side of `ToolHost`: the frame's records, the option
/// pages it owns, and the view's current command, which the pages reach
/// only through this object.

#include "toolbars/CToolDialogbar.h"
#include "toolbars/ToolHost.h"

class CMainFrame;
class MouseListener;

class FrameToolHost : public ToolHost {
 public:
  explicit FrameToolHost(CMainFrame& frame);

  MainFrameRecords& Records() override;
  CToolDialogbar& Pages() override { return pages_; }
  CTORMELINDoc* Document() override;
  void SetRedrawCountdown(int value) override;
  void FocusView() override;
  void ApplyToolSize() override;
  void ApplyArcPage() override;
  void TextInputChanged(bool fromList) override;
  bool TextInputEnter() override;
  void UpdateAllViews() override;
  void ReapplyDimensions(TakeoffFamily family) override;
  void ApplyPenMerge(const CPenMergeResult& merge) override;
  bool RunCommand(int command) override;
  void RunPrintAction(PrintAction action) override;
  void SetViewPrintScale(double scale, PrintSize size) override;

 private:
  MouseListener* Current() const;

  CMainFrame& frame_;
  CToolDialogbar pages_;
};
