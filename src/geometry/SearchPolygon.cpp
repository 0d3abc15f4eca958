#include <algorithm>
#include <chrono>
#include <memory>
#include <new>
#include <thread>

#include "geometry/GeoPrimitives.h"
#include "geometry/PolygonGenerator.h"
#include "geometry/util/Messages.h"

namespace {

// Runs 40 passes of a pre-pass with its progress.  A pass that removes
// nothing leaves the set as it is, only reversed.  Once `quietNeeded` such
// passes came in a row, every further pass would do the same (the loose
// test does not depend on the order, so one is enough; the covered test
// does, so it takes one in each order): those passes are replaced by the
// reversal.  Returns false when cancelled.
template <typename Pass, typename Reverse, typename Dispatch>
bool RunPrePasses(Pass pass, int quietNeeded, Reverse reverse, Dispatch dispatch, ProgressWindow* progress,
                  int positionBase, const int* runFlag) {
  int quietPasses = 0;
  for (int i = 0; i < 40; ++i) {
    if (quietPasses < quietNeeded) {
      quietPasses = pass() == 0 ? quietPasses + 1 : 0;
    } else {
      reverse();
    }
    if (progress) progress->SetPosition(std::min(i / 2 + positionBase, 100));
    dispatch();
    if (*runFlag != 1) return false;
  }
  return true;
}

int WalkPosition(int h) {
  const int q = h / 2000;
  if (q < 10) return 70;
  if (q < 30) return 80;
  if (q < 50) return 85;
  if (q < 70) return 90;
  return 95;
}

}  // namespace

bool SearchPolygon(TPolygonGenerator& generator, double x, double y) {
  if (generator.searching_) return false;
  struct Searching {
    bool* flag;
    ~Searching() { *flag = false; }
  } searching{&generator.searching_};
  generator.searching_ = true;

  // Running out of memory in the pre-passes or the walk ends the search
  // without an outline; the progress window closes on the way out.
  try {
    int runFlag = 1;
    std::unique_ptr<ProgressWindow> progress = OpenProgressWindow("頂点の検索", "　", &runFlag);
    auto setText = [&](const char* text) {
      if (progress) progress->SetText(text);
    };
    auto setPosition = [&](int p) {
      if (progress) progress->SetPosition(p);
    };
    auto dispatch = [&] { generator.DispatchRefusingCalls(); };
    auto reverse = [&] { generator.ReverseOrder(); };
    auto close = [&] { progress.reset(); };

    setText("【検索中】前処理中です...");
    setPosition(0);
    StatusPrintf("【検索中】前処理中1です...");
    if (!RunPrePasses([&] { return generator.RemoveLooseSegments(); }, 1, reverse, dispatch, progress.get(), 0,
                      &runFlag)) {
      close();
      return false;
    }
    StatusPrintf("【検索中】前処理中2です...");
    if (!RunPrePasses([&] { return generator.RemoveCoveredSegments(); }, 2, reverse, dispatch, progress.get(), 40,
                      &runFlag)) {
      close();
      return false;
    }
    generator.TrimToIntersections();

    bool first = false;
    if (runFlag == 1) {
      setText("【検索中】最初の線分を検索中です...");
      StatusPrintf("【検索中】最初の線分を検索中です...");
      setPosition(60);
      first = generator.FindFirstSegment(x, y);
    }
    if (!first || runFlag != 1) {
      close();
      return false;
    }

    setText("【検索中】次の線分を検索中です...");
    setPosition(70);
    bool closed = false;
    for (int j = 1; runFlag == 1; ++j) {
      StatusPrintf("【検索中】次の線分を検索中です... (%d)", j + 1);
      const int h = 300 + 100 * j;
      if (h > 200100) {
        MessagePrintf(
            "最大検索回数 %d 回を超えても収束出来ませんでした.\n\r"
            "【ヒント】重複線を消去、円弧と線分の交点の作成",
            2000);
        break;
      }
      generator.TraceNextSegment();
      const GeoPoint2 s = generator.startPoint_, c = generator.currentPoint_;
      if (PointDistance(s.x, s.y, c.x, c.y) < generator.tolerance_) {
        StatusPrintf("【検索完了】");
        closed = true;
        break;
      }
      setPosition(WalkPosition(h));
      dispatch();
    }

    setPosition(100);
    dispatch();
    // Lets the user see the full bar before the window goes.
    if (progress) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    close();
    return closed;
  } catch (const std::bad_alloc&) {
    return false;
  }
}
