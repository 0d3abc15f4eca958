// The pen colour and line-style buttons painted into images.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "catalog/ui/PenButtons.h"

namespace {

QImage Painted(const std::function<void(QPainter&, const QRect&)>& paint) {
  QImage image(60, 20, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  paint(painter, image.rect());
  return image;
}

TEST(PenButtons, ColourSwatchFrameAndNumberColour) {
  const QImage image = Painted([](QPainter& p, const QRect& r) {
    penbuttons::PaintColourButton(p, r, Qt::white, Qt::black, -1, false, false);
  });
  EXPECT_EQ(image.pixelColor(0, 0), QColor(128, 128, 128));
  EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white)) << "a number outside the palette shows white";
  // The number is printed in the background colour, or its complement on
  // a swatch of that colour.
  EXPECT_EQ(penbuttons::NumberColour(Qt::white, Qt::black), QColor(Qt::black));
  EXPECT_EQ(penbuttons::NumberColour(Qt::white, Qt::white), QColor(Qt::black));
  EXPECT_EQ(penbuttons::NumberColour(QColor(10, 20, 30), QColor(10, 20, 30)), QColor(245, 235, 225));
}

TEST(PenButtons, StyleLineColourAndSolidTypes) {
  EXPECT_EQ(penbuttons::StyleLineColour(QColor(255, 255, 255)), QColor(Qt::black));
  EXPECT_EQ(penbuttons::StyleLineColour(QColor(210, 220, 230)), QColor(Qt::black));
  EXPECT_EQ(penbuttons::StyleLineColour(QColor(210, 100, 230)), QColor(210, 100, 230));
  for (int type : {0, 1, 10, 11, 12, 13, 14, 15, 20, 31, 46, 99}) EXPECT_TRUE(penbuttons::DashPattern(type).empty()) << type;
  EXPECT_EQ(penbuttons::DashPattern(2), (std::vector<double>{1, 0.5}));
  EXPECT_EQ(penbuttons::DashPattern(45), (std::vector<double>{10, 0.5, 10, 0.5, 10, 0.5, 1, 0.5, 1, 0.5}));

  // A dotted sample line: painted and unpainted pixels alternate on the
  // line's row; a solid one is unbroken.
  auto row = [](int type) {
    const QImage image = Painted([type](QPainter& p, const QRect& r) {
      penbuttons::PaintStyleButton(p, r, QColor(0, 0, 255), 1, type, false, Qt::lightGray);
    });
    int blue = 0;
    for (int x = 4; x < 55; ++x) blue += image.pixelColor(x, 20 / 2 - 1) == QColor(0, 0, 255) ? 1 : 0;
    return blue;
  };
  EXPECT_GT(row(1), row(9));
  EXPECT_GT(row(9), 0);

  CPenStyleMenu menu(3);
  ASSERT_EQ(menu.actions().size(), 9);
  EXPECT_EQ(menu.actions()[0]->data().toInt(), 33036);
  EXPECT_EQ(menu.actions()[8]->data().toInt(), 33044);
  EXPECT_TRUE(menu.actions()[2]->isChecked());
}

}  // namespace
