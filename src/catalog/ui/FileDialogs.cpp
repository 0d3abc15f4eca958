#include "catalog/ui/FileDialogs.h"

void SetFileFilter(QFileDialog& dialog, const FileFilter& filter) {
  if (filter.Kinds().empty()) return;
  // Qt takes the patterns from the parentheses that end each name filter
  // and, with the details hidden, shows what stands before them: the
  // description as it is given, whether or not it names its patterns.
  QStringList filters;
  for (const FileFilter::Kind& kind : filter.Kinds()) {
    QStringList patterns;
    for (const std::string& pattern : kind.patterns) patterns << QString::fromStdString(pattern);
    filters << QString::fromStdString(kind.description) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                   QLatin1Char(')');
  }
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setNameFilters(filters);
}

QStringList ChooseExistingFiles(QWidget* parent, const QString& title, const FileFilter& filter, bool multiple,
                                QFileDialog::Options options) {
  QFileDialog dialog(parent, title);
  dialog.setOptions(options);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  SetFileFilter(dialog, filter);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}
