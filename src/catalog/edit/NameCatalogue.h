#pragma once
/// The name catalogues "kikai_i.csv", "denki_i.csv" and "kenchiku_i.csv"
/// as the tree of the name catalogue dialog "数量名称を選択", and the
/// size texts listed for a chosen name.
///
/// A catalogue file holds heading lines (a level digit, then the heading)
/// and code lines (first character "M", "E" or "B") that name equipment
/// records of the equipment texts.  Malformed files never crash the
/// building: a heading that climbs above the catalogue's root stops at the
/// root, and the last lines of a file are read like the others.
///
/// Limits: a catalogue file of more than kMaxFileBytes is not read, and an
/// item that would lie more than kMaxDepth levels below its root ends the
/// catalogue at its line (real catalogues are a few levels deep; a file
/// nested without end would otherwise make a tree no window can hold).
/// Both are told in a message naming the file (and the line).  The tree is
/// built and copied without recursion.

#include <cstddef>
#include <string>
#include <vector>

class CKouudata;

struct NameTreeNode {
  std::string text;
  /// True for an item of a code line (translated or raw).
  bool code = false;
  std::vector<NameTreeNode> children;
};

/// One row of the size-text list: "適用", "単位", "備考".
struct NameSizeRow {
  std::string sizeText;
  std::string unit;
  std::string note;
};

class NameCatalogue {
 public:
  /// The three catalogues with their roots, in order.
  struct File {
    const char* fileName;
    const char* root;
  };
  static constexpr File kFiles[3] = {
      {"kikai_i.csv", "機械"}, {"denki_i.csv", "電気"}, {"kenchiku_i.csv", "建築"}};

  /// Levels below a catalogue's root (its children are level 1).
  static constexpr int kMaxDepth = 64;
  /// Largest catalogue file that is read; far above any real one.
  static constexpr std::size_t kMaxFileBytes = std::size_t{8} << 20;

  /// The tree of the catalogues in the data folder: one root per catalogue
  /// read; the first catalogue that cannot be read ends the tree there (a
  /// missing one silently; one that exists but is refused, with a message
  /// naming it).  A catalogue nested beyond kMaxDepth keeps what comes
  /// before the line that goes too deep, with a message naming file and
  /// line.  `complete` says whether all three were read (the list then
  /// gets its columns).
  static std::vector<NameTreeNode> ReadTree(const CKouudata& equipment, bool* complete);

  /// The children of a catalogue's root from its lines (UTF-8).  A line
  /// whose item would lie deeper than kMaxDepth ends the building there;
  /// `tooDeepLine` then receives its line number (from 1), else 0.
  static std::vector<NameTreeNode> BuildTree(const std::vector<std::string>& lines, const CKouudata& equipment,
                                             int* tooDeepLine = nullptr);

  /// The equipment name that a code line names (with its trailing blank);
  /// "" when no group head has that code.
  static std::string FindEquipmentByCode(const std::string& codeLine, const CKouudata& equipment);

  /// The size texts of every equipment record whose name (trimmed)
  /// equals the trimmed `name`; none for an empty name.
  static std::vector<NameSizeRow> SizeTextsOf(const std::string& name, const CKouudata& equipment);
};
