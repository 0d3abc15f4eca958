#pragma once
/// The main frame's summary bars: creates them as docks of the frame,
/// binds the view's table commands to their tables, routes the bars' menu
/// commands, and answers the bars' needs from the frame (the drawing, the
/// tables, the prompts, the views).

#include <functional>

#include "summary/ui/SummaryBarHost.h"

class CAtaiShuukei1Dlgbar;
class CAtaiShuukei2Dlgbar;
class CAtaiShuukeiDFuzokuDlgbar;
class CAtaiShuukeiHaisenDlgbar;
class CMainFrame;
class CTORMELINView;
class QDockWidget;

class FrameSummaryBars : public SummaryBarHost {
 public:
  /// Menu commands of the bars that the frame routes here.
  static constexpr int kWiringCollect = 1730, kDuctCollect = 1761;
  static constexpr int kLengthCollectTool = 33081, kQuantityCollectTool = 33362;
  static constexpr int kDeleteFigures = 33110;

  explicit FrameSummaryBars(CMainFrame& frame);

  /// Make the bars; each is docked right and hidden.
  QDockWidget* CreateLengthBar();
  QDockWidget* CreateQuantityBar();
  QDockWidget* CreateWiringBar();
  QDockWidget* CreateDuctBar();
  /// The table of bar 1 to 4 (length, quantity texts, wiring, ducts) at a
  /// drawing point, for the view's table commands; 1 when one was placed.
  int PlaceTable(int bar, double x, double y);
  /// Runs one of the bars' commands; false for any other number.
  bool RunCommand(int command);
  /// The command numbers `RunCommand` takes.
  static const std::vector<int>& CommandNumbers();

  CAtaiShuukei1Dlgbar* Length() const { return length_; }
  CAtaiShuukei2Dlgbar* Quantity() const { return quantity_; }
  CAtaiShuukeiHaisenDlgbar* Wiring() const { return wiring_; }
  CAtaiShuukeiDFuzokuDlgbar* Duct() const { return duct_; }

  /// Replaces the summary options dialog (tests); null: the dialog.
  std::function<bool(CSunpouZokusei&)> optionsEditor;
  /// Whether the pipe option page is on show; unset: the page named
  /// "CToolDlgSunpou" in the tool dialog bar, or true while there is none.
  std::function<bool()> pipePageShown;

  // --- SummaryBarHost ------------------------------------------------------------------------
  SummarySources Sources() override;
  CTORMELINDoc* Document() override;
  CSunpouZokusei& Attributes() override;
  /// Writes the general record to its settings file at once.
  void AttributesChanged() override;
  void ReloadAttributes() override;
  DocumentPrompts& Prompts() override;
  bool PipePageShown() override;
  void MakeTableCommandCurrent(int bar) override;
  void UpdateAllViews() override;
  bool EditSummaryOptions(CSunpouZokusei& record) override;
  void FocusDrawingView() override;

 private:
  CMainFrame& frame_;
  CAtaiShuukei1Dlgbar* length_ = nullptr;
  CAtaiShuukei2Dlgbar* quantity_ = nullptr;
  CAtaiShuukeiHaisenDlgbar* wiring_ = nullptr;
  CAtaiShuukeiDFuzokuDlgbar* duct_ = nullptr;
};
