#pragma once
/// The count page: the equipment name (count units only), spec,
/// multiplier, unit text and angle of the next count text, and the shared
/// text settings (style, anchor, vertical writing) that count texts take.
/// The angle is the count texts' own: it starts at 60 and leaves the angle
/// of the texts the text tools write alone, as their page leaves it.

#include <optional>
#include <string>

#include "toolbars/QuantityPageBase.h"

class CToolDlgKosuu : public QuantityPageBase {
 public:
  explicit CToolDlgKosuu(ToolHost& host);

  /// The unit text the count command writes (and takes from the drawing).
  ComboList Unit{true};
  /// The angle field: the angle of the count texts.
  ComboList Angle{true};
  std::string AngleText;
  /// Its value in degrees, which every count text takes.
  double TextAngle = 0.0;
  /// Check box "縦字".
  bool Vertical = false;

  /// The first spec whose text equals the given one, blanks around both
  /// ignored and letter case kept; the field shows the text.
  void SetSpec(const std::string& spec) override;
  /// Shows the angle text and makes its value the count texts' angle.
  void SetAngleText(std::string text);
  /// The angle chosen, left or entered becomes the count texts' angle in
  /// degrees as typed; a text that is no number is refused, and Enter adds
  /// the angles taken to the list (see `TakeTextAngle`).
  void OnAngle(FieldEvent event);
  void OnAngleEnter();
  void OnVerticalText(bool checked);
  /// The style menu's choice (0 free size, 1 to 10 the kinds).
  void SetTextStyle(int style);
  int CurrentStyle() const;

 private:
  void TakeAngle(std::optional<FieldEvent> event);
};
