#pragma once
/// A figure of the outside CAD program's figure library (JWS file): a few
/// header values kept as they are, the group scales, an entity list and a
/// block-definition list.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/EntityTypes.h"

class CArchive;
class CJwwDoc;
class QPainter;
class TDPrnCanvas2d;
struct DrawColourMode;

class CJwsDoc {
 public:
  static constexpr std::size_t kHeaderBytes = 192;

  /// An empty figure with the defaults of `Reset`.
  CJwsDoc();
  ~CJwsDoc();
  CJwsDoc(const CJwsDoc&) = delete;
  CJwsDoc& operator=(const CJwsDoc&) = delete;

  /// Bytes after the signature whose meaning the program does not use;
  /// written back byte for byte.
  std::array<char, kHeaderBytes> FigureHeaderBytes{};
  /// The version of the file last read (700 once written).
  std::uint32_t Version = 700;
  /// Kept and written back: [0..1], [2..7] and [8..11] in three places.
  std::array<double, 12> FigureValue{};
  std::array<double, 16> FigureGroupDrawScale{};
  std::array<std::uint32_t, 6> FigureWord{};
  EntityList entities;
  BlockList blocks;
  /// Box of the whole figure, from `ComputeExtent`.
  EntityBox figureExtent{};

  /// Deletes every entity and definition and sets the defaults: 192 "."
  /// header bytes, scales 1.0, words and values 0.
  void Reset();

  /// Reads or writes the whole figure file.  Reading uses the file's
  /// version for the records of this archive only; it replaces the figure
  /// only when the whole file was read, and otherwise throws a
  /// CArchiveException (a CJwwSignatureException for a wrong signature)
  /// naming the offset.
  /// Writing writes version 700.
  void Serialize(CArchive& ar);

  /// Reads a figure from bytes; 1, or 0 with "<sourceName>: <what> at offset
  /// <n>" in `error` and the figure unchanged.  A wrong signature also shows
  /// the error box "JW_CAD の図形ファイル(JWS)ではありません".
  int ReadJwsBytes(std::string_view bytes, const std::string& sourceName, std::string* error = nullptr);
  int ReadJwsFile(const std::string& path, std::string* error = nullptr);
  std::string WriteJwsBytes();
  /// Writes through a temporary file that replaces `path` only when
  /// complete; 1, or 0 with the reason in `error`.
  int WriteJwsFile(const std::string& path, std::string* error = nullptr);

  /// The figure extent over every entity, measured with the figure's own
  /// definitions (the same rules as the drawing extent).
  const EntityBox& ComputeExtent();

  /// Sets the selected flag of every entity to `value`.
  void SetAllSelected(int value);

  /// Draws every entity in list order with the caller's values, the pen
  /// tables and image folder of `tables` and no block transform; block
  /// insertions expand from the figure's own definitions.  Nothing when
  /// the figure has no entity.
  void DrawAll(QPainter& painter, TDPrnCanvas2d& canvas, const CJwwDoc& tables, int outputFlag, int topLevel,
               int dimmed, int blockFrames, const DrawColourMode* colourMode);

  // --- block definitions (FigureBlocks.cpp) ----------------------------------
  /// Drops the definitions no insertion refers to and numbers the rest 0
  /// to n - 1 (see BlockNumbers.h).
  void PurgeUnusedBlocks();
  /// Moves every entity into one new definition named "<name>(<number>)"
  /// on layer `layer` of group `group` and places one insertion of it at
  /// the origin.  Each entity first takes the pen style, pen colour, layer,
  /// layer group and pen width given, where the value is not negative (a
  /// pen value past its field, a style above 255, a colour or width above
  /// 65535, as the field's largest); a negative group or layer puts the
  /// definition and the insertion on 0.
  /// The definition's number follows the numbers in use.  False, with the
  /// entity list emptied and nothing added, when there was no entity.
  bool WrapAllInBlock(int group, const std::string& name, int layer, int penColour, int penStyle, int penWidth);
  // --- end of block definitions ----------------------------------------------
};
