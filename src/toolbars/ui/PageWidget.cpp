#include "toolbars/ui/PageWidget.h"

#include "catalog/ui/PenButtons.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "toolbars/ComboList.h"
#include "toolbars/ui/FlatCombo.h"

namespace {

// Dialog units of the pages' font ("MS Shell Dlg" 8): 6 × 13 pixels per
// 4 × 8 units at 96 dots per inch.
constexpr double kDluX = 1.5;
constexpr double kDluY = 1.625;
// The fields' closed height in dialog units.
constexpr int kFieldHeight = 13;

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

PageWidget::PageWidget(ToolPage& page, int widthDlu, const PageMetrics& metrics, QWidget* parent)
    : QWidget(parent), page_(page), metrics_(metrics) {
  setFont(metrics.font);
  resize(ToPixels(0, 0, widthDlu, kFieldHeight).size());
  page_.onChanged = [this] { Sync(); };
}

PageWidget::~PageWidget() { page_.onChanged = nullptr; }

QRect PageWidget::ToPixels(int x, int y, int w, int h) const {
  const double sx = kDluX * metrics_.fx, sy = kDluY * metrics_.fy;
  return QRect(static_cast<int>(std::lround(x * sx)), static_cast<int>(std::lround(y * sy)),
               static_cast<int>(std::lround(w * sx)), static_cast<int>(std::lround(h * sy)));
}

void PageWidget::Grow(const QRect& rect) {
  const int bottom = rect.bottom() + 2;
  if (bottom > height()) resize(width(), bottom);
}

void PageWidget::Place(QWidget* control, int x, int y, int w, int h, std::function<void()> sync) {
  const QRect r = ToPixels(x, y, w, h);
  control->setGeometry(r);
  placed_.emplace_back(control, r);
  Grow(r);
  if (sync) syncs_.push_back(std::move(sync));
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
  if (auto* label = qobject_cast<QLabel*>(control)) return metrics.horizontalAdvance(label->text()) + 1;
  if (auto* box = qobject_cast<QCheckBox*>(control)) return box->text().isEmpty() ? 0 : box->sizeHint().width();
  if (auto* button = qobject_cast<QToolButton*>(control))
    return button->text().isEmpty() || !button->icon().isNull() ? 0 : metrics.horizontalAdvance(button->text()) + 4;
  return 0;
}

}  // namespace

void PageWidget::FitTexts() {
  std::vector<int> extra(placed_.size(), 0);
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    const auto& [control, base] = placed_[i];
    extra[i] = std::clamp(WidthForText(control) - base.width(), 0, base.width());
  }
  int grownRight = 0;
  for (std::size_t i = 0; i < placed_.size(); ++i) {
    const auto& [control, base] = placed_[i];
    // Every wider control to the left in the same row moves this one over.
    int shift = 0;
    for (std::size_t j = 0; j < placed_.size(); ++j) {
      const QRect& other = placed_[j].second;
      if (extra[j] > 0 && other.right() <= base.left() && other.top() <= base.bottom() && base.top() <= other.bottom())
        shift += extra[j];
    }
    const QRect place(base.left() + shift, base.top(), base.width() + extra[i], base.height());
    if (control->geometry() != place) control->setGeometry(place);
    grownRight = std::max(grownRight, place.right());
  }
  const bool grew = std::any_of(extra.begin(), extra.end(), [](int e) { return e > 0; });
  if (grew && width() < grownRight + 2) resize(grownRight + 2, height());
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
