#pragma once
// A ToolHost without a main frame: its own records, option pages and
// document, recording what the pages ask of the frame, the view and the
// current command.  Commands and pages run against it without a window.
//
//   FakeToolHost tools;
//   tools.Pages().Sikaku.SizeField.list.Type("500");
//   tools.Pages().Sikaku.OnSize(FieldEvent::EditChanged);
//   EXPECT_EQ(tools.countdowns.back(), 1);

#include <string>
#include <vector>

#include "model/CTORMELINDoc.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

class FakeToolHost : public ToolHost {
 public:
  FakeToolHost() : pages(*this) {}

  MainFrameRecords records;
  CTORMELINDoc document;
  /// False: `Document()` gives null, as without an active document.
  bool hasDocument = true;
  CToolDialogbar pages;

  // What the pages asked for, in order.
  std::vector<int> countdowns;
  int focusRequests = 0;
  int toolSizeApplications = 0;
  int arcApplications = 0;
  std::vector<bool> textInputChanges;
  int textEnters = 0;
  /// What `TextInputEnter` answers.
  bool textEnterTaken = false;
  int viewUpdates = 0;
  std::vector<int> commands;
  std::vector<TakeoffFamily> reapplied;
  std::vector<PrintAction> printActions;
  std::vector<std::pair<double, PrintSize>> printScales;

  MainFrameRecords& Records() override { return records; }
  CToolDialogbar& Pages() override { return pages; }
  CTORMELINDoc* Document() override { return hasDocument ? &document : nullptr; }
  void SetRedrawCountdown(int value) override { countdowns.push_back(value); }
  void FocusView() override { ++focusRequests; }
  void ApplyToolSize() override { ++toolSizeApplications; }
  void ApplyArcPage() override { ++arcApplications; }
  void TextInputChanged(bool fromList) override { textInputChanges.push_back(fromList); }
  bool TextInputEnter() override {
    ++textEnters;
    return textEnterTaken;
  }
  void UpdateAllViews() override { ++viewUpdates; }
  void ReapplyDimensions(TakeoffFamily family) override { reapplied.push_back(family); }
  void ApplyPenMerge(const CPenMergeResult&) override { ++penMerges; }
  int penMerges = 0;
  bool RunCommand(int command) override {
    commands.push_back(command);
    return true;
  }
  void RunPrintAction(PrintAction action) override { printActions.push_back(action); }
  void SetViewPrintScale(double scale, PrintSize size) override { printScales.emplace_back(scale, size); }
};
