/*
 * Runs the commands that rewrite, convert or pack files chosen by the user, using document objects
 * of their own instead of the open drawing. The work-form conversion makes two passes, backups
 * first and conversions second. The figure conversion writes new files beside the sources and then
 * offers to delete those sources. Both show a progress window tied to a run flag that is tested
 * before each file, and they dispatch pending messages between files so that a cancel can take
 * effect. Compression simply goes through its list and gathers the failures.
 */
#include "document/BatchCommands.h"

#include <QStandardPaths>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <system_error>

#include "document/DrawingLifecycle.h"
#include "document/FigureImport.h"
#include "geometry/util/Gzip.h"
#include "geometry/util/Messages.h"
#include "geometry/util/Paths.h"
#include "model/CJwsDoc.h"
#include "model/CJwwDoc.h"
#include "model/GroupScales.h"
#include "platform/Cp932.h"
#include "platform/FileIo.h"

namespace {

/// The sub-item table the work-form conversion converts from: 8 places of
/// 43 items.
constexpr int kBatchSubItemRows = 344;
constexpr std::string_view kCurrentTag = "<VESKAR5>";
constexpr const char* kProgressCaption = "処理中";

// Takes a 64-bit value so that callers can multiply before dividing without overflow.
int Clamp100(long long value) { return static_cast<int>(std::clamp<long long>(value, 0, 100)); }

// Unlike SplitPathFolder this gives no trailing slash: /a/b/x.bmp becomes /a/b. It suits the
// remembered dialog folders, but a file name cannot be appended to it directly.
std::string ParentFolder(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

/// A progress window that may be absent (no sink), closed when it goes.
class Progress {
 public:
  Progress(const std::string& text, int* runFlag) : window_(OpenProgressWindow(kProgressCaption, text, runFlag)) {}
  void Text(const std::string& text) {
    if (window_) window_->SetText(text);
  }
  void Position(int percent) {
    if (window_) window_->SetPosition(percent);
  }
  void Close() { window_.reset(); }

 private:
  std::unique_ptr<ProgressWindow> window_;
};

}  // namespace

// --- helpers ------------------------------------------------------------------------------

bool ReadJwwFileForBatch(CJwwDoc& doc, const std::string& path, std::string* error) {
  if (doc.ReadJwwFile(path, error) != 1) return false;
  // Written back, a drawing that dropped a picture on the way in would
  // lose it for good.
  if (!doc.imageSectionProblems.empty()) {
    // One lost picture is enough to refuse the drawing; the message names only the first problem.
    if (error) *error = PathForDisplay(path) + ": " + doc.imageSectionProblems.front();
    return false;
  }
  return true;
}

bool WriteJwwFileForBatch(CJwwDoc& doc, const std::string& path, std::string* error) {
  return doc.WriteJwwFile(path, error) == 1;
}

std::string SplitPathFolder(const std::string& path) {
  std::string drive, dir, name, ext, folder;
  SplitPathWide(path, drive, dir, name, ext, folder);
  return folder;
}

std::string SplitPathBaseName(const std::string& path) {
  std::string drive, dir, name, ext, folder;
  SplitPathWide(path, drive, dir, name, ext, folder);
  return name;
}

// Relies on the trailing slash of SplitPathFolder: /a/b/x.jww gives /a/b/TMP_FILE/.
std::string BackupFolderOf(const std::string& path) { return SplitPathFolder(path) + "TMP_FILE/"; }

bool CompressFileToGz(const std::string& path) { return GzipFile(path, path + ".gz") == 0; }

int ConvertFigureToBlockFile(const std::string& input, int group, const std::string& name, const std::string& output,
                             int layer, int penColour, int penStyle, int penWidth, double scale, std::string* error) {
  CJwsDoc figure;
  if (!figure.ReadJwsFile(input, error)) return 0;
  // Unused definitions are dropped before the remaining entities are wrapped, so the purge never
  // has to deal with the new block.
  figure.PurgeUnusedBlocks();
  // An empty figure is written without a block.
  figure.WrapAllInBlock(group, name, layer, penColour, penStyle, penWidth);
  // A scale that is no usable scale leaves the figure's own, as 0 does.
  if (IsUsableScale(scale)) figure.FigureGroupDrawScale.fill(scale);
  return figure.WriteJwsFile(output, error);
}

// --- work forms -----------------------------------------------------------------------------

void OnBatchConvertWorkForms(DrawingLifecycle& life) {
  DocumentPrompts* prompts = life.Prompts();
  if (!prompts) return;
  FileDialogRequest request;
  request.title = "作業形態数を43形態から45個に変換したいファイル を選択してください";
  request.filter = FileFilter("Jww拾い図ファイル(*.jww)", "*.jww");
  request.defaultExtension = "st0";
  request.initialFolder = life.PathName().empty()
                              ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString()
                              : SplitPathFolder(life.PathName());
  const std::vector<std::string> files = prompts->ChooseFilesToOpen(request, true);
  if (files.empty()) return;

  // Declared before the progress window, which is given its address, so that the flag outlives the
  // window.
  int run = 1;
  Progress progress("元のファイルを保存中です", &run);
  // The first file's backup folder is tried before any drawing is read, so a place that cannot be
  // written ends the run with one message. Files from other folders get theirs when their turn
  // comes.
  const std::string firstBackup = BackupFolderOf(files.front());
  if (!CreateDirectoryTree(firstBackup)) {
    progress.Close();
    ErrorPrintf("バックアップ用のフォルダーを作れませんでした。\n%s", firstBackup.c_str());
    return;
  }

  // First pass: every drawing to convert is copied to the backup folder;
  // one that cannot be read or copied is left alone.
  std::vector<std::string> toConvert;
  // Why each drawing that could not be read was left alone, naming it.
  std::vector<std::string> unreadable;
  int m = 0;
  for (const std::string& file : files) {
    if (!run) break;
    std::string bytes, error;
    CJwwDoc doc;
    // The same bytes are parsed here and written as the backup below, so the copy is exactly the
    // content that proved readable.
    if (!ReadWholeFile(file, &bytes, &error) || !doc.ReadJwwBytes(bytes, file, &error)) {
      unreadable.push_back(error);
      continue;
    }
    // A memo that starts with the tag marks a drawing that is left out of the conversion. The view
    // is cut to the memo's length, so a shorter or empty memo just compares unequal. Skipped
    // drawings do not count in m.
    if (std::string_view(doc.Memo).substr(0, kCurrentTag.size()) == kCurrentTag) continue;
    // Counted before the backup is attempted, so a drawing whose backup fails is still part of the
    // total shown and of the percentage.
    ++m;
    const std::string backup = BackupFolderOf(file) + SplitPathBaseName(file) + ".jww";
    if (!CreateDirectoryTree(BackupFolderOf(file)) || !WriteFileAtomic(backup, bytes, &error)) {
      MessagePrintf("ファイルの書き込み中にエラーが発生しました.\n\tfrom %s to %s\n", PathForDisplay(file).c_str(),
                    PathForDisplay(backup).c_str());
    } else {
      toConvert.push_back(file);
    }
    DispatchPendingMessages();  // lets Cancel stop the run
  }

  // Second pass: only converted drawings are written back.
  progress.Text(FormatString("%s [ 1 / %d ]", PathForDisplay(SplitPathFolder(files.front())).c_str(), m));
  // c counts the files written, t is the number shown in the text and p is the progress at 100 per
  // file. t and p start one file ahead: with m = 4 the first success gives p = 200 and position
  // 50, the third gives 100, and the fourth gives 125, which is clamped to 100.
  int t = 1, p = 100, c = 0;
  for (const std::string& file : toConvert) {
    if (!run) break;
    // Each drawing gets a picture folder of its own, so pictures of different drawings cannot mix.
    // It is declared before the document and therefore deleted after it, and it must be assigned
    // before the read, which puts the pictures there.
    ScratchImageFolder pictures;
    CJwwDoc doc;
    doc.imageFolder = pictures.Path();
    std::string error;
    // The file is read again because the first pass had no picture folder set; a drawing can
    // therefore pass there and still be refused here.
    if (!ReadJwwFileForBatch(doc, file, &error)) {
      unreadable.push_back(error);
    } else if (doc.ConvertAttributeTags(kBatchSubItemRows) == 1) {
      if (WriteJwwFileForBatch(doc, file, &error)) {
        ++c;
        ++t;
        p += 100;
        progress.Text(FormatString("保存しました %s [ %d / %d ]", PathForDisplay(file).c_str(), t, m));
      } else {
        progress.Text(FormatString("保存できませんでした %s [ %d / %d ]", PathForDisplay(file).c_str(), t, m));
      }
    }
    progress.Position(m > 0 ? Clamp100(p / m) : 100);
    DispatchPendingMessages();
  }
  progress.Close();

  std::string text = c < 1 ? std::string("ファイルは変更されませんでした。")
                           : FormatString("作業形態の属性変更を %d ファイル変更しました\n元のファイルは [TMP_FILE]フォルダーにコピーしました。", c);
  if (!unreadable.empty()) {
    text += "\n\n読み込めなかったファイル (変更していません):";
    for (const std::string& why : unreadable) text += "\n" + why;
  }
  // The text is passed through %s because file names in it may contain percent signs.
  MessagePrintf("%s", text.c_str());
}

// --- figure files ----------------------------------------------------------------------------

void OnBatchConvertFigureFiles(DrawingLifecycle& life) {
  DocumentPrompts* prompts = life.Prompts();
  if (!prompts) return;
  FigureConversionDefaults& remembered = life.figureConversion;
  FigureFileSettings settings;
  settings.prefix = "BK-";
  settings.layerGroup = remembered.layerGroup;
  settings.layer = remembered.layer;
  settings.scale = remembered.scale;
  if (!prompts->EditFigureFileSettings(settings)) return;
  // A value out of range is not remembered but still applies to this run: a group of -1 goes to
  // the conversion as it is, while the next dialog shows the earlier group again. Storing happens
  // before the checks below, so the values are kept even when the run stops there.
  if (settings.layerGroup >= 0 && settings.layerGroup <= 15) remembered.layerGroup = settings.layerGroup;
  if (settings.layer >= 0 && settings.layer <= 15) remembered.layer = settings.layer;
  if (IsUsableScale(settings.scale)) remembered.scale = settings.scale;
  if (settings.prefix.empty() && settings.suffix.empty()) {
    MessagePrintf("ファイル名の前か後に追加する文字を指定してください。\n変換前のファイルには上書きしません。");
    return;
  }

  FileDialogRequest request;
  request.title = "開く- 複数選択も可能です";
  request.filter = FigureFileFilter();
  request.defaultExtension = "jws";
  request.initialName = "*.jws";
  request.initialFolder = life.folders.figureFolder;
  const std::vector<std::string> files = prompts->ChooseFilesToOpen(request, true);
  if (files.empty()) return;
  life.folders.figureFolder = ParentFolder(files.front());

  int run = 1;
  Progress progress(FormatString("ファイルを変換中です\n [ 1 / %d ]", 0), &run);
  const int n = static_cast<int>(files.size());
  progress.Text(FormatString("ファイルを変換中です\n [ 1 / %d ]", n));
  DispatchPendingMessages();

  std::set<std::string> sources, targets;
  // All sources are collected before anything is written, so a target that matches a later source
  // is noticed too. With the prefix BK- and the files x.jws and BK-x.jws, the first is skipped
  // because its target is the second, and the second becomes BK-BK-x.jws.
  for (const std::string& file : files) sources.insert(SameFileKey(file));
  std::vector<std::string> converted;
  for (int k = 0; k < n && run; ++k) {
    const std::string& file = files[static_cast<std::size_t>(k)];
    const std::string base = SplitPathBaseName(file);
    const std::string target = SplitPathFolder(file) + settings.prefix + base + settings.suffix + ".jws";
    const std::string key = SameFileKey(target);
    // A chosen figure, or a figure this run wrote, is never written over.
    if (!sources.contains(key) && !targets.contains(key)) {
      std::string error;
      if (ConvertFigureToBlockFile(file, settings.layerGroup, base, target, settings.layer, settings.penColour,
                                   settings.penStyle, settings.penWidth, settings.scale, &error)) {
        converted.push_back(file);
        targets.insert(key);
      }
    }
    // The division truncates: four files give 25, 31, 37 and 43, and a single file gives 100.
    progress.Position(Clamp100((100 + 25LL * k) / n));
    DispatchPendingMessages();
  }

  int notDeleted = 0;
  // Only files whose new version was written are in this list, so a skipped or failed figure is
  // never offered for deletion. After a cancel the question still comes for the files already
  // done.
  if (!converted.empty() && prompts->AskYesNo("変換前のファイルを削除しますか？")) {
    for (std::size_t i = 0; i < converted.size(); ++i) {
      std::error_code ec;
      // The target test comes first, so remove is not called on a file this run wrote. With an
      // error code remove does not throw, and it also returns false for a file that is already
      // gone; both cases count as not deleted.
      if (targets.contains(SameFileKey(converted[i])) || !std::filesystem::remove(converted[i], ec)) ++notDeleted;
      progress.Position(Clamp100(100LL * static_cast<long long>(i + 1) / n));
      DispatchPendingMessages();
    }
  }
  progress.Close();
  std::string text = FormatString("%d 個のファイルを変換しました.\n%s\n", static_cast<int>(converted.size()),
                                  PathForDisplay(life.folders.figureFolder).c_str());
  if (notDeleted > 0)
    text += FormatString("!! 変換元したファイルのうち %d 個の図形ファイルが削除できませんでした。\n", notDeleted);
  MessagePrintf("%s", text.c_str());
}

// --- compression ---------------------------------------------------------------------------------

void OnCompressFiles(DrawingLifecycle& life) {
  DocumentPrompts* prompts = life.Prompts();
  if (!prompts) return;
  FileDialogRequest request;
  request.filter = FileFilter("画像ファイル (*.bmp)", "*.bmp");
  request.initialName = "*.bmp";
  request.initialFolder = life.folders.compressFolder;
  const std::vector<std::string> files = prompts->ChooseFilesToOpen(request, true);
  if (files.empty()) return;
  life.folders.compressFolder = ParentFolder(files.front());
  DispatchPendingMessages();
  // Each failed path is preceded by a line break, so the list can follow the message text
  // directly. A failure does not stop the remaining files.
  std::string failed;
  for (const std::string& file : files)
    if (!CompressFileToGz(file)) failed.append("\n").append(PathForDisplay(file));
  // The open drawing is not changed, so it is not marked modified.
  if (!failed.empty()) ErrorPrintf("圧縮できなかったファイルがあります。%s", failed.c_str());
}
