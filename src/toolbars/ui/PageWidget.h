#pragma once
/// A page of the tool dialog bar as a widget: controls placed at their
/// dialog-unit positions and bound to a widget-free page.  Every control
/// shows the page's values again whenever the page reports a change.

#include <QWidget>
#include <optional>
#include <functional>
#include <vector>

#include "toolbars/ToolPage.h"

class ComboList;
class FlatCombo;
class QCheckBox;
class TDPalette;
class QLabel;
class QToolButton;

/// How the pages are drawn: the display scale factors (pixels per logical
/// inch / 96), the main window's font and the palette's colours.
struct PageMetrics {
  double fx = 1.0;
  double fy = 1.0;
  QFont font;
  /// The colour of a palette number (white outside the palette).
  std::function<QColor(int)> paletteColor;
  /// The number of palette entries.
  std::function<int()> paletteCount;
  /// The view's palette (null without a view), for the dialogs.
  std::function<const TDPalette*()> palette;
};

/// A button that shows a palette colour with its number.
class SwatchButton : public QWidget {
 public:
  SwatchButton(std::function<int()> colorNo, std::function<QColor(int)> paletteColor, QWidget* parent);
  std::function<void()> onClick;
  int ShownColorNo() const { return colorNo_(); }
  /// Shows a colour chosen elsewhere, with its name, until the colour
  /// number it shows changes.
  void ShowColour(const QString& name, const QColor& colour);
  /// The name shown instead of the number; empty when none.
  QString ShownName() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::function<int()> colorNo_;
  std::function<QColor(int)> paletteColor_;
  struct Chosen {
    QString name;
    QColor colour;
    int forNumber = 0;
  };
  std::optional<Chosen> chosen_;
};

class PageWidget : public QWidget {
 public:
  /// `widthDlu`: the page's width in dialog units.
  PageWidget(ToolPage& page, int widthDlu, const PageMetrics& metrics, QWidget* parent);
  ~PageWidget() override;

  QLabel* Label(const char* text, int x, int y, int w, int h);
  FlatCombo* Combo(ComboList& list, int x, int y, int w, std::function<void(FieldEvent)> onEvent,
                   std::function<void()> onEnter = {});
  QToolButton* Button(const char* text, const char* tooltip, int x, int y, int w, int h,
                      std::function<void()> onClick);
  QCheckBox* Check(const char* text, int x, int y, int w, int h, std::function<bool()> checked,
                   std::function<void(bool)> onClick);
  SwatchButton* Swatch(int x, int y, int w, int h, std::function<int()> colorNo, std::function<void()> onClick = {});
  /// Places a control made elsewhere; `sync` shows the page's values on it.
  void Place(QWidget* control, int x, int y, int w, int h, std::function<void()> sync = {});
  /// Also run when the page's values are shown again.
  void OnSync(std::function<void()> sync) { syncs_.push_back(std::move(sync)); }

  /// Shows the page's values on every control; a control too narrow for
  /// its text then grows (to at most twice its width) and the controls to
  /// its right in its row move over.
  void Sync();
  /// Enter in the page (not in a list field), for pages that act on it.
  std::function<void()> onEnter;
  const PageMetrics& Metrics() const { return metrics_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QRect ToPixels(int x, int y, int w, int h) const;
  void Grow(const QRect& rect);
  void FitTexts();

  ToolPage& page_;
  PageMetrics metrics_;
  std::vector<std::function<void()>> syncs_;
  /// Every placed control with the place its dialog units give it.
  std::vector<std::pair<QWidget*, QRect>> placed_;
};
