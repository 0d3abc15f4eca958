/*
 * Two batch commands over files chosen by the user. OnImagesToDrawings converts each picture to a
 * BMP and writes a drawing beside it that MakePictureDrawing builds around that image;
 * OnImageTextsToRelativePaths strips the folders from image texts in existing drawings and writes
 * them back. Both hand the address of `run` to the progress window and test it before each file,
 * dispatch pending messages after each one, and end with a summary message. Without prompts or
 * chosen files they do nothing.
 */
#include "document/PictureCommands.h"

#include <algorithm>
#include <filesystem>

#include "document/BatchCommands.h"
#include "document/DrawingLifecycle.h"
#include "geometry/image/ImageFiles.h"
#include "geometry/util/Messages.h"
#include "geometry/util/Paths.h"
#include "model/CDataMoji.h"
#include "model/CTORMELINDoc.h"
#include "model/PaperSize.h"
#include "platform/Cp932.h"

namespace {

constexpr const char* kProgressCaption = "処理中";
constexpr double kImageTextSizeMm = 3.0;

int Clamp100(long long value) { return static_cast<int>(std::clamp<long long>(value, 0, 100)); }

std::string ParentFolder(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

}  // namespace

std::unique_ptr<CJwwDoc> MakePictureDrawing(const CJwwDoc& current, const CData* pen, const std::string& bmpPath) {
  std::string paper;
  double width = 0, height = 0;
  GetPaperSize(current.PaperSize, paper, width, height);
  // The longer side is used as the image width whichever way GetPaperSize returns the two.
  const double shortSide = std::min(width, height), longSide = std::max(width, height);
  const std::string name = GetFileBaseName(bmpPath);

  auto drawing = std::make_unique<CJwwDoc>();
  drawing->GroupDrawScale = current.GroupDrawScale;
  drawing->PaperSize = current.PaperSize;
  // The text starts at minus half of each side, which centres the image on the origin. For a 420
  // by 297 paper and plan.bmp it reads "^@BMplan.bmp,420.000000,297.000000" and starts at (-210,
  // -148.5).
  auto text = std::make_unique<CDataMoji>(FormatString("^@BM%s.bmp,%f,%f", name.c_str(), longSide, shortSide), 0,
                                          -longSide / 2, -shortSide / 2, kImageTextSizeMm, kImageTextSizeMm, 0.0, 0.0,
                                          0.0);
  if (pen) text->CopyAttributes(*pen);
  // Cleared after the pen's attributes are copied, so the text starts unselected whatever the copy
  // brought along.
  text->selected = 0;
  // The text itself names only the file; the full path is kept here in the image data.
  text->Image().path = bmpPath;
  text->isImageText = 1;
  drawing->entities.push_back(std::move(text));
  return drawing;
}

void OnImagesToDrawings(DrawingLifecycle& life) {
  DocumentPrompts* prompts = life.Prompts();
  if (!prompts) return;
  FileDialogRequest request;
  request.title = "変換して貼り付けたい画像ファイルをを複数又は一つ選択してください";
  request.filter = FileFilter("画像ファイル(*.bmp;*.tif;*.png;*.jpg)", "*.bmp", "*.tif", "*.png", "*.jpg")
                       .Or("すべてのファイル(*.*)", "*");
  request.defaultExtension = "tif";
  request.initialFolder = life.folders.imageFolder;
  const std::vector<std::string> files = prompts->ChooseFilesToOpen(request, true);
  if (files.empty()) return;
  life.folders.imageFolder = ParentFolder(files.front());

  CTORMELINDoc& doc = life.Document();
  // Without a host there is no pen, and MakePictureDrawing then leaves the text's attributes as
  // constructed.
  const CData* pen = doc.Host() ? &doc.Host()->PenTemplate() : nullptr;
  int run = 1;
  std::unique_ptr<ProgressWindow> progress =
      OpenProgressWindow(kProgressCaption, FormatString("元のファイルを保存中です\n [ 1 / %d ]", 0), &run);
  // The progress window may be null; the batch then runs on without showing its texts.
  auto text = [&](const std::string& t) {
    if (progress) progress->SetText(t);
  };
  const int n = static_cast<int>(files.size());
  if (n >= 1) {
    text(FormatString("保存していますす\n [ 1 / %d ]", n));
    DispatchPendingMessages();
  }

  std::vector<std::string> written;
  for (int k = 0; k < n && run; ++k) {
    const std::string& picture = files[static_cast<std::size_t>(k)];
    // Both outputs lie beside the picture and differ from it only in extension. Choosing plan.png
    // and plan.tif therefore leads to the same plan.bmp and plan.jww, and the second one meets the
    // question below once the first drawing is written.
    const std::string bmpPath = ReplaceExtension(picture, ".bmp");
    const std::string drawingPath = ReplaceExtension(bmpPath, ".jww");
    const std::string name = GetFileBaseName(drawingPath);
    // The image text separates name, width and height by commas, so a comma in the name would
    // shift its fields.
    bool go = name.find(',') == std::string::npos;
    // An existing drawing is never replaced without the user's word.
    if (go && FileExists(drawingPath))
      go = prompts->AskYesNo(FormatString("%s は既にあります。置き換えますか？", PathForDisplay(drawingPath).c_str()));
    // The conversion runs only if `go` is still true, so a refused name or a "no" to replacing
    // leaves an existing BMP untouched as well.
    if (!go || !ConvertImageToBmp(picture)) {
      text(FormatString("保存できませんでした %s [ %d / %d ]", PathForDisplay(picture).c_str(), k, n));
    } else {
      text(FormatString("保存しました %s.jww [ %d / %d ]", PathForDisplay(name).c_str(), k, n));
      std::unique_ptr<CJwwDoc> drawing = MakePictureDrawing(doc, pen, bmpPath);
      // Only drawings that were really written enter the list, which gives the summary both its
      // count and its names.
      if (WriteJwwFileForBatch(*drawing, drawingPath)) written.push_back(name + ".jww");
    }
    // Progress counts finished files, skipped ones included: after the first of 3 it shows 33. The
    // long long product cannot overflow as an int product could.
    if (progress) progress->SetPosition(Clamp100(100LL * (k + 1) / n));
    DispatchPendingMessages();
  }
  // Closes the progress window before the summary message is shown.
  progress.reset();
  std::string message = FormatString("%d 個のファイルを作成しました.\n%s\n\\", static_cast<int>(written.size()),
                                     PathForDisplay(life.folders.imageFolder).c_str());
  for (const std::string& name : written) message.append("\n").append(PathForDisplay(name));
  MessagePrintf("%s", message.c_str());
}

void OnImageTextsToRelativePaths(DrawingLifecycle& life) {
  DocumentPrompts* prompts = life.Prompts();
  if (!prompts) return;
  FileDialogRequest request;
  request.title = "文字データの画像パスを相対パスに変換するファイルを選択してください";
  request.filter = DrawingFileFilter();
  request.defaultExtension = "jww";
  request.initialFolder = life.folders.imageFolder;
  const std::vector<std::string> files = prompts->ChooseFilesToOpen(request, true);
  if (files.empty()) return;
  life.folders.relativePathFolder = ParentFolder(files.front());

  int run = 1;
  std::unique_ptr<ProgressWindow> progress =
      OpenProgressWindow(kProgressCaption, FormatString("ファイルを変換中です\n [ 1 / %d ]", 0), &run);
  const int n = static_cast<int>(files.size());
  if (progress) progress->SetText(FormatString("ファイルを変換中です\n [ 1 / %d ]", n));
  DispatchPendingMessages();

  int k = 0;
  for (; k < n && run; ++k) {
    const std::string& file = files[static_cast<std::size_t>(k)];
    // Each drawing gets its own image folder. It is declared before the drawing, so it is
    // destroyed after it and outlasts the object that uses its path.
    ScratchImageFolder pictures;
    CJwwDoc drawing;
    drawing.imageFolder = pictures.Path();
    std::string error;
    // A drawing that cannot be read is never written back.
    if (ReadJwwFileForBatch(drawing, file, &error) && drawing.StripImageTextFolders() >= 1 &&
        !WriteJwwFileForBatch(drawing, file, &error)) {
      ErrorPrintf("ファイルに保存できませんでした。\n%s", error.c_str());
      // A failed write ends the whole batch through the loop condition. A failed read, or a
      // drawing with no folder to strip, only moves on to the next file and leaves this one as it
      // is on disk.
      run = 0;
    }
    if (progress) progress->SetPosition(Clamp100(100LL * (k + 1) / n));
    DispatchPendingMessages();
  }
  progress.reset();
  MessagePrintf("%d 個のファイルを変換しました.\n%s\n", k, PathForDisplay(life.folders.relativePathFolder).c_str());
}
