/*
 * Defines the buffer's special members where CDataList is a complete type, as deleting owned
 * definitions needs, and empties the buffer for reuse.
 */
#include "model/CopyBuffer.h"

#include "model/CDataList.h"

CopyBufferContents::CopyBufferContents() = default;
CopyBufferContents::~CopyBufferContents() = default;
CopyBufferContents::CopyBufferContents(CopyBufferContents&& other) noexcept = default;
CopyBufferContents& CopyBufferContents::operator=(CopyBufferContents&& other) noexcept = default;

void CopyBufferContents::Clear() {
  documentId.clear();
  entities.clear();
  blocks.clear();
  imported.clear();
}
