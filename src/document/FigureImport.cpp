/*
 * Reads figure files and puts each into the open drawing twice: as a new block definition and as
 * loose entities at a given offset and angle. A figure is first read into a document of its own,
 * so a file that fails to read leaves the drawing untouched. Its block numbers are then moved
 * clear of the drawing's, its definitions join the drawing's list, and clones of its entities are
 * placed last. That order matters, because extents are computed by looking definitions up in the
 * drawing's list.
 */
#include "document/FigureImport.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string_view>
#include <unordered_set>

#include "document/DocumentFilesHost.h"
#include "document/DrawingLifecycle.h"
#include "geometry/util/Messages.h"
#include "geometry/util/Paths.h"
#include "model/BlockNumbers.h"
#include "model/CDataList.h"
#include "model/CJwsDoc.h"
#include "model/CTORMELINDoc.h"
#include "model/JwwFile.h"
#include "platform/Cp932.h"
#include "platform/FileIo.h"

namespace {

constexpr std::size_t kMaxFigureFileBytes = std::size_t{1} << 31;

// Milliseconds of the steady clock cut to 32 bits: no calendar time, and it wraps to 0 after about
// 49.7 days.
std::uint32_t TickCountMs() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

/// Gives the figure's definitions numbers no definition of the drawing
/// has, in their order, and the figure's insertions follow them.
void NumberAfter(CJwsDoc& figure, const BlockList& drawingBlocks) {
  std::vector<std::uint32_t> olds;
  std::unordered_set<std::uint32_t> defined;
  // A number defined twice is listed once, at its first place: definitions 3, 7, 3 give 3, 7, and
  // with 12 and 13 free the table maps 3 to 12 and 7 to 13.
  for (const auto& definition : figure.blocks)
    if (defined.insert(definition->blockNumber).second) olds.push_back(definition->blockNumber);
  const std::vector<std::uint32_t> free = FreeBlockNumbers(drawingBlocks, olds.size());
  std::vector<BlockRenumbering> table;
  for (std::size_t i = 0; i < olds.size() && i < free.size(); ++i) table.push_back(BlockRenumbering{free[i], olds[i]});
  // An insertion whose definition the figure lacks must not show one of the
  // drawing's.
  for (std::uint32_t used : CollectBlockNumbers(figure.entities, figure.blocks))
    if (!defined.contains(used)) table.push_back(BlockRenumbering{kNoBlockNumber, used});
  RenumberBlocks(figure.entities, figure.blocks, table);
}

}  // namespace

FileFilter FigureFileFilter() { return FileFilter("jww図形ファイル (*.jws)", "*.jws"); }

// Returns how many figures were placed. With an active view the current command restarts even when
// the dialog is cancelled.
int OnInsertFigureFiles(DrawingLifecycle& life) {
  DocumentFilesHost* host = life.Host();
  if (!host || !host->HasActiveView()) return 0;
  CTORMELINDoc& doc = life.Document();
  int placed = 0;
  if (DocumentPrompts* prompts = life.Prompts()) {
    FileDialogRequest request;
    request.filter = FigureFileFilter();
    request.defaultExtension = "jws";
    request.initialName = "*.jws";
    request.initialFolder = life.folders.figureFolder;
    const std::vector<std::string> files = prompts->ChooseFilesToOpen(request, true);
    if (!files.empty()) {
      life.folders.figureFolder = std::filesystem::path(files.front()).parent_path().string();
      DispatchPendingMessages();
      {
        CTORMELINDoc::EditScope edit(doc);  // one undo level for every figure
        // The offset is the negated edit base: a base of (100, 50) places at (-100, -50). A file
        // that fails adds 0 and the loop goes on.
        for (const std::string& file : files)
          placed += PlaceFigureFile(doc, file, -doc.editBaseX, -doc.editBaseY, 0.0);
      }
      life.RefreshModifiedMark();
    }
  }
  host->RestartCurrentCommand();
  return placed;
}

int PlaceFigureFile(CTORMELINDoc& doc, const std::string& path, double x, double y, double angleRad) {
  std::string bytes, error;
  CJwsDoc figure;
  if (!ReadWholeFile(path, &bytes, &error, kMaxFigureFileBytes)) {
    ErrorPrintf("図形ファイルを読み込めませんでした。\n%s", error.c_str());
    return 0;
  }
  if (!figure.ReadJwsBytes(bytes, path, &error)) {
    // A wrong signature has been reported by the reader itself.
    if (std::string_view(bytes).starts_with(kJwsSignature))
      ErrorPrintf("図形ファイルを読み込めませんでした。\n%s", error.c_str());
    return 0;
  }
  CTORMELINDoc::EditScope edit(doc);
  // Must precede the copying of definitions; afterwards the figure's numbers could no longer be
  // told from equal ones of the drawing.
  NumberAfter(figure, doc.blocks);
  AddFigureAsBlock(doc, path, figure.entities, figure.blocks);
  // The second count is the drawing's whole block list, including what this figure just added.
  StatusPrintf("図形 %s (%d/%d)", PathForDisplay(path).c_str(), static_cast<int>(figure.entities.size()),
               static_cast<int>(doc.blocks.size()));
  PlaceFigureEntities(doc, figure.entities, x, y, angleRad);
  edit.MarkChanged();
  return 1;
}

void AddFigureAsBlock(CTORMELINDoc& doc, const std::string& path, const EntityList& entities,
                      const BlockList& blocks) {
  DocumentHost* frame = doc.Host();
  if (!frame) return;
  for (const auto& definition : blocks) doc.blocks.push_back(std::make_unique<CDataList>(*definition));
  auto figure = std::make_unique<CDataList>();
  figure->CopyAttributes(frame->PenTemplate());
  figure->layerGroup = doc.WriteLayerGroup();
  figure->layer = doc.WriteLayer();
  for (const auto& entity : entities) figure->members.push_back(entity->Clone());
  {
    // Opened once the figure's definitions are in the list, and closed before the list grows again
    // below.
    const BlockLookupScope lookup(doc.blocks);
    figure->ComputeExtent(doc.blocks, nullptr);
  }
  // Chosen after the figure's own definitions were added, so it differs from theirs too.
  figure->blockNumber = NextFreeBlockNumber(doc.blocks);
  figure->drawnFlag = 0;
  figure->timeStamp = TickCountMs();
  figure->name = GetFileBaseName(path);
  doc.blocks.push_back(std::move(figure));
}

void PlaceFigureEntities(CTORMELINDoc& doc, const EntityList& entities, double x, double y, double angleRad) {
  CTORMELINDoc::EditScope edit(doc);
  const BlockLookupScope lookup(doc.blocks);
  for (const auto& entity : entities) {
    // Clones are placed, so the caller's entities stay unchanged; a null result is skipped.
    CData* placed = doc.AddEntity(entity->Clone(), x, y, angleRad);
    if (placed) placed->ComputeExtent(doc.blocks, nullptr);
  }
}
