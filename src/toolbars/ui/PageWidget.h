#pragma once
/// A page of the tool dialog bar as a widget: controls placed by their
/// dialog-unit positions, in groups that wrap into rows, and bound to a
/// widget-free page.  Every control shows the page's values again whenever
/// the page reports a change.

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

class FlowLayout;

/// A page's controls stand in groups (a label with its field, a row of
/// buttons).  A group keeps its controls at their dialog-unit places
/// relative to its leftmost control; the page lays the groups out in the
/// order of their places, in as many rows as its width needs.
class PageWidget : public QWidget {
 public:
  PageWidget(ToolPage& page, const PageMetrics& metrics, QWidget* parent);
  ~PageWidget() override;

  /// Starts a group: the controls placed from here on stay together.
  /// `topDlu`: the group's top, for a group below the page's first row.
  void Group(int topDlu = 0);
  QLabel* Label(const char* text, int x, int y, int w, int h);
  FlatCombo* Combo(ComboList& list, int x, int y, int w, std::function<void(FieldEvent)> onEvent,
                   std::function<void()> onEnter = {});
  QToolButton* Button(const char* text, const char* tooltip, int x, int y, int w, int h,
                      std::function<void()> onClick);
  QCheckBox* Check(const char* text, int x, int y, int w, int h, std::function<bool()> checked,
                   std::function<void(bool)> onClick);
  SwatchButton* Swatch(int x, int y, int w, int h, std::function<int()> colorNo, std::function<void()> onClick = {});
  /// A vertical etched line.
  void Separator(int x, int y, int h);
  /// Places a control made elsewhere; `sync` shows the page's values on it.
  void Place(QWidget* control, int x, int y, int w, int h, std::function<void()> sync = {});
  /// Also run when the page's values are shown again.
  void OnSync(std::function<void()> sync) { syncs_.push_back(std::move(sync)); }

  /// Shows the page's values on every control; a control whose text does
  /// not fit widens (a list up to a bound) and the controls to its right
  /// in its group move over, so that no control covers another.
  void Sync();
  /// Enter in the page (not in a list field), for pages that act on it.
  std::function<void()> onEnter;
  const PageMetrics& Metrics() const { return metrics_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  class ControlGroup;

  QRect ToPixels(int x, int y, int w, int h) const;
  /// Widens the group's controls for their texts and places them; true
  /// when the group's size changed.
  bool FitGroup(ControlGroup& group) const;
  /// Has the layout place the groups again after a group's size changed.
  void Relayout();
  void FitTexts();

  ToolPage& page_;
  PageMetrics metrics_;
  std::vector<std::function<void()>> syncs_;
  FlowLayout* layout_;
  /// The groups in the order they were started (the layout owns them).
  std::vector<ControlGroup*> groups_;
  /// The top, in dialog units, of the group the next control starts.
  std::optional<int> newGroupTop_;
};
