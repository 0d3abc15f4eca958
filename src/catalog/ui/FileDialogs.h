#pragma once
// The one way a file dialog of the program takes its filter.

#include <QFileDialog>
#include <QString>
#include <QStringList>

#include "platform/FileFilter.h"

class QWidget;

/// Has `dialog` offer the kinds of `filter`, the first chosen: each shown
/// by its description alone, the dialog listing the names that its
/// patterns match.  An empty filter lists every file.
void SetFileFilter(QFileDialog& dialog, const FileFilter& filter);

/// The existing files chosen in an open-file dialog over `parent` that
/// offers `filter` (several only when `multiple`); none on Cancel.
QStringList ChooseExistingFiles(QWidget* parent, const QString& title, const FileFilter& filter, bool multiple,
                                QFileDialog::Options options = {});
