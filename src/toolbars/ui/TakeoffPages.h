#pragma once
/// The widgets of the takeoff pages: pipe, duct and duct fitting.

class PageDialogs;
class PageWidget;
class QWidget;
class ToolHost;
struct PageMetrics;

PageWidget* MakeSunpouPage(ToolHost& host, PageDialogs& dialogs, const PageMetrics& metrics, QWidget* parent);
PageWidget* MakeSunpouDuctPage(ToolHost& host, const PageMetrics& metrics, QWidget* parent);
PageWidget* MakeSunpouDuctFittingPage(ToolHost& host, const PageMetrics& metrics, QWidget* parent);
PageWidget* MakeSunpouHaisenPage(ToolHost& host, PageDialogs& dialogs, const PageMetrics& metrics, QWidget* parent);
