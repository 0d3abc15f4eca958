#include "model/EntityListIo.h"

#include <string>

#include "model/CData.h"
#include "model/CDataList.h"
#include "model/EntityRegistry.h"
#include "platform/Archive.h"

namespace {

// Lists being read on this thread, one inside the other (a block
// definition's members are a list inside the list that holds it).
thread_local int listDepth = 0;

class ListDepthGuard {
 public:
  explicit ListDepthGuard(const CArchive& ar) {
    // The top-level list and kMaxBlockNesting definitions inside it.
    if (listDepth > kMaxBlockNesting)
      ar.Fail(CArchiveException::Cause::Refused,
              "block definitions nested deeper than " + std::to_string(kMaxBlockNesting));
    ++listDepth;
  }
  ~ListDepthGuard() { --listDepth; }
  ListDepthGuard(const ListDepthGuard&) = delete;
  ListDepthGuard& operator=(const ListDepthGuard&) = delete;
};

std::unique_ptr<CData> ReadObject(CArchive& ar) {
  const std::size_t at = ar.Offset();
  const std::string className = ar.ReadObjectTag();
  std::unique_ptr<CData> object = CreateEntityByClassName(className);
  if (!object) throw CArchiveException(CArchiveException::Cause::BadClass, at, "unknown class \"" + className + "\"");
  object->Serialize(ar);
  return object;
}

void WriteObject(CArchive& ar, CData& object) {
  ar.WriteObjectTag(object.ClassName(), kEntitySchema);
  object.Serialize(ar);
}

}  // namespace

void WriteEntityList(CArchive& ar, EntityList& list) {
  ar.WriteCount(static_cast<std::uint32_t>(list.size()));
  for (auto& entity : list) WriteObject(ar, *entity);
}

void ReadEntityList(CArchive& ar, EntityList& list) {
  ListDepthGuard guard(ar);
  const std::uint32_t count = ar.ReadCount(kMinObjectBytes);
  list.reserve(list.size() + count);
  for (std::uint32_t i = 0; i < count; ++i) list.push_back(ReadObject(ar));
}

void WriteBlockList(CArchive& ar, BlockList& list) {
  ar.WriteCount(static_cast<std::uint32_t>(list.size()));
  for (auto& block : list) WriteObject(ar, *block);
}

void ReadBlockList(CArchive& ar, BlockList& list) {
  ListDepthGuard guard(ar);
  const std::uint32_t count = ar.ReadCount(kMinObjectBytes);
  list.reserve(list.size() + count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t at = ar.Offset();
    std::unique_ptr<CData> object = ReadObject(ar);
    auto* block = dynamic_cast<CDataList*>(object.get());
    if (!block)
      throw CArchiveException(CArchiveException::Cause::BadClass, at,
                              std::string("a ") + object->ClassName() + " in the block-definition list");
    object.release();
    list.emplace_back(block);
  }
}

void SerializeEntityList(CArchive& ar, EntityList& list) {
  if (ar.IsStoring())
    WriteEntityList(ar, list);
  else
    ReadEntityList(ar, list);
}
