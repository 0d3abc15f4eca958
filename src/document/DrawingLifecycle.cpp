#include "document/DrawingLifecycle.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <system_error>

#include "catalog/CableList.h"
#include "catalog/PenNameWidthNoKikai.h"
#include "document/DocumentFilesHost.h"
#include "geometry/palette/TDPalette.h"
#include "geometry/util/Messages.h"
#include "geometry/util/Paths.h"
#include "geometry/util/TimeStampId.h"
#include "model/CDataList.h"
#include "model/CTORMELINDoc.h"
#include "model/GroupScales.h"
#include "model/JwwFile.h"
#include "model/JwwHeader.h"
#include "model/PaperSize.h"
#include "platform/Cp932.h"
#include "platform/FileIo.h"

namespace {

/// Tries for a folder name that is not taken yet (each id is one second
/// later than the last).
constexpr int kFolderAttempts = 10;
/// The extended pens that take the palette's colours, and those that also
/// take its names.
constexpr int kFirstExtendedPen = 100;
constexpr int kLastExtendedPen = 356;
constexpr int kLastNamedPen = 255;

/// "<folder>/<title>.es1": the wiring attribute file beside a drawing.
std::string WiringFilePath(const std::string& drawingPath) {
  std::string drive, dir, name, ext, folder;
  SplitPathWide(drawingPath, drive, dir, name, ext, folder);
  return folder + name + ".es1";
}

/// The file that reading or writing `path` reaches at the end of its links;
/// `path` itself when they cannot be followed (the writer then says why).
std::string LinkedFile(const std::string& path) {
  std::string resolved;
  return FollowLinks(path, &resolved) ? resolved : path;
}

/// Whether two paths name one file on disk under two names.
bool SameInode(const std::string& a, const std::string& b) {
  FileStamp first, second;
  return ReadFileStamp(a, &first) && ReadFileStamp(b, &second) && first.device == second.device &&
         first.inode == second.inode;
}

/// Whether two files at the end of their links (as `LinkedFile` gives
/// them) are one: the same path once the links of their folders are
/// followed, or one file on disk under two names.
bool OneFile(const std::string& a, const std::string& b) { return SameFileKey(a) == SameFileKey(b) || SameInode(a, b); }

/// `OneFile`, or the same path but for the case of its letters, which some
/// file systems ignore.
bool SameFile(const std::string& a, const std::string& b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  const std::string keyA = SameFileKey(a), keyB = SameFileKey(b);
  return std::equal(keyA.begin(), keyA.end(), keyB.begin(), keyB.end(),
                    [&](char x, char y) { return lower(x) == lower(y); }) ||
         SameInode(a, b);
}

std::string AbsolutePath(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return ec ? path : absolute.lexically_normal().string();
}

/// Makes `<parent><id>/` with a fresh id, held by `lock` while the
/// document uses it; "" when the parent takes none.
std::string MakeIdFolder(const std::string& parent, mode_t mode, std::string* id, std::unique_ptr<HeldLock>* lock) {
  for (int attempt = 0; attempt < kFolderAttempts; ++attempt) {
    *id = MakeTimeStampId();
    const std::string folder = parent + *id;
    if (::mkdir(folder.c_str(), mode) != 0) {
      if (errno != EEXIST) break;
      continue;
    }
    *lock = std::make_unique<HeldLock>(folder);
    // Another program's clean-up may have taken the empty folder between
    // the two steps.
    if ((*lock)->Holds(folder) || FileExists(folder)) return folder + "/";
  }
  lock->reset();
  return {};
}

/// "TORM" and 14 digits: the name of an image folder.
bool IsImageFolderName(std::string_view name) {
  if (name.size() != 18 || !name.starts_with("TORM")) return false;
  return std::all_of(name.begin() + 4, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// Removes the empty image folders in `folder` that no open document holds:
/// those of a program that ended without closing its drawing.
void RemoveAbandonedImageFolders(const std::string& folder) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder.empty() ? std::string(".") : folder, ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    if (IsImageFolderName(it->path().filename().string())) RemoveEmptyUnheldFolder(it->path().string());
}

std::string ProblemLines(const std::vector<std::string>& problems) {
  std::string lines;
  for (const std::string& line : problems) lines += line + "\n";
  return lines;
}

void ReportImageProblems(const std::vector<std::string>& problems) {
  if (problems.empty()) return;
  MessagePrintf("図面の画像のうち扱えなかったものがあります。\n%s", ProblemLines(problems).c_str());
}

}  // namespace

FileFilter DrawingFileFilter() { return FileFilter("Jwwファイル(*.jww)", "*.jww"); }

std::string ApplyModifiedMark(const std::string& title, bool modified) {
  const bool marked = !title.empty() && title.back() == '*';
  if (modified && !marked) return title + "*";
  if (!modified && marked) return title.substr(0, title.size() - 1);
  return title;
}

void CopyPaletteToExtendedPens(CJwwHeader& header, const TDPalette& palette) {
  for (int i = kFirstExtendedPen; i <= kLastExtendedPen; ++i) {
    if (i >= palette.GetCount()) break;
    const auto pen = static_cast<std::size_t>(i);
    header.ScreenPenColor[pen] = palette.GetColor(i);
    header.PrintPenColor[pen] = palette.GetColor(i);
  }
  for (int i = kFirstExtendedPen; i <= kLastNamedPen; ++i) header.PrintPenName[static_cast<std::size_t>(i)] = palette.GetName(i);
}

void AdoptDrawing(CJwwDoc& target, CJwwDoc& source) {
  static_cast<CJwwHeader&>(target) = std::move(static_cast<CJwwHeader&>(source));
  target.entities = std::move(source.entities);
  target.blocks = std::move(source.blocks);
  target.jwwVersion = source.jwwVersion;
  target.imageFolder = source.imageFolder;
  target.imageSectionProblems = std::move(source.imageSectionProblems);
  target.drawingExtent = source.drawingExtent;
  target.selectionExtent = source.selectionExtent;
  source.entities.clear();
  source.blocks.clear();
  target.InvalidatePickIndex();
}

DrawingLifecycle::DrawingLifecycle(CTORMELINDoc& document, DocumentFilesHost* host, DocumentPrompts* prompts)
    : doc_(document), host_(host), prompts_(prompts) {}

DrawingLifecycle::~DrawingLifecycle() { DeleteImageTempFolders(); }

// --- the commands ---------------------------------------------------------------------------

bool DrawingLifecycle::NewDocument() { return SaveModified() && OnNewDocument(); }

bool DrawingLifecycle::Save() { return pathName_.empty() ? SaveAs() : OnSaveDocument(pathName_); }

bool DrawingLifecycle::SaveAs() {
  if (!prompts_) return false;
  FileDialogRequest request = SaveDialogRequest();
  request.filter = DrawingFileFilter();
  request.defaultExtension = "jww";
  const std::string path = prompts_->ChooseFileToSave(request);
  return !path.empty() && OnSaveDocument(path);
}

FileDialogRequest DrawingLifecycle::SaveDialogRequest(const std::string& extension) const {
  FileDialogRequest request;
  if (pathName_.empty()) return request;
  std::string drive, dir, name, ext, folder;
  SplitPathWide(pathName_, drive, dir, name, ext, folder);
  request.initialName = name + (extension.empty() ? ext : extension);
  request.initialFolder = folder;
  return request;
}

bool DrawingLifecycle::SaveModified() {
  if (!doc_.IsModified()) return true;
  std::string name = kUntitled;
  if (!pathName_.empty()) name = PathForDisplay(std::filesystem::path(pathName_).filename().string());
  const PromptAnswer answer =
      prompts_ ? prompts_->AskYesNoCancel(FormatString("%s への変更を保存しますか?", name.c_str())) : PromptAnswer::Cancel;
  switch (answer) {
    case PromptAnswer::Yes:
      return Save();
    case PromptAnswer::No:
      return true;
    case PromptAnswer::Cancel:
      return false;
  }
  return false;
}

bool DrawingLifecycle::CloseDocument() {
  if (!SaveModified()) return false;
  DeleteImageTempFolders();
  return true;
}

// --- new, open, save -----------------------------------------------------------------------------

bool DrawingLifecycle::OnNewDocument() {
  const double printScale = doc_.PrintScale;
  doc_.ResetToNewDrawing();
  documentId_ = MakeTimeStampId();
  StatusPrintf("【ﾄﾞｷｭﾒﾝﾄ】 %s", documentId_.c_str());
  if (host_ && host_->HasActiveView()) host_->ClearImageCache();
  DocumentHost* frame = doc_.Host();
  if (frame) {
    if (CPenNameWidthNoKikai* table = frame->PenNumberTable()) *table = CPenNameWidthNoKikai();
    if (host_) host_->PenTableChanged(false);
    // The scales of the drawing shown last, which a file may have held as
    // anything: one that is no usable scale starts the new drawing at 1.
    doc_.GroupDrawScale = frame->GroupScales();
    for (double& scale : doc_.GroupDrawScale)
      if (!IsUsableScale(scale)) scale = 1.0;
    // The first drawing of a run leaves the views' starting scale alone.
    if (doc_.PrintScale != printScale) frame->PrintScaleReplaced();
  }
  TakePath("");
  diskStamp_.reset();
  doc_.copyBuffer.imported.clear();
  if (frame) frame->UpdateAllViews(ViewUpdate::FitPaper);
  doc_.ResetHistory();
  SetModifiedFlag(false);
  return true;
}

bool DrawingLifecycle::OnOpenDocument(const std::string& path) {
  if (doc_.IsModified()) {
    const PromptAnswer answer =
        prompts_ ? prompts_->AskYesNoCancel("データが変更されています。保存しますか？") : PromptAnswer::Cancel;
    if (answer == PromptAnswer::Cancel) return false;
    if (answer == PromptAnswer::Yes && !Save()) return false;
  }
  StatusPrintf("【ﾌｧｲﾙを開いています】%s", PathForDisplay(path).c_str());
  if (!host_ || !host_->HasActiveView()) return false;
  host_->MakeDefaultCommandCurrent();
  host_->ClearImageCache();
  DispatchPendingMessages();

  const std::string fullPath = AbsolutePath(path);
  // Taken before the read: a change during it makes the next save ask.
  FileStamp stamp;
  const bool stamped = ReadFileStamp(fullPath, &stamp);
  std::string bytes, error;
  if (!ReadWholeFile(fullPath, &bytes, &error)) {
    ErrorPrintf("図面ファイルを開けませんでした。\n%s", error.c_str());
    return false;
  }
  // The drawing is read aside, its pictures into a new folder; the current
  // drawing and its folder stay until the whole file has been read.
  std::string newId;
  std::unique_ptr<HeldLock> folderLock;
  const std::string folder = MakeImageFolder(fullPath, &newId, &folderLock);
  CJwwDoc staged;
  staged.imageFolder = folder;
  staged.imageSectionFlag = 1;
  if (!staged.ReadJwwBytes(bytes, fullPath, &error)) {
    if (!folder.empty()) DeleteFolderTree(folder);
    // A wrong signature has been reported by the reader itself.
    if (std::string_view(bytes).starts_with(kJwwSignature)) ErrorPrintf("図面ファイルを開けませんでした。\n%s", error.c_str());
    return false;
  }
  staged.ReorderForDrawing();

  DeleteImageTempFolders();
  imageFolders_.push_back(folder);
  folderLocks_.push_back(std::move(folderLock));
  documentId_ = newId;
  AdoptDrawing(doc_, staged);
  if (DocumentHost* frame = doc_.Host()) frame->PrintScaleReplaced();
  TakePath(fullPath);
  diskStamp_ = stamped ? std::optional(stamp) : std::nullopt;
  doc_.copyBuffer.imported.clear();
  TakePenTable();
  LoadWiringFile();
  doc_.PurgeUnusedBlocks();
  ShowDrawingStatus(true);
  ReportImageProblems(doc_.imageSectionProblems);

  doc_.ResetHistory();
  if (DocumentHost* frame = doc_.Host()) frame->UpdateAllViews(ViewUpdate::FitPaper);
  SetModifiedFlag(false);
  return true;
}

bool DrawingLifecycle::OnSaveDocument(const std::string& path) {
  const std::string fullPath = AbsolutePath(path);
  // The wiring file goes beside the file that the drawing is written to,
  // at the end of its links.  Both are followed once: the checks below and
  // the writes go to the same files.
  const std::string drawingFile = LinkedFile(fullPath);
  const std::string wiringPath = WiringFilePath(drawingFile);
  const std::string wiringFile = LinkedFile(wiringPath);
  // Named as its own wiring file (an ".es1" name), the drawing would be
  // replaced by the wiring file right after it was written.
  if (SameFile(drawingFile, wiringFile)) {
    ErrorPrintf("図面ファイルを保存できませんでした。\n%s は図面の配線属性ファイル (.es1) と同じファイルになります。別の名前を付けてください。",
                PathForDisplay(fullPath).c_str());
    return false;
  }
  CopyPaletteToExtendedPens();
  if (DocumentHost* frame = doc_.Host())
    if (const CPenNameWidthNoKikai* table = frame->PenNumberTable())
      doc_.Memo = table->ToMemo(CPenNameWidthNoKikai::AuthorText(doc_.Memo),
                                CPenNameWidthNoKikai::TableLineEnd(doc_.Memo));
  doc_.PurgeUnusedBlocks();
  // Both files are written aside before either replaces its own: the
  // drawing first, the wiring file only once the drawing is in place.
  std::string error;
  const std::unique_ptr<AtomicFileWriter> drawing = PrepareDrawingFile(drawingFile, &error);
  const CCableList* cables = drawing && host_ ? host_->CableCatalogue() : nullptr;
  // A wiring file that could not be read holds what the catalogue in
  // memory does not: it is kept as it is.
  const bool keepWiring = cables && IsUnreadWiringFile(wiringFile);
  // Nor is the catalogue the drawing's when the drawing's own wiring file
  // could not be read: under another name the drawing takes that file
  // along as it is.
  const std::string ownWiringPath = pathName_.empty() ? std::string() : WiringFilePath(LinkedFile(pathName_));
  const bool copyWiring = cables && !keepWiring && !ownWiringPath.empty() && IsUnreadWiringFile(LinkedFile(ownWiringPath));
  std::unique_ptr<AtomicFileWriter> wiring;
  std::string wiringError;
  if (copyWiring)
    wiring = CopyFileAside(ownWiringPath, wiringFile, &wiringError);
  else if (cables && !keepWiring)
    wiring = WriteSerialisedAside(wiringFile, [&] { return cables->ToBytes(); }, &wiringError);
  // A wiring file that cannot even be written aside keeps the drawing too:
  // the two change together or not at all.
  if (drawing && cables && !keepWiring && !wiring) {
    ErrorPrintf("図面ファイルを保存できませんでした。元のファイルはそのままです。\n%s%s",
                copyWiring ? "読み込めなかった配線属性ファイルを新しい名前の図面へ写せません。\n" : "",
                wiringError.c_str());
    return false;
  }
  // Right before the drawing replaces the file: a change made while the
  // save's own questions were open counts too.
  if (drawing && !MayReplaceDrawingFile(drawingFile)) return false;
  FileStamp written;
  const bool stamped = drawing && ReadFileStamp(drawing->TempPath(), &written);
  if (!drawing || !drawing->Commit()) {
    if (drawing) error = WriteFailureReason(*drawing, fullPath);
    // An empty reason: the user kept the previous files rather than lose pictures.
    if (!error.empty()) ErrorPrintf("図面ファイルを保存できませんでした。元のファイルはそのままです。\n%s", error.c_str());
    return false;
  }
  if (wiring && !wiring->Commit()) {
    wiringError = WriteFailureReason(*wiring, wiringPath);
  } else if (wiring && !copyWiring) {
    // The catalogue is in the file now (one that could not be read had gone
    // before the save): later saves write it as any other.
    unreadWiringFiles_.erase(SameFileKey(wiringFile));
  }
  if (!wiringError.empty()) ErrorPrintf("配線属性ファイルを保存できませんでした。\n%s", wiringError.c_str());
  if (keepWiring)
    MessagePrintf("図面を保存しました。配線属性ファイルは読み込めなかったため、書き換えずにそのままにしました。\n%s",
                  PathForDisplay(wiringPath).c_str());
  if (copyWiring && wiringError.empty()) {
    // The copy is as unread as the file it was taken from.
    unreadWiringFiles_.insert(SameFileKey(wiringFile));
    MessagePrintf("図面を保存しました。配線属性ファイルは読み込めなかったため、書き換えずにそのまま写しました。\n%s → %s",
                  PathForDisplay(ownWiringPath).c_str(), PathForDisplay(wiringPath).c_str());
  }
  TakePath(fullPath);
  // The rename kept what the temporary file's stamp says.
  diskStamp_ = stamped ? std::optional(written) : std::nullopt;
  ShowDrawingStatus(false);
  SetModifiedFlag(false);
  return true;
}

bool DrawingLifecycle::MayReplaceDrawingFile(const std::string& file) {
  if (pathName_.empty() || !diskStamp_) return true;
  FileStamp now;
  // A file deleted since holds no one's work.
  if (!ReadFileStamp(file, &now) || now == *diskStamp_) return true;
  // Any other file is the save dialog's to ask about.  The drawing's own is
  // found by what it is, not by the name it was given: a link to it, a hard
  // link, its path through a linked folder.
  if (!OneFile(file, LinkedFile(pathName_))) return true;
  const std::string name = PathForDisplay(std::filesystem::path(pathName_).filename().string());
  return prompts_ &&
         prompts_->AskYesNoDefaultNo(FormatString("%s は開いた後に他のプログラムで変更されています。上書きしますか？", name.c_str()));
}

std::unique_ptr<AtomicFileWriter> DrawingLifecycle::PrepareDrawingFile(const std::string& path, std::string* error) {
  // A picture left out of the file is lost for good once the file replaces
  // the previous one (which may still hold it): only with the user's consent.
  auto mayReplace = [&] {
    if (doc_.imageSectionProblems.empty()) return true;
    const std::string question = FormatString("図面の画像のうち保存できないものがあります。\n%s画像を除いて保存しますか？",
                                              ProblemLines(doc_.imageSectionProblems).c_str());
    return prompts_ && prompts_->AskYesNo(question);
  };
  return WriteSerialisedAside(path, [&] { return doc_.WriteJwwBytes(true); }, error, mayReplace);
}

void DrawingLifecycle::TakePath(const std::string& path) {
  pathName_ = path;
  doc_.drawingFolder = path.empty() ? std::string() : std::filesystem::path(path).parent_path().string();
  if (host_) host_->DocumentPathChanged(path);
}

void DrawingLifecycle::ShowDrawingStatus(bool opened) {
  const std::string shown = PathForDisplay(pathName_);
  std::string paper;
  double width = 0, height = 0;
  GetPaperSize(doc_.PaperSize, paper, width, height);
  const int entities = static_cast<int>(doc_.entities.size());
  const int blocks = static_cast<int>(doc_.blocks.size());
  const int version = static_cast<int>(doc_.jwwVersion);
  if (opened)
    StatusPrintf("【ﾌｧｲﾙ/開く】%s %s 用紙 %s (%.1f×%.1f) 図形ﾃﾞｰﾀ %d 個, ﾌﾞﾛｯｸﾃﾞｰﾀ %d 個を読み込みました. ver=%d",
                 documentId_.c_str(), shown.c_str(), paper.c_str(), width, height, entities, blocks, version);
  else
    StatusPrintf("【ﾌｧｲﾙ/保存】%s %s 用紙 %s (%.1f×%.1f) 図形ﾃﾞｰﾀ %d 個, ﾌﾞﾛｯｸﾃﾞｰﾀ %d 個を保存しました. ver=%d",
                 documentId_.c_str(), shown.c_str(), paper.c_str(), width, height, entities, blocks, version);
}

// --- pen table and wiring file --------------------------------------------------------------------

void DrawingLifecycle::TakePenTable() {
  DocumentHost* frame = doc_.Host();
  CPenNameWidthNoKikai* table = frame ? frame->PenNumberTable() : nullptr;
  if (!table) return;
  // Only the frame's table is ever saved to the settings file: the tables
  // built here write nothing.
  *table = CPenNameWidthNoKikai::ForOpenedDrawing(doc_.Memo);
  if (host_) host_->PenTableChanged(true);
}

void DrawingLifecycle::LoadWiringFile() {
  CCableList* cables = host_ ? host_->CableCatalogue() : nullptr;
  if (!cables) return;
  const std::string path = WiringFilePath(LinkedFile(pathName_));
  if (!FileExists(path)) return;
  const std::string key = SameFileKey(LinkedFile(path));
  std::string error;
  if (!cables->LoadFromFile(path, &error)) {
    unreadWiringFiles_.insert(key);
    ErrorPrintf("配線属性ファイルを読み込めませんでした。\n%s", error.c_str());
    return;
  }
  unreadWiringFiles_.erase(key);
  host_->CableCatalogueChanged();
}

bool DrawingLifecycle::IsUnreadWiringFile(const std::string& file) const {
  // One deleted since holds nothing to keep.
  return unreadWiringFiles_.contains(SameFileKey(file)) && FileExists(file);
}

// --- modified mark ----------------------------------------------------------------------------------

void DrawingLifecycle::SetModifiedFlag(bool modified) {
  doc_.SetModifiedFlag(modified);
  RefreshModifiedMark();
}

void DrawingLifecycle::RefreshModifiedMark() {
  if (!host_) return;
  const std::string title = host_->WindowTitle();
  const std::string marked = ApplyModifiedMark(title, doc_.IsModified());
  if (marked != title) host_->SetWindowTitle(marked);
}

// --- image folders ------------------------------------------------------------------------------------

std::string DrawingLifecycle::MakeImageFolder(const std::string& drawingPath, std::string* id,
                                              std::unique_ptr<HeldLock>* lock) {
  // Beside the file the drawing is written to, at the end of its links.
  std::string drive, dir, name, ext, folder;
  SplitPathWide(LinkedFile(drawingPath), drive, dir, name, ext, folder);
  RemoveAbandonedImageFolders(folder);
  std::string made = MakeIdFolder(folder, 0777, id, lock);
  if (!made.empty()) return made;
  // The drawing's folder takes none (read-only media, no permission): the
  // pictures are kept in the temporary folder instead, so that they are not
  // lost when the drawing is saved elsewhere.
  std::error_code ec;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  if (!ec) made = MakeIdFolder(temp.string() + "/", 0700, id, lock);
  if (made.empty()) MessagePrintf("画像一時フォルダーが作成できませんでした");
  return made;
}

std::string DrawingLifecycle::CreateImageTempFolder(const std::string& drawingPath) {
  DeleteImageTempFolders();
  if (drawingPath.empty()) return {};
  std::string id;
  std::unique_ptr<HeldLock> lock;
  const std::string folder = MakeImageFolder(AbsolutePath(drawingPath), &id, &lock);
  documentId_ = id;
  imageFolders_.push_back(folder);
  folderLocks_.push_back(std::move(lock));
  doc_.imageFolder = folder;
  return folder;
}

void DrawingLifecycle::DeleteImageTempFolders() {
  for (const std::string& folder : imageFolders_) {
    if (folder.empty()) continue;
    DeleteFolderTree(folder);
    if (FileExists(folder) && host_) host_->AddLeftoverFolder(folder);
  }
  imageFolders_.clear();
  folderLocks_.clear();
}

void DrawingLifecycle::CopyPaletteToExtendedPens() {
  const TDPalette* palette = host_ && host_->HasActiveView() ? host_->ViewPalette() : nullptr;
  if (palette) ::CopyPaletteToExtendedPens(doc_, *palette);
}
