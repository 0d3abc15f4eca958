// Deep copies of a whole document.

#include "model/CDataList.h"
#include "model/CJwwDoc.h"

void CJwwDoc::CopySettings(const CJwwDoc& source) {
  if (&source == this) return;
  CopyHeaderFrom(source, source.jwwVersion);
  EntityWidthFlag = source.EntityWidthFlag;
  jwwVersion = source.jwwVersion;

  // Clones are made first, so a failed allocation leaves the lists as
  // they were.
  EntityList copies;
  copies.reserve(source.entities.size());
  for (const auto& e : source.entities) copies.push_back(e->Clone());
  BlockList definitions;
  definitions.reserve(source.blocks.size());
  for (const auto& definition : source.blocks) definitions.push_back(std::make_unique<CDataList>(*definition));
  entities = std::move(copies);
  blocks = std::move(definitions);
  imageFolder = source.imageFolder;
  drawingFolder = source.drawingFolder;
}

std::unique_ptr<CJwwDoc> CJwwDoc::Clone() const {
  auto copy = std::make_unique<CJwwDoc>();
  copy->CopySettings(*this);
  return copy;
}
