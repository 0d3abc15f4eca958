// The view when memory runs out while it renders, on the main thread or on
// a thread that draws a part of the picture: the program lives on, the view
// shows what was drawn, the user is told once (after the paint, until a
// picture is whole again), and Ctrl+S saves the drawing whole.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "geometry/canvas/CanvasGlyphCache.h"
#include "geometry/canvas/ColorRef.h"
#include "model/BandedDrawing.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "shell/MainWindowFixture.h"

namespace {

using Fault = CanvasGlyphCache::FillFault;

constexpr const char* kTold = "メモリが足りないため、図面の一部を表示できませんでした。";

class ViewMemoryTest : public shelltest::MainWindowTest, public ::testing::WithParamInterface<Fault> {
 protected:
  ViewMemoryTest() : MainWindowTest("short.jww") {}
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MainWindowTest::SetUp());
    // The fault meant for the threads of the parts meets them: the main
    // thread, however early it comes, draws no part while they run.
    BandedDrawing::SetPartsLeftToThreads(GetParam() == Fault::OtherThreads);
  }
  void TearDown() override {
    CanvasGlyphCache::SetFillFault(Fault::None);
    BandedDrawing::SetPartsLeftToThreads(false);
    MainWindowTest::TearDown();
  }

  /// A key to the view, then its picture brought up to date and the
  /// messages asked for after the paint.
  void ZoomKey(Qt::Key key) {
    Key(key);
    EXPECT_TRUE(shelltest::HandleEventsUntil([&] { return !View().RenderPending(); }));
    shelltest::HandlePostedEvents();
  }
  /// The pixels of the view's picture that are not the background.
  int DrawnPixels() {
    const QImage& picture = View().CachedBitmap();
    const QRgb background = ColorRefToQColor(View().Canvas().Palette().GetColor(0)).rgb();
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) n += picture.pixel(x, y) != background;
    return n;
  }
};

TEST_P(ViewMemoryTest, ARenderingOutOfMemoryKeepsWhatWasDrawnTellsOnceAndTheDrawingIsSaved) {
  // Lines first, then texts: a part stops at its first text, the lines
  // before it drawn.
  constexpr int kLines = 21, kRows = 15, kColumns = 21;
  for (int i = 0; i < kLines; ++i)
    Doc().AddEntity(std::make_unique<CDataSen>(-200 + 20 * i, -145, -200 + 20 * i, 145), 0, 0, 0);
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      Doc().AddEntity(std::make_unique<CDataMoji>("配管", 0, -200 + 20 * column + 1, -140 + 20 * row, 3, 3, 0, 0, 0),
                      0, 0, 0);
  View().FitPaper();
  ASSERT_NO_FATAL_FAILURE(ActivateView());
  if (GetParam() == Fault::OtherThreads && BandedDrawing().PartCount(View().width(), View().height()) < 2)
    GTEST_SKIP() << "the view draws in one part here";

  // New glyph pictures at each new scale: each rendering meets the fault.
  CanvasGlyphCache::SetFillFault(GetParam());
  ZoomKey(Qt::Key_PageUp);
  EXPECT_EQ(sink.messages, std::vector<std::string>{kTold});
  EXPECT_GT(DrawnPixels(), 4 * View().height()) << "the lines drawn stay";
  ZoomKey(Qt::Key_PageUp);
  EXPECT_EQ(sink.messages.size(), 1u) << "told once";

  // Saved while memory is short, and read back whole.
  QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(Doc().IsModified());
  CTORMELINDoc saved;
  ASSERT_EQ(saved.ReadJwwFile(SavedPath()), 1);
  EXPECT_EQ(Entities<CDataSen>(saved).size(), static_cast<std::size_t>(kLines));
  EXPECT_EQ(Entities<CDataMoji>(saved).size(), static_cast<std::size_t>(kRows * kColumns));

  // A whole picture ends the shortage; the next one is told again.
  CanvasGlyphCache::SetFillFault(Fault::None);
  ZoomKey(Qt::Key_PageDown);
  EXPECT_EQ(sink.messages.size(), 1u);
  CanvasGlyphCache::SetFillFault(GetParam());
  ZoomKey(Qt::Key_PageUp);
  EXPECT_EQ(sink.messages, (std::vector<std::string>{kTold, kTold}));
}

INSTANTIATE_TEST_SUITE_P(Threads, ViewMemoryTest, ::testing::Values(Fault::ThisThread, Fault::OtherThreads),
                         [](const ::testing::TestParamInfo<Fault>& info) {
                           return std::string(info.param == Fault::ThisThread ? "MainThread" : "PartThreads");
                         });

}  // namespace
