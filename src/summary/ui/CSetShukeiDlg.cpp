/*
 * Shows the six summary options as check boxes and writes them back when OK is pressed. Options
 * lists the record's fields in the order of the captions, and the constructor and Apply both walk
 * that list by index, so a box, its caption and its field share one position. Edit runs the whole
 * exchange and leaves the record alone on cancel.
 */
#include "summary/ui/CSetShukeiDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "model/CSunpouZokusei.h"

namespace {

constexpr const char* kTexts[] = {
    "外壁・屋上配管を一般室として集計する",
    "集計を[平面]と[立上]に分けて表示する",
    "サブタイトルの表示を「レイヤ名 - グループレイヤ名」の順に表示する",
    "寸法A×BをAとBに分けて集計する",
    "書込み文字内から [ ] に挟まれた文字を消去して集計する",
    "配管付属品の保温は65A以上だけ計上する",
};

constexpr const char* kRiserNote =
    "注意) 立上り記号 H が含まれる文字列は[立上]として集計しますので\n"
    "     [平面]の数値でもHをつけると[立上]として集計されてしまします。\n"
    "     また、[立上]文字列内 0.5H に Hなしで1.0 と追記して 0.5H+1.0\n"
    "     とした場合、1.0 も[立上]として分類されます。";

// The pointers lead into the record passed in and are good only while it lives. A change of order
// here needs the same change in kTexts.
std::array<std::int32_t*, 6> Options(CSunpouZokusei& r) {
  return {&r.SumWay, &r.XyzWay, &r.LGShowWay, &r.SplitAB, &r.DeleteKK, &r.Hoon65upOnly};
}

}  // namespace

CSetShukeiDlg::CSetShukeiDlg(const CSunpouZokusei& record, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("集計の設定"));
  auto* layout = new QVBoxLayout(this);
  // Options needs a record it may write to, so the values are read from a copy.
  CSunpouZokusei copy = record;
  const auto values = Options(copy);
  for (std::size_t i = 0; i < Boxes.size(); ++i) {
    Boxes[i] = new QCheckBox(QString::fromUtf8(kTexts[i]), this);
    Boxes[i]->setObjectName(QStringLiteral("Check%1").arg(1610 + static_cast<int>(i)));
    Boxes[i]->setChecked(*values[i] != 0);
    layout->addWidget(Boxes[i]);
    if (i == 1) layout->addWidget(new QLabel(QString::fromUtf8(kRiserNote), this));
  }
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void CSetShukeiDlg::Apply(CSunpouZokusei& record) const {
  const auto values = Options(record);
  // A nonzero field shows as checked, so one holding 2 comes back as 1.
  for (std::size_t i = 0; i < Boxes.size(); ++i) *values[i] = Boxes[i]->isChecked() ? 1 : 0;
}

bool CSetShukeiDlg::Edit(CSunpouZokusei& record, QWidget* parent) {
  CSetShukeiDlg dialog(record, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  dialog.Apply(record);
  return true;
}
