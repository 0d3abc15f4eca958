/*
 * Keeps numbered entries in a plain vector, looks them up by linear search and converts the whole
 * list to and from its archive form. Saving runs from SaveToFile through ToBytes and Store to
 * StoreArray; reading runs from ReadFile through ReadFromBytes and Load to LoadArray. Reads from
 * bytes or files fill a separate list first, and Adopt or AddIfNew brings the result over after
 * everything has been read. Store and Load must keep the same field order, since the format has no
 * field names.
 */
#include "catalog/MaterialList.h"

#include <algorithm>
#include <cerrno>

#include "catalog/BuiltinTables.h"
#include "geometry/util/Messages.h"
#include "geometry/util/Paths.h"
#include "platform/Archive.h"
#include "platform/Cp932.h"
#include "platform/FileIo.h"
#include "platform/FileReasons.h"

namespace {

// The smallest archive record of one entry: tag, number, group code, name
// length, colour number, width and link count.
constexpr std::size_t kMinEntryBytes = 2 + 4 + 1 + 1 + 2 + 2 + 2;

}  // namespace

// The members not named here take their initial values, so maxNo_ is 0 too, and the archive form
// of a copy can differ from the source's in its first two values.
CMaterialList::CMaterialList(const CMaterialList& other)
    : entries_(other.entries_), second_(other.second_), third_(other.third_) {}

CMaterialList& CMaterialList::operator=(const CMaterialList& other) {
  // Without this test a self-assignment would empty the arrays before copying them.
  if (this == &other) return *this;
  RemoveAll();
  entries_ = other.entries_;
  second_ = other.second_;
  third_ = other.third_;
  return *this;
}

std::unique_ptr<CMaterialList> CMaterialList::Clone() const { return std::make_unique<CMaterialList>(*this); }

void CMaterialList::RemoveAll() {
  entries_.clear();
  second_.clear();
  third_.clear();
  maxNo_ = 0;
}

// Numbers are not checked for duplicates: of two entries with the same number, the finders return
// the one added first.
void CMaterialList::AddEntry(std::uint16_t number, std::uint8_t groupCode, const std::string& name,
                             std::uint16_t colorNo, std::uint16_t lineWidth, const std::vector<std::uint16_t>& links) {
  entries_.emplace_back(number, groupCode, name, colorNo, lineWidth, links);
}

void CMaterialList::AddIfNew(const CIndexString& entry) {
  if (!FindByNo(entry.number)) entries_.push_back(entry);
}

void CMaterialList::AddCopy(const CIndexString& entry) { entries_.push_back(entry); }

const CIndexString* CMaterialList::FindByNo(std::uint16_t number) const {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const CIndexString& e) { return e.number == number; });
  return it == entries_.end() ? nullptr : &*it;
}

CIndexString* CMaterialList::FindByNo(std::uint16_t number) {
  // Casting const away is valid because this overload runs on a list that is not const.
  return const_cast<CIndexString*>(static_cast<const CMaterialList*>(this)->FindByNo(number));
}

const CIndexString* CMaterialList::FindEntry(std::uint32_t key) const {
  // Narrowing first would wrap the key: 65537 would become 1 and find the entry numbered 1.
  if (key > 0xFFFF) return nullptr;
  return FindByNo(static_cast<std::uint16_t>(key));
}

std::uint16_t CMaterialList::IndexOfNo(std::uint16_t number) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // The limit is tested before the number, so 65534 is the highest position that can be
    // returned, even if the entry at 65535 matches.
    if (i >= 0xFFFF) {
      MessagePrintf("IndexToNo Err");
      return 0;
    }
    if (entries_[i].number == number) return static_cast<std::uint16_t>(i);
  }
  return 0;
}

bool CMaterialList::UpdateEntry(std::uint16_t number, std::uint8_t /*groupCode*/, const std::string& name,
                                std::uint16_t colorNo, std::uint16_t lineWidth,
                                const std::vector<std::uint16_t>& links) {
  // An unknown number would otherwise overwrite the first entry (the
  // position of an absent number reads as 0).
  CIndexString* e = FindByNo(number);
  if (!e) return false;
  e->groupCode = 3;
  e->name = name;
  e->colorNo = colorNo;
  e->lineWidth = lineWidth;
  e->links = links;
  return true;
}

std::uint16_t CMaterialList::GetMaxNo() {
  std::uint16_t maxNo = 0;
  for (const auto& e : entries_) maxNo = std::max(maxNo, e.number);
  // maxNo_ is a snapshot taken here. Adding entries does not refresh it, while RemoveAll and Adopt
  // set it back to 0.
  maxNo_ = maxNo;
  return maxNo;
}

void CMaterialList::StoreArray(CArchive& ar, const std::vector<CIndexString>& array) {
  ar.WriteCount(static_cast<std::uint32_t>(array.size()));
  for (const auto& e : array) {
    // The class tag goes before each entry's fields, because LoadArray checks the tag before it
    // lets the entry read itself.
    ar.WriteObjectTag(CIndexString::kClassName, CIndexString::kSchema);
    e.Store(ar);
  }
}

void CMaterialList::LoadArray(CArchive& ar, std::vector<CIndexString>& array) {
  // The count comes from the data and sizes the reserve below. The minimum of 2+4+1+1+2+2+2 = 14
  // bytes per entry gives the reader a measure for it.
  std::uint32_t count = ar.ReadCount(kMinEntryBytes);
  array.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    // Taken before the tag is read, so that a wrong class is reported at the start of the object
    // and not behind its tag.
    std::size_t at = ar.Offset();
    std::string cls = ar.ReadObjectTag();
    if (cls != CIndexString::kClassName)
      throw CArchiveException(CArchiveException::Cause::BadClass, at, "object of class " + cls + " in a catalogue");
    CIndexString e;
    e.Load(ar);
    array.push_back(std::move(e));
  }
}

void CMaterialList::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    Store(ar);
  else
    Load(ar);
}

void CMaterialList::Store(CArchive& ar) const {
  ar << builtinFlag_ << reserved_;
  StoreArray(ar, entries_);
  StoreArray(ar, second_);
  StoreArray(ar, third_);
}

void CMaterialList::Load(CArchive& ar) {
  // LoadArray appends, so the old entries have to go first.
  RemoveAll();
  ar >> builtinFlag_ >> reserved_;
  LoadArray(ar, entries_);
  LoadArray(ar, second_);
  LoadArray(ar, third_);
}

std::string CMaterialList::ToBytes() const {
  CArchive ar;
  Store(ar);
  return ar.TakeData();
}

// Unlike assignment, this also takes the flag and the reserved value, so a list that was read and
// is saved again writes back the values from the file.
void CMaterialList::Adopt(CMaterialList&& read) {
  entries_ = std::move(read.entries_);
  second_ = std::move(read.second_);
  third_ = std::move(read.third_);
  builtinFlag_ = read.builtinFlag_;
  reserved_ = read.reserved_;
  maxNo_ = 0;
}

bool CMaterialList::ReadFromBytes(const std::string& bytes, std::string* error) {
  // Load can throw halfway through an array. The partial result then stays in this local list and
  // the caller's entries are untouched.
  CMaterialList read;
  try {
    CArchive ar(bytes);
    read.Load(ar);
    // Bytes after the last array are no part of any list: a file with them
    // is damaged, and a save would drop them.
    if (!ar.AtEnd()) ar.Fail(CArchiveException::Cause::Leftover, "data after the end of the list");
  } catch (const CArchiveException& e) {
    // Shown to the user beside a message of the caller's: in their language,
    // with the place of the damage.
    if (error) *error = FormatString("内容が壊れています (%zu バイト目)", e.offset());
    return false;
  }
  Adopt(std::move(read));
  return true;
}

bool CMaterialList::SaveToFile(const std::string& path, std::string* error) const {
  std::string drive, dir, name, ext, folder;
  SplitPathWide(path, drive, dir, name, ext, folder);
  if (!CreateDirectoryTree(folder)) {
    // errno is copied at once, because the calls that build and show the message may change it.
    const int why = errno;
    ErrorPrintf("保存ディレクトリの作成に失敗しました(%s)", PathForDisplay(folder).c_str());
    if (error) *error = FileReason(FileAction::MakeFolder, folder, why);
    return false;
  }
  std::string why;
  // ToBytes builds the complete file content in memory before the write begins.
  if (!WriteFileAtomic(path, ToBytes(), &why)) {
    if (error) *error = why;
    return false;
  }
  return true;
}

bool CMaterialList::ReadFile(const std::string& path, CMaterialList& out, std::string* error) {
  std::string bytes, why;
  // The reader's reason names the file and says what kept it from being
  // read: missing, a folder, a named pipe, a device, too large.
  if (!ReadWholeFile(path, &bytes, error, kMaxFileBytes)) return false;
  if (!out.ReadFromBytes(bytes, &why)) {
    // The reason from ReadFromBytes holds just the damage and its position, so the path is put in
    // front here. The reason from ReadWholeFile is passed on as it is.
    if (error) *error = PathForDisplay(path) + ": " + why;
    return false;
  }
  return true;
}

int CMaterialList::LoadFromFile(const std::string& path, std::string* error) {
  CMaterialList read;
  if (!ReadFile(path, read, error)) return 0;
  Adopt(std::move(read));
  return 1;
}

int CMaterialList::MergeFromFile(const std::string& path, std::string* error) {
  CMaterialList read;
  if (!ReadFile(path, read, error)) return 0;
  // Each entry is checked against the list as it grows, so repeats inside the file collapse as
  // well: a list with 1 and 2 merged with a file of 2, 3, 3 gains one entry, the first 3.
  for (const auto& e : read.entries_) AddIfNew(e);
  return 1;
}

void CMaterialList::AppendBuiltinRows(const catalog::builtin::BuiltinCatalogueRow* rows, std::size_t count) {
  entries_.reserve(entries_.size() + count);
  for (std::size_t i = 0; i < count; ++i) {
    const auto& r = rows[i];
    // The rows share one array of links, and each row names its slice: offset 5 with count 3
    // copies elements 5, 6 and 7, and count 0 gives an empty vector.
    std::vector<std::uint16_t> links(catalog::builtin::kCatalogueLinks + r.linkOffset,
                                     catalog::builtin::kCatalogueLinks + r.linkOffset + r.linkCount);
    AddEntry(r.number, r.group, r.name, r.colorNo, r.width, links);
  }
}
