/*
 * Shows the modal dialogs for changing attributes, choosing kinds of figures and viewing the pen
 * colours of a Jww environment file. The `QtAttributeDialogs` methods at the end build a dialog,
 * run it and hand its result to the caller only after OK; false means that nothing was changed.
 * The label tables tie the code together: their order gives the pen style and the place of each
 * box, and their texts are the keys by which boxes are found.
 */
#include "dialogs/QtAttributeDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstring>

#include "catalog/ui/FileDialogs.h"
#include "dialogs/DialogParts.h"
#include "geometry/util/Messages.h"
#include "model/CJwfText.h"

namespace {

// The order matters: the index plus 1 becomes the pen style, from 1 for "実線" to 9 for "補助線".
constexpr const char* kLineTypes[] = {"実線",     "点線",     "鎖線",     "長鎖線", "一点鎖線",
                                      "長一点鎖線", "二点鎖線", "長二点鎖線", "補助線"};

/// The boxes of the kind dialog: left column top to bottom, then the right.
constexpr const char* kKindLabels[] = {"線分", "円弧",   "文字",     "ソリッド", "寸法図形", "ブロック図形",
                                       "点",   "グループ", "レイヤ", "線色番号", "線種番号"};
// Labels 0 to 6 fill the left column; label 7, "グループ", starts the right one at row 0.
constexpr int kLeftColumn = 7;

}  // namespace

// The colour and the line type go into the request as soon as they are chosen, the four tick boxes
// only on OK. The caller therefore passes a request it can throw away after a cancel.
CChageAttrDlg::CChageAttrDlg(AttributeChangeRequest& request, ColourChooser chooseColour, QWidget* parent)
    : QDialog(parent), request_(request), chooseColour_(std::move(chooseColour)) {
  setWindowTitle(QStringLiteral("属性変更"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  colourBox = new QCheckBox(QStringLiteral("　指定　線色　に変更"), this);
  colourText = new QLineEdit(QStringLiteral("1"), this);
  colourText->setReadOnly(true);
  lineTypeBox = new QCheckBox(QStringLiteral("　指定　線種　に変更"), this);
  lineTypes = new QComboBox(this);
  for (const char* name : kLineTypes) lineTypes->addItem(QString::fromUtf8(name));
  writeLayerBox = new QCheckBox(QStringLiteral("　書込み　レイヤ　に変更"), this);
  writeGroupBox = new QCheckBox(QStringLiteral("　書込み　レイヤグループ　に変更"), this);
  grid->addWidget(colourBox, 0, 0);
  grid->addWidget(colourText, 0, 1);
  grid->addWidget(lineTypeBox, 1, 0);
  grid->addWidget(lineTypes, 1, 1);
  grid->addWidget(writeLayerBox, 2, 0);
  grid->addWidget(writeGroupBox, 3, 0);
  layout->addLayout(grid);
  layout->addWidget(dialogparts::OkCancelButtons(*this, "OK"));

  connect(colourBox, &QCheckBox::clicked, this, [this] {
    // Without a chooser a click only toggles the box.
    if (!chooseColour_) return;
    // When no colour comes back, the request and the text shown keep the old one.
    if (const std::optional<int> colour = chooseColour_(request_.penColour)) {
      request_.penColour = *colour;
      colourText->setText(QString::number(*colour));
    }
  });
  // `activated` comes only from a user's choice, so filling the list does not overwrite the
  // request's pen style.
  connect(lineTypes, &QComboBox::activated, this, [this](int index) { request_.penStyle = index + 1; });
  // The two boxes exclude each other: a click ticks its box, also when it
  // was ticked already, and clears the other.
  connect(writeLayerBox, &QCheckBox::clicked, this, [this] {
    // `setChecked` does not emit `clicked`, so the two handlers cannot set each other off. Both
    // boxes start clear, but after the first click one of them stays ticked.
    writeLayerBox->setChecked(true);
    writeGroupBox->setChecked(false);
  });
  connect(writeGroupBox, &QCheckBox::clicked, this, [this] {
    writeGroupBox->setChecked(true);
    writeLayerBox->setChecked(false);
  });
}

void CChageAttrDlg::accept() {
  request_.changeColour = colourBox->isChecked();
  request_.changeLineType = lineTypeBox->isChecked();
  request_.toWriteLayer = writeLayerBox->isChecked();
  request_.toWriteGroup = writeGroupBox->isChecked();
  QDialog::accept();
}

CSelectDlg::CSelectDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("図形種類の選択"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  int index = 0;
  for (const char* label : kKindLabels) {
    auto* box = new QCheckBox(QString::fromUtf8(label), this);
    // Kept in the order of `kKindLabels`, since `Box` uses one index for both.
    boxes_.push_back(box);
    if (index < kLeftColumn)
      grid->addWidget(box, index, 0);
    else
      grid->addWidget(box, index - kLeftColumn, 1);
    ++index;
  }
  layout->addLayout(grid);
  layout->addWidget(dialogparts::OkCancelButtons(*this, "OK"));
}

// Compares the label's text, not its address; a label outside the table gives null.
QCheckBox* CSelectDlg::Box(const char* label) const {
  for (std::size_t i = 0; i < boxes_.size(); ++i)
    if (std::strcmp(kKindLabels[i], label) == 0) return boxes_[i];
  return nullptr;
}

KindSelection CSelectDlg::Kinds() const {
  // `Box` is dereferenced unchecked, so each label below must match its entry in `kKindLabels`
  // exactly.
  const auto ticked = [this](const char* label) { return Box(label)->isChecked(); };
  KindSelection kinds;
  kinds.lines = ticked("線分");
  kinds.arcs = ticked("円弧");
  kinds.texts = ticked("文字");
  kinds.solids = ticked("ソリッド");
  kinds.dimensions = ticked("寸法図形");
  kinds.points = ticked("点");
  kinds.writeGroup = ticked("グループ");
  kinds.writeLayer = ticked("レイヤ");
  return kinds;
}

CGridColorDlg::CGridColorDlg(const std::vector<CKeyValue>& colours, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("線色の設定"));
  auto* layout = new QVBoxLayout(this);
  // One column is for the key, so a longest line of 3 fields gives 4 columns; an empty list still
  // gets one column, with no rows.
  std::size_t columns = 1;
  for (const CKeyValue& line : colours) columns = std::max(columns, line.fields.size() + 1);
  grid = new QTableWidget(static_cast<int>(colours.size()), static_cast<int>(columns), this);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->verticalHeader()->hide();
  for (int row = 0; row < static_cast<int>(colours.size()); ++row) {
    const CKeyValue& line = colours[static_cast<std::size_t>(row)];
    grid->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(line.key)));
    // Lines may differ in length; the cells after a shorter line's last field get no item.
    for (std::size_t f = 0; f < line.fields.size(); ++f)
      grid->setItem(row, static_cast<int>(f) + 1, new QTableWidgetItem(QString::fromStdString(line.fields[f])));
  }
  layout->addWidget(grid);
  layout->addWidget(dialogparts::OkCancelButtons(*this, "OK"));
}

bool QtAttributeDialogs::EditAttributeChange(AttributeChangeRequest& request) {
  // The dialog writes into this copy while it is open, so a cancel leaves the caller's request as
  // it was.
  AttributeChangeRequest working = request;
  CChageAttrDlg dialog(working, chooseColour_, parent_);
  if (dialog.exec() != QDialog::Accepted) return false;
  request = working;
  return true;
}

bool QtAttributeDialogs::ChooseKinds(KindSelection& kinds) {
  // The boxes start clear on each run: what `kinds` held before is not shown, and it is replaced
  // only after OK.
  CSelectDlg dialog(parent_);
  if (dialog.exec() != QDialog::Accepted) return false;
  kinds = dialog.Kinds();
  return true;
}

bool QtAttributeDialogs::ShowPenColours() {
  const QStringList paths = ChooseExistingFiles(parent_, QStringLiteral("Jww 環境ファイルを選択してください"),
                                                FileFilter("jww環境ﾌｧｲﾙ(*.jwf)", "*.jwf"), false);
  // No path means the file choice was cancelled, which ends here without a message.
  if (paths.isEmpty()) return false;
  const QString& path = paths.front();
  CJwfText jwf;
  // A failed read is reported with its reason and returns false, as a cancel does.
  if (std::string why; !jwf.ReadFile(path.toStdString(), &why)) {
    ErrorPrintf("Jww 環境ファイルを読み込めませんでした。\n%s", why.c_str());
    return false;
  }
  CGridColorDlg dialog(jwf.PenColourLines(), parent_);
  return dialog.exec() == QDialog::Accepted;
}
