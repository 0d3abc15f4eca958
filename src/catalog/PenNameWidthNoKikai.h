#pragma once
/// The pen-number table: what the pen numbers that takeoff dimensions carry
/// mean (name, display width, display colour, linked numbers).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/WidthNo.h"

/// A renumbering made by CPenNameWidthNoKikai::MergeByName.
struct CPenRenumbering {
  std::uint32_t oldNo = 0;  ///< the number in the merged-in table (the drawing's dimensions carry it)
  std::uint32_t newNo = 0;  ///< the number of the entry in this table now
  CWidthNo entry;           ///< the entry under newNo
};

/// What MergeByName did.  The table knows nothing of the document; the
/// caller that merged a drawing's table must apply this to the drawing:
///
/// 1. Build one map from `placed` and `joined`: oldNo -> (newNo, entry).
/// 2. Visit every dimension (block definitions included, so that no copy of
///    an item is left naming another one) and look up the curve number of
///    its line part ONCE, with the value it had before this merge (a later
///    entry's old number may equal an earlier entry's new number, so the map
///    must be applied simultaneously, never entry by entry).  When found:
///    set the curve number to newNo, the pen width of the line part to
///    entry.Width and the pen colour of the text part to entry.ColorNo.
///    Entries of `placed` with oldNo == newNo only restyle.
/// 3. When any curve number changed, mark the document modified so that the
///    renumbered drawing is offered for saving.
///
/// `dropped` lists the entries that found no free number below 50000; they
/// are not in this table, and their dimensions keep numbers that may name
/// another item: tell the user.
struct CPenMergeResult {
  /// Every entry added by name, in merge order (oldNo == newNo when it
  /// kept its number).
  std::vector<CPenRenumbering> placed;
  /// Entries left out because this table already has their name, whose own
  /// number here names another item: their dimensions move to the number
  /// that has their name.
  std::vector<CPenRenumbering> joined;
  /// Entries with a new name but no free number below 50000 (not added).
  std::vector<CPenRenumbering> dropped;

  /// True when some dimension must change its curve number.
  bool RenumbersDimensions() const;
};

/// An ordered map from pen number (unsigned 32 bits) to CWidthNo.
///
/// Numbers are unique; iteration, every text form and every search run in
/// ascending number order; inserting never replaces a present entry.
/// Besides the built-in numbers (1001 to 50000) the duct takeoff registers
/// size codes (from 1,000,000,000) and fitting codes (from 2,000,000,000).
///
/// Files: a table never writes anything by itself (destroying one writes
/// nothing); the owner of the program's table saves it explicitly with
/// SaveFile, so temporary tables never touch the user's "pipwidno.txt".
class CPenNameWidthNoKikai {
 public:
  /// Tags of the pen-table text; tag 2 is the short format (no links).
  static constexpr const char* kTag = "<VESKAR5>PenNameWidthNo";
  /// The line that closes the table in a drawing's memo (whatever its tag).
  static constexpr const char* kEndLine = "</VESKAR5>PenNameWidthNo";
  static constexpr const char* kFileName = "pipwidno.txt";
  /// Merging by name places entries only below this number.
  static constexpr std::uint32_t kMergeLimit = 50000;

  /// The built-in entries; with `loadFile`, then LoadFile() (the settings
  /// file "pipwidno.txt" replaces them when it exists).
  explicit CPenNameWidthNoKikai(bool loadFile = false);

  std::unique_ptr<CPenNameWidthNoKikai> Clone() const { return std::make_unique<CPenNameWidthNoKikai>(*this); }

  // --- lookups (an absent number is not an error) -------------------------
  const CWidthNo* Find(std::uint32_t number) const;
  /// The name; "" when absent.
  std::string GetName(std::uint32_t number) const;
  /// The display line width; 0 when absent.
  std::uint16_t GetWidth(std::uint32_t number) const;
  /// The display colour number; 0 when absent.
  std::uint16_t GetColorNo(std::uint32_t number) const;
  /// prefix + number + separator + name ("[1001]15A"); "" when absent.
  std::string FormatText(std::uint32_t number, std::string_view prefix, std::string_view separator) const;
  /// Absent number: -1, nothing added.  Entry without links: appends its
  /// FormatText.  Entry with links: appends "[n]name" for each linked number
  /// (an empty text for a number not in the table), not the entry itself.
  /// Returns the array's new size.
  int FormatTextWithLinks(std::vector<std::string>& out, std::uint32_t number, std::string_view prefix,
                          std::string_view separator) const;
  /// The number of the first entry whose FormatText equals the text; 0 when none.
  std::uint32_t FindNoByText(std::string_view text, std::string_view prefix, std::string_view separator) const;
  std::uint16_t FindWidthByText(std::string_view text, std::string_view prefix, std::string_view separator) const;
  std::uint16_t FindColorNoByText(std::string_view text, std::string_view prefix, std::string_view separator) const;
  /// The highest number n with low < n < high; 0 when none.
  std::uint32_t FindMaxNoBetween(std::uint32_t low, std::uint32_t high) const;
  /// Appends each number ("%u") and name; returns the size of `numbers`.
  int ListNumbersAndNames(std::vector<std::string>& numbers, std::vector<std::string>& names) const;

  std::size_t GetCount() const { return entries_.size(); }
  const std::map<std::uint32_t, CWidthNo>& Entries() const { return entries_; }

  // --- changes ----------------------------------------------------------------
  /// Adds the entry when the number is absent; a present entry stays.
  void Insert(std::uint32_t number, const std::string& name, std::uint16_t width, std::uint16_t colorNo,
              const std::vector<std::uint32_t>& links);
  /// Replaces name, width, colour number and links of a present entry;
  /// false (nothing changed) when the number is absent.
  bool UpdateEntry(std::uint32_t number, const std::string& name, std::uint16_t width, std::uint16_t colorNo,
                   const std::vector<std::uint32_t>& links);
  void Clear() { entries_.clear(); }
  /// Inserts every entry of the other table whose number is absent here.
  void InsertAll(const CPenNameWidthNoKikai& other);
  /// Adds the entries of the other table whose names this table lacks, in
  /// ascending order: under their own number when it is free, else under the
  /// next free number; never at or above 50000 (an entry numbered 50000 or
  /// more is left to InsertAll; one that finds no free number below 50000 is
  /// not added and listed in `dropped`).  Returns the renumberings the
  /// caller must apply to the dimensions (see CPenMergeResult).
  CPenMergeResult MergeByName(const CPenNameWidthNoKikai& other);
  /// Inserts the built-in entries (present numbers stay).
  void LoadDefaults();

  // --- text forms ----------------------------------------------------------------
  /// The pen-table text: the tag line, then one line per entry
  /// `number,"name",width,colour,count[,link...]`, each ending in `lineEnd`.
  /// A quote in a name is doubled and a line end written as a blank, so
  /// every name reads back as written.
  std::string ToText(std::string_view lineEnd = "\n") const;
  /// The memo a drawing is saved with: ToText(lineEnd), the line kEndLine
  /// and `lineEnd`, then the memo's own text (the drawing author's) byte
  /// for byte.  For any memo m, ToMemo(AuthorText(m), TableLineEnd(m)) read
  /// back gives the same author text and line end, so saving again and
  /// again gives the same memo.
  std::string ToMemo(std::string_view authorText, std::string_view lineEnd = "\n") const;
  /// The text of a drawing's memo that is not the pen table: the whole
  /// memo when it does not begin with a tag line.  The memo's lines end at
  /// CR LF, LF or a CR alone.  The table runs from the tag line to the
  /// first kEndLine line, and every line in it that is not an entry as the
  /// table writes entries (number, name in quotes, width, colour, then the
  /// link count and exactly that many links, all in decimal digits and in
  /// the ranges the table keeps; a line without the count has no links),
  /// and every line with the number of an entry above it (the table writes
  /// each number once), is the author's: those lines, each with its own
  /// end, in their order, then all that follows the kEndLine line.  A table
  /// without that line (as older saves wrote it) ends at its first line
  /// that is not an entry or repeats an entry's number: that line and all
  /// after it are the author's.
  static std::string AuthorText(std::string_view memo);
  /// The line end a drawing's memo table is written back with: "\r\n" when
  /// the memo's tag line ends in CR LF (as memos saved on Windows do),
  /// "\n" otherwise, and for a memo without a table.
  static std::string_view TableLineEnd(std::string_view memo);
  /// Replaces the table from a pen-table text or a drawing's memo.  -1 for
  /// an empty text (table untouched); otherwise the number of lines of the
  /// table, and the table is replaced only when the first line is one of
  /// the tags "<VESKAR2>PenNameWidthNo" to "<VESKAR5>PenNameWidthNo".  Only
  /// the table's entry lines are read (see AuthorText): the author's lines,
  /// inside the table or after it, are never read as entries; so each
  /// number is read from its first line only.
  int FromText(const std::string& text);

  /// Writes "pipwidno.txt" in the settings folder (entry lines without the
  /// tag, CR LF).  False when the folder cannot be named or created or the
  /// write fails; the previous file then stays and the failure is told by
  /// ReportUnsavedSettingsFile.
  bool SaveFile() const;
  /// Writes the entry lines to `path`; false with the reason in `error`,
  /// telling nothing.
  bool SaveFile(const std::string& path, std::string* error = nullptr) const;
  /// Reads "pipwidno.txt" in place of the entries: 1 when it was read or
  /// does not exist (the table then unchanged; the owner's SaveFile creates
  /// it); 0 when it cannot be read (too large, binary, unreadable), the table
  /// then unchanged.  Lines of fewer than 4 fields are skipped.
  int LoadFile();
  int LoadFile(const std::string& path, std::string* error = nullptr);
  /// As LoadFile on the bytes of an existing file.
  int ReadBytes(std::string_view bytes, std::string* error = nullptr);

  /// Rewrites a short refrigerant name ("6.4x9.5") into the long form
  /// ("L6.4×G9.5"); other names stay.
  static void ConvertRefrigerantNames(std::string& name);

  /// The table for an opened drawing: the table of the drawing's memo text
  /// as it was saved, every entry under its own number (a name or width
  /// the user edited comes back as edited, and the drawing's dimensions
  /// keep their meaning), then the built-in entries under the numbers it
  /// lacks.  A memo that holds no pen table gives the built-in table.
  static CPenNameWidthNoKikai ForOpenedDrawing(const std::string& memoText);

 private:
  enum class LineFormat { Short, Full, SettingsFile };
  void InsertLine(const std::string& line, LineFormat format);
  std::string EntryLine(std::uint32_t number, const CWidthNo& entry) const;

  std::map<std::uint32_t, CWidthNo> entries_;
};
