#pragma once
/// The layer panel ("[グループ] <R>書込 ..." and "[レイヤ] <R>書込 ...")
/// without its window: the 16 cells (the layer groups, or the layers of
/// the write group), their labels, and what clicks, drags, renames and the
/// group scale do.  Every change is made on the drawing at once; the
/// opener takes one undo step after the panel closes.

#include <cstdint>
#include <string>
#include <vector>

#include "document/Thumbnails.h"

class CJwwDoc;

/// What the window does after a click.
enum class PanelResult {
  None,      ///< nothing changed
  Labels,    ///< states changed: the labels and marks are drawn again
  Render,    ///< the entities changed places: every thumbnail again
  Close,     ///< the panel closes as with OK
};

class LayerPanelModel {
 public:
  static constexpr int kCells = 16;

  /// `groups`: the group view; else the layers of the write group.
  LayerPanelModel(CJwwDoc& doc, bool groups);

  bool Groups() const { return groups_; }
  CJwwDoc& Document() { return doc_; }
  std::uint32_t State(int k) const;
  std::uint32_t Protect(int k) const;
  std::string Name(int k) const;
  /// The write group, or the write group's write layer.
  bool IsWrite(int k) const;
  /// "X" (fixed) or "/" (changeable) and then "     name" (hidden),
  /// "[   ]name" (shown only) or "[ K ]name" with the number in hex; the
  /// name as ShownName shows it.
  std::string Label(int k) const;
  /// The text whose width bounds a label's click area: "[WWW]" and the
  /// name as the label shows it.
  std::string LabelAreaText(int k) const;

  /// A left click on cell k (pressed and released there).  Shift+Ctrl
  /// toggles the fixed protection (0 ↔ 2), Ctrl the changeable one (0 ↔ 1),
  /// neither for an item in state 3.  A plain click on the write item
  /// closes the panel; on another item below protection 2 it cycles the
  /// state 0 → 1 → 2 → 0.
  PanelResult LeftClick(int k, bool shift, bool ctrl);
  /// A right click on cell k.  Shift: `CycleOthers`.  Plain: an
  /// unprotected item becomes the write group (layer); a protected one is
  /// refused with its message.
  PanelResult RightClick(int k, bool shift);
  /// Every other item not in state 3 and below protection 2 takes the next
  /// state of the panel's cycle 1, 2, 0, 1, ...
  void CycleOthers(int k);
  /// A drag from cell `from` to cell `to` moves the group (layer) with its
  /// entities and settings.
  PanelResult Drag(int from, int to);
  /// The name typed in the rename box.
  void Rename(int k, const std::string& name);

 private:
  std::uint32_t& StateRef(int k);
  std::uint32_t& ProtectRef(int k);

  CJwwDoc& doc_;
  bool groups_;
  int cycle_ = 0;
};

/// The result of a group scale change.
enum class ScaleChange { Unchanged, Refused, Changed };

/// Sets group g's scale (the n of 1/n).  An equal scale changes nothing.
/// With `keepPaperSize` the group's entities are scaled about the origin
/// by old / new, so that their size on paper times the scale stays (a
/// stored scale that is no usable scale counts as 1).  Refused with "縮尺
/// が不正です。元の縮尺に戻します": a scale that is no usable scale
/// (IsUsableScale: 0, negative, not finite, or so small that its
/// reciprocal is not), and with `keepPaperSize` a factor old / new that is
/// no normal number or that would take a coordinate of the group past
/// 1e150, where the distances measured from it are no finite number.
ScaleChange ApplyScaleToGroup(CJwwDoc& doc, int group, double scale, bool keepPaperSize);

/// "グループ名と縮尺" on OK: the name, and the scale text evaluated, unless
/// it is still `shownScaleText` (an untouched scale keeps its exact value,
/// so 1/2.5 stays 1/2.5).  True when the name or the scale changed.
bool ApplyGroupNameAndScale(CJwwDoc& doc, int group, const std::string& name, const std::string& scaleText,
                            const std::string& shownScaleText, bool keepPaperSize);

/// A cell's full size (a thumbnail with its label).
inline constexpr PanelCellSize kPanelCellSize{231, 163};

/// The rename boxes' prompts and preset names.
extern const char* const kPanelGroupNamePrompt;
extern const char* const kPanelLayerNamePrompt;
/// The 5 preset group names.
const std::vector<std::string>& PanelGroupNamePresets();
/// The 141 preset layer names, trades separated by lines of hyphens.
const std::vector<std::string>& PanelLayerNamePresets();
