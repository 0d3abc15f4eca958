/*
 * Stands in for the view in command tests: calls from a command change plain public fields, which
 * the test reads afterwards or fills beforehand. Counters and lists only grow until a test resets
 * them, so a test compares with an earlier value or clears them first. The document, the current
 * command and the tool host are borrowed pointers that the fake never deletes.
 */
#pragma once
// A view for command tests: records what the commands ask of it and lets
// the test set the clock.

#include <cstdint>
#include <optional>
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
  // Clearing the overlay here lets a test see that a repaint from the cache wipes a preview.
  void RepaintFromCache() override {
    ++cacheRepaints;
    overlay = {};
  }
  // A hint is dropped while no document is set, so an empty list alone does not prove that the
  // command sent nothing.
  void UpdateAllViews(int hint) override {
    if (document) hints.push_back(hint);
  }
  CTORMELINDoc* Document() override { return document; }
  MouseListener* CurrentCommand() override { return current; }
  void SetCurrentCommand(MouseListener* command) override { current = command; }
  std::uint32_t TickCountMs() override { return now; }
  // Calls must come in pairs: busyDepth is back at 0 when each true was followed by a false, while
  // busyShown keeps the number of searches that showed the cursor.
  void SetBusyCursor(bool busy) override {
    busyDepth += busy ? 1 : -1;
    if (busy) ++busyShown;
  }
  void SetOverlay(PreviewOverlay o) override { overlay = std::move(o); }
  void ClearOverlay() override { overlay = {}; }
  ToolHost* Tools() override { return tools; }
  PasteMode PasteSwitches() const override { return pasteMode; }
  std::optional<std::string> AskText(const std::string& prompt, const std::string& initial, int x, int y) override {
    askedTexts.push_back({prompt, initial, x, y});
    if (textAnswers.empty()) return std::nullopt;
    std::optional<std::string> answer = textAnswers.front();
    textAnswers.erase(textAnswers.begin());
    return answer;
  }
  bool SearchesBackwards() const override { return backwards; }
  bool AskYesNo(const std::string& text) override {
    questions.push_back(text);
    return yes;
  }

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
  /// What the input box was asked, and its answers in order (none left:
  /// Cancel).
  struct AskedText {
    std::string prompt, initial;
    int x = 0, y = 0;
  };
  std::vector<AskedText> askedTexts;
  std::vector<std::optional<std::string>> textAnswers;
  std::vector<std::string> questions;
  bool yes = false;
  bool backwards = false;
};
