#include "shell/QtDocumentPrompts.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStringList>

#include "catalog/ui/MessageBoxes.h"
#include "dialogs/CDialogZukeiDataFile.h"
#include "platform/Cp932.h"

namespace {

constexpr const char* kCaption = "VESKAR";

/// A path as the dialog shows it.
QString Shown(const std::string& path) { return QString::fromStdString(PathForDisplay(path)); }

/// Opens the dialog in the request's folder on its file name.  Without a
/// folder the dialog stays in the folder a file dialog of this run showed
/// last (Qt keeps it; the working folder before the first) and only takes
/// the name.  Names that are no UTF-8 are shown as `PathForDisplay` shows
/// them.
void StartAt(QFileDialog& dialog, const FileDialogRequest& request) {
  const QString folder = Shown(request.initialFolder);
  const QString name = Shown(request.initialName);
  if (folder.isEmpty()) {
    if (!name.isEmpty()) dialog.selectFile(name);
    return;
  }
  const QString start = name.isEmpty() ? folder : QDir(folder).filePath(name);
  const QFileInfo info(start);
  dialog.setDirectory(info.isDir() ? start : info.absolutePath());
  if (!info.isDir()) dialog.selectFile(info.fileName());
}

void SetUp(QFileDialog& dialog, const FileDialogRequest& request) {
  if (!request.title.empty()) dialog.setWindowTitle(QString::fromStdString(request.title));
  const QStringList filters = ToQtNameFilters(request.filter);
  if (!filters.isEmpty()) {
    // Each filter is shown by its description as the program gives it; the
    // patterns that Qt filters by stay out of sight.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(filters);
  }
  if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
}

/// The path of a file the user chose.  The file name the request offered
/// goes back to its own bytes where the dialog showed it decoded, so that a
/// drawing whose name is no UTF-8 is saved under that name again.
std::string ToPath(const QString& file, const FileDialogRequest& request) {
  const std::string path = QFile::encodeName(file).toStdString();
  const std::string& name = request.initialName;
  const std::string shownName = PathForDisplay(name);
  const std::size_t slash = path.rfind('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  if (shownName == name || path.compare(start, std::string::npos, shownName) != 0) return path;
  return path.substr(0, start) + name;
}

int AskBox(QWidget* parent, const std::string& text, QMessageBox::StandardButtons buttons,
           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) {
  return ExecMessageBox(parent, QMessageBox::Question, QString::fromUtf8(kCaption), QString::fromStdString(text),
                        buttons, defaultButton);
}

}  // namespace

QStringList ToQtNameFilters(const std::string& filter) {
  QStringList result;
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts[i];
    QString patterns = parts[i + 1];
    if (description.isEmpty()) break;
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    result << description + QStringLiteral(" (") + patterns.simplified() + QStringLiteral(")");
  }
  return result;
}

PromptAnswer QtDocumentPrompts::AskYesNoCancel(const std::string& text) {
  switch (AskBox(parent_, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
      return PromptAnswer::Yes;
    case QMessageBox::No:
      return PromptAnswer::No;
    default:
      return PromptAnswer::Cancel;
  }
}

bool QtDocumentPrompts::AskYesNo(const std::string& text) {
  return AskBox(parent_, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool QtDocumentPrompts::AskYesNoDefaultNo(const std::string& text) {
  return AskBox(parent_, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

std::vector<std::string> QtDocumentPrompts::ChooseFilesToOpen(const FileDialogRequest& request, bool multiple) {
  QFileDialog dialog(parent_);
  SetUp(dialog, request);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  StartAt(dialog, request);
  std::vector<std::string> paths;
  if (dialog.exec() != QDialog::Accepted) return paths;
  for (const QString& file : dialog.selectedFiles()) paths.push_back(ToPath(file, request));
  return paths;
}

std::string QtDocumentPrompts::ChooseFileToSave(const FileDialogRequest& request) {
  QFileDialog dialog(parent_);
  SetUp(dialog, request);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  StartAt(dialog, request);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return ToPath(dialog.selectedFiles().front(), request);
}

bool QtDocumentPrompts::EditFigureFileSettings(FigureFileSettings& settings) {
  CDialogZukeiDataFile dialog(settings, parent_);
  if (dialog.exec() != QDialog::Accepted) return false;
  settings = dialog.Result();
  return true;
}
