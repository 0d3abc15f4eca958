/*
 * Shows the print settings as modal Qt dialogs, each built in code around a model object that
 * holds the values and rules. A method fills its widgets from the model, passes user input back to
 * it through signal handlers and redraws from the model afterwards, so the screen shows what the
 * model accepted. The handlers capture local variables by reference; this works because exec()
 * does not return until the dialog has closed, while those locals still exist. Many changes reach
 * the model at once, so a cancelled dialog can still have altered it, and callers have to go by
 * the return value.
 */
#include "shell/PrintDialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "catalog/ui/FileDialogs.h"
#include "catalog/ui/MessageBoxes.h"
#include "dialogs/CInputBox.h"
#include "dialogs/DialogParts.h"
#include "document/PrintDialogModels.h"

namespace {

// Reads the std::string as UTF-8, the counterpart of the toStdString calls that fill the models.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// OK closes the dialog without any check. A dialog that must test its input first connects its own
// box, as EditPrintPens does.
QDialogButtonBox* Buttons(QDialog& dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

/// A colour chosen in the system colour dialog (0xRRGGBB), or nothing.
std::optional<std::uint32_t> ChooseColour(QWidget* parent, std::uint32_t rgb) {
  // The mask drops an alpha byte, so the models' Argb values can be passed in unchanged.
  // Cancelling yields an invalid colour, which becomes an empty result.
  const QColor chosen = QColorDialog::getColor(QColor::fromRgb(rgb & 0xFFFFFF), parent);
  if (!chosen.isValid()) return std::nullopt;
  // QColor::rgb sets the top byte to 0xFF; it is cut off to keep the 0xRRGGBB form.
  return static_cast<std::uint32_t>(chosen.rgb() & 0xFFFFFF);
}

// Padded to six digits: 0xFF becomes "#0000ff", whereas "#ff" would be no valid colour.
void ShowColour(QPushButton* button, std::uint32_t rgb) {
  button->setStyleSheet(QStringLiteral("background-color: #%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')));
}

}  // namespace

// Returns kOk, kCancel or kOriginChange, the last when the user wants to choose a new origin
// outside the dialog. Scale and origin go into the model as they are edited, but the header and
// footer texts are copied on OK only, so leaving through the origin button does not store them.
int QtPrintDialogs::EditPrintArea(CSetPrintAreaDlg& model) {
  QDialog dialog(parent_);
  dialog.setWindowTitle(QStringLiteral("印刷範囲"));
  model.OnInitDialog();
  auto* grid = new QGridLayout(&dialog);
  grid->addWidget(new QLabel(QStringLiteral("倍率(25%～200%)")), 0, 0);
  auto* scale = new QComboBox;
  grid->addWidget(scale, 0, 1, 1, 3);
  auto fillScale = [&] {
    // Clearing and refilling moves the current index several times; the blocker keeps those steps
    // from being signalled as changes.
    const QSignalBlocker block(scale);
    scale->clear();
    for (const std::string& item : model.ScaleItems) scale->addItem(Q(item));
    scale->setCurrentIndex(model.Selected);
  };
  fillScale();
  QObject::connect(scale, qOverload<int>(&QComboBox::activated), &dialog, [&](int index) {
    // The custom row first asks for a percentage, with 100 offered. Either way the list is filled
    // again afterwards, so it shows the row the model settled on and not simply the one clicked.
    if (index == CSetPrintAreaDlg::kCustom)
      model.OnScaleSelChange(index, CInputBox::Ask(&dialog, "入力", "任意倍率を入力してください(25%～200%)", {}, "100"));
    else
      model.OnScaleSelChange(index);
    fillScale();
  });
  grid->addWidget(new QLabel(QStringLiteral("印刷原点")), 1, 0);
  auto* origin = new QLineEdit(Q(model.OriginText));
  grid->addWidget(origin, 1, 1);
  QObject::connect(origin, &QLineEdit::textEdited, &dialog,
                   [&](const QString& text) { model.OnOriginChange(text.toStdString()); });
  // While typing, the text goes to the model but the field is left alone. On leaving the field it
  // takes over the model's version.
  QObject::connect(origin, &QLineEdit::editingFinished, &dialog, [&] { origin->setText(Q(model.OriginText)); });
  auto* zero = new QPushButton(QStringLiteral("0, 0"));
  grid->addWidget(zero, 1, 2);
  QObject::connect(zero, &QPushButton::clicked, &dialog, [&] {
    model.OnZeroOrigin();
    origin->setText(Q(model.OriginText));
  });
  auto* change = new QPushButton(QStringLiteral("原点変更"));
  grid->addWidget(change, 1, 3);
  // The code comes back from exec(), so kOriginChange must differ from QDialog's own 0 for
  // rejected and 1 for accepted.
  QObject::connect(change, &QPushButton::clicked, &dialog, [&] { dialog.done(CSetPrintAreaDlg::kOriginChange); });
  grid->addWidget(new QLabel(QStringLiteral("印刷範囲の原点は範囲の中心で指定してください。")), 2, 0, 1, 4);
  QComboBox* texts[6];
  // Boxes 0 to 2 form the header row and 3 to 5 the footer row. For i = 4 the place is row 3 + 4 /
  // 3 = 4, column 1 + 4 % 3 = 2.
  for (int i = 0; i < 6; ++i) {
    if (i % 3 == 0) grid->addWidget(new QLabel(i == 0 ? QStringLiteral("ヘッダー") : QStringLiteral("フッター")), 3 + i / 3, 0);
    texts[i] = new QComboBox;
    dialogparts::EditableAsTyped(*texts[i]);
    QStringList items;
    for (const std::string& token : CSetPrintAreaDlg::TokenItems()) items << Q(token);
    items.sort();
    texts[i]->addItems(items);
    // Set after the items, because adding items to an empty box selects the first and would
    // overwrite the text.
    texts[i]->setEditText(Q(model.Texts[static_cast<std::size_t>(i)]));
    grid->addWidget(texts[i], 3 + i / 3, 1 + i % 3);
  }
  grid->addWidget(Buttons(dialog), 5, 0, 1, 4);
  const int result = dialog.exec();
  if (result == QDialog::Accepted) {
    for (int i = 0; i < 6; ++i) model.Texts[static_cast<std::size_t>(i)] = texts[i]->currentText().toStdString();
    return CSetPrintAreaDlg::kOk;
  }
  return result == CSetPrintAreaDlg::kOriginChange ? result : CSetPrintAreaDlg::kCancel;
}

// The output form, the three linked check boxes and the colours act on the model at once. Only
// SkipPen9 waits for OK.
bool QtPrintDialogs::EditPrintOptions(CSetPrnBefore& model) {
  QDialog dialog(parent_);
  dialog.setWindowTitle(QStringLiteral("印刷"));
  model.OnInitDialog();
  auto* layout = new QVBoxLayout(&dialog);
  auto* forms = new QGroupBox(QStringLiteral("出力形式"));
  auto* formLayout = new QHBoxLayout(forms);
  auto* group = new QButtonGroup(&dialog);
  const char* names[] = {"ベクトル", "ラスタ", "メタファイル", "Jpegファイル"};
  // The button ids 1 to 4 are the values of OutputForm itself, hence names[form - 1]. The model
  // must hold one of them here, as group->button() returns null for any other id.
  for (int form = 1; form <= 4; ++form) {
    auto* radio = new QRadioButton(QString::fromUtf8(names[form - 1]));
    group->addButton(radio, form);
    formLayout->addWidget(radio);
  }
  group->button(model.OutputForm)->setChecked(true);
  QObject::connect(group, &QButtonGroup::idClicked, &dialog, [&](int id) { model.OutputForm = id; });
  layout->addWidget(forms);
  auto* colour = new QCheckBox(QStringLiteral("カラー"));
  auto* dimension = new QCheckBox(QStringLiteral("寸法データカラーモード印刷"));
  auto* mono = new QCheckBox(QStringLiteral("編集レイヤをモノクロ２色印刷"));
  auto* pen9 = new QCheckBox(QStringLiteral("９番線色線種を印刷しない"));
  // Setting one of these options may change the others in the model, so all three boxes are
  // redrawn after each click. The handlers listen to clicked, which setChecked does not emit, so
  // the redraw cannot call them again.
  auto showChecks = [&] {
    colour->setChecked(model.Colour == 1);
    dimension->setChecked(model.DimensionColourMode == 1);
    mono->setChecked(model.EditLayersMonochrome == 1);
  };
  showChecks();
  pen9->setChecked(model.SkipPen9);
  QObject::connect(colour, &QCheckBox::clicked, &dialog, [&](bool on) { model.SetColour(on), showChecks(); });
  QObject::connect(dimension, &QCheckBox::clicked, &dialog,
                   [&](bool on) { model.SetDimensionColourMode(on), showChecks(); });
  QObject::connect(mono, &QCheckBox::clicked, &dialog,
                   [&](bool on) { model.SetEditLayersMonochrome(on), showChecks(); });
  for (QCheckBox* box : {colour, dimension, mono, pen9}) layout->addWidget(box);
  auto* colours = new QHBoxLayout;
  auto* black = new QPushButton(QStringLiteral("クロ色変更"));
  auto* grey = new QPushButton(QStringLiteral("モノ色変更"));
  ShowColour(black, model.BlackArgb);
  ShowColour(grey, model.MonoArgb);
  QObject::connect(black, &QPushButton::clicked, &dialog, [&] {
    if (auto rgb = ChooseColour(&dialog, model.BlackArgb)) model.SetBlackColour(*rgb), ShowColour(black, *rgb);
  });
  QObject::connect(grey, &QPushButton::clicked, &dialog, [&] {
    if (auto rgb = ChooseColour(&dialog, model.MonoArgb)) model.SetMonoColour(*rgb), ShowColour(grey, *rgb);
  });
  colours->addWidget(black);
  colours->addWidget(grey);
  layout->addLayout(colours);
  auto* note = new QLabel(
      QStringLiteral("PEN1からPEN8までのカラーは、設定し保存されたペン色に依存し、かつ非編集レイヤは灰色で印刷されます。"));
  note->setWordWrap(true);
  layout->addWidget(note);
  layout->addWidget(Buttons(dialog));
  if (dialog.exec() != QDialog::Accepted) return false;
  model.SkipPen9 = pen9->isChecked();
  return true;
}

// The fields and the model are kept in step by two helpers: show writes the model into the fields,
// read does the reverse. Each button reads first, then changes the model, then shows, so numbers
// typed just before are not lost.
bool QtPrintDialogs::EditPrintPens(CSetPrntPenWidthDlg& model) {
  QDialog dialog(parent_);
  dialog.setWindowTitle(QStringLiteral("印刷時のペン"));
  auto* grid = new QGridLayout(&dialog);
  const char* headers[] = {"", "幅(1/100mm)", "R", "G", "B"};
  for (int c = 0; c < 5; ++c) grid->addWidget(new QLabel(QString::fromUtf8(headers[c])), 0, c);
  QLineEdit* edits[CSetPrntPenWidthDlg::kPens][4];
  QPushButton* pens[CSetPrntPenWidthDlg::kPens];
  auto show = [&] {
    for (int i = 0; i < CSetPrntPenWidthDlg::kPens; ++i) {
      const int values[4] = {model.Widths[i], model.Red[i], model.Green[i], model.Blue[i]};
      for (int c = 0; c < 4; ++c) edits[i][c]->setText(QString::number(values[c]));
      // Packs the three parts into 0xRRGGBB: 255, 128, 0 gives 0xFF8000.
      ShowColour(pens[i], static_cast<std::uint32_t>(model.Red[i] << 16 | model.Green[i] << 8 | model.Blue[i]));
    }
  };
  auto read = [&] {
    for (int i = 0; i < CSetPrntPenWidthDlg::kPens; ++i) {
      int* values[4] = {&model.Widths[i], &model.Red[i], &model.Green[i], &model.Blue[i]};
      for (int c = 0; c < 4; ++c) {
        // An empty field or text such as "12.5" is no whole number and is stored as -1, so
        // RangeError does not judge an older value in its place.
        bool ok = false;
        const int value = edits[i][c]->text().trimmed().toInt(&ok);
        *values[c] = ok ? value : -1;
      }
    }
  };
  for (int i = 0; i < CSetPrntPenWidthDlg::kPens; ++i) {
    pens[i] = new QPushButton(QStringLiteral("PEN%1").arg(i + 1));
    grid->addWidget(pens[i], i + 1, 0);
    for (int c = 0; c < 4; ++c) {
      edits[i][c] = new QLineEdit;
      grid->addWidget(edits[i][c], i + 1, c + 1);
    }
    // i is captured by value, because the loop variable is gone by the time the button is clicked.
    QObject::connect(pens[i], &QPushButton::clicked, &dialog, [&, i] {
      read();
      // read may leave values outside 0 to 255; the masks keep each within its own byte. 300
      // becomes 44 and -1 becomes 255, for the dialog's starting colour only.
      const auto rgb = static_cast<std::uint32_t>((model.Red[i] & 0xFF) << 16 | (model.Green[i] & 0xFF) << 8 |
                                                  (model.Blue[i] & 0xFF));
      if (auto chosen = ChooseColour(&dialog, rgb)) model.SetPenColour(i, *chosen);
      show();
    });
  }
  auto* times85 = new QPushButton(QStringLiteral("×8.5"));
  auto* times10 = new QPushButton(QStringLiteral("×10"));
  QObject::connect(times85, &QPushButton::clicked, &dialog, [&] { read(), model.Times8_5(), show(); });
  QObject::connect(times10, &QPushButton::clicked, &dialog, [&] { read(), model.Times10(), show(); });
  // The pens take rows 1 to kPens, so rows 9 and 10 leave room for eight of them.
  grid->addWidget(times85, 9, 1);
  grid->addWidget(times10, 9, 2);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // OK accepts only after RangeError finds nothing. On an error the message is shown and the
  // dialog stays open with the typed values.
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    read();
    if (const auto error = model.RangeError()) {
      ExecMessageBox(&dialog, QMessageBox::Warning, dialog.windowTitle(), Q(*error), QMessageBox::Ok);
      return;
    }
    dialog.accept();
  });
  grid->addWidget(buttons, 10, 0, 1, 5);
  // Has to come after the loop above, which fills the edits and pens arrays that show uses.
  show();
  return dialog.exec() == QDialog::Accepted;
}

// Adding and removing act on the model directly, and the list is rebuilt from ListItems each time,
// so row numbers in the list must match the model's positions.
bool QtPrintDialogs::EditPrintFiles(CFileSelectDlg& model) {
  QDialog dialog(parent_);
  dialog.setWindowTitle(QStringLiteral("印刷ファイル　リスト"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* list = new QListWidget;
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  layout->addWidget(list);
  auto fill = [&] {
    list->clear();
    for (const std::string& item : model.ListItems()) list->addItem(Q(item));
  };
  auto* row = new QHBoxLayout;
  auto* add = new QPushButton(QStringLiteral("追加 (&A)"));
  auto* remove = new QPushButton(QStringLiteral("解除 (&D)"));
  auto* clear = new QPushButton(QStringLiteral("すべて解除 (&C)"));
  add->setToolTip(QStringLiteral("ファイルを追加"));
  remove->setToolTip(QStringLiteral("選択行のファイルを解除"));
  clear->setToolTip(QStringLiteral("表中のファイルをすべて解除"));
  for (QPushButton* button : {add, remove, clear}) {
    button->setFlat(true);
    row->addWidget(button);
  }
  layout->addLayout(row);
  QObject::connect(add, &QPushButton::clicked, &dialog, [&] {
    std::vector<std::string> files;
    for (const QString& file : ChooseExistingFiles(&dialog, QString(), FileFilter("jww Files (*.jww)", "*.jww"), true))
      files.push_back(file.toStdString());
    model.Add(files);
    fill();
  });
  QObject::connect(remove, &QPushButton::clicked, &dialog, [&] {
    std::vector<int> rows;
    // The row numbers are collected before anything is removed, since fill clears the list and
    // with it the selection. They need not be in ascending order.
    for (const QModelIndex& index : list->selectionModel()->selectedRows()) rows.push_back(index.row());
    model.Remove(rows);
    fill();
  });
  QObject::connect(clear, &QPushButton::clicked, &dialog, [&] {
    model.RemoveAll();
    fill();
  });
  layout->addWidget(Buttons(dialog));
  fill();
  return dialog.exec() == QDialog::Accepted;
}

// The dialog works on the caller's printer object, which takes over the chosen settings on
// acceptance. Selection, page range and current page are switched off, leaving no choice of a part
// of the pages.
bool QtPrintDialogs::SetUpPrinter(QPrinter& printer) {
  QPrintDialog dialog(&printer, parent_);
  dialog.setWindowTitle(QStringLiteral("プリンタの設定"));
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  return dialog.exec() == QDialog::Accepted;
}
