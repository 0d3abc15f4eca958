/*
 * Keeps a combo box in step with a ComboList, which holds the real state. A choice or typed text
 * is stored in the list first, then reported through onEvent, and then Sync shows the list again,
 * so a handler can correct what was entered. The items are rebuilt only when the list's revision
 * differs from the one shown.
 */
#include "toolbars/ui/FlatCombo.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

#include "dialogs/DialogParts.h"
#include "toolbars/ComboList.h"

namespace {
QString Q(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

int FitComboDropDownWidth(QComboBox& box) {
  const QFontMetrics metrics(box.font());
  int widest = 0;
  for (int i = 0; i < box.count(); ++i)
    widest = std::max(widest, metrics.horizontalAdvance(box.itemText(i)) + metrics.averageCharWidth());
  const QStyle* style = box.style();
  const int wanted = widest + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box) +
                     style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &box);
  // An item from a file may be longer than any screen is wide: the list
  // keeps to the screen and shows it cut.
  const int width = std::min(wanted, box.screen()->availableGeometry().width());
  box.view()->setMinimumWidth(width);
  return width;
}

FlatCombo::FlatCombo(ComboList& list, QWidget* parent) : QComboBox(parent), list_(list) {
  // Has to come before lineEdit is asked for below: a box that is not editable has no line edit,
  // and typing would stay unconnected.
  if (list.Editable()) dialogparts::EditableAsTyped(*this);
  setMaxVisibleItems(20);
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // activated comes only from the user's choices, so the setCurrentIndex in Sync does not return
  // here.
  connect(this, &QComboBox::activated, this, [this](int index) {
    list_.Select(index);
    Send(FieldEvent::SelectionChanged);
  });
  if (QLineEdit* edit = lineEdit()) {
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
      list_.Type(text.toStdString());
      Send(FieldEvent::EditChanged);
    });
  }
  installEventFilter(this);
  Sync();
}

void FlatCombo::Send(FieldEvent event) {
  if (onEvent) onEvent(event);
  Sync();
}

void FlatCombo::Sync() {
  const QSignalBlocker block(this);
  if (shownRevision_ != list_.ItemsRevision()) {
    clear();
    for (const ComboItem& item : list_.Items()) addItem(Q(item.text));
    shownRevision_ = list_.ItemsRevision();
    FitComboDropDownWidth(*this);
    const QFontMetrics metrics(font());
    widestText_ = 0;
    for (int i = 0; i < count(); ++i) widestText_ = std::max(widestText_, metrics.horizontalAdvance(itemText(i)));
  }
  QLineEdit* edit = lineEdit();
  // The cursor is noted before setCurrentIndex, which can rewrite the text and move it. When the
  // text has to be replaced, the cursor returns to its place or to the end of a shorter text: from
  // 7 to 4 for "12.5".
  const int cursor = edit ? edit->cursorPosition() : 0;
  if (currentIndex() != list_.Selected()) setCurrentIndex(list_.Selected());
  if (edit && edit->text() != Q(list_.Text())) {
    edit->setText(Q(list_.Text()));
    edit->setCursorPosition(std::min(cursor, static_cast<int>(edit->text().size())));
  }
}

int FlatCombo::WidthForWidestItem() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  // The field's own text margins.
  constexpr int kTextMargins = 6;
  // width() - field.width() is what the frame and arrow take. A box 100 wide with a field of 80
  // and a widest text of 90 needs 100 - 80 + 90 + 6 = 116.
  return width() - field.width() + widestText_ + kTextMargins;
}

void FlatCombo::hidePopup() {
  QComboBox::hidePopup();
  // Sent as well when the list closes without a choice.
  Send(FieldEvent::DropDownClosed);
}

bool FlatCombo::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched == lineEdit()) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape) {
      // In an editable box these keys arrive at the line edit first. The box handles them here,
      // and returning true keeps the line edit from acting on them too.
      keyPressEvent(key);
      return true;
    }
  }
  if (event->type() == QEvent::FocusOut) {
    const auto* focus = static_cast<QFocusEvent*>(event);
    // Opening the drop-down list or moving between the field and the box
    // is no loss of focus.
    if (focus->reason() != Qt::PopupFocusReason && !hasFocus() && !(lineEdit() && lineEdit()->hasFocus()) &&
        !(view() && view()->isVisible()))
      Send(FieldEvent::FocusLost);
  }
  return QComboBox::eventFilter(watched, event);
}

void FlatCombo::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (list_.Editable() && AppendOnEnter) {
      // Comes before onEnter, so that the handler finds the typed text among the items. The
      // handler may change the list again, hence the second Sync after it.
      list_.AddTypedText();
      Sync();
    }
    if (onEnter) onEnter();
    Sync();
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    // The pages ignore Escape: it neither closes nor hides them.
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}
