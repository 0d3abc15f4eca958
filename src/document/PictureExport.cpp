/*
 * Carries out the clipboard copy of the selection and the exports of the whole drawing. A command
 * gets its page from the host, asks for a path, has the picture rendered in memory and only then
 * touches the disk or the clipboard. Failures of the renderers come back as empty results and are
 * turned into messages here. Host and prompts may both be null, and every route has an answer for
 * that. The refresh of the views comes last, after the outcome has been reported.
 */
#include "document/PictureExport.h"

#include <algorithm>
#include <optional>
#include <string>

#include "document/ClipboardSink.h"
#include "document/DocumentFilesHost.h"
#include "document/DrawingLifecycle.h"
#include "document/PictureRender.h"
#include "geometry/util/Messages.h"
#include "model/CTORMELINDoc.h"
#include "platform/Cp932.h"
#include "platform/FileIo.h"

namespace {

constexpr const char* kNoPage = "プレビュー又はプリンタの設定で出力サイズを設定してください";
constexpr const char* kClipboardFull = "クリップボードの容量を超えています。\nクリップボードに保存できませんでした。";

// A missing host or clipboard counts as CannotOpen, so callers have a single result to switch on.
ClipboardResult PutOnClipboard(DocumentFilesHost* host, const QByteArray& svg, const QImage& image) {
  ClipboardSink* clipboard = host ? host->Clipboard() : nullptr;
  return clipboard ? clipboard->PutPicture(svg, image) : ClipboardResult::CannotOpen;
}

void Refresh(DrawingLifecycle& life, ViewUpdate hint) {
  if (DocumentFilesHost* host = life.Host()) host->InvalidateView();
  if (DocumentHost* frame = life.Document().Host()) frame->UpdateAllViews(hint);
}

// Null without an active view; the renderers then keep the palette their new canvas starts with.
const TDPalette* ViewPalette(DrawingLifecycle& life) {
  DocumentFilesHost* host = life.Host();
  return host && host->HasActiveView() ? host->ViewPalette() : nullptr;
}

/// Tells why the drawing could not be exported into the file at `path`.
void ReportNotDrawn(PageFailure failure, const std::string& path) {
  // Only the memory failure names the file; an unmapped page is a matter of the output size,
  // whatever the path.
  if (failure == PageFailure::OutOfMemory)
    ErrorPrintf("%s\n%s", kPageOutOfMemoryText, PathForDisplay(path).c_str());
  else
    ErrorPrintf("図面を出力サイズに合わせられませんでした。");
}

/// The raster picture that goes with an exported SVG on the clipboard.
QImage ClipboardImage(DrawingLifecycle& life, const ExportPage& page) {
  // Only the resolution is lowered, so the image shows the same extent as the SVG. A 420 x 297 mm
  // page at 10 pixels per mm gets 2400 / 420, about 5.71, and so roughly 2400 x 1697 pixels.
  ExportPage small = page;
  const double longSideMm = std::max(page.widthMm, page.heightMm);
  if (longSideMm > 0) small.pixelsPerMm = std::min(page.pixelsPerMm, kClipboardImageLongSidePx / longSideMm);
  return RenderDrawingImage(life.Document(), small, ViewPalette(life));
}

void ExportSvg(DrawingLifecycle& life, const ExportPage& page) {
  DocumentPrompts* prompts = life.Prompts();
  if (!prompts) return;
  FileDialogRequest request;
  request.filter = FileFilter("SVG(*.svg)", "*.svg");
  request.defaultExtension = "svg";
  const std::string path = prompts->ChooseFileToSave(request);
  if (path.empty()) return;

  PageFailure failure = PageFailure::Unmapped;
  const QByteArray svg = RenderDrawingSvg(life.Document(), page, ViewPalette(life), &failure);
  std::string error;
  // Empty bytes mean that rendering failed; nothing is written then, and a file already at the
  // path stays as it was.
  if (svg.isEmpty()) {
    ReportNotDrawn(failure, path);
  } else if (!WriteFileAtomic(path, std::string_view(svg.constData(), static_cast<std::size_t>(svg.size())),
                              &error)) {
    ErrorPrintf("ファイルに保存できませんでした。\n%s", error.c_str());
  } else {
    // Reached only once the file is written, which is why each message below may say that the file
    // was saved.
    switch (PutOnClipboard(life.Host(), svg, ClipboardImage(life, page))) {
      case ClipboardResult::Ok:
        StatusPrintf("ファイル及びクリップボードに保存しました.");
        break;
      case ClipboardResult::CannotOpen:
        MessagePrintf("ファイルに保存しましたが、クリップボードは開けませんでした");
        break;
      case ClipboardResult::Refused:
        MessagePrintf("%s", kClipboardFull);
        StatusPrintf("ファイルに保存しましたが、クリップボードに保存できませんでした.");
        break;
    }
  }
  // Runs after success and failure alike, but not after a cancelled dialog, which has returned
  // above.
  Refresh(life, ViewUpdate::FitPaper);
}

}  // namespace

void CopyPictureToClipboard(DrawingLifecycle& life) {
  SelectionPicture picture;
  // With nothing rendered the clipboard keeps its contents, and there is neither a message nor a
  // refresh.
  if (!RenderSelectionPicture(life.Document(), ViewPalette(life), picture)) return;
  switch (PutOnClipboard(life.Host(), picture.svg, picture.image)) {
    case ClipboardResult::Ok:
      StatusPrintf("クリップボードに保存しました.");
      break;
    case ClipboardResult::CannotOpen:
      MessagePrintf("クリップボードは開けませんでした");
      break;
    case ClipboardResult::Refused:
      MessagePrintf("%s", kClipboardFull);
      StatusPrintf("クリップボードに保存できませんでした.");
      break;
  }
  Refresh(life, ViewUpdate::ShowCached);
}

void ExportMetafile(DrawingLifecycle& life) {
  DocumentFilesHost* host = life.Host();
  const std::optional<ExportPage> page = host ? host->PrinterPage() : std::nullopt;
  if (!page) {
    MessagePrintf("%s", kNoPage);
    return;
  }
  ExportSvg(life, *page);
}

// Silent counterpart of ExportMetafile: without a page it does nothing.
void OnCreateMetafile(DrawingLifecycle& life) {
  DocumentFilesHost* host = life.Host();
  if (const std::optional<ExportPage> page = host ? host->PrinterPage() : std::nullopt) ExportSvg(life, *page);
}

void ExportJpeg(DrawingLifecycle& life) {
  DocumentFilesHost* host = life.Host();
  const std::optional<ExportPage> page = host ? host->PrinterPage() : std::nullopt;
  if (!page) {
    MessagePrintf("%s", kNoPage);
    return;
  }
  // The host needs no null test here, since a page can only have come from an existing one.
  if (!host->HasActiveView()) return;
  FileDialogRequest request;
  request.filter = FileFilter("JpegFile(*.jpg)", "*.jpg");
  request.defaultExtension = "jpg";
  // Missing prompts act like a cancelled dialog: the empty path skips the export, but the refresh
  // below still runs.
  const std::string path = life.Prompts() ? life.Prompts()->ChooseFileToSave(request) : std::string();
  if (!path.empty()) {
    PageFailure failure = PageFailure::Unmapped;
    const QImage image = RenderDrawingImage(life.Document(), *page, ViewPalette(life), kMaxImagePixels, &failure);
    std::string bytes, error;
    // The first step that fails ends the chain with one message, so the file is written only from
    // complete JPEG bytes.
    if (image.isNull()) {
      ReportNotDrawn(failure, path);
    } else if (!EncodeJpeg(image, kJpegQuality, &bytes)) {
      ErrorPrintf("JPEG ファイルを作れませんでした。");
    } else if (!WriteFileAtomic(path, bytes, &error)) {
      ErrorPrintf("ファイルに保存できませんでした。\n%s", error.c_str());
    }
  }
  Refresh(life, ViewUpdate::FitPaper);
}
