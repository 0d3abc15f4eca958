#pragma once
/// What a document's drawing pass notes of the block definitions it draws:
/// which were drawn (their drawn flag) and which top-level insertions drew
/// each (their draw counter).
///
/// While a tally is bound to this thread (`BlockDrawTallyScope`), drawing a
/// block insertion notes it there and leaves the definition as it is, so
/// that several threads may draw one document at once; the caller applies
/// the tally to the definitions when every pass has ended.  Without one the
/// insertion notes itself in its definition at once (a single insertion
/// drawn alone, the selection picture, the block markers, whose labels
/// count as they go).

#include <cstdint>
#include <utility>
#include <vector>

class CDataList;

class BlockDrawTally {
 public:
  /// No top-level entity being drawn.
  static constexpr std::uint32_t kNoPosition = 0xFFFFFFFF;

  /// The position of the top-level entity drawn now; insertions drawn at
  /// top level are counted once per position.
  void SetTopLevelPosition(std::uint32_t position) { position_ = position; }
  /// The definition was drawn for an insertion (counted when at top level).
  void Note(CDataList& definition, int topLevel);
  /// Takes over the notes of another pass (the bands of one picture):
  /// an insertion drawn by several counts once.
  void Merge(const BlockDrawTally& other);
  /// Sets the drawn flag of every definition drawn and adds to its draw
  /// counter the number of distinct top-level insertions that drew it.
  void Apply();
  void Clear();

 private:
  std::uint32_t position_ = kNoPosition;
  std::vector<CDataList*> drawn_;
  std::vector<std::pair<CDataList*, std::uint32_t>> counted_;
};

/// Binds a tally to this thread for its lifetime (scopes nest; the
/// innermost wins).
class BlockDrawTallyScope {
 public:
  explicit BlockDrawTallyScope(BlockDrawTally& tally);
  ~BlockDrawTallyScope();
  BlockDrawTallyScope(const BlockDrawTallyScope&) = delete;
  BlockDrawTallyScope& operator=(const BlockDrawTallyScope&) = delete;

  /// The tally bound to this thread, or null.
  static BlockDrawTally* Current();

 private:
  BlockDrawTally* previous_;
};
