/*
 * Builds a widget for each tool page once, all hidden at first, and then only moves them in and
 * out of a flow layout. The host's page list decides what is shown: its layout callback runs
 * ApplyLayout, which refills the layout in list order, syncs the shown pages and fits the height.
 * The height follows the width, so it is also fitted after a resize and after a layout request
 * from a page. Pages ask their questions through one relay, so the dialogs behind it can change
 * while the pages stay.
 */
#include "toolbars/ui/ToolDialogbarWidget.h"

#include <QEvent>
#include <algorithm>

#include "catalog/ui/FlowLayout.h"
#include "toolbars/ToolHost.h"
#include "toolbars/ui/DrawingPages.h"
#include "toolbars/ui/PageDialogs.h"
#include "toolbars/ui/QuantityPages.h"
#include "toolbars/ui/TakeoffPages.h"

namespace {

/// Hands every question to the dialogs the bar uses at the moment.
class DialogsRelay : public PageDialogs {
 public:
  // Holds a reference to the bar's pointer, not a copy of it, so a later SetDialogs reaches pages
  // that were built with this relay.
  explicit DialogsRelay(PageDialogs*& target) : target_(target) {}
  bool EditTextAnchor(TextAnchorSettings& settings) override { return target_->EditTextAnchor(settings); }
  bool EditPenNumberTable(CPenNameWidthNoKikai& table, int mode, CPenMergeResult& merge) override {
    return target_->EditPenNumberTable(table, mode, merge);
  }
  bool SelectCircuits(int& circuitClass, std::array<std::uint16_t, 256>& flags) override {
    return target_->SelectCircuits(circuitClass, flags);
  }
  bool EditCables(CCableList& cables) override { return target_->EditCables(cables); }
  std::optional<std::string> InputText(const std::string& title, const std::string& prompt,
                                       const std::string& text) override {
    return target_->InputText(title, prompt, text);
  }
  void ShowPenSettings() override { target_->ShowPenSettings(); }

 private:
  PageDialogs*& target_;
};

}  // namespace

ToolDialogbarWidget::ToolDialogbarWidget(ToolHost& host, const PageMetrics& metrics, QWidget* parent)
    : QWidget(parent), host_(host), metrics_(metrics) {
  setObjectName(QStringLiteral("ToolDialogbar"));
  // The order matters: dialogs_ must point at the Qt dialogs before a page can ask through the
  // relay, and the relay must exist before the pages that take it.
  qtDialogs_ = std::make_unique<QtPageDialogs>(this, host, metrics.palette);
  dialogs_ = qtDialogs_.get();
  relay_ = std::make_unique<DialogsRelay>(dialogs_);
  setFont(metrics.font);
  // The bar is the parent of each page and so deletes it; the map holds plain pointers for lookup.
  pages_[ToolPageId::Edit] = MakeEditPage(host, metrics_, this);
  pages_[ToolPageId::Pen] = MakePenPage(host, *relay_, metrics_, this);
  pages_[ToolPageId::Moji] = MakeMojiPage(host, *relay_, metrics_, this);
  pages_[ToolPageId::Sunpou] = MakeSunpouPage(host, *relay_, metrics_, this);
  pages_[ToolPageId::SunpouDuct] = MakeSunpouDuctPage(host, metrics_, this);
  pages_[ToolPageId::SunpouDuctFitting] = MakeSunpouDuctFittingPage(host, metrics_, this);
  pages_[ToolPageId::SunpouHaisen] = MakeSunpouHaisenPage(host, *relay_, metrics_, this);
  pages_[ToolPageId::Kosuu] = MakeKosuuPage(host, *relay_, metrics_, this);
  pages_[ToolPageId::Kosuu2] = MakeKosuu2Page(host, metrics_, this);
  pages_[ToolPageId::SunpouMenseki] = MakeSunpouMensekiPage(host, metrics_, this);
  pages_[ToolPageId::Print] = MakePrintPage(host, *relay_, metrics_, this);
  pages_[ToolPageId::Brush] = MakeBrushPage(host, metrics_, this);
  pages_[ToolPageId::Sen] = MakeSenPage(host, metrics_, this);
  pages_[ToolPageId::Sikaku] = MakeSikakuPage(host, metrics_, this);
  pages_[ToolPageId::Enko] = MakeEnkoPage(host, metrics_, this);
  pages_[ToolPageId::Trim] = MakeTrimPage(host, metrics_, this);

  // The scale counts only when fx is above 1, and the product is cut to whole pixels: fx and fy of
  // 1.5 give 42, while fx of 1 gives 28 whatever fy is.
  leastHeight_ = static_cast<int>(28 * (metrics_.fx > 1 ? metrics_.fy : 1.0));
  layout_ = new FlowLayout(this, 0, 0);
  layout_->setContentsMargins(1, 1, 1, 1);
  for (auto& [id, page] : pages_) page->hide();
  host_.Pages().onLayoutChanged = [this] { ApplyLayout(); };
  ApplyLayout();
}

// The callback holds this widget's address, so it is taken back before the widget goes.
ToolDialogbarWidget::~ToolDialogbarWidget() { host_.Pages().onLayoutChanged = nullptr; }

PageWidget* ToolDialogbarWidget::Page(ToolPageId page) const {
  const auto found = pages_.find(page);
  return found == pages_.end() ? nullptr : found->second;
}

// The bar borrows the given object and does not own it, so it must live as long as it is set here.
void ToolDialogbarWidget::SetDialogs(PageDialogs* dialogs) { dialogs_ = dialogs ? dialogs : qtDialogs_.get(); }

void ToolDialogbarWidget::ApplyLayout() {
  const std::vector<ToolPagePlace>& shown = host_.Pages().Shown();
  // Every page leaves the layout first, even one that stays visible, because adding them again is
  // what gives the new order.
  for (auto& [id, page] : pages_) {
    layout_->removeWidget(page);
    const bool visible = std::any_of(shown.begin(), shown.end(), [id = id](const ToolPagePlace& p) { return p.page == id; });
    if (!visible) page->hide();
  }
  // The layout holds the shown pages, in their order.
  for (const ToolPagePlace& place : shown) {
    PageWidget* page = Page(place.page);
    if (!page) continue;
    layout_->addWidget(page);
    page->Sync();
    page->show();
  }
  // Brings the layout up to date now, so that the height is measured with the pages just placed.
  layout_->activate();
  FitHeight();
}

void ToolDialogbarWidget::FitHeight() {
  // Without a height for the width Qt answers -1, and the least height then stands.
  const int height = std::max(leastHeight_, heightForWidth(width()));
  // Setting the height only when it differs keeps a fit from starting the next one through resize
  // and layout events.
  if (minimumHeight() != height || maximumHeight() != height) setFixedHeight(height);
}

bool ToolDialogbarWidget::event(QEvent* event) {
  // The base class goes first, so the layout has taken in the request before the height is
  // measured.
  const bool handled = QWidget::event(event);
  // A page that widened or narrowed changed the height the pages need.
  if (event->type() == QEvent::LayoutRequest) FitHeight();
  return handled;
}

void ToolDialogbarWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitHeight();
}

void ToolDialogbarWidget::SyncAll() {
  for (auto& [id, page] : pages_) page->Sync();
}
