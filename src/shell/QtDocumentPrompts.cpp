#include "shell/QtDocumentPrompts.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "catalog/ui/FileDialogs.h"
#include "catalog/ui/MessageBoxes.h"
#include "dialogs/CDialogZukeiDataFile.h"
#include "geometry/util/Paths.h"
#include "platform/Cp932.h"

namespace {

constexpr const char* kCaption = "VESKAR";

/// A path as the dialog shows it.
QString Shown(const std::string& path) { return QString::fromStdString(PathForDisplay(path)); }

/// The request's folder as an absolute path without a closing "/"; "" for
/// none.
std::string OfferedFolder(const FileDialogRequest& request) {
  if (request.initialFolder.empty()) return {};
  std::error_code ec;
  std::string folder = std::filesystem::absolute(request.initialFolder, ec).lexically_normal().string();
  if (ec) folder = request.initialFolder;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

/// Opens the dialog in the request's folder on its file name.  Without a
/// folder the dialog stays in the folder a file dialog of this run showed
/// last (Qt keeps it; the working folder before the first) and only takes
/// the name.  Names that are no UTF-8 are shown as `PathForDisplay` shows
/// them.  Qt cannot enter a folder whose path is no UTF-8: the dialog then
/// opens in the folder above the first part that is none, and a save
/// offers the rest of the way there with the name ("図面/配管.jww"),
/// which `ToPath` takes back to the folder's bytes.
void StartAt(QFileDialog& dialog, const FileDialogRequest& request, bool save) {
  const std::string folder = OfferedFolder(request);
  const QString name = Shown(request.initialName);
  if (folder.empty()) {
    if (!name.isEmpty()) dialog.selectFile(name);
    return;
  }
  std::size_t reachable = folder.size();
  for (std::size_t begin = 1; begin < folder.size();) {
    const std::size_t slash = std::min(folder.find('/', begin), folder.size());
    const std::string part = folder.substr(begin, slash - begin);
    if (!IsUtf8(part)) {
      reachable = begin - 1;
      break;
    }
    begin = slash + 1;
  }
  if (reachable < folder.size()) {
    dialog.setDirectory(Shown(reachable == 0 ? "/" : folder.substr(0, reachable)));
    if (name.isEmpty()) return;
    dialog.selectFile(save ? Shown(folder.substr(reachable + 1)) + QLatin1Char('/') + name : name);
    return;
  }
  const QString start = name.isEmpty() ? Shown(folder) : QDir(Shown(folder)).filePath(name);
  const QFileInfo info(start);
  dialog.setDirectory(info.isDir() ? start : info.absolutePath());
  if (!info.isDir()) dialog.selectFile(info.fileName());
}

void SetUp(QFileDialog& dialog, const FileDialogRequest& request) {
  if (!request.title.empty()) dialog.setWindowTitle(QString::fromStdString(request.title));
  SetFileFilter(dialog, request.filter);
  if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
}

/// The path of a file the user chose.  The file name and the folder that
/// the request offered go back to their own bytes where the dialog showed
/// them decoded, so that a drawing whose name or folder is no UTF-8 is
/// saved there under that name again; so does the name with the default
/// extension that the dialog added.  Each goes back only when what was
/// chosen is not on disk as it is shown: a file or folder of that very
/// text, which the dialog lists, is the one the user chose.
std::string ToPath(const QString& file, const FileDialogRequest& request) {
  const std::string path = QFile::encodeName(file).toStdString();
  const std::size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::string name = path.substr(folder.size());
  const std::string shownName = PathForDisplay(request.initialName);
  const std::string suffix = request.defaultExtension.empty() ? std::string() : "." + request.defaultExtension;
  if (!request.initialName.empty() && !QFileInfo(file).exists()) {
    if (name == shownName) name = request.initialName;
    else if (!suffix.empty() && name == shownName + suffix) name = request.initialName + suffix;
  }
  const std::string offered = OfferedFolder(request);
  const std::string shownOffered = PathForDisplay(offered);
  if (shownOffered != offered && folder == shownOffered + "/" && !QFileInfo(QString::fromStdString(shownOffered)).isDir())
    folder = offered + "/";
  return folder + name;
}

int AskBox(QWidget* parent, const std::string& text, QMessageBox::StandardButtons buttons,
           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) {
  return ExecMessageBox(parent, QMessageBox::Question, QString::fromUtf8(kCaption), QString::fromStdString(text),
                        buttons, defaultButton);
}

}  // namespace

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

bool QtDocumentPrompts::AskOkCancel(const std::string& text) {
  return AskBox(parent_, text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

std::vector<std::string> QtDocumentPrompts::ChooseFilesToOpen(const FileDialogRequest& request, bool multiple) {
  QFileDialog dialog(parent_);
  SetUp(dialog, request);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  StartAt(dialog, request, false);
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
  StartAt(dialog, request, true);
  // Qt asks before it replaces the file it shows.  Where the path goes back
  // to other bytes, the file there is asked about here; after No the dialog
  // is shown again, as after Qt's own question.
  for (;;) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString file = dialog.selectedFiles().front();
    const std::string path = ToPath(file, request);
    if (path == QFile::encodeName(file).toStdString() || !FileExists(path) ||
        AskYesNoDefaultNo(PathForDisplay(path) + " は既にあります。置き換えますか？"))
      return path;
  }
}

bool QtDocumentPrompts::EditFigureFileSettings(FigureFileSettings& settings) {
  CDialogZukeiDataFile dialog(settings, parent_);
  if (dialog.exec() != QDialog::Accepted) return false;
  settings = dialog.Result();
  return true;
}
