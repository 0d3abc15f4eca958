/*
 * Declares one factory for each drawing tool's page; the new widget belongs to its Qt parent. Only
 * the pen, text and print pages open dialogs and therefore take a PageDialogs.
 */
#pragma once
/// The widgets of the drawing tools' pages: pen, brush, line, rectangle,
/// arc, distance, text, edit and print.

class CToolDialogbar;
class PageDialogs;
class PageWidget;
class QWidget;
class ToolHost;
struct PageMetrics;

// Keep one widget at a time for a page object: the PageWidget constructor replaces the object's
// onChanged and the destructor clears it, so a second widget would cut off the first.
PageWidget* MakePenPage(ToolHost& host, PageDialogs& dialogs, const PageMetrics& metrics, QWidget* parent);
PageWidget* MakeBrushPage(ToolHost& host, const PageMetrics& metrics, QWidget* parent);
PageWidget* MakeSenPage(ToolHost& host, const PageMetrics& metrics, QWidget* parent);
PageWidget* MakeSikakuPage(ToolHost& host, const PageMetrics& metrics, QWidget* parent);
PageWidget* MakeEnkoPage(ToolHost& host, const PageMetrics& metrics, QWidget* parent);
PageWidget* MakeTrimPage(ToolHost& host, const PageMetrics& metrics, QWidget* parent);
PageWidget* MakeMojiPage(ToolHost& host, PageDialogs& dialogs, const PageMetrics& metrics, QWidget* parent);
PageWidget* MakeEditPage(ToolHost& host, const PageMetrics& metrics, QWidget* parent);
PageWidget* MakePrintPage(ToolHost& host, PageDialogs& dialogs, const PageMetrics& metrics, QWidget* parent);
