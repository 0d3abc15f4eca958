#pragma once
/// The texts of the status-bar panes and of the group and layer popups,
/// made from the document's header alone (no widgets), so that they are
/// the same in the panes, the popups and the tests.

#include <cstdint>
#include <string>

struct CJwwHeader;

/// A scale for showing: a whole number as such ("100"), any other value
/// with up to six decimals and no trailing zeros ("12.5", "1.5", "0.333333").
std::string FormatScaleValue(double scale);

/// A scale for editing: the shortest text that reads back as the same
/// value ("12.5", "0.3333333432674408"), so that confirming an untouched
/// scale never changes it.
std::string FormatScaleForEdit(double scale);

/// "A3-420x297 ": the paper name, the longer and the shorter side in
/// millimetres, and a blank.
std::string PaperPaneText(const CJwwHeader& header);
/// "G 0-name ": the write group and its whole name on one line (the status
/// bar cuts the text to its pane).
std::string GroupPaneText(const CJwwHeader& header);
/// "S=1/50 ": the write group's scale.
std::string ScalePaneText(const CJwwHeader& header);
/// "L 0-name ": the write layer of the write group and its whole name on
/// one line (the status bar cuts the text to its pane).
std::string LayerPaneText(const CJwwHeader& header);
/// The names of the write group and of its write layer, whole.
const std::string& WriteGroupName(const CJwwHeader& header);
const std::string& WriteLayerName(const CJwwHeader& header);

/// " P(無)", " P(変更可)", " P(固定)" for the protect flags 0, 1, 2; "" for
/// any other value.
std::string ProtectionText(std::uint32_t protectFlag);

/// One line of the group list: "0 - name            \t[1/50]    " with the
/// protection text; the name (as ShownName shows it) and the two columns
/// padded to their display widths (16, 10 and 10 columns, a double-byte
/// character counting two).
std::string GroupListItemText(const CJwwHeader& header, int group);
/// One line of the layer list: "[ 0- 3]-name            \t P(無)     (000012)".
std::string LayerListItemText(const CJwwHeader& header, int group, int layer, int entityCount);

/// The position (0 to 11) of the paper popup's checked item for a paper
/// index: A0 to A4, 2A to 5A, 10m, 50m, 100m.
int PaperPopupCheckedPosition(std::uint32_t paperIndex);
/// The command number and the paper index of each position of the paper
/// popup.
struct PaperChoice {
  int command;
  std::uint32_t paperIndex;
  const char* name;
};
inline constexpr PaperChoice kPaperChoices[12] = {
    {32796, 0, "A0"},  {32797, 1, "A1"},  {32798, 2, "A2"},  {32799, 3, "A3"},
    {32800, 4, "A4"},  {32811, 8, "2A"},  {32812, 9, "3A"},  {32813, 10, "4A"},
    {32814, 11, "5A"}, {32804, 12, "10m"}, {32805, 13, "50m"}, {32806, 14, "100m"},
};
