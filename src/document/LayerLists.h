#pragma once
/// "レイヤの設定" and "グループレイヤの設定" without their windows: the 16
/// rows (the layers of the write group, or the groups) of a layer-state
/// snapshot with their texts, and what a click, a double click and a right
/// click do to the snapshot.  The opener writes the snapshot back into the
/// drawing on OK only, so Cancel undoes every change.  Also the rows of
/// the read-only pen tree ("レイヤリスト").

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/LayerStateSnapshot.h"

class CJwwDoc;

/// "非表示", "表示のみ", "編集可能", "【書込】"; empty for other codes.
std::string LayerStateText(std::uint32_t state);
/// "無指定", "変更可能", "－固定－"; empty for other codes.
std::string LayerProtectText(std::uint32_t protect);

class LayerListModel {
 public:
  static constexpr int kRows = 16;
  /// The list columns: name, state, protection, entity count.
  enum Column { kName = 0, kState = 1, kProtect = 2, kCount = 3 };

  /// `groups`: the group dialog; else the layers of the snapshot's write
  /// group.  The entity counts are taken from the drawing now.
  LayerListModel(LayerStateSnapshot& snapshot, const CJwwDoc& doc, bool groups);

  bool Groups() const { return groups_; }
  /// The column headings.
  std::array<std::string, 4> Headings() const;
  std::string Name(int row) const;
  std::uint32_t State(int row) const;
  std::uint32_t Protect(int row) const;
  int Count(int row) const { return counts_[static_cast<std::size_t>(row & 0x0F)]; }
  /// The text of a cell (the name as ShownName shows it).
  std::string Text(int row, int column) const;

  /// A click on a cell: the protection column advances the protection
  /// 0 → 1 → 2 → 0 unless the row is in state 3; the state column advances
  /// the state 0 → 1 → 2 → 0 unless the row is in state 3 or fixed (2).
  /// True when something changed.
  bool Click(int row, int column);
  /// A right click on the name: an unprotected row becomes the write layer
  /// (write group); the one in state 3 drops to 2.  True when it changed.
  bool MakeWrite(int row);
  /// The name typed in the rename box.
  void SetName(int row, const std::string& name);

 private:
  std::uint32_t& StateRef(int row);
  std::uint32_t& ProtectRef(int row);
  std::size_t LayerIndex(int row) const;

  LayerStateSnapshot& snapshot_;
  bool groups_;
  std::array<int, kRows> counts_{};
};

/// One entity's pens in the pen tree.
struct PenTreeEntity {
  int penStyle = 0;
  int penColour = 0;
  int penWidth = 0;
};
/// The names whole: the list shows them with ShownName.
struct PenTreeLayer {
  std::string name;
  std::vector<PenTreeEntity> entities;
};
struct PenTreeGroup {
  std::string name;
  /// The entities of all its layers.
  int count = 0;
  std::array<PenTreeLayer, 16> layers;
};
/// Groups, layers and the pens of their entities in list order.
std::array<PenTreeGroup, 16> BuildPenTree(const CJwwDoc& doc);
