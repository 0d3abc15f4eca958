#pragma once
/// A numbered catalogue, and the wiring attribute file (".es1") that holds
/// the drawing's cable catalogue beside the drawing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalog/IndexString.h"

class CArchive;
namespace catalog::builtin {
struct BuiltinCatalogueRow;
}

/// A catalogue list.  The entries are kept in insertion order, which is the
/// order of the combos that list them.  Besides the entries the archive form
/// carries two more entry arrays (empty in every list the program builds,
/// kept and written back unchanged), a reserved value and the built-in flag.
///
/// Pointers returned by the finders stay valid until the list changes.
class CMaterialList {
 public:
  static constexpr const char* kClassName = "CMaterialList";
  static constexpr std::uint16_t kSchema = 100;

  /// An empty list (no built-in entries), reserved value -1, flag 0.
  CMaterialList() = default;
  virtual ~CMaterialList() = default;
  /// Copies the three arrays; the reserved value and flag start afresh
  /// (-1 and 0), as in a new list.
  CMaterialList(const CMaterialList& other);
  /// Replaces the three arrays by copies of the other's; this list keeps its
  /// own reserved value and built-in flag.
  CMaterialList& operator=(const CMaterialList& other);

  /// A plain CMaterialList copy (also of a catalogue class); the caller owns it.
  virtual std::unique_ptr<CMaterialList> Clone() const;

  /// Sets the built-in flag; the catalogue classes then append their
  /// built-in entries (to an empty list).
  virtual void LoadDefaults() { builtinFlag_ = 1; }

  /// Empties the three arrays; the highest number becomes 0.
  void RemoveAll();

  void AddEntry(std::uint16_t number, std::uint8_t groupCode, const std::string& name, std::uint16_t colorNo,
                std::uint16_t lineWidth, const std::vector<std::uint16_t>& links);
  /// Appends a copy unless an entry with the same number is present.
  void AddIfNew(const CIndexString& entry);
  /// Appends a copy without looking for the number.
  void AddCopy(const CIndexString& entry);

  /// The first entry with the number, or null.
  const CIndexString* FindByNo(std::uint16_t number) const;
  CIndexString* FindByNo(std::uint16_t number);
  /// As FindByNo with a full integer key: a key above 65535 finds nothing.
  const CIndexString* FindEntry(std::uint32_t key) const;
  /// Position of the first entry with the number; 0 when absent (which is
  /// also the first entry's position).  Positions from 65535 on cannot be
  /// told: the box "IndexToNo Err" is shown and 0 returned.
  std::uint16_t IndexOfNo(std::uint16_t number) const;

  /// Sets the entry with the number to group code 3 (entries edited by the
  /// user are always 3, whatever is passed) and the given name, colour
  /// number, width and links.  The number stays.  False, and nothing
  /// changed, when no entry has the number.
  bool UpdateEntry(std::uint16_t number, std::uint8_t groupCode, const std::string& name, std::uint16_t colorNo,
                   std::uint16_t lineWidth, const std::vector<std::uint16_t>& links);

  /// The highest number (0 when empty); also kept as the highest number.
  std::uint16_t GetMaxNo();

  /// The archive form: built-in flag, reserved value, then the three arrays
  /// as counts of tagged "CIndexString" objects.  Loading empties the list
  /// first and throws CArchiveException on damaged data, leaving what was
  /// read so far (use LoadFromFile or ReadFromBytes for an all-or-nothing
  /// load).
  void Serialize(CArchive& ar);
  void Store(CArchive& ar) const;
  void Load(CArchive& ar);

  /// The archive form as bytes.
  std::string ToBytes() const;
  /// Replaces the list by the bytes' contents only when they read without
  /// error and end where the list does; otherwise the list is unchanged and
  /// `error` says why.
  bool ReadFromBytes(const std::string& bytes, std::string* error);

  /// Writes the list to a file (the wiring attribute file).  The folder is
  /// created when missing (failure: the error box "保存ディレクトリの作成に
  /// 失敗しました(%s)").  The file is written through a temporary file, so a
  /// failed save keeps the previous file.  False with `error` on failure.
  bool SaveToFile(const std::string& path, std::string* error = nullptr) const;
  /// Replaces the list by a file's contents: 1 on success; 0 when the file
  /// is missing, unreadable, too large or damaged, the list then unchanged
  /// and `error` holding a text the caller can show.
  int LoadFromFile(const std::string& path, std::string* error = nullptr);
  /// Appends the file's entries whose numbers are not present yet, in file
  /// order (its second and third arrays are not merged).  1 on success; 0,
  /// with the list unchanged, as LoadFromFile.
  int MergeFromFile(const std::string& path, std::string* error = nullptr);

  // Read access.
  std::size_t GetCount() const { return entries_.size(); }
  const CIndexString& GetAt(std::size_t i) const { return entries_[i]; }
  const std::vector<CIndexString>& Entries() const { return entries_; }
  const std::vector<CIndexString>& SecondArray() const { return second_; }
  const std::vector<CIndexString>& ThirdArray() const { return third_; }
  std::int32_t BuiltinFlag() const { return builtinFlag_; }
  std::int32_t ReservedValue() const { return reserved_; }

  /// Largest wiring attribute file that is read (far above any real one).
  static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

 protected:
  /// Appends built-in rows in table order (for the catalogue classes).
  void AppendBuiltinRows(const catalog::builtin::BuiltinCatalogueRow* rows, std::size_t count);

 private:
  static void StoreArray(CArchive& ar, const std::vector<CIndexString>& array);
  static void LoadArray(CArchive& ar, std::vector<CIndexString>& array);
  /// Takes over everything a complete read gave.
  void Adopt(CMaterialList&& read);
  /// Reads a file into `out` (a fresh list); false with `error` on failure.
  static bool ReadFile(const std::string& path, CMaterialList& out, std::string* error);

  std::vector<CIndexString> entries_;
  std::vector<CIndexString> second_;
  std::vector<CIndexString> third_;
  std::int32_t reserved_ = -1;
  std::uint16_t maxNo_ = 0;
  std::int32_t builtinFlag_ = 0;
};
