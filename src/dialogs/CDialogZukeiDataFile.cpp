/*
 * Builds a form of six optional values plus name affixes, and turns it into settings on OK. Each
 * optional value is a tick box that enables a list, and `accept` looks at the list's enabled state
 * to decide between a value and -1. The hexadecimal lists are read by index, the editable ones by
 * their text. Until OK, the result stays the settings passed in.
 */
#include "dialogs/CDialogZukeiDataFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/DialogParts.h"
#include "geometry/util/Expression.h"
#include "toolbars/PageValues.h"

namespace {

QStringList Numbers(std::initializer_list<int> values) {
  QStringList items;
  for (int v : values) items << QString::number(v);
  return items;
}

QStringList Range(int first, int last) {
  QStringList items;
  for (int v = first; v <= last; ++v) items << QString::number(v);
  return items;
}

// The digits "0" to "F" in order, so that an item's index is the layer number itself; `accept`
// relies on this.
QStringList Hex16() {
  QStringList items;
  for (int v = 0; v < 16; ++v) items << QString::number(v, 16).toUpper();
  return items;
}

/// The integer part of the list's text as an expression, saturated at the
/// int range ("1e15" is the largest int); `unchanged` for an empty text.
int IntegerOf(const QComboBox& list, int unchanged) {
  const std::string text = list.currentText().trimmed().toStdString();
  return text.empty() ? unchanged : TruncateToInt(TypedNumber(text));
}

}  // namespace

CDialogZukeiDataFile::CDialogZukeiDataFile(const FigureFileSettings& initial, QWidget* parent)
    : QDialog(parent), result_(initial) {
  setWindowTitle(QString::fromUtf8("図形データファイルの共通設定"));
  auto* grid = new QGridLayout;
  // Adds one tick box and list pair. The two pointers are taken by reference because the lambda
  // fills the dialog's members; `current` is the index of the item shown first, not its value.
  auto row = [&](const char* label, QCheckBox*& check, QComboBox*& list, const QStringList& items, bool editable,
                 int current) {
    // Read once before either widget is added: the first one raises the count, and the list would
    // land a row lower than its tick box.
    const int r = grid->rowCount();
    check = new QCheckBox(QString::fromUtf8(label), this);
    list = new QComboBox(this);
    if (editable) dialogparts::EditableAsTyped(*list);
    list->addItems(items);
    list->setCurrentIndex(current);
    // The box starts unticked and sends no signal for that, so the list has to be disabled here to
    // match it.
    list->setEnabled(false);
    grid->addWidget(check, r, 0);
    grid->addWidget(list, r, 1);
    QComboBox* target = list;
    connect(check, &QCheckBox::toggled, target, &QWidget::setEnabled);
  };
  row("グループレイヤの変更", GroupCheck, GroupList, Hex16(), false, 0);
  row("グループレイヤの縮尺  1  /", ScaleCheck, ScaleList,
      Numbers({1, 2, 5, 10, 20, 30, 50, 100, 150, 200, 300, 400, 500, 600, 800, 1000}), true, 0);
  row("レイヤの変更", LayerCheck, LayerList, Hex16(), false, 0);
  // The values jump from 10 to 101, so an index does not give the colour; the text is read
  // instead. Index 3 shows "4".
  QStringList colours = Range(1, 10);
  colours << Range(101, 110);
  row("線色の変更", ColourCheck, ColourList, colours, true, 3);
  row("線種の変更", StyleCheck, StyleList, Range(1, 17), true, 0);
  // 1 to 20 in ones, 25 to 90 in fives, then 100. Index 17 shows "18".
  QStringList widths = Range(1, 20);
  for (int w = 25; w <= 90; w += 5) widths << QString::number(w);
  widths << "100";
  row("線幅変更", WidthCheck, WidthList, widths, true, 17);

  Prefix = new QLineEdit(QString::fromStdString(initial.prefix), this);
  Suffix = new QLineEdit(QString::fromStdString(initial.suffix), this);
  KeepTexts = new QCheckBox(QString::fromUtf8("文字はブロック化しない"), this);
  const int r = grid->rowCount();
  grid->addWidget(new QLabel(QString::fromUtf8("ファイル名の前に追加する文字"), this), r, 0);
  grid->addWidget(Prefix, r, 1);
  grid->addWidget(new QLabel(QString::fromUtf8("ファイル名の後に追加する文字"), this), r + 1, 0);
  grid->addWidget(Suffix, r + 1, 1);
  grid->addWidget(KeepTexts, r + 2, 0, 1, 2);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(buttons);
}

void CDialogZukeiDataFile::accept() {
  FigureFileSettings& r = result_;
  r.prefix = Prefix->text().toStdString();
  r.suffix = Suffix->text().toStdString();
  // An index is the number meant: "A" stands at index 10 and gives 10.
  r.layerGroup = GroupList->isEnabled() ? GroupList->currentIndex() : -1;
  r.layer = LayerList->isEnabled() ? LayerList->currentIndex() : -1;
  // A disabled list gives -1.0 and a typed text its value. A blank text leaves the scale already
  // in the result: with 50 passed in and the field emptied, it stays 50.
  if (!ScaleList->isEnabled()) {
    r.scale = -1.0;
  } else if (const std::string text = ScaleList->currentText().trimmed().toStdString(); !text.empty()) {
    r.scale = TypedNumber(text);
  }
  // The fallbacks 4, 1 and 18 for an emptied field are the values these three lists show at the
  // start.
  r.penColour = ColourList->isEnabled() ? IntegerOf(*ColourList, 4) : -1;
  r.penStyle = StyleList->isEnabled() ? IntegerOf(*StyleList, 1) : -1;
  r.penWidth = WidthList->isEnabled() ? IntegerOf(*WidthList, 18) : -1;
  r.keepTextsOutOfBlock = KeepTexts->isChecked();
  QDialog::accept();
}
