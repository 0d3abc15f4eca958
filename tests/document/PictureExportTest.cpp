// The selection picture on the clipboard and the SVG and JPEG exports.

#include <gtest/gtest.h>

#include <filesystem>

#include "DocumentTestSupport.h"
#include "document/DrawingLifecycle.h"
#include "document/PictureExport.h"
#include "document/PictureRender.h"
#include "model/CTORMELINDoc.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::ReadFileBytes;
using testsupport::RecordingSink;
using testsupport::TempDir;

namespace {

// Each session starts with one selected line, 100 by 50, and one unselected line far off at -500.
// If the selection picture took in both, its box would be about 600 by 550 and the proportions
// checked below would fail.
struct Session : DocumentSession {
  Session() {
    auto selected = MakeLine(0, 0, 100, 50);
    selected->selected = 1;
    selected->penWidth = 5;
    doc.entities.push_back(std::move(selected));
    doc.entities.push_back(MakeLine(-500, -500, -400, -400));
    frame.palette.SetEntry(1, "black", 0x000000);
  }
};

// Stops at the first pixel that is not opaque white. The comparison includes alpha, so a
// transparent pixel counts as ink too.
bool HasInk(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
  return false;
}

TEST(SelectionPicture, DrawsTheSelectionFittedByItsLargerSide) {
  Session s;
  SelectionPicture picture;
  ASSERT_TRUE(RenderSelectionPicture(s.doc, &s.frame.palette, picture));
  EXPECT_TRUE(picture.svg.contains("<svg"));
  EXPECT_EQ(picture.image.width(), kSelectionPictureLongSidePx);
  // The line's 100 by 50 box grows by 4 in each direction to 104 by 54. The width is the larger
  // side and takes the full length, and the height follows in proportion, give or take a pixel of
  // rounding.
  EXPECT_NEAR(picture.image.height(), kSelectionPictureLongSidePx * 54.0 / 104.0, 1.0);
  EXPECT_TRUE(HasInk(picture.image));

  // With nothing selected there is no picture to make, and the call reports that by returning
  // false.
  s.doc.SelectAll(0);
  EXPECT_FALSE(RenderSelectionPicture(s.doc, &s.frame.palette, picture));
}

TEST(SelectionPicture, TheClipboardsAnswerIsReported) {
  // Both lists are compared whole, so an empty one demands that nothing was said there.
  struct Case {
    ClipboardResult result;
    std::vector<std::string> messages;
    std::vector<std::string> status;
  };
  const Case cases[] = {
      {ClipboardResult::Ok, {}, {"クリップボードに保存しました."}},
      {ClipboardResult::CannotOpen, {"クリップボードは開けませんでした"}, {}},
      {ClipboardResult::Refused,
       {"クリップボードの容量を超えています。\nクリップボードに保存できませんでした。"},
       {"クリップボードに保存できませんでした."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.result));
    RecordingSink sink;
    Session s;
    s.frame.clipboard.result = c.result;
    CopyPictureToClipboard(s.life);
    EXPECT_EQ(s.frame.clipboard.puts, 1);
    EXPECT_FALSE(s.frame.clipboard.image.isNull());
    EXPECT_EQ(sink.messages, c.messages);
    EXPECT_EQ(sink.status, c.status);
    // The view is refreshed in the same way whether the clipboard took the picture or not.
    EXPECT_EQ(s.frame.updates.back(), ViewUpdate::ShowCached);
  }
}

// The page is 200 by 287 mm, so the resolution alone decides the pixel size: 2 pixels per mm give
// 400 by 574.
ExportPage A4(double pixelsPerMm) {
  ExportPage page;
  page.widthMm = 200;
  page.heightMm = 287;
  page.scale = 0.5;
  page.pixelsPerMm = pixelsPerMm;
  return page;
}

TEST(DrawingExport, TheVectorExportWritesSvgAndPutsItOnTheClipboard) {
  TempDir dir;
  RecordingSink sink;
  Session s;
  // No page is set yet, so this call only asks for an output size. The document command after it
  // must leave the message count at one.
  ExportMetafile(s.life);
  EXPECT_EQ(sink.messages, std::vector<std::string>{"プレビュー又はプリンタの設定で出力サイズを設定してください"});
  OnCreateMetafile(s.life);
  EXPECT_EQ(sink.messages.size(), 1u) << "the document command says nothing without a page";

  s.frame.page = A4(4);
  // A single file name is queued and the next export uses it up, which is why the later one counts
  // as cancelled.
  s.prompts.saveFiles.push_back((dir / "out.svg").string());
  OnCreateMetafile(s.life);
  const std::string svg = ReadFileBytes(dir / "out.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_EQ(s.frame.clipboard.puts, 1);
  EXPECT_TRUE(s.frame.clipboard.svg.contains("<svg"));
  EXPECT_EQ(sink.status.back(), "ファイル及びクリップボードに保存しました.");
  EXPECT_EQ(s.frame.updates.back(), ViewUpdate::FitPaper);

  const std::size_t updates = s.frame.updates.size();
  ExportMetafile(s.life);  // dialog cancelled
  EXPECT_EQ(s.frame.updates.size(), updates) << "a cancelled export changes nothing";
}

TEST(DrawingExport, TheJpegExportWritesTheImageAndRefreshesEvenWhenCancelled) {
  TempDir dir;
  RecordingSink sink;
  Session s;
  s.frame.page = A4(2);
  s.prompts.saveFiles.push_back((dir / "out.jpg").string());
  ExportJpeg(s.life);
  const std::string jpeg = ReadFileBytes(dir / "out.jpg");
  ASSERT_GT(jpeg.size(), 2u);
  // JPEG data starts with these two bytes, so the check catches another format saved under the
  // .jpg name.
  EXPECT_EQ(jpeg.substr(0, 2), "\xFF\xD8");
  QImage image;
  ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(jpeg.data()), static_cast<int>(jpeg.size())));
  EXPECT_EQ(image.width(), 400);
  EXPECT_EQ(image.height(), 574);
  EXPECT_TRUE(sink.messages.empty());

  const std::size_t updates = s.frame.updates.size();
  ExportJpeg(s.life);  // cancelled
  // Unlike the vector export, a cancelled JPEG export still adds one view update.
  EXPECT_EQ(s.frame.updates.size(), updates + 1);
  EXPECT_EQ(s.frame.updates.back(), ViewUpdate::FitPaper);
}

TEST(DrawingExport, AHugePageIsRenderedWithinThePixelLimit) {
  Session s;
  // At 100 pixels per mm the page would be 20000 by 28700, or 574 million pixels, so the renderer
  // has to reduce it to stay within one million.
  const QImage image = RenderDrawingImage(s.doc, A4(100), &s.frame.palette, 1'000'000);
  ASSERT_FALSE(image.isNull());
  // The width is widened before multiplying so that an oversized result cannot overflow int and
  // slip under the limit.
  EXPECT_LE(static_cast<long long>(image.width()) * image.height(), 1'000'000);
  EXPECT_TRUE(HasInk(image));
}

}  // namespace
