#pragma once
/// The widgets of the quantity pages: count, length quantity and area.

class PageDialogs;
class PageWidget;
class QWidget;
class ToolHost;
struct PageMetrics;

PageWidget* MakeKosuuPage(ToolHost& host, PageDialogs& dialogs, const PageMetrics& metrics, QWidget* parent);
PageWidget* MakeKosuu2Page(ToolHost& host, const PageMetrics& metrics, QWidget* parent);
PageWidget* MakeSunpouMensekiPage(ToolHost& host, const PageMetrics& metrics, QWidget* parent);
