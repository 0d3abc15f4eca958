#pragma once
/// How the pen colour and line-style buttons and the line-type menu paint
/// the current pen: a colour number as a swatch with its number, a line
/// type as a sample line with its own dash table (in millimetres at 96
/// dots per inch, times the pen width).

#include <QColor>
#include <QMenu>
#include <QPen>
#include <vector>

class QPainter;
class QRect;

namespace penbuttons {

/// The dash pattern of a line type as alternating dash and gap lengths in
/// millimetres (times the pen width); empty for a solid line.
std::vector<double> DashPattern(int lineType);
/// Gives the pen the line type's dashes (flat caps), or makes it solid.
void SetPenDashPattern(QPen& pen, int lineType);

/// The colour of the printed number: the background colour (palette entry
/// 0), or its complement where it would vanish on the swatch.
QColor NumberColour(const QColor& swatch, const QColor& background);
/// The sample line's colour: black for a colour too light to see.
QColor StyleLineColour(const QColor& penColour);

/// A colour button: grey frame, the swatch inset by one pixel, a sunken
/// edge while pressed, and the number when `showNumber`.
void PaintColourButton(QPainter& painter, const QRect& rect, const QColor& swatch, const QColor& background,
                       int number, bool showNumber, bool pressed);
/// A line-style button: face, grey frame, the sample line and the type.
void PaintStyleButton(QPainter& painter, const QRect& rect, const QColor& penColour, int penWidth, int lineType,
                      bool pressed, const QColor& face);

}  // namespace penbuttons

/// The pop-up of line types 1 to 9 (items 33036 to 33044; the item data is
/// the command number).
class CPenStyleMenu : public QMenu {
 public:
  static constexpr int kFirstCommand = 33036;
  /// `checked`: the line type shown checked (1 to 9; 0 none).
  explicit CPenStyleMenu(int checked = 0, QWidget* parent = nullptr);
};
