#pragma once
// A view for command tests: records what the commands ask of it and lets
// the test set the clock.

#include <cstdint>
#include <string>
#include <vector>

#include "shell/protocol/MouseListener.h"
#include "shell/protocol/ViewHost.h"

class FakeViewHost : public ViewHost {
 public:
  void SetPromptText(const std::string& text) override { prompt = text; }
  std::string PromptText() const override { return prompt; }
  void InvalidateView() override { ++invalidations; }
  void WindowChanged() override { ++windowChanges; }
  void RepaintFromCache() override {
    ++cacheRepaints;
    overlay = {};
  }
  void UpdateAllViews(int hint) override {
    if (document) hints.push_back(hint);
  }
  CTORMELINDoc* Document() override { return document; }
  MouseListener* CurrentCommand() override { return current; }
  void SetCurrentCommand(MouseListener* command) override { current = command; }
  std::uint32_t TickCountMs() override { return now; }
  void SetBusyCursor(bool busy) override {
    busyDepth += busy ? 1 : -1;
    if (busy) ++busyShown;
  }
  void SetOverlay(PreviewOverlay o) override { overlay = std::move(o); }
  void ClearOverlay() override { overlay = {}; }
  ToolHost* Tools() override { return tools; }
  PasteMode PasteSwitches() const override { return pasteMode; }

  std::string prompt;
  int invalidations = 0;
  int windowChanges = 0;
  int cacheRepaints = 0;
  std::vector<int> hints;
  CTORMELINDoc* document = nullptr;
  MouseListener* current = nullptr;
  std::uint32_t now = 1'000'000;
  int busyDepth = 0;
  int busyShown = 0;
  PreviewOverlay overlay;
  /// The main frame's settings and pages (a FakeToolHost); null for none.
  ToolHost* tools = nullptr;
  PasteMode pasteMode;
};
