/*
 * Turns an option page request into a text for the call log, and hands that log out as one string
 * that a test can compare whole.
 */
#include "FakeViewFrame.h"

#include "model/CTORMELINDoc.h"

namespace shelltest {

bool ScriptedViewDialogs::ShowLayerOverview(CTORMELINDoc& document, bool, const std::string& title) {
  titles.push_back(title);
  // The dialog changes the layer states itself, whatever its result: group
  // 1 is hidden.
  document.GroupState[1] = 0;
  return overviewConfirmed;
}

void FakeViewFrame::ShowOptionPages(OptionPages pages) {
  // The enumerator's value is the index, so the names must keep the order of OptionPages: value 1
  // logs "Pages:Sunpou".
  static const char* const kNames[] = {"PenAndEdit", "Sunpou",     "SunpouHaisen", "PenAndSen",
                                       "PenAndSikaku", "BrushAndSikaku", "PenAndEnko",   "Moji",
                                       "BrushAndSen", "FillTool",   "Brush"};
  calls.push_back(std::string("Pages:") + kNames[static_cast<int>(pages)]);
}

std::string FakeViewFrame::TakeCalls() {
  std::string joined;
  for (const std::string& call : calls) joined += (joined.empty() ? "" : ",") + call;
  calls.clear();
  return joined;
}

}  // namespace shelltest
