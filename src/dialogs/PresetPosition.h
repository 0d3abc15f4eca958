#pragma once
// Where the text a list's field shows stands among the list's presets, so
// that the arrow keys, the wheel and type-ahead go on from the value shown:
// a factor box showing 2.7 goes down to 3 and up to 2.5, not to the preset
// after the one chosen last.

#include <string>
#include <string_view>
#include <vector>

struct PresetPosition {
  /// The preset the field shows; -1 when the text stands between presets.
  int item = -1;
  /// Without an item: the preset the text stands before (the number of
  /// presets when it stands after the last).
  int before = 0;

  /// The preset one step towards the list's end (`direction` +1: Down, the
  /// wheel turned towards the user) or its start (-1); -1 where there is
  /// none (beyond the ends the field keeps its text).
  int Step(int direction, int count) const;
};

/// The position of `shown` among `presets`: the preset of that text (the
/// `current` one when it is, else the first), else the first preset that
/// reads as the same number ("2.0" and "２" show the preset "2"; the shown
/// text is read as the fields read a typed number, a preset as one plain
/// number).  Another number stands between the first two neighbouring
/// numeric presets that enclose it, in the list's order (2.7 between 2.5 and
/// 3; -40 between -30 and -45 of a list ... 180, -30, -45 ...).  Beyond
/// every numeric preset it stands beside the one of the extreme value:
/// before it when the list starts from it (0.1 before 0.2 of 0.2, 0.3 ...),
/// else after it (2.5 after 2.0 of ... 1.9, 2.0; 200 after 180 of ... 150,
/// 180, -30 ...).  A text that is no number stands before the first preset.
PresetPosition PresetPositionOf(const std::vector<std::string>& presets, std::string_view shown, int current);
