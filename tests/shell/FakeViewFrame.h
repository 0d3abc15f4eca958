/*
 * A test sets the answers first, lets the code under test call the frame, then reads what was
 * recorded. The frame hands out its own dialogs and records by reference, so both sides work on
 * the same objects. Page, bar and form requests go into one ordered log of texts; frame commands,
 * button states and refreshes are kept apart and never show up in it.
 */
#pragma once
// A main window for view tests: records the pages and bars it is asked to
// show, and scripted dialogs that record what they were given.

#include <optional>
#include <string>
#include <vector>

#include "shell/MainFrameRecords.h"
#include "shell/ViewDialogs.h"
#include "shell/ViewFrame.h"

namespace shelltest {

/// Answers every dialog with the scripted value; an unset answer is Cancel.
class ScriptedViewDialogs : public ViewDialogs {
 public:
  // One switch for every kind of dialog. Only Has() reads it, so the dialogs still give their
  // scripted answers while it is false.
  bool available = true;
  std::optional<ScreenPosition> blockListClosedAt;
  std::optional<PaletteRows> editedPalette;
  std::optional<DrawingAttributeValues> attributes;
  std::optional<BasicSettingsValues> settings;
  /// The overview's answer, and a change it makes to the layer state.
  bool overviewConfirmed = false;
  std::optional<int> chosenBlock;
  std::optional<int> chosenColour;

  DrawingAttributeValues shownAttributes;
  BasicSettingsValues shownSettings;
  // Shared by the layer overview and the block choice, in the order of the calls; nothing here
  // clears it.
  std::vector<std::string> titles;
  // Stays -1 until one of the two colour choices is called; both write it, so it does not tell
  // which one ran.
  int shownColour = -1;

  bool Has(ViewDialog) const override { return available; }
  bool EditGrid(TDPrnCanvas2d&) override { return false; }
  std::optional<ScreenPosition> ShowBlockList(CTORMELINDoc&, ScreenPosition) override { return blockListClosedAt; }
  bool ShowLayerPens(CTORMELINDoc&) override { return false; }
  std::optional<PaletteRows> EditPalette(CTORMELINDoc&) override { return editedPalette; }
  std::optional<int> ChoosePenColourNumber(CTORMELINDoc&, int colour, ScreenPosition) override {
    shownColour = colour;
    return chosenColour;
  }
  // The incoming values are copied before the answer overwrites them. Without an answer the
  // caller's values stay untouched.
  bool EditDrawingAttributes(DrawingAttributeValues& values) override {
    shownAttributes = values;
    if (!attributes) return false;
    values = *attributes;
    return true;
  }
  bool ShowLayerOverview(CTORMELINDoc& document, bool, const std::string& title) override;
  std::optional<int> ChooseBlock(CTORMELINDoc&, const std::string& title, int) override {
    titles.push_back(title);
    return chosenBlock;
  }
  std::optional<int> ChoosePenColour(CTORMELINDoc&, int colour) override {
    shownColour = colour;
    return chosenColour;
  }
  bool EditBasicSettings(BasicSettingsValues& values) override {
    shownSettings = values;
    if (!settings) return false;
    values = *settings;
    return true;
  }
};

/// Records every call as a short text: "Pipe", "Pages:Sunpou",
/// "WorkForm:pipe", ...
class FakeViewFrame : public ViewFrame {
 public:
  std::vector<std::string> calls;
  MainFrameRecords records;
  ScriptedViewDialogs dialogs;
  // Not owned. It stays null until a test sets it, and DocumentLifecycle() then returns that null.
  DrawingLifecycle* lifecycle = nullptr;
  std::vector<int> frameCommands;
  std::vector<bool> selectButton;
  int stateRefreshes = 0;

  void ShowDrawingTools() override { calls.push_back("Drawing"); }
  void ShowPipeTools() override { calls.push_back("Pipe"); }
  void ShowDuctTools() override { calls.push_back("Duct"); }
  void ShowDuctFittingTools() override { calls.push_back("DuctFitting"); }
  void ShowWiringTools() override { calls.push_back("Wiring"); }
  void ShowQuantityTools() override { calls.push_back("Quantity"); }
  void ShowAreaTools() override { calls.push_back("Area"); }
  void ShowCountTools() override { calls.push_back("Count"); }
  void ShowQuantityLengthTools() override { calls.push_back("QuantityLength"); }
  void ShowPrintTools() override { calls.push_back("Print"); }
  void ShowOptionPages(OptionPages pages) override;
  void SelectPipeWorkForm() override { calls.push_back("WorkForm:pipe"); }
  void SelectDuctWorkForm() override { calls.push_back("WorkForm:duct"); }
  void SetWiringPageFromTemplate() override { calls.push_back("WiringTemplate"); }
  void UpdateSelectByAttributeButton(bool anySelected) override { selectButton.push_back(anySelected); }
  bool PipeColourButtonBelow(int& x, int& y) override {
    x = 10;
    y = 20;
    return true;
  }
  // The colour is logged in decimal: "A" with 255 gives "PipeColour:A:255". The name must not be
  // null, as it is appended to a std::string.
  void SetPipeColourButton(const char* name, unsigned colour) override {
    calls.push_back(std::string("PipeColour:") + name + ":" + std::to_string(colour));
  }
  void PenColourChanged() override { calls.push_back("PenColourChanged"); }
  // The position is dropped, so a test sees only the bar: 3 logs "Table:3".
  int PlaceSummaryTable(int bar, double, double) override {
    calls.push_back("Table:" + std::to_string(bar));
    return 1;
  }
  // Reports every command as handled, whatever its number.
  bool RunFrameCommand(int command) override {
    frameCommands.push_back(command);
    return true;
  }
  void CommandStatesChanged() override { ++stateRefreshes; }
  MainFrameRecords& FrameRecords() override { return records; }
  DrawingLifecycle* DocumentLifecycle() override { return lifecycle; }
  ViewDialogs& Dialogs() override { return dialogs; }

  /// The calls so far joined by ",", then forgotten.
  std::string TakeCalls();
};

}  // namespace shelltest
