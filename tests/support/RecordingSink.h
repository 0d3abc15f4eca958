#pragma once
// A message sink that records what the program would show.  A message
// asked for, or the waiting events asked to run, while the view renders or
// paints fails the test: the program would run an event loop inside the
// paint.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "geometry/util/Messages.h"

namespace testsupport {

class RecordingSink : public MessageSink {
 public:
  RecordingSink() { previous_ = SetMessageSink(this); }
  ~RecordingSink() override { SetMessageSink(previous_); }

  bool HasStatusPane() const override { return statusPane; }
  void SetStatusText(const std::string& text) override { status.push_back(text); }
  void ShowMessage(const std::string& text) override {
    if (IsPainting()) ADD_FAILURE() << "a message asked for while the view paints: " << text;
    messages.push_back(text);
  }
  bool DispatchPendingEvents() override {
    if (IsPainting()) ADD_FAILURE() << "the waiting events asked to run while the view paints";
    ++dispatches;
    if (onDispatch) onDispatch();
    return !quit;
  }
  std::unique_ptr<ProgressWindow> OpenProgress(const std::string& caption, const std::string& text,
                                               int* runFlag) override {
    progressCaptions.push_back(caption);
    lastRunFlag = runFlag;
    return std::make_unique<Progress>(this, text);
  }

  struct Progress : ProgressWindow {
    Progress(RecordingSink* s, const std::string& t) : sink(s) { sink->progressTexts.push_back(t); }
    void SetText(const std::string& t) override { sink->progressTexts.push_back(t); }
    void SetPosition(int p) override { sink->progressPositions.push_back(p); }
    RecordingSink* sink;
  };

  bool statusPane = true;
  bool quit = false;
  int dispatches = 0;
  int* lastRunFlag = nullptr;
  std::function<void()> onDispatch;
  std::vector<std::string> status, messages, progressCaptions, progressTexts;
  std::vector<int> progressPositions;

 private:
  MessageSink* previous_ = nullptr;
};

}  // namespace testsupport
