/*
 * Prints a list of drawings by opening each one in the program's own document, which displaces the
 * drawing the user had open. Unsaved edits are therefore settled first, and the path, window title
 * and catalogues are noted before the first file is read. Afterwards the drawing comes back first,
 * then the catalogues, the title and the views.
 */
#include "document/BatchPrint.h"

#include <optional>

#include "catalog/CableList.h"
#include "catalog/PenNameWidthNoKikai.h"
#include "document/DocumentFilesHost.h"
#include "document/DrawingLifecycle.h"
#include "geometry/util/Messages.h"
#include "geometry/util/Paths.h"
#include "model/CTORMELINDoc.h"
#include "platform/Cp932.h"

namespace {

constexpr const char* kSaveFirst = "データが変更されています。保存しないと現在の編集が破棄されます？";

/// The frame's catalogues that reading a drawing replaces.
class CatalogueSnapshot {
 public:
  // Copies the tables by value; one that is absent leaves its optional empty, and Restore then
  // leaves that table alone.
  explicit CatalogueSnapshot(DrawingLifecycle& life) : life_(life) {
    if (DocumentHost* frame = life.Document().Host())
      if (const CPenNameWidthNoKikai* table = frame->PenNumberTable()) penTable_ = *table;
    if (DocumentFilesHost* host = life.Host())
      if (const CCableList* cables = host->CableCatalogue()) cables_ = *cables;
  }
  // Assigns into the frame's existing tables, so pointers to them stay valid. The change notices
  // go out even when nothing was copied back, but only if there is a files host.
  void Restore() {
    if (DocumentHost* frame = life_.Document().Host())
      if (CPenNameWidthNoKikai* table = frame->PenNumberTable(); table && penTable_) *table = *penTable_;
    DocumentFilesHost* host = life_.Host();
    if (!host) return;
    if (CCableList* cables = host->CableCatalogue(); cables && cables_) *cables = *cables_;
    host->PenTableChanged(true);
    host->CableCatalogueChanged();
  }

 private:
  DrawingLifecycle& life_;
  std::optional<CPenNameWidthNoKikai> penTable_;
  std::optional<CCableList> cables_;
};

}  // namespace

int PrintFileList(DrawingLifecycle& life, const std::vector<std::string>& files, PrintPageSink& sink) {
  CTORMELINDoc& doc = life.Document();
  if (doc.IsModified()) {
    DocumentPrompts* prompts = life.Prompts();
    if (!prompts || !prompts->AskYesNo(kSaveFirst)) return 0;
    // A drawing without a name asks for one; without a save the batch
    // would read over its edits.
    if (!life.Save()) return 0;
  }
  // The job starts before any file is opened, so a cancelled start leaves the current drawing in
  // place.
  if (!sink.BeginJob()) return 0;

  const std::string path = life.PathName();
  DocumentFilesHost* host = life.Host();
  const std::string title = host ? host->WindowTitle() : std::string();
  CatalogueSnapshot catalogues(life);
  int pages = 0;
  bool complete = true;
  std::vector<std::string> unreadable;
  for (const std::string& file : files) {
    if (!life.OnOpenDocument(file)) {
      unreadable.push_back(file);
      continue;
    }
    const std::string name = GetFileBaseName(file);
    if (host) host->SetWindowTitle(name);
    if (!sink.PrintPage(name)) {
      // Only a page the sink refused makes the job incomplete; a file that could not be read is
      // skipped and leaves the flag true.
      complete = false;
      break;
    }
    ++pages;
  }
  sink.EndJob(complete);

  // Opening a drawing replaces the catalogues, so they can be restored only after this. A drawing
  // without a path, or one that no longer opens, is replaced by a new document.
  if (path.empty() || !life.OnOpenDocument(path)) life.OnNewDocument();
  catalogues.Restore();
  if (host) host->SetWindowTitle(title);
  if (DocumentHost* frame = doc.Host()) frame->UpdateAllViews(ViewUpdate::FitPaper);
  if (!unreadable.empty()) {
    std::string list;
    for (const std::string& file : unreadable) list += "\n" + PathForDisplay(file);
    MessagePrintf("次のファイルは読み込めなかったので印刷していません。%s", list.c_str());
  }
  return pages;
}
