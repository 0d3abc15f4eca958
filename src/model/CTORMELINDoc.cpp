#include "model/CTORMELINDoc.h"

#include <exception>

#include "geometry/util/Messages.h"
#include "model/CData.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "platform/ExceptionReason.h"

namespace {

/// The pen colour that draws a solid in its own RGB colour.
constexpr std::uint16_t kOwnColourPen = 10;

}  // namespace

CTORMELINDoc::CTORMELINDoc(DocumentHost* host) : host_(host), undo_(*this) { undo_.CheckPoint(); }

CTORMELINDoc::~CTORMELINDoc() = default;

// --- the commit path -------------------------------------------------------------

void CTORMELINDoc::CommitEdit(ViewUpdate hint) {
  // Entities may have changed in place; the picking index must not trust
  // its boxes any more.
  InvalidatePickIndex();
  heldOpen_ = false;
  try {
    undo_.CheckPoint();
  } catch (...) {
    // The drawing has changed all the same.
    modified_ = true;
    if (host_) host_->UpdateAllViews(hint);
    throw;
  }
  modified_ = true;
  if (host_) {
    host_->UpdateAllViews(hint);
    host_->EditCommitted();
  }
}

bool CTORMELINDoc::CommitIfChanged(ViewUpdate hint) {
  if (scopeDepth_ > 0) {
    scopeChanged_ = true;
    return true;
  }
  InvalidatePickIndex();
  heldOpen_ = false;
  try {
    if (!undo_.CheckPointIfChanged()) return false;
  } catch (const std::exception& e) {
    ErrorPrintf("%s", ExceptionReason(e).c_str());
  } catch (...) {
    ErrorPrintf("%s", "undo snapshot failed");
  }
  modified_ = true;
  if (host_) {
    host_->UpdateAllViews(hint);
    host_->EditCommitted();
  }
  return true;
}

void CTORMELINDoc::NoteChange() {
  if (scopeDepth_ > 0)
    scopeChanged_ = true;
  else
    CommitEdit(ViewUpdate::Render);
}

CTORMELINDoc::EditScope::EditScope(CTORMELINDoc& doc, ViewUpdate hint) : doc_(&doc) {
  if (doc.scopeDepth_++ == 0) {
    doc.scopeChanged_ = false;
    doc.scopeHint_ = hint;
  }
}

void CTORMELINDoc::EditScope::MarkChanged() {
  if (doc_) doc_->scopeChanged_ = true;
}

void CTORMELINDoc::EditScope::Commit() {
  if (!doc_) return;
  CTORMELINDoc& doc = *doc_;
  doc_ = nullptr;
  if (--doc.scopeDepth_ > 0 || !doc.scopeChanged_) return;
  doc.scopeChanged_ = false;
  doc.CommitEdit(doc.scopeHint_);
}

CTORMELINDoc::EditScope::~EditScope() {
  try {
    Commit();
  } catch (const std::exception& e) {
    ErrorPrintf("%s", ExceptionReason(e).c_str());
  } catch (...) {
    ErrorPrintf("%s", "undo snapshot failed");
  }
}

CTORMELINDoc::PickScope::PickScope(CTORMELINDoc& doc) : doc_(doc), outermost_(doc.scopeDepth_++ == 0) {
  if (outermost_) doc.scopeChanged_ = false;
}

CTORMELINDoc::PickScope::~PickScope() {
  --doc_.scopeDepth_;
  if (!outermost_ || !doc_.scopeChanged_) return;
  doc_.scopeChanged_ = false;
  doc_.modified_ = true;
  if (doc_.host_) doc_.host_->UpdateAllViews(ViewUpdate::ShowCached);
}

bool CTORMELINDoc::Undo() {
  // An item still waiting for its last click (appended with
  // `AddEntityHeld`) is a change of its own: it becomes a step first, so
  // that the undo takes away only it and a redo brings it back, instead of
  // losing it together with the step before.
  if (heldOpen_) CommitIfChanged(ViewUpdate::ShowCached);
  if (!undo_.Undo()) return false;
  InvalidatePickIndex();
  modified_ = true;
  if (host_) {
    host_->EntitiesRebuilt();
    host_->PrintScaleReplaced();
    host_->UpdateAllViews(ViewUpdate::Render);
  }
  return true;
}

bool CTORMELINDoc::Redo() {
  // A waiting item is a new change: it is kept as a step of its own, and
  // after it there is nothing left to redo.
  if (heldOpen_ && undo_.CanRedo()) CommitIfChanged(ViewUpdate::ShowCached);
  if (!undo_.Redo()) return false;
  InvalidatePickIndex();
  modified_ = true;
  if (host_) {
    host_->EntitiesRebuilt();
    host_->PrintScaleReplaced();
    host_->UpdateAllViews(ViewUpdate::Render);
  }
  return true;
}

void CTORMELINDoc::ResetHistory() {
  heldOpen_ = false;
  InvalidatePickIndex();
  undo_.Clear();
  undo_.CheckPoint();
}

void CTORMELINDoc::SetWriteGroup(int group) {
  SelectWriteGroup(group);
  NoteChange();
}

// --- insertion ------------------------------------------------------------------------

void CTORMELINDoc::Place(CData& entity, double x, double y, double angleRad, double factorX, double factorY) {
  entity.Transform(0.0, 0.0, -x, -y, factorX, factorY, angleRad);
}

void CTORMELINDoc::PutOnWriteLayer(CData& entity) const {
  entity.layerGroup = WriteLayerGroup();
  entity.layer = WriteLayer();
}

CData* CTORMELINDoc::Append(std::unique_ptr<CData> entity) {
  CData* raw = entity.get();
  entities.push_back(std::move(entity));
  NoteChange();
  return raw;
}

CData* CTORMELINDoc::AddEntity(std::unique_ptr<CData> entity, double x, double y, double angleRad) {
  if (!entity) return nullptr;
  Place(*entity, x, y, angleRad, 1.0, 1.0);
  return Append(std::move(entity));
}

CData* CTORMELINDoc::AddEntityWithCurrentPen(std::unique_ptr<CData> entity, double x, double y, double angleRad,
                                             double factorX, double factorY) {
  if (!entity || !host_) return nullptr;
  entity->CopyAttributes(host_->PenTemplate());
  PutOnWriteLayer(*entity);
  Place(*entity, x, y, angleRad, factorX, factorY);
  return Append(std::move(entity));
}

CData* CTORMELINDoc::AddSolidEntity(std::unique_ptr<CData> entity, double x, double y, double angleRad,
                                    double factorX, double factorY) {
  if (!entity || !host_) return nullptr;
  entity->CopyAttributes(host_->PenTemplate());
  entity->penColour = kOwnColourPen;
  PutOnWriteLayer(*entity);
  Place(*entity, x, y, angleRad, factorX, factorY);
  return Append(std::move(entity));
}

CDataMoji* CTORMELINDoc::AddTextWithCurrentStyle(std::unique_ptr<CDataMoji> text, double x, double y,
                                                 double angleRad) {
  if (!text || !host_) return nullptr;
  CDataMoji& t = *text;
  const CDataMoji caller = t;
  t.Assign(host_->TextTemplate());

  int kind = host_->TextKindNumber() % 10000;
  if (kind > 10) kind = 1;
  if (kind >= 1) {
    const auto k = static_cast<std::size_t>(kind);
    t.sizeX = TextKindWidth[k];
    t.sizeY = TextKindHeight[k];
    t.spacing = TextKindSpacing[k];
    t.penColour = static_cast<std::uint16_t>(TextKindColor[k]);
  }
  PutOnWriteLayer(t);
  t.startX = caller.startX;
  t.startY = caller.startY;
  t.endX = caller.endX;
  t.endY = caller.endY;
  t.text = caller.text;
  t.ComputeExtent(blocks, nullptr);
  // The placement works the angle out again from the laid-out end points,
  // through radians and back into 0 to 360, a little off the degrees the
  // template holds (-3 came back as about 357): unturned, a plain text keeps
  // them as they are.
  const double degrees = t.angle;
  Place(t, x, y, angleRad, 1.0, 1.0);
  if (angleRad == 0.0 && t.isImageText == 0) t.angle = degrees;
  Append(std::move(text));
  return &t;
}

CData* CTORMELINDoc::AddEntityHeld(std::unique_ptr<CData> entity) {
  if (!entity) return nullptr;
  CData* raw = entity.get();
  entities.push_back(std::move(entity));
  InvalidatePickIndex();
  // Marked at once, so that closing the drawing before the item is
  // finished still asks to save it.
  modified_ = true;
  heldOpen_ = true;
  if (host_) host_->UpdateAllViews(ViewUpdate::Render);
  return raw;
}

void CTORMELINDoc::CommitHeldEdit(ViewUpdate hint) {
  EditScope edit(*this, hint);
  edit.MarkChanged();
}

CData* CTORMELINDoc::AddEntityToWriteLayer(std::unique_ptr<CData> entity) {
  if (!entity) return nullptr;
  PutOnWriteLayer(*entity);
  return Append(std::move(entity));
}

CData* CTORMELINDoc::AddRectangle(double x1, double y1, double x2, double y2, double x, double y, double angleRad) {
  if (!host_) return nullptr;
  // One undo level for the four sides.
  EditScope edit(*this);
  const double corners[5][2] = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}};
  CData* last = nullptr;
  for (int i = 0; i < 4; ++i) {
    auto side = std::make_unique<CDataSen>(corners[i][0], corners[i][1], corners[i + 1][0], corners[i + 1][1]);
    last = AddEntityWithCurrentPen(std::move(side), x, y, angleRad);
  }
  edit.Commit();
  return last;
}
