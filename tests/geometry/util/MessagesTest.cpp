/*
 * Checks the message functions through their return values and what a RecordingSink captures. No
 * test passes the sink to a call: a local one declared first is the whole setup, and the test
 * without one expects nothing to be shown. The sink's flags steer the outcome, and its lists and
 * counter hold what arrived.
 */
#include "geometry/util/Messages.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "support/RecordingSink.h"

namespace {

TEST(Messages, StatusGoesToPaneZeroOnlyWhenThereIsOne) {
  testsupport::RecordingSink sink;
  EXPECT_EQ(StatusPrintf("%d 個", 5), 1);
  ASSERT_EQ(sink.status.size(), 1u);
  EXPECT_EQ(sink.status[0], "5 個");
  // Without a pane the call returns 0 and records nothing, so the size stays at 1.
  sink.statusPane = false;
  EXPECT_EQ(StatusPrintf("%d", 1), 0);
  EXPECT_EQ(sink.status.size(), 1u);
}

TEST(Messages, NoSinkShowsNothing) {
  EXPECT_EQ(StatusPrintf("x"), 0);
  EXPECT_EQ(DispatchPendingMessages(), 1);
  EXPECT_EQ(OpenProgressWindow("a", "b", nullptr), nullptr);
}

TEST(Messages, ErrorBoxHasItsFirstLine) {
  testsupport::RecordingSink sink;
  EXPECT_EQ(ErrorPrintf("%s", "x"), 0);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0], "エラーが発生しました。\nx");
}

TEST(Messages, LongTextsAreNotCut) {
  testsupport::RecordingSink sink;
  std::string big(5000, 'a');
  MessagePrintf("%s|", big.c_str());
  StatusPrintf("%s", big.c_str());
  EXPECT_EQ(sink.messages.at(0), big + "|");
  EXPECT_EQ(sink.status.at(0), big);
}

TEST(Messages, DispatchReportsAQuitRequest) {
  testsupport::RecordingSink sink;
  EXPECT_EQ(DispatchPendingMessages(), 1);
  sink.quit = true;
  EXPECT_EQ(DispatchPendingMessages(), 0);
  EXPECT_EQ(sink.dispatches, 2);
}

TEST(Messages, ErrorPrintfCloseFileClosesTheStreamAfterTheBox) {
  testsupport::RecordingSink sink;
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  // The descriptor is taken before the call because the stream can't be used once closed; fcntl on
  // it then returns -1.
  const int fd = fileno(file);
  EXPECT_EQ(ErrorPrintfCloseFile(file, "Low on memory:\nUnable to resize polygon to %d points.", 12), 0);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0], "エラーが発生しました。\nLow on memory:\nUnable to resize polygon to 12 points.");
  EXPECT_EQ(fcntl(fd, F_GETFD), -1);  // closed
  // A null stream still shows the box, the second one recorded.
  EXPECT_EQ(ErrorPrintfCloseFile(nullptr, "%s", "no file"), 0);
  EXPECT_EQ(sink.messages.size(), 2u);
}

}  // namespace
