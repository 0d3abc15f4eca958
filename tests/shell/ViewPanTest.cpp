// Pans through the cached picture: the view moves its last picture and
// renders only what the pan uncovers, and the picture it ends with is the
// one a full rendering of the new window gives.  Zooms show the cached
// picture scaled until the exact rendering follows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>
#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "commands/CommandEditSelectArea.h"
#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"
#include "model/CTORMELINDoc.h"
#include "shell/CTORMELINView.h"
#include "shell/ShellTestSupport.h"
#include "shell/ViewCommands.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

/// Both buttons pressed and released at one point: the window is centred
/// there.
void Recentre(QWidget& view, QPoint at) {
  SendMouse(view, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  SendMouse(view, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
  SendMouse(view, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::LeftButton);
  SendMouse(view, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

/// One step of navigation and its name.
struct Step {
  const char* name;
  int key;       // an arrow key, or 0 for a recentring at `at`
  QPoint at;
};

const Step kPans[] = {{"right", Qt::Key_Right, {}},       {"down", Qt::Key_Down, {}},
                      {"left", Qt::Key_Left, {}},         {"up", Qt::Key_Up, {}},
                      {"right again", Qt::Key_Right, {}}, {"recentre right and up", 0, {430, 270}},
                      {"recentre left and down", 0, {371, 322}}};

int DifferingPixels(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

class ViewPanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc.PaperSize = 3;  // A3
    view.SetDocument(&doc);
    view.resize(kWidth, kHeight);
    view.OnInitialUpdate();
    view.RestartCommand(view.Commands().Get<CommandEditSelectArea>());
  }

  /// Shows the window (-200, -150)-(200, 150): 2 pixels per millimetre.
  void ShowWindow() {
    ASSERT_TRUE(view.Canvas().SetWorldWindow(-200, -150, 200, 150));
    view.RenderView();
  }

  void Navigate(const Step& step) {
    if (step.key != 0)
      QTest::keyClick(&view, static_cast<Qt::Key>(step.key));
    else
      Recentre(view, step.at);
  }

  /// The picture after the step, and the one a full rendering of the same
  /// window gives.
  std::pair<QImage, QImage> PannedAndRendered(const Step& step) {
    Navigate(step);
    EXPECT_TRUE(view.RenderPending());
    view.ComposedImage();
    EXPECT_EQ(view.LastCacheUpdate(), CTORMELINView::CacheUpdate::Scroll) << "the pan moved the picture";
    const QImage panned = view.CachedBitmap().copy();
    view.RenderView();
    return {panned, view.CachedBitmap().copy()};
  }

  CTORMELINDoc doc;
  CTORMELINView view;
};

// A drawing whose every coordinate lands on a quarter of a pixel, so that
// a full rendering moved by whole pixels is pixel for pixel the full
// rendering of the moved window: lines along the axes and at 45 degrees,
// filled solids, points, the grid and the markers.  Points sit half a pixel
// either side of every 25 millimetres, so that the pans bring dots onto
// the seams of the picture kept and onto the window's edges, where the
// earlier window left them out or drew them.
TEST_F(ViewPanTest, PansMoveThePictureAndEndAsAFullRendering) {
  for (int k = -16; k <= 16; ++k) {
    auto h = std::make_unique<CDataSen>(-420, k * 12.5 + 0.125, 420, k * 12.5 + 0.125);
    h->penColour = static_cast<std::uint16_t>(1 + (k & 7));
    h->penStyle = 1;
    doc.entities.push_back(std::move(h));
    auto v = std::make_unique<CDataSen>(k * 17.5 - 0.25, -320, k * 17.5 - 0.25, 320);
    v->penColour = static_cast<std::uint16_t>(2 + (k & 3));
    doc.entities.push_back(std::move(v));
    auto d = std::make_unique<CDataSen>(k * 25.0, -40, k * 25.0 + 80, 40);
    d->penColour = 6;
    doc.entities.push_back(std::move(d));
  }
  for (int i = -17; i <= 17; ++i) {
    for (int j = -13; j <= 13; ++j) {
      for (const double offset : {-0.25, 0.25}) {
        auto p = std::make_unique<CDataTen>();
        p->x = i * 25.0 + offset;
        p->y = j * 25.0 - offset;
        p->penColour = static_cast<std::uint16_t>(1 + ((i + j) & 7));
        doc.entities.push_back(std::move(p));
      }
    }
  }
  for (int k = -6; k <= 6; ++k) {
    const double x = k * 50.0 + 3.5, y = (k % 3) * 60.0 - 1.5;
    doc.entities.push_back(std::make_unique<CDataSolid>(CGeoPoint(x, y), CGeoPoint(x + 30, y),
                                                        CGeoPoint(x + 30, y + 20), CGeoPoint(x, y + 20),
                                                        0xFF20A0C0u, std::uint8_t{1}));
  }
  view.Canvas().gridShown = true;
  view.Canvas().gridPitchX = view.Canvas().gridPitchY = 20.0;
  // Markers that the pans uncover.
  doc.editBaseX = -150;
  doc.editBaseY = 50;
  doc.PrintOriginX = 250;
  doc.PrintOriginY = 20;
  ShowWindow();

  for (const Step& step : kPans) {
    SCOPED_TRACE(step.name);
    const auto [panned, rendered] = PannedAndRendered(step);
    EXPECT_EQ(DifferingPixels(panned, rendered), 0);
  }
}

// Any drawing: texts, arcs, dashed and wave lines, dimensions, blocks,
// marks.  A full rendering itself moves single edge pixels when the window
// moves by whole pixels: the canvas hands the painter single-precision
// coordinates measured from the window's corner, texts are placed from
// glyph pictures to an eighth of a pixel, and a dashed line that crosses the
// window's edge starts its dashes there.  So the picture kept may differ
// from a new rendering in such pixels, and in nothing more.
TEST_F(ViewPanTest, PansOfAnyDrawingStayWithinTheRoundingOfAFullRendering) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> px(-300, 300), py(-220, 220), unit(0, 1);
  auto symbol = std::make_unique<CDataList>();
  symbol->blockNumber = 1;
  symbol->members.push_back(std::make_unique<CDataSen>(0, 0, 6, 0));
  symbol->members.push_back(std::make_unique<CDataEnko>(3, 2, 1.5));
  symbol->members.push_back(std::make_unique<CDataMoji>("V1", 0, 0, 4, 2, 2, 0, 0, 0));
  doc.blocks.push_back(std::move(symbol));
  const char* words[] = {"配管 20A", "VP50", "給水", "No.12"};
  for (int i = 0; i < 4000; ++i) {
    const double x = px(rng), y = py(rng), s = 1 + 30 * unit(rng) * unit(rng);
    std::unique_ptr<CData> e;
    switch (i % 8) {
      case 0:
      case 1: {
        auto l = std::make_unique<CDataSen>(x, y, x + s * std::cos(i * 0.7), y + s * std::sin(i * 0.7));
        l->penStyle = static_cast<std::uint8_t>(1 + i % 15);
        e = std::move(l);
        break;
      }
      case 2:
        e = std::make_unique<CDataEnko>(x, y, s / 2);
        break;
      case 3: {
        auto p = std::make_unique<CDataTen>();
        p->x = x;
        p->y = y;
        if (i % 3 == 0) {
          p->penStyle = 100;
          p->pointCode = 1 + i % 10;
        }
        e = std::move(p);
        break;
      }
      case 4:
        e = std::make_unique<CDataMoji>(words[i % 4], 0, x, y, 2.5, 2.5, (i % 5) * 30.0, 0, 0);
        break;
      case 5: {
        auto d = std::make_unique<CDataSunpou>();
        d->line = CDataSen(x, y, x + s, y);
        d->text = CDataMoji("2000", 0, x + s / 3, y + 0.5, 2, 2, 0, 0, 0);
        e = std::move(d);
        break;
      }
      case 6:
        e = std::make_unique<CDataSolid>(CGeoPoint(x, y), CGeoPoint(x + s, y), CGeoPoint(x + s, y + s / 2),
                                         CGeoPoint(x, y + s / 2), 0x80C08040u, std::uint8_t{1});
        break;
      default: {
        auto b = std::make_unique<CDataBlock>();
        b->blockNumber = 1;
        b->insertX = x;
        b->insertY = y;
        b->angle = unit(rng);
        e = std::move(b);
        break;
      }
    }
    e->penColour = static_cast<std::uint16_t>(1 + i % 9);
    doc.entities.push_back(std::move(e));
  }
  view.Canvas().gridShown = true;
  for (const double zoom : {1.0, 4.0}) {
    ASSERT_TRUE(view.Canvas().SetWorldWindow(-200 / zoom + 7.3, -150 / zoom - 3.1, 200 / zoom + 7.3,
                                             150 / zoom - 3.1));
    // Twice, so that the texts of the picture kept come from the glyph
    // pictures, as those of every later rendering do.
    view.RenderView();
    view.RenderView();
    for (const Step& step : kPans) {
      SCOPED_TRACE(std::string(step.name) + " at zoom " + std::to_string(zoom));
      const auto [panned, rendered] = PannedAndRendered(step);
      EXPECT_LE(DifferingPixels(panned, rendered), kWidth * kHeight / 400) << "a quarter of a percent";
    }
  }
}

// A pan that is no whole number of pixels, a zoom, an edit: the picture is
// rendered anew.
TEST_F(ViewPanTest, OtherChangesRenderTheWholePicture) {
  doc.entities.push_back(std::make_unique<CDataSen>(-100, -100, 100, 100));
  ShowWindow();
  ASSERT_TRUE(view.Canvas().SetWorldWindow(-199.75, -150, 200.25, 150));  // half a pixel
  view.WindowChanged();
  view.ComposedImage();
  EXPECT_EQ(view.LastCacheUpdate(), CTORMELINView::CacheUpdate::Render);

  QTest::keyClick(&view, Qt::Key_Right);
  view.ComposedImage();
  ASSERT_EQ(view.LastCacheUpdate(), CTORMELINView::CacheUpdate::Scroll);
  QTest::keyClick(&view, Qt::Key_Right);
  view.UpdateAllViews(0);  // an edit before the next paint
  view.ComposedImage();
  EXPECT_EQ(view.LastCacheUpdate(), CTORMELINView::CacheUpdate::Render);

  QTest::keyClick(&view, Qt::Key_PageUp);
  view.ComposedImage();
  EXPECT_EQ(view.LastCacheUpdate(), CTORMELINView::CacheUpdate::Render);
  EXPECT_FALSE(view.RenderPending());
}

// A wheel notch first shows the cached picture scaled about the pointer,
// then the exact rendering.
TEST_F(ViewPanTest, ZoomShowsTheScaledPictureThenTheExactOne) {
  doc.entities.push_back(std::make_unique<CDataSen>(-100, 0, 100, 0));  // through the window's middle
  doc.entities.push_back(std::make_unique<CDataSen>(0, -100, 0, 100));
  ShowWindow();
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  // A pan is no zoom: the picture moved is painted at once.
  QTest::keyClick(&view, Qt::Key_Down);
  view.grab();
  EXPECT_FALSE(view.RenderPending());
  EXPECT_EQ(view.LastCacheUpdate(), CTORMELINView::CacheUpdate::Scroll);
  QTest::keyClick(&view, Qt::Key_Up);

  QTest::mouseMove(&view, QPoint(400, 300));
  view.ComposedImage();
  QWheelEvent wheel(QPointF(400, 300), view.mapToGlobal(QPointF(400, 300)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&view, &wheel);
  ASSERT_TRUE(view.RenderPending());

  // The vertical line is 1 pixel wide; scaled it is 2 pixels wide.
  auto lineWidth = [](const QImage& image) {
    int n = 0;
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, 100) != image.pixel(10, 100);
    return n;
  };
  const QImage preview = view.grab().toImage();
  EXPECT_TRUE(view.RenderPending()) << "the exact picture comes after the preview is shown";
  EXPECT_EQ(lineWidth(preview), 2);

  EXPECT_TRUE(shelltest::HandleEventsUntil([&] { return !view.RenderPending(); }));
  EXPECT_EQ(lineWidth(view.grab().toImage()), 1);
  const QImage exact = view.CachedBitmap().copy();
  view.RenderView();
  EXPECT_EQ(DifferingPixels(exact, view.CachedBitmap()), 0);
}

}  // namespace
