#include "shell/CStatusBar2.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "geometry/util/TextHelpers.h"
#include "shell/FrameIds.h"

namespace {

struct PaneSpec {
  int indicator;
  const char* tooltip;
  unsigned flags;
  const char* initialText;
};

/// The eight panes in their order.  The lock-key panes only name their
/// key: their states can be neither read nor set portably, so their tips
/// promise nothing.
constexpr PaneSpec kPaneTable[CStatusBar2::kPaneCount] = {
    {frame_id::kPaneMessage, "情報", 0x1206, ""},
    {frame_id::kPanePaper, "用紙サイズ. \n左クリックで用紙サイズを変更", 0x1207, "A-1[841×594]  "},
    {frame_id::kPaneGroup, "グループ番号と名前. \n左クリックでグループを変更. \n右クリックでグループ一覧表示.", 0x3207,
     "[0]グループ名          "},
    {frame_id::kPaneScale, "グループの縮尺. \n左クリックで縮尺の変更", 0x1207, "S=1/ 1      "},
    {frame_id::kPaneLayer, "レイヤ番号と名前. \n左クリックでレイヤの変更. \n右クリックで書き込みグループ内レイヤ一覧表示.",
     0x3207, "[0]レイヤ名　       "},
    {frame_id::kPaneCapsLock, "Caps Lock", 0x1206, "CAP"},
    {frame_id::kPaneNumLock, "Num Lock", 0x1206, "NUM"},
    {frame_id::kPaneScrollLock, "Scroll Lock", 0x1206, "SCRL"},
};

int MouseMessage(Qt::MouseButton button, bool doubleClick) {
  switch (button) {
    case Qt::LeftButton:
      return doubleClick ? frame_id::kLeftDoubleClick : frame_id::kLeftPress;
    case Qt::RightButton:
      return doubleClick ? frame_id::kRightDoubleClick : frame_id::kRightPress;
    case Qt::MiddleButton:
      return doubleClick ? frame_id::kMiddleDoubleClick : frame_id::kMiddlePress;
    default:
      return 0;
  }
}

unsigned ButtonFlag(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return pane_flag::kLeft;
    case Qt::RightButton:
      return pane_flag::kRight;
    case Qt::MiddleButton:
      return pane_flag::kMiddle;
    default:
      return 0;
  }
}

}  // namespace

/// A pane: a label that reports presses and double clicks to its bar.  In
/// a window too narrow for the panes' texts (a small screen, a large font)
/// a pane gives way down to an ellipsis: its text is cut with "…", never
/// clipped to a shorter text that would read as another value.
///
/// The message line, cut, tells its whole text in its tool tip.
class CStatusBar2::PaneLabel : public QLabel {
 public:
  PaneLabel(CStatusBar2* bar, int position) : QLabel(bar), bar_(bar), position_(position) {
    setTextFormat(Qt::PlainText);
  }

  QSize minimumSizeHint() const override {
    QSize least = QLabel::minimumSizeHint();
    least.setWidth(std::min(least.width(), Indent() + 2 * (frameWidth() + margin()) +
                                               fontMetrics().horizontalAdvance(QChar(0x2026))));
    return least;
  }
  /// True when the text is wider than the pane and shows cut.
  bool IsCut() const { return fontMetrics().horizontalAdvance(text()) > TextRoom().width(); }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (!IsCut()) {
      QLabel::paintEvent(event);
      return;
    }
    const QRect room = TextRoom();
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, room, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), fontMetrics().elidedText(text(), Qt::ElideRight, room.width()),
                          foregroundRole());
  }
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    if (position_ == kMessagePosition) bar_->TellMessageWhole();
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (!bar_->OnPaneClick(position_, event->button(), false)) QLabel::mousePressEvent(event);
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (!bar_->OnPaneClick(position_, event->button(), true)) QLabel::mouseDoubleClickEvent(event);
  }

 private:
  /// Where the text is drawn.
  QRect TextRoom() const {
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    room.setLeft(room.left() + Indent());
    return room;
  }
  /// The room a label with a frame keeps before its text (its indent).
  int Indent() const {
    if (indent() >= 0) return indent();
    return frameWidth() > 0 ? std::max(0, fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin()) : 0;
  }

  CStatusBar2* bar_;
  int position_;
};

CStatusBar2::CStatusBar2(QWidget* parent) : QStatusBar(parent) { setObjectName("StatusBar"); }

CStatusBar2::~CStatusBar2() = default;

void CStatusBar2::resizeEvent(QResizeEvent* event) {
  // The bar's layout has placed the panes at the new width by now.
  QStatusBar::resizeEvent(event);
  ShareRoomOfPanes();
}

bool CStatusBar2::event(QEvent* event) {
  // The bar's layout has placed the panes anew by now: a pane's text, the
  // size grip shown with the window or a hidden message line changed the
  // room.
  const bool handled = QStatusBar::event(event);
  if (event->type() == QEvent::LayoutRequest) ShareRoomOfPanes();
  return handled;
}

void CStatusBar2::ShareRoomOfPanes() {
  if (panes_.size() < 2) return;
  // The room of the panes right of the message line: what they take, and
  // what the message line can give up.
  int room = 0;
  std::vector<int> wanted;
  for (std::size_t i = 1; i < panes_.size(); ++i) {
    const QLabel* label = panes_[i].label;
    if (label->isHidden()) continue;
    room += label->width();
    wanted.push_back(label->sizeHint().width());
  }
  // While the bar is being shown its panes are not visible yet, but they
  // are laid out: only a message line hidden on purpose (behind a passing
  // status tip) has no room to give.
  if (const QLabel* message = panes_.front().label; !message->isHidden())
    room += std::max(0, message->width() - std::max(1, message->minimumWidth()));
  // The widest panes give way first, down to one width that all the texts
  // share: a short text (a scale, a lock key) stays whole.
  int widest = QWIDGETSIZE_MAX;
  std::sort(wanted.begin(), wanted.end());
  int left = room;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    const int share = left / static_cast<int>(wanted.size() - i);
    if (wanted[i] > share) {
      widest = share;
      break;
    }
    left -= wanted[i];
  }
  for (std::size_t i = 1; i < panes_.size(); ++i) {
    QLabel* label = panes_[i].label;
    const int most = widest == QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX
                                               : std::max(widest, label->minimumSizeHint().width());
    if (label->maximumWidth() != most) label->setMaximumWidth(most);
  }
}

bool CStatusBar2::SetupPanes() {
  if (!panes_.empty()) return true;
  for (int i = 0; i < kPaneCount; ++i) {
    const PaneSpec& spec = kPaneTable[i];
    Pane pane;
    pane.indicator = spec.indicator;
    pane.label = new PaneLabel(this, i);
    pane.label->setText(QString::fromUtf8(spec.initialText));
    if (i == 0) {
      // The message line takes the width the other panes leave.
      pane.label->setMinimumWidth(1);
      addWidget(pane.label, 1);
    } else {
      pane.label->setFrameShape(QFrame::StyledPanel);
      addPermanentWidget(pane.label);
    }
    pane.help = spec.tooltip;
    panes_.push_back(pane);
    SetPaneTooltip(i, spec.tooltip);
    SetPaneFlags(i, spec.flags);
  }
  return true;
}

int CStatusBar2::IndicatorAt(int position) const {
  if (position < 0 || position >= PaneCount()) return -1;
  return panes_[static_cast<std::size_t>(position)].indicator;
}

int CStatusBar2::PositionOf(int indicator) const {
  for (int i = 0; i < PaneCount(); ++i)
    if (panes_[static_cast<std::size_t>(i)].indicator == indicator) return i;
  return -1;
}

void CStatusBar2::SetPaneText(int position, const std::string& text) {
  if (position < 0 || position >= PaneCount()) return;
  const std::size_t feed = text.find('\n');
  QLabel* label = panes_[static_cast<std::size_t>(position)].label;
  label->setText(QString::fromStdString(text.substr(0, feed)));
  if (feed != std::string::npos) SetPaneTooltip(position, text.substr(feed + 1));
  ShareRoomOfPanes();
  if (position == kMessagePosition) TellMessageWhole();
}

void CStatusBar2::TellMessageWhole() {
  if (panes_.empty()) return;
  const Pane& message = panes_.front();
  const std::string tip =
      message.label->IsCut() ? TipText(message.label->text().toStdString()) + "\n" + message.tip : message.tip;
  message.label->setToolTip(QString::fromStdString(tip));
}

void CStatusBar2::SetPaneNameText(int position, const std::string& text, const std::string& name) {
  if (position < 0 || position >= PaneCount()) return;
  const Pane& pane = panes_[static_cast<std::size_t>(position)];
  const QFontMetrics metrics(pane.label->font());
  const int width = metrics.horizontalAdvance(QString(kShownNameColumns, QLatin1Char('0')));
  // However long the name, only a prefix of a few times the pane's columns
  // is measured.
  const std::string bounded = CutToColumns(text, 8 * kShownNameColumns);
  const QString shown = metrics.elidedText(QString::fromStdString(bounded), Qt::ElideRight, width);
  pane.label->setText(shown);
  ShareRoomOfPanes();
  const bool cut = bounded != text || shown != QString::fromStdString(bounded);
  SetPaneTooltip(position, cut ? TipText(name) + "\n" + pane.help : pane.help);
}

std::string CStatusBar2::PaneText(int position) const {
  if (position < 0 || position >= PaneCount()) return {};
  return panes_[static_cast<std::size_t>(position)].label->text().toStdString();
}

std::string CStatusBar2::PaneTooltip(int position) const {
  if (position < 0 || position >= PaneCount()) return {};
  return panes_[static_cast<std::size_t>(position)].label->toolTip().toStdString();
}

void CStatusBar2::SetPaneTooltip(int position, const std::string& text) {
  if (position < 0 || position >= PaneCount()) return;
  Pane& pane = panes_[static_cast<std::size_t>(position)];
  pane.tip = text;
  pane.label->setToolTip(QString::fromStdString(text));
  if (position == kMessagePosition) TellMessageWhole();
}

void CStatusBar2::SetPaneFlags(int position, unsigned flags) {
  if (position < 0 || position >= PaneCount()) return;
  if ((flags & 0x0F00) == 0) flags |= pane_flag::kDoubleClick;
  if ((flags & 0xF000) == 0) flags |= pane_flag::kLeft;
  panes_[static_cast<std::size_t>(position)].flags = flags;
}

unsigned CStatusBar2::GetPaneFlags(int position) const {
  if (position < 0 || position >= PaneCount()) return 0;
  return panes_[static_cast<std::size_t>(position)].flags;
}

int CStatusBar2::HitTestPane(QPoint point) const {
  for (int i = 0; i < PaneCount(); ++i)
    if (PaneRect(i).contains(point)) return i;
  return -1;
}

QRect CStatusBar2::PaneRect(int position) const {
  QLabel* label = PaneWidget(position);
  return label ? label->geometry() : QRect();
}

QLabel* CStatusBar2::PaneWidget(int position) const {
  if (position < 0 || position >= PaneCount()) return nullptr;
  return panes_[static_cast<std::size_t>(position)].label;
}

bool CStatusBar2::OnPaneClick(int position, Qt::MouseButton button, bool doubleClick) {
  if (position < 0 || position >= PaneCount() || !onPaneCommand) return false;
  const Pane& pane = panes_[static_cast<std::size_t>(position)];
  if ((pane.flags & pane_flag::kClickable) == 0) return false;
  if ((pane.flags & (doubleClick ? pane_flag::kDoubleClick : pane_flag::kPress)) == 0) return false;
  if ((pane.flags & ButtonFlag(button)) == 0) return false;
  const int message = MouseMessage(button, doubleClick);
  if (message == 0) return false;
  onPaneCommand(pane.indicator, message);
  return true;
}
