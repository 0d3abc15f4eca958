#include "geometry/util/Messages.h"

#include <gtest/gtest.h>

#include "support/RecordingSink.h"

namespace {

TEST(Messages, StatusGoesToPaneZeroOnlyWhenThereIsOne) {
  testsupport::RecordingSink sink;
  EXPECT_EQ(StatusPrintf("%d 個", 5), 1);
  ASSERT_EQ(sink.status.size(), 1u);
  EXPECT_EQ(sink.status[0], "5 個");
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

}  // namespace
