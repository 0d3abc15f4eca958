// The document's command numbers reach their commands.

#include <gtest/gtest.h>

#include "DocumentTestSupport.h"
#include "document/DocumentCommandMap.h"
#include "support/RecordingSink.h"

using testsupport::RecordingSink;

namespace {

TEST(DocumentCommandMap, EachNumberRunsItsCommand) {
  // Every dialog is cancelled; what each command asks first tells which
  // one ran.
  struct Case {
    // Two numbers may lead to one command, as 117 and 33407 do. A row with no filter, no settings
    // and no message, such as 33394, checks just that the number is known and runs.
    int command;
    FileFilter firstFilter;   // of the first file dialog, none for none
    bool figureSettings;      // the figure-file settings dialog came first
    const char* message;      // "" for none
  };
  const Case cases[] = {
      {117, {"jww図形ファイル (*.jws)", "*.jws"}, false, ""},
      {33407, {"jww図形ファイル (*.jws)", "*.jws"}, false, ""},
      {119, {"SVG(*.svg)", "*.svg"}, false, ""},
      {33485, {}, false, "属性変換をしました。"},
      {59150, {"Jww拾い図ファイル(*.jww)", "*.jww"}, false, ""},
      {32775, {}, true, ""},
      {33394, {}, false, ""},
      {32933,
       FileFilter("画像ファイル(*.bmp;*.tif;*.png;*.jpg)", "*.bmp", "*.tif", "*.png", "*.jpg")
           .Or("すべてのファイル(*.*)", "*"),
       false, ""},
      {40123, {"Jwwファイル(*.jww)", "*.jww"}, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_TRUE(DocumentCommandNumbers().contains(c.command));
    // Sink and session are new for each case, so the first request or message recorded belongs to
    // this command.
    RecordingSink sink;
    DocumentSession s;
    // The old attribute layout gives the conversion, 33485, something to convert.
    MakeOldAttributeDrawing(s);
    // Without a page here the fake frame would answer that there is no printer page.
    s.frame.page = ExportPage{};
    s.frame.page->widthMm = 200;
    s.frame.page->heightMm = 287;
    s.frame.page->scale = 0.5;
    s.frame.page->pixelsPerMm = 2;

    ASSERT_TRUE(RunDocumentCommand(s.life, c.command));
    // An empty filter skips this check; it does not assert that no file dialog came.
    if (!c.firstFilter.Kinds().empty()) {
      ASSERT_FALSE(s.prompts.requests.empty());
      EXPECT_EQ(s.prompts.requests.front().filter, c.firstFilter);
    }
    EXPECT_EQ(s.prompts.settingsShown.size(), c.figureSettings ? 1u : 0u);
    if (*c.message) {
      ASSERT_FALSE(sink.messages.empty());
      EXPECT_EQ(sink.messages.front(), c.message);
    }
  }
  DocumentSession s;
  // A number that is not the document's must be declined with false, leaving it to others.
  EXPECT_FALSE(RunDocumentCommand(s.life, 57600)) << "a frame command";
  EXPECT_FALSE(DocumentCommandNumbers().contains(57600));
}

}  // namespace
