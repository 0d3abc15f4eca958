/*
 * Builds three of the frame's modal dialogs with Qt: a text prompt, the group name and scale form,
 * and the grid of text kinds. The two built here follow one path: widgets are filled from the
 * caller's struct, the dialog runs, and the struct is written back only after OK, so Cancel leaves
 * the caller's values as they were. The grid works on a copy and keeps the caller's rows untouched
 * to the end, because it compares the cells with them when OK is pressed.
 */
#include "shell/FrameDialogs.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "catalog/ui/WholeTextEditors.h"
#include "dialogs/CInputBox.h"
#include "dialogs/DialogParts.h"
#include "geometry/canvas/ColorRef.h"
#include "geometry/palette/TDPalette.h"

std::optional<std::string> QtFrameDialogs::InputText(const std::string& title, const std::string& prompt,
                                                     const std::vector<std::string>& presets,
                                                     const std::string& text, const TextCheck& takes) {
  // The parent is held by a QPointer, so once that window is destroyed the box simply opens
  // without a parent.
  return CInputBox::Ask(parent_, title, prompt, presets, text, takes);
}

// The scale goes back as the typed text; no number is worked out or checked here, so the caller
// has to deal with an empty or malformed expression.
bool QtFrameDialogs::EditGroupScale(GroupScaleDialogValues& values) {
  QDialog dialog(parent_);
  dialog.setWindowTitle(QStringLiteral("グループ名と縮尺"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  auto* name = new QLineEdit(&dialog);
  catalogui::KeepWholeText(*name);
  name->setText(QString::fromStdString(values.name));
  form->addRow(QStringLiteral("名称"), name);
  auto* scaleRow = new QHBoxLayout;
  auto* scale = new QLineEdit(QString::fromStdString(values.scaleText), &dialog);
  scaleRow->addWidget(new QLabel(QStringLiteral("1 /"), &dialog));
  scaleRow->addWidget(scale);
  form->addRow(QStringLiteral("縮尺"), scaleRow);
  layout->addLayout(form);
  auto* keep = new QCheckBox(QStringLiteral("図寸固定(データの大きさは変化しません)"), &dialog);
  keep->setChecked(values.keepPaperSize);
  layout->addWidget(keep);
  layout->addWidget(dialogparts::OkCancelButtons(dialog, "OK"));
  // The scale, not the name above it, starts with the focus and is fully selected, so typing
  // replaces it at once.
  scale->setFocus();
  scale->selectAll();
  if (dialog.exec() != QDialog::Accepted) return false;
  values.name = name->text().toStdString();
  values.scaleText = scale->text().toStdString();
  values.keepPaperSize = keep->isChecked();
  return true;
}

namespace {

QColor PaletteColour(const TDPalette* palette, int index) {
  return ColorRefToQColor(palette ? palette->GetColor(index) : 0xFFFFFFu);
}

// Used both to fill the size cells and to recognise an untouched cell on OK. Both sides must keep
// the same format, or every size would count as edited and lose its hidden decimals.
QString Fixed1(double v) { return QString::number(v, 'f', 1); }

}  // namespace

bool QtFrameDialogs::EditTextKinds(TextKindValues& values, const TDPalette* palette) {
  QDialog dialog(parent_);
  dialog.setWindowTitle(QStringLiteral("文字種の設定"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* grid = new QTableWidget(11, 5, &dialog);
  grid->setObjectName(QStringLiteral("textKinds"));
  grid->setHorizontalHeaderLabels(
      {QStringLiteral("種別"), QStringLiteral("幅"), QStringLiteral("高さ"), QStringLiteral("間隔"), QStringLiteral("色No")});
  grid->verticalHeader()->hide();
  grid->setColumnWidth(0, 120);
  for (int c = 1; c < 5; ++c) grid->setColumnWidth(c, 70);
  // Clicks and edits move the current row in this copy while the dialog is open; the caller sees
  // it only after OK.
  TextKindValues edited = values;
  // Rebuilds the label column so that the mark sits on the current row, and repaints each colour
  // cell from the number now typed in it. Setting a new item deletes the old one, so no pointer to
  // a label item may be kept across a call.
  const auto relabel = [&] {
    // Replacing items and backgrounds emits cellChanged, whose handler calls this lambda again;
    // without the block it would recurse without end.
    const QSignalBlocker block(grid);
    for (int r = 0; r < 11; ++r) {
      auto* label = new QTableWidgetItem(QString::fromStdString(TextKindRowLabel(r, r == edited.current)));
      label->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      grid->setItem(r, 0, label);
      if (QTableWidgetItem* colour = grid->item(r, 4))
        colour->setBackground(PaletteColour(palette, TextKindRowFromTexts("0", "0", "0", colour->text().toStdString()).colorNo));
    }
  };
  {
    const QSignalBlocker block(grid);
    for (int r = 0; r < 11; ++r) {
      const TextKindRow& row = values.rows[static_cast<std::size_t>(r)];
      grid->setItem(r, 1, new QTableWidgetItem(Fixed1(row.width)));
      grid->setItem(r, 2, new QTableWidgetItem(Fixed1(row.height)));
      grid->setItem(r, 3, new QTableWidgetItem(Fixed1(row.spacing)));
      grid->setItem(r, 4, new QTableWidgetItem(QString::number(row.colorNo)));
    }
    // Runs after the cells are filled, since the colours are read from column 4.
    relabel();
  }
  layout->addWidget(grid);
  auto* styleRow = new QHBoxLayout;
  auto* font = new QFontComboBox(&dialog);
  font->setWritingSystem(QFontDatabase::Japanese);
  const QString name = QString::fromStdString(values.fontName);
  // The list is limited to fonts for Japanese. A stored font outside it is added, so that pressing
  // OK returns the same name instead of another font's.
  if (font->findText(name) < 0) font->addItem(name);
  font->setCurrentIndex(font->findText(name));
  auto* italic = new QCheckBox(QStringLiteral("斜体"), &dialog);
  italic->setChecked(values.italic);
  auto* bold = new QCheckBox(QStringLiteral("太字"), &dialog);
  bold->setChecked(values.bold);
  styleRow->addWidget(font, 1);
  styleRow->addWidget(italic);
  styleRow->addWidget(bold);
  layout->addLayout(styleRow);
  layout->addWidget(dialogparts::OkCancelButtons(dialog, "OK"));

  // A click on any cell makes its row current; a click in the label column also closes the dialog
  // as OK, taking over all other edits.
  QObject::connect(grid, &QTableWidget::cellClicked, &dialog, [&](int row, int column) {
    edited.current = row;
    relabel();
    if (column == 0) dialog.accept();
  });
  // Editing a cell makes its row current too, and refreshes the colour cell when its number
  // changed.
  QObject::connect(grid, &QTableWidget::cellChanged, &dialog, [&](int row, int) {
    edited.current = row;
    relabel();
  });
  dialog.resize(480, 420);
  if (dialog.exec() != QDialog::Accepted) return false;
  for (int r = 0; r < 11; ++r) {
    const auto text = [&](int c) { return grid->item(r, c) ? grid->item(r, c)->text() : QString(); };
    TextKindRow row = TextKindRowFromTexts(text(1).toStdString(), text(2).toStdString(), text(3).toStdString(),
                                           text(4).toStdString());
    // A size left as shown keeps the decimals its cell does not show.
    const TextKindRow& shown = values.rows[static_cast<std::size_t>(r)];
    // For example, a stored width of 2.54 is shown as "2.5": if the cell still reads "2.5" the row
    // keeps 2.54, while "2.6" is taken as 2.6.
    if (text(1) == Fixed1(shown.width)) row.width = shown.width;
    if (text(2) == Fixed1(shown.height)) row.height = shown.height;
    if (text(3) == Fixed1(shown.spacing)) row.spacing = shown.spacing;
    edited.rows[static_cast<std::size_t>(r)] = row;
  }
  edited.fontName = font->currentText().toStdString();
  edited.italic = italic->isChecked();
  edited.bold = bold->isChecked();
  values = edited;
  return true;
}
