#pragma once
/// The tool dialog bar "ツールバー" as a widget: one page widget per page of
/// `CToolDialogbar`, placed and shown as its show methods say.  The bar is
/// 1280 × 28 pixels (times the display scale factors above 1), and the text
/// page 1040 wide; a page with a second row of controls makes it taller.

#include <QWidget>
#include <map>
#include <memory>

#include "toolbars/CToolDialogbar.h"
#include "toolbars/ui/PageWidget.h"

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

 private:
  ToolHost& host_;
  PageMetrics metrics_;
  std::unique_ptr<PageDialogs> qtDialogs_;
  /// Forwards to the dialogs in use.
  std::unique_ptr<PageDialogs> relay_;
  PageDialogs* dialogs_ = nullptr;
  std::map<ToolPageId, PageWidget*> pages_;
};
