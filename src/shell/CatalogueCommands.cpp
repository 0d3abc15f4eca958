// The main frame's catalogue dialogs: the name catalogue, the reuse of
// drawn wiring combinations, the equipment texts and the sub-item overview.
#include <QApplication>
#include <QScreen>

#include "catalog/ui/CNameListTreeDlg.h"
#include "dialogs/CKairoMultNoDlg.h"
#include "model/CDataSunpou.h"
#include "model/CTORMELINDoc.h"
#include "shell/CMainFrame.h"
#include "shell/FrameToolHost.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/WiringNameChoices.h"
#include "toolbars/ui/ToolDialogbarWidget.h"

// The catalogue tree is read only while nameReferenceDlg_ is empty. Otherwise the existing dialog
// comes to the front with the tree it was built from.
void CMainFrame::OnNameReference() {
  if (!nameReferenceDlg_) {
    bool complete = false;
    std::vector<NameTreeNode> roots = NameCatalogue::ReadTree(Records.EquipmentTexts, &complete);
    nameReferenceDlg_ = new CNameListTreeDlg(std::move(roots), complete, Records.EquipmentTexts, this);
    nameReferenceDlg_->onOk = [this](const std::string& name, const std::string& sizeText) {
      tools_->Pages().ApplyNameReference(name, sizeText);
      if (toolPagesWidget_) toolPagesWidget_->SyncAll();
    };
  }
  nameReferenceDlg_->show();
  nameReferenceDlg_->raise();
  nameReferenceDlg_->activateWindow();
}

// code1 travels as the curve number of the carrier's text part and code2 as that of its line part.
// The record template and the wiring page take the same carrier, and the widgets are synced last
// so that they meet the new page values.
void CMainFrame::TakeWiringCodes(std::uint32_t code1, std::uint32_t code2) {
  CDataSunpou carrier;
  carrier.text.curveNumber = code1;
  carrier.line.curveNumber = code2;
  Records.SetWiringTemplate(carrier);
  tools_->Pages().SunpouHaisen.SetFromSunpou(carrier);
  if (toolPagesWidget_) toolPagesWidget_->SyncAll();
}

void CMainFrame::OnReuseSelection(bool modeless) {
  auto rows = [this] {
    return document_ ? CollectReuseRows(*document_, Records) : std::vector<ReuseRow>{};
  };
  auto pick = [this](const ReuseRow& row, int column) {
    // Tested at each pick and not just on opening, since the modeless dialog stays up after this
    // method has returned.
    if (!document_) return;
    const CSunpouZokusei& record = Records.WiringAttributes;
    const auto [code1, code2] = ReuseCodes(record.MojiHabaGroupNo, static_cast<std::uint32_t>(record.SenHabaGroupNo),
                                           row, column);
    TakeWiringCodes(code1, code2);
  };
  if (!modeless) {
    CGridSelectDig dialog(rows, pick, this);
    dialog.exec();
    return;
  }
  if (!reuseSelectionDlg_) {
    reuseSelectionDlg_ = new CGridSelectDig(rows, pick, this);
    // Flag and modality are set before show(): Qt hides a widget whose window flags change, and a
    // new modality has no effect on a window already visible.
    reuseSelectionDlg_->setWindowFlag(Qt::Window);
    reuseSelectionDlg_->setModal(false);
    reuseSelectionDlg_->Refresh();
  }
  reuseSelectionDlg_->show();
  reuseSelectionDlg_->raise();
  reuseSelectionDlg_->activateWindow();
}

void CMainFrame::OnEquipmentTexts() {
  CHaikanHaisenDlg dialog(Records.EquipmentTexts, this);
  dialog.exec();
}

void CMainFrame::OnSubItemOverview() {
  CGridDlgHyou dialog(Records.SubItemTable, this);
  dialog.exec();
}
