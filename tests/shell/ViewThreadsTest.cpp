// The view when the system starts no thread to draw the parts of its
// picture (at its limit of threads, or with the address space used up):
// the main thread draws every part, the picture is whole, nothing waits,
// and Ctrl+S saves the drawing.
#include <gtest/gtest.h>

#include <QTest>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "geometry/canvas/ColorRef.h"
#include "model/BandedDrawing.h"
#include "model/CDataSen.h"
#include "shell/MainWindowFixture.h"
#include "support/TestSupport.h"

namespace {

/// Ends the test program with a word once `limit` has passed before it is
/// destroyed: a picture that waits for ever fails the test, not ctest's
/// timeout.
class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds limit)
      : thread_([this, limit] {
          std::unique_lock lock(mutex_);
          if (ended_.wait_for(lock, limit, [this] { return done_; })) return;
          std::fputs("ViewThreadsTest: the view still waits for its picture\n", stderr);
          std::_Exit(EXIT_FAILURE);
        }) {}
  ~Watchdog() {
    {
      const std::lock_guard lock(mutex_);
      done_ = true;
    }
    ended_.notify_all();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  std::thread thread_;
};

class ViewThreadsTest : public shelltest::MainWindowTest {
 protected:
  ViewThreadsTest() : MainWindowTest("floor-plan.jww") {}
  void TearDown() override {
    BandedDrawing::SetThreadStartFault(false);
    BandedDrawing::SetPartsLeftToThreads(false);
    MainWindowTest::TearDown();
  }

  /// A key to the view, then its picture brought up to date.
  void ZoomKey(Qt::Key key) {
    Key(key);
    EXPECT_TRUE(shelltest::HandleEventsUntil([&] { return !View().RenderPending(); }));
  }
};

TEST_F(ViewThreadsTest, WithoutThreadsForItsPartsTheViewDrawsThemAllAndTheDrawingIsSaved) {
  const Watchdog watchdog(std::chrono::seconds(60));
  // The window's first picture of entities asks for the threads: none
  // starts from here on.
  BandedDrawing::SetThreadStartFault(true);
  std::filesystem::copy_file(testsupport::SourceDir() / "samples" / "floor-plan.jww", SavedPath());
  ASSERT_TRUE(frame->OpenDrawing(SavedPath()));
  ASSERT_NO_FATAL_FAILURE(ActivateView());
  if (BandedDrawing().PartCount(View().width(), View().height()) < 2)
    GTEST_SKIP() << "the view draws in one part here";

  ZoomKey(Qt::Key_PageUp);
  ZoomKey(Qt::Key_PageDown);
  Doc().AddEntity(std::make_unique<CDataSen>(-150, -100, 150, 100), 0, 0, 0);
  View().RenderView();
  const QImage alone = View().CachedBitmap().copy();
  const QRgb background = ColorRefToQColor(View().Canvas().Palette().GetColor(0)).rgb();
  int drawn = 0;
  for (int y = 0; y < alone.height(); ++y)
    for (int x = 0; x < alone.width(); ++x) drawn += alone.pixel(x, y) != background;
  EXPECT_GT(drawn, 1000);

  // The same picture with threads for the parts, which draw them all.
  BandedDrawing::SetThreadStartFault(false);
  BandedDrawing::SetPartsLeftToThreads(true);
  View().RenderView();
  EXPECT_EQ(View().CachedBitmap(), alone);

  // Ctrl+S saves the drawing with the line added.
  const std::size_t entities = Doc().entities.size();
  QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(Doc().IsModified());
  CTORMELINDoc saved;
  ASSERT_EQ(saved.ReadJwwFile(SavedPath()), 1);
  EXPECT_EQ(saved.entities.size(), entities);
}

}  // namespace
