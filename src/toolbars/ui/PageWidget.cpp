#include "toolbars/ui/PageWidget.h"

#include "catalog/ui/PenButtons.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "catalog/ui/FlowLayout.h"
#include "toolbars/ComboList.h"
#include "toolbars/ui/FlatCombo.h"

namespace {

// Dialog units of the pages' font ("MS Shell Dlg" 8): 6 × 13 pixels per
// 4 × 8 units at 96 dots per inch.
constexpr double kDluX = 1.5;
constexpr double kDluY = 1.625;
// The fields' closed height in dialog units.
constexpr int kFieldHeight = 13;
// The space between two groups of a row, and between two rows, in dialog
// units.
constexpr int kGroupGap = 4;
constexpr int kRowGap = 1;
// The widest a list grows for its items, in dialog units.
constexpr int kWidestListDlu = 300;

}  // namespace

SwatchButton::SwatchButton(std::function<int()> colorNo, std::function<QColor(int)> paletteColor, QWidget* parent)
    : QWidget(parent), colorNo_(std::move(colorNo)), paletteColor_(std::move(paletteColor)) {}

void SwatchButton::ShowColour(const QString& name, const QColor& colour) {
  chosen_ = Chosen{name, colour, colorNo_()};
  update();
}

QString SwatchButton::ShownName() const {
  return chosen_ && chosen_->forNumber == colorNo_() ? chosen_->name : QString();
}

void SwatchButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int number = colorNo_();
  if (chosen_ && chosen_->forNumber != number) chosen_.reset();
  const QColor fill = chosen_ ? chosen_->colour : paletteColor_ ? paletteColor_(number) : QColor(Qt::white);
  const QColor background = paletteColor_ ? paletteColor_(0) : QColor(Qt::white);
  // The number in the background colour (its complement where it would
  // vanish); a colour chosen elsewhere shows its name instead.
  penbuttons::PaintColourButton(painter, rect(), fill, background, number, !chosen_, false);
  if (chosen_) {
    painter.setPen(penbuttons::NumberColour(fill, background));
    painter.drawText(rect(), Qt::AlignCenter, chosen_->name);
  }
}

void SwatchButton::mouseReleaseEvent(QMouseEvent* event) {
  if (onClick && rect().contains(event->position().toPoint())) onClick();
}

/// The controls of one group and the places they take in it.
class PageWidget::ControlGroup : public QLayoutItem {
 public:
  ControlGroup(int leftDlu, int topDlu) : leftDlu(leftDlu), topDlu(topDlu) {}

  struct Control {
    QWidget* widget;
    /// The place its dialog units give it, relative to the group.
    QRect base;
    /// The place it takes after widening for its text.
    QRect place;
  };
  const int leftDlu;
  const int topDlu;
  /// From left to right by their dialog-unit places.
  std::vector<Control> controls;
  QSize size;

  QSize sizeHint() const override { return size; }
  QSize minimumSize() const override { return size; }
  QSize maximumSize() const override { return size; }
  Qt::Orientations expandingDirections() const override { return {}; }
  bool isEmpty() const override { return controls.empty(); }
  QRect geometry() const override { return geometry_; }
  void setGeometry(const QRect& rect) override {
    geometry_ = rect;
    for (const Control& control : controls) {
      const QRect at = control.place.translated(rect.topLeft());
      if (control.widget->geometry() != at) control.widget->setGeometry(at);
    }
  }

 private:
  QRect geometry_;
};

PageWidget::PageWidget(ToolPage& page, const PageMetrics& metrics, QWidget* parent)
    : QWidget(parent), page_(page), metrics_(metrics) {
  setFont(metrics.font);
  const QRect gap = ToPixels(0, 0, kGroupGap, kRowGap);
  layout_ = new FlowLayout(this, gap.width(), gap.height());
  layout_->setContentsMargins(gap.width() / 2, 1, gap.width() / 2, 1);
  page_.onChanged = [this] { Sync(); };
}

PageWidget::~PageWidget() { page_.onChanged = nullptr; }

QRect PageWidget::ToPixels(int x, int y, int w, int h) const {
  const double sx = kDluX * metrics_.fx, sy = kDluY * metrics_.fy;
  return QRect(static_cast<int>(std::lround(x * sx)), static_cast<int>(std::lround(y * sy)),
               static_cast<int>(std::lround(w * sx)), static_cast<int>(std::lround(h * sy)));
}

void PageWidget::Group(int topDlu) { newGroupTop_ = topDlu; }

void PageWidget::Place(QWidget* control, int x, int y, int w, int h, std::function<void()> sync) {
  if (groups_.empty() || newGroupTop_) {
    auto* group = new ControlGroup(x, newGroupTop_.value_or(0));
    newGroupTop_.reset();
    // The groups follow their places: by row, then from left to right.
    const auto key = [](const ControlGroup* g) { return std::pair(g->topDlu, g->leftDlu); };
    const auto before = std::count_if(groups_.begin(), groups_.end(),
                                      [&](const ControlGroup* other) { return key(other) <= key(group); });
    layout_->insertItem(static_cast<int>(before), group);
    groups_.push_back(group);
  }
  ControlGroup& group = *groups_.back();
  const QRect base = ToPixels(x - group.leftDlu, y - group.topDlu, w, h);
  control->setGeometry(base);
  const auto at = std::upper_bound(group.controls.begin(), group.controls.end(), base.left(),
                                   [](int left, const ControlGroup::Control& c) { return left < c.base.left(); });
  group.controls.insert(at, {control, base, base});
  if (sync) syncs_.push_back(std::move(sync));
  // Only this group changed.
  if (FitGroup(group)) Relayout();
}

QLabel* PageWidget::Label(const char* text, int x, int y, int w, int h) {
  auto* label = new QLabel(QString::fromUtf8(text), this);
  Place(label, x, y, w, h + 2);
  return label;
}

FlatCombo* PageWidget::Combo(ComboList& list, int x, int y, int w, std::function<void(FieldEvent)> onEvent,
                             std::function<void()> onEnter) {
  auto* combo = new FlatCombo(list, this);
  combo->setFont(metrics_.font);
  combo->onEvent = std::move(onEvent);
  combo->onEnter = std::move(onEnter);
  Place(combo, x, y, w, kFieldHeight, [combo] { combo->Sync(); });
  return combo;
}

QToolButton* PageWidget::Button(const char* text, const char* tooltip, int x, int y, int w, int h,
                                std::function<void()> onClick) {
  auto* button = new QToolButton(this);
  button->setText(QString::fromUtf8(text));
  button->setToolTip(QString::fromUtf8(tooltip));
  button->setAutoRaise(true);
  connect(button, &QToolButton::clicked, this, [onClick = std::move(onClick)] { onClick(); });
  Place(button, x, y, w, h);
  return button;
}

QCheckBox* PageWidget::Check(const char* text, int x, int y, int w, int h, std::function<bool()> checked,
                             std::function<void(bool)> onClick) {
  auto* box = new QCheckBox(QString::fromUtf8(text), this);
  connect(box, &QCheckBox::clicked, this, [onClick = std::move(onClick)](bool on) { onClick(on); });
  Place(box, x, y, w, h + 2, [box, checked = std::move(checked)] {
    const QSignalBlocker block(box);
    box->setChecked(checked());
  });
  return box;
}

SwatchButton* PageWidget::Swatch(int x, int y, int w, int h, std::function<int()> colorNo,
                                 std::function<void()> onClick) {
  auto* swatch = new SwatchButton(std::move(colorNo), metrics_.paletteColor, this);
  swatch->onClick = std::move(onClick);
  Place(swatch, x, y, w, h, [swatch] { swatch->update(); });
  return swatch;
}

void PageWidget::Separator(int x, int y, int h) {
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  Place(line, x, y, 1, h);
}

void PageWidget::Sync() {
  for (const auto& sync : syncs_) sync();
  FitTexts();
}

namespace {

/// The width a control needs to show its text whole; 0 for a control
/// without text of its own.
int WidthForText(QWidget* control) {
  const QFontMetrics metrics(control->font());
  if (auto* combo = dynamic_cast<FlatCombo*>(control)) return combo->WidthForWidestItem();
  if (auto* label = qobject_cast<QLabel*>(control)) {
    const QMargins margins = label->contentsMargins();
    return metrics.horizontalAdvance(label->text()) + margins.left() + margins.right() + 1;
  }
  if (auto* box = qobject_cast<QCheckBox*>(control)) return box->text().isEmpty() ? 0 : box->sizeHint().width();
  if (auto* button = qobject_cast<QToolButton*>(control))
    return button->text().isEmpty() || !button->icon().isNull() ? 0 : metrics.horizontalAdvance(button->text()) + 4;
  return 0;
}

}  // namespace

bool PageWidget::FitGroup(ControlGroup& group) const {
  // A list widens for its widest item up to this width, so that a long
  // item leaves its group narrower than a narrow window.
  const int widestList = ToPixels(0, 0, kWidestListDlu, 0).width();
  // From left to right: a control takes the width its text needs and
  // starts where the one before it ends at the earliest; the gaps between
  // the controls stay.
  int shift = 0, right = 0;
  QSize size;
  for (ControlGroup::Control& control : group.controls) {
    const QRect& base = control.base;
    int width = std::max(base.width(), WidthForText(control.widget));
    if (dynamic_cast<FlatCombo*>(control.widget)) width = std::min(width, std::max(base.width(), widestList));
    const int left = std::max(base.left() + shift, right);
    shift = left - base.left();
    right = left + width;
    control.place = QRect(left, base.top(), width, base.height());
    size = size.expandedTo(QSize(right, control.place.bottom() + 1));
  }
  const bool resized = group.size != size;
  group.size = size;
  group.setGeometry(QRect(group.geometry().topLeft(), size));
  return resized;
}

void PageWidget::Relayout() {
  layout_->invalidate();
  updateGeometry();
}

void PageWidget::FitTexts() {
  bool resized = false;
  for (ControlGroup* group : groups_) resized |= FitGroup(*group);
  if (resized) Relayout();
}

void PageWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (onEnter) onEnter();
    event->accept();
    return;
  }
  // Escape neither closes nor hides a page.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}
