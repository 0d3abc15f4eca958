#pragma once
/// The tool dialog bar "ツールバー" as a widget: one page widget per page of
/// `CToolDialogbar`, shown as its show methods say.  The shown pages stand
/// side by side in their order where the width allows, else below each
/// other, and a page narrower than its controls lays them out in more rows:
/// the bar's height follows its width, at least 28 pixels (times the
/// display scale factor above 1).

#include <QWidget>
#include <map>
#include <memory>

#include "toolbars/CToolDialogbar.h"
#include "toolbars/ui/PageWidget.h"

class FlowLayout;
class PageDialogs;
class ToolHost;

class ToolDialogbarWidget : public QWidget {
 public:
  /// `dialogs` answers the pages' dialogs (null: Qt windows).
  ToolDialogbarWidget(ToolHost& host, const PageMetrics& metrics, QWidget* parent);
  ~ToolDialogbarWidget() override;

  /// The page's widget; null for a page that has none (never shown).
  PageWidget* Page(ToolPageId page) const;
  /// Replaces the pages' dialogs (null: Qt windows again).
  void SetDialogs(PageDialogs* dialogs);
  /// Places and shows the pages the bar lists, hides the others.
  void ApplyLayout();
  /// Shows every page's values again.
  void SyncAll();

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  /// Takes the height the pages need at the bar's width.
  void FitHeight();

  ToolHost& host_;
  PageMetrics metrics_;
  std::unique_ptr<PageDialogs> qtDialogs_;
  /// Forwards to the dialogs in use.
  std::unique_ptr<PageDialogs> relay_;
  PageDialogs* dialogs_ = nullptr;
  std::map<ToolPageId, PageWidget*> pages_;
  FlowLayout* layout_ = nullptr;
  int leastHeight_ = 0;
};
