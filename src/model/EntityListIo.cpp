#include "model/EntityListIo.h"

#include <iterator>
#include <string>

#include "model/CData.h"
#include "model/CDataList.h"
#include "model/EntityPool.h"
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

// The factories of the classes met so far in one list, by the address of
// the archive's class name (the same for every object of a class).
class FactoryCache {
 public:
  EntityFactory Find(const std::string& className) {
    for (std::size_t i = 0; i < size_; ++i) {
      if (entries_[i].name == &className) return entries_[i].create;
    }
    const EntityFactory create = EntityReaderByClassName(className);
    if (create && size_ < std::size(entries_)) entries_[size_++] = Entry{&className, create};
    return create;
  }

 private:
  struct Entry {
    const std::string* name = nullptr;
    EntityFactory create = nullptr;
  };
  Entry entries_[16];
  std::size_t size_ = 0;
};

std::unique_ptr<CData> ReadObject(CArchive& ar, FactoryCache& factories) {
  const std::size_t at = ar.Offset();
  const std::string& className = ar.ReadObjectTag();
  const EntityFactory create = factories.Find(className);
  if (!create) throw CArchiveException(CArchiveException::Cause::BadClass, at, "unknown class \"" + className + "\"");
  std::unique_ptr<CData> object = create();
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
  const EntityPoolRun run;  // entities are made in a row
  const std::uint32_t count = ar.ReadCount(kMinObjectBytes);
  list.reserve(list.size() + count);
  FactoryCache factories;
  for (std::uint32_t i = 0; i < count; ++i) list.push_back(ReadObject(ar, factories));
}

void WriteBlockList(CArchive& ar, BlockList& list) {
  ar.WriteCount(static_cast<std::uint32_t>(list.size()));
  for (auto& block : list) WriteObject(ar, *block);
}

void ReadBlockList(CArchive& ar, BlockList& list) {
  ListDepthGuard guard(ar);
  const EntityPoolRun run;
  const std::uint32_t count = ar.ReadCount(kMinObjectBytes);
  list.reserve(list.size() + count);
  FactoryCache factories;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t at = ar.Offset();
    std::unique_ptr<CData> object = ReadObject(ar, factories);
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
