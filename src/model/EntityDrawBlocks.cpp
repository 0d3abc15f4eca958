// Drawing of block definitions and block insertions, their selection
// picture and the block instance markers.
//
// An insertion draws a transformed copy of its definition.  Definitions
// come from files and may contain insertions of themselves, directly or
// through others: every expansion holds a `BlockVisitGuard`, so such a
// definition is expanded once on each path and never recursively.

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <typeinfo>

#include "geometry/SegmentOps.h"
#include "geometry/canvas/TDPrnCanvas2d.h"
#include "model/BlockDrawTally.h"
#include "model/BlockDrawTransform.h"
#include "model/BlockNumbers.h"
#include "model/BlockVisitGuard.h"
#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "model/CJwwDoc.h"
#include "model/CanvasPaintScope.h"
#include "model/EntityBoxes.h"
#include "model/BlockReachScope.h"
#include "model/EntityDrawSupport.h"

using namespace entitydraw;

namespace {

/// Block frames: thin red, auxiliary line type.
constexpr double kBlockFrameWidthMm = 0.1;
constexpr std::uint32_t kBlockFrameArgb = 0xFFFF0000;

/// Draws the members of a definition (or of a placed copy of one), each
/// taking the definition's selected flag.
void DrawMembersOf(CDataList& definition, TDPrnCanvas2d& canvas, BlockList& blocks, const CJwwDoc& doc,
                   int outputFlag, int topLevel, int dimmed, int blockFrames, const DrawColourMode* colourMode,
                   const BlockDrawTransform* blockTransform) {
  for (const auto& member : definition.members) {
    member->selected = definition.selected;
    member->Draw(canvas, blocks, doc, outputFlag, topLevel, dimmed, blockFrames, colourMode, blockTransform);
  }
}

/// The box of an insertion with both diagonals, red, in the auxiliary line
/// type.
void DrawBlockFrame(TDPrnCanvas2d& canvas, QPainter& painter, const EntityBox& box) {
  if (!HasExtent(box) || !std::isfinite(box.width) || !std::isfinite(box.height)) return;
  GeoPoint2 q[4];
  BoxCorners(box, q);
  canvas.SetPenWidth(kBlockFrameWidthMm);
  std::uint32_t red = kBlockFrameArgb;
  canvas.SetPenArgb(red);
  canvas.SetLineType(1.0, kAuxiliaryLineType);
  canvas.DrawLine(painter, q[0].x, q[0].y, q[2].x, q[2].y);
  canvas.DrawLine(painter, q[1].x, q[1].y, q[3].x, q[3].y);
  DrawQuadOutline(canvas, painter, q);
}

/// Marks the definition as drawn for an insertion; top-level insertions
/// are counted.  Within a document pass the pass's tally takes the note.
void NoteDrawn(CDataList& definition, int topLevel) {
  if (BlockDrawTally* tally = BlockDrawTallyScope::Current()) {
    tally->Note(definition, topLevel);
    return;
  }
  definition.drawnFlag = 1;
  if (topLevel != 0) ++definition.drawCounter;
}

}  // namespace

// --- block definitions ---------------------------------------------------------------

void CDataList::Draw(TDPrnCanvas2d& canvas, BlockList& blocks, const CJwwDoc& doc, int outputFlag, int /*topLevel*/,
                     int dimmed, int blockFrames, const DrawColourMode* colourMode,
                     const BlockDrawTransform* blockTransform) {
  if (members.empty()) return;
  DrawMembersOf(*this, canvas, blocks, doc, outputFlag, 0, dimmed, blockFrames, colourMode, blockTransform);
  ComputeExtent(blocks, blockTransform);
}

void CDataList::DrawHighlight(TDPrnCanvas2d& canvas, BlockList& blocks, const CJwwDoc& doc, int outputFlag,
                              int /*topLevel*/, int dimmed, int blockFrames, const DrawColourMode* colourMode,
                              const BlockDrawTransform* blockTransform) {
  for (const auto& member : members) {
    member->selected = selected;
    member->DrawHighlight(canvas, blocks, doc, outputFlag, 0, dimmed, blockFrames, colourMode, blockTransform);
  }
}

void CDataList::DrawBlockInstance(TDPrnCanvas2d& canvas, BlockList& blocks, const CJwwDoc& doc, int outputFlag,
                                  int /*topLevel*/, int dimmed, int blockFrames, const DrawColourMode* colourMode,
                                  const BlockDrawTransform* blockTransform) {
  for (const auto& member : members)
    member->DrawBlockInstance(canvas, blocks, doc, outputFlag, 0, dimmed, blockFrames, colourMode, blockTransform);
}

void CDataList::DrawMembers(TDPrnCanvas2d& canvas, BlockList& blocks, const CJwwDoc& doc, int outputFlag) {
  DrawMembersOf(*this, canvas, blocks, doc, outputFlag, 1, 0, 0, nullptr, nullptr);
}

// --- block insertions -------------------------------------------------------------------

void CDataBlock::Draw(TDPrnCanvas2d& canvas, BlockList& blocks, const CJwwDoc& doc, int outputFlag, int topLevel,
                      int dimmed, int blockFrames, const DrawColourMode* colourMode,
                      const BlockDrawTransform* blockTransform) {
  QPainter* painter = CanvasPaintScope::PainterOf(canvas);
  if (!painter) return;
  CDataList* definition = FirstDefinitionNumbered(blocks, blockNumber);
  if (!definition) return;
  BlockVisitGuard guard(blocks, blockNumber);
  if (!guard) return;  // already being drawn on this path
  if (!guard.Charge(definition->members.size())) return;

  // The members get only the mirror signs of this insertion; its placement
  // is applied to the copy itself.
  BlockDrawTransform members = kIdentityBlockTransform;
  double sx = scaleX, sy = scaleY, turn = angle;
  if (blockTransform) {
    sx = blockTransform->scaleX * scaleX;
    sy = blockTransform->scaleY * scaleY;
    turn = blockTransform->angle + angle;
    members.scaleX = scaleX < 0.0 ? -1.0 : 1.0;
    members.scaleY = scaleY < 0.0 ? -1.0 : 1.0;
  }
  // Within a document pass the reach of a definition of plain members
  // tells, before anything is copied, whether the placed copy can touch the
  // window at all, or lies wholly inside it.
  bool inside = canvas.printing;
  if (!canvas.printing) {
    if (const std::optional<DefinitionReach> reach = BlockReachScope::Find(blocks, *definition)) {
      GeoPoint2 square[4];
      PlacedReach(*reach, insertX, insertY, sx, sy, turn, square);
      if (!QuadTouchesWindow(canvas, square)) return;
      inside = QuadInsideWindow(canvas, square);
    }
  }
  CDataList placed(*definition);
  placed.Transform(0.0, 0.0, insertX, insertY, sx, sy, turn);
  placed.selected = selected;
  if (!inside || blockFrames != 0) {
    placed.ComputeExtent(blocks, &members);
    if (!inside && !BoxTouchesWindow(canvas, placed.extent)) return;
  } else {
    // Measuring lays texts out again, which their drawing sees; the other
    // members keep nothing from it but their unused extents.
    for (const auto& member : placed.members) {
      const CData& laid = *member;
      const std::type_info& type = typeid(laid);
      if (type == typeid(CDataMoji) || type == typeid(CDataSunpou)) member->ComputeExtent(blocks, &members);
    }
  }

  // The copy is discarded after drawing, so its extent is not measured
  // again as `CDataList::Draw` would.
  DrawMembersOf(placed, canvas, blocks, doc, outputFlag, 0, dimmed, blockFrames, colourMode, &members);
  NoteDrawn(*definition, topLevel);
  if (blockFrames != 0) DrawBlockFrame(canvas, *painter, placed.extent);
}

void CDataBlock::DrawHighlight(TDPrnCanvas2d& canvas, BlockList& blocks, const CJwwDoc& doc, int outputFlag,
                               int topLevel, int dimmed, int blockFrames, const DrawColourMode* colourMode,
                               const BlockDrawTransform* blockTransform) {
  BlockVisitGuard guard(blocks, blockNumber);
  if (!guard) return;
  double sx = scaleX, sy = scaleY, turn = angle;
  if (blockTransform) {
    sx *= blockTransform->scaleX;
    sy *= blockTransform->scaleY;
    turn += blockTransform->angle;
  }
  ForEachDefinitionNumbered(blocks, blockNumber, [&](std::size_t k) {
    CDataList& definition = *blocks[k];
    if (!guard.Charge(definition.members.size())) return false;
    CDataList placed(definition);
    placed.Transform(0.0, 0.0, insertX, insertY, sx, sy, turn);
    placed.selected = selected;
    placed.DrawHighlight(canvas, blocks, doc, outputFlag, 0, dimmed, blockFrames, colourMode, blockTransform);
    NoteDrawn(definition, topLevel);
    return true;
  });
}

void CDataBlock::DrawBlockInstance(TDPrnCanvas2d& canvas, BlockList& blocks, const CJwwDoc& doc, int outputFlag,
                                   int topLevel, int dimmed, int blockFrames, const DrawColourMode* /*colourMode*/,
                                   const BlockDrawTransform* /*blockTransform*/) {
  BlockVisitGuard guard(blocks, blockNumber);
  if (!guard) return;
  // Marker colours: circles and leader in 25, labels 25 to 49 by the
  // definition's position.
  constexpr int kMarkerColour = 25;
  ForEachDefinitionNumbered(blocks, blockNumber, [&](std::size_t k) {
    CDataList& definition = *blocks[k];
    if (!guard.Charge(definition.members.size())) return false;
    CDataList placed(definition);
    placed.Transform(0.0, 0.0, insertX, insertY, scaleX, scaleY, angle);
    NoteDrawn(definition, topLevel);
    placed.ComputeExtent(blocks, nullptr);
    const double w = std::isfinite(placed.extent.width) ? placed.extent.width : 0.0;
    const double h = std::isfinite(placed.extent.height) ? placed.extent.height : 0.0;
    const double reach = std::max(w, h);

    char label[48];
    std::snprintf(label, sizeof label, "%d-%d", static_cast<int>(k), static_cast<int>(definition.drawCounter));

    CDataEnko outer(insertX, insertY, reach);
    CDataEnko inner(insertX, insertY, reach * 0.25);
    CDataSen leader(insertX, insertY, insertX + h, insertY + h);
    for (CData* part : {static_cast<CData*>(&outer), static_cast<CData*>(&inner)}) {
      part->penStyle = 1;
      part->penColour = kMarkerColour;
      part->penWidth = 1;
    }
    leader.penStyle = 5;
    leader.penColour = kMarkerColour;
    leader.penWidth = 1;
    CDataMoji text(label, 0, insertX + h, insertY + h, 4.0, 4.0, 0.0, 0.0, 0.0);
    text.penColour = static_cast<std::uint16_t>(static_cast<int>(k % 25) + kMarkerColour);
    for (CData* part : {static_cast<CData*>(&outer), static_cast<CData*>(&inner), static_cast<CData*>(&leader),
                        static_cast<CData*>(&text)})
      part->Draw(canvas, blocks, doc, outputFlag, 0, dimmed, blockFrames, nullptr, nullptr);
    return true;
  });
}
