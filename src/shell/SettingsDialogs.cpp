// The view's settings dialogs: "目盛 設定" (the grid), "作図属性の設定"
// (clipboard and paste modes) and "基本設定" (wheel and search order).
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "dialogs/DialogParts.h"
#include "document/GridSettings.h"
#include "geometry/util/Messages.h"
#include "shell/ViewDialogs.h"

namespace {

// Gives the label its first text and each later one, so both have the same form: 40 becomes "40
// %".
QString Percent(int value) { return QStringLiteral("%1 %").arg(value); }

/// A slider 0 to 100 with its "%d %" text.
QSlider* PercentSlider(QDialog& dialog, QVBoxLayout& layout, const char* caption, const char* name, double value) {
  layout.addWidget(new QLabel(QString::fromUtf8(caption), &dialog));
  auto* row = new QHBoxLayout;
  auto* slider = new QSlider(Qt::Horizontal, &dialog);
  slider->setObjectName(QString::fromUtf8(name));
  slider->setRange(0, 100);
  // The range must be set first: a new QSlider ends at 99 and would cut a value of 100. The cast
  // drops the fraction, so 33.7 starts at 33, and the slider pulls a number outside 0 to 100 to
  // the nearer end.
  slider->setValue(static_cast<int>(value));
  // Made from the slider's own value and not from `value`, so that the text agrees with the handle
  // after the cut to whole numbers and to the range.
  auto* text = new QLabel(Percent(slider->value()), &dialog);
  text->setObjectName(QString::fromUtf8(name) + QStringLiteral("Text"));
  // The label is the context of the connection, which therefore ends with it; the captured pointer
  // is not used after the label is gone.
  QObject::connect(slider, &QSlider::valueChanged, text, [text](int v) { text->setText(Percent(v)); });
  // The stretch of 1 gives the slider the spare width, and the text keeps to what it needs.
  row->addWidget(slider, 1);
  row->addWidget(text);
  layout.addLayout(row);
  return slider;
}

// Adding the box to the layout puts it under the widget that layout belongs to, such as a group
// box. Qt's parent chain owns it, so the returned pointer is good only while the dialog lives.
QCheckBox* Check(QDialog& dialog, QLayout& layout, const char* text, bool checked) {
  auto* box = new QCheckBox(QString::fromUtf8(text), &dialog);
  box->setChecked(checked);
  layout.addWidget(box);
  return box;
}

}  // namespace

// Works on a copy of the canvas's grid values: the canvas is touched only by ApplyGridDialog after
// OK, and its result is the method's. Cancel gives false.
bool QtViewDialogs::EditGrid(TDPrnCanvas2d& canvas) {
  GridDialogValues values = GridDialogFromCanvas(canvas);
  QDialog dialog(parent_);
  dialog.setWindowTitle(QStringLiteral("目盛 設定"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  auto* base = new QLineEdit(QString::fromStdString(values.baseText), &dialog);
  base->setObjectName(QStringLiteral("gridBase"));
  auto* spacing = new QLineEdit(QString::fromStdString(values.spacingText), &dialog);
  spacing->setObjectName(QStringLiteral("gridSpacing"));
  form->addRow(QStringLiteral("基準点"), base);
  form->addRow(QStringLiteral("間隔"), spacing);
  layout->addLayout(form);
  QCheckBox* shown = Check(dialog, *layout, "目盛線を表示する", values.shown);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  // The standard button would carry Qt's own text, which depends on the installed translation. The
  // lookup finds a button because Cancel is among those asked for above.
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
  layout->addWidget(buttons);
  // A spacing of 0 or less is refused and the dialog stays open.
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    // Only the spacing is checked here; the base text goes to ApplyGridDialog as typed. The
    // references the lambda captures hold because it runs inside exec() below, while the locals
    // still exist.
    if (GridSpacingValid(spacing->text().toStdString())) {
      dialog.accept();
    } else {
      MessagePrintf("%s", kGridSpacingRefused);
      // Focus and selection together let the next typing replace the refused text.
      spacing->setFocus();
      spacing->selectAll();
    }
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  spacing->setFocus();
  // Waits here until the dialog closes. Escape and the window's close button count as a rejection
  // too, and leave the canvas as it was.
  if (dialog.exec() != QDialog::Accepted) return false;
  // The dialog is a local that is hidden but not yet destroyed, so its fields can still be read
  // after exec().
  values.baseText = base->text().toStdString();
  values.spacingText = spacing->text().toStdString();
  values.shown = shown->isChecked();
  return ApplyGridDialog(values, canvas);
}

// `values` fills the widgets at the start and is written only after OK, all seven fields together,
// so that Cancel leaves the caller's values untouched.
bool QtViewDialogs::EditDrawingAttributes(DrawingAttributeValues& values) {
  QDialog dialog(parent_);
  dialog.setWindowTitle(QStringLiteral("作図属性の設定"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* copy = new QGroupBox(QStringLiteral("コピーモード"), &dialog);
  auto* copyLayout = new QVBoxLayout(copy);
  QCheckBox* colour = Check(dialog, *copyLayout, "カラーでOSのクリップボードにコピーする (&M)", values.colourClipboard);
  QSlider* lineWidth =
      PercentSlider(dialog, *copyLayout, "OSコピー時のメタファイル内線太さ倍率", "lineWidthPercent", values.lineWidthPercent);
  QSlider* size = PercentSlider(dialog, *copyLayout, "OSコピー時のメタファイル大きさ倍率", "sizePercent", values.sizePercent);
  layout->addWidget(copy);
  auto* paste = new QGroupBox(QStringLiteral("貼り付けモード"), &dialog);
  auto* pasteLayout = new QVBoxLayout(paste);
  QCheckBox* group = Check(dialog, *pasteLayout, "書き込みグループに貼り付ける (&G)", values.pasteToWriteGroup);
  QCheckBox* layer = Check(dialog, *pasteLayout, "書き込みレイヤに貼り付ける (&L)", values.pasteToWriteLayer);
  QCheckBox* penColour = Check(dialog, *pasteLayout, "書き込み線色で貼り付ける (&C)", values.pasteWithWriteColour);
  QCheckBox* lineType = Check(dialog, *pasteLayout, "書き込み線種で貼り付ける (&S)", values.pasteWithWriteLineType);
  layout->addWidget(paste);
  // No button signal is connected in this method, unlike in EditGrid, where OK must first pass the
  // spacing check.
  layout->addWidget(dialogparts::OkCancelButtons(dialog, "OK"));
  if (dialog.exec() != QDialog::Accepted) return false;
  values.colourClipboard = colour->isChecked();
  // The sliders give whole numbers from 0 to 100, whatever fraction the values came in with.
  values.lineWidthPercent = lineWidth->value();
  values.sizePercent = size->value();
  values.pasteToWriteGroup = group->isChecked();
  values.pasteToWriteLayer = layer->isChecked();
  values.pasteWithWriteColour = penColour->isChecked();
  values.pasteWithWriteLineType = lineType->isChecked();
  return true;
}

// Follows the pattern of EditDrawingAttributes: the two values are read into the boxes, and
// written back only when the dialog was accepted.
bool QtViewDialogs::EditBasicSettings(BasicSettingsValues& values) {
  QDialog dialog(parent_);
  dialog.setWindowTitle(QStringLiteral("基本設定"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* mouse = new QGroupBox(QStringLiteral("マウス"), &dialog);
  auto* mouseLayout = new QVBoxLayout(mouse);
  QCheckBox* wheel = Check(dialog, *mouseLayout, "マウスホイールの回転方向を逆転する", values.reverseWheel);
  layout->addWidget(mouse);
  auto* search = new QGroupBox(QStringLiteral("検索"), &dialog);
  auto* searchLayout = new QVBoxLayout(search);
  QCheckBox* backwards = Check(dialog, *searchLayout, "図形リストを逆順に検索する", values.searchBackwards);
  layout->addWidget(search);
  layout->addWidget(dialogparts::OkCancelButtons(dialog, "OK"));
  if (dialog.exec() != QDialog::Accepted) return false;
  values.reverseWheel = wheel->isChecked();
  values.searchBackwards = backwards->isChecked();
  return true;
}
