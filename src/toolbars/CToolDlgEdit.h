#pragma once
/// The edit page: the scale and rotation that the paste and block placing
/// commands apply to what they place (1, 1 and 0 leave it unchanged), a
/// button that adds 90 degrees to the rotation, the drawing attributes and
/// the narrowing of the selection by kind.  Nothing is saved.

#include <string>

#include "toolbars/ComboList.h"
#include "toolbars/ToolPage.h"

class CToolDlgEdit : public ToolPage {
 public:
  explicit CToolDlgEdit(ToolHost& host);

  /// Field 1005 "x , y".
  ComboList Scale{true};
  std::string ScaleText;
  double ScaleX = 1.0;
  double ScaleY = 1.0;
  /// Field 1006, degrees.
  ComboList Rotation{true};
  std::string RotationText;
  double RotationDeg = 0.0;
  double RotationCopy = 0.0;
  /// Button 1009 "属性選択": enabled while the drawing has a selection.
  bool SelectByAttributeEnabled = false;

  /// A zero or invalid scale in either direction gives 1, 1 and an empty
  /// field.
  void OnScale(FieldEvent event);
  /// The rotation is the remainder of a division by 360, sign kept.
  void OnRotation(FieldEvent event);
  /// "90度毎": the rotation plus 90, modulo 360.
  void OnAdd90();
  /// "作図属性": the drawing attribute settings.
  void OnDrawingAttributes();
  /// "属性選択": narrows the selection by kind.
  void OnSelectByAttribute();
  /// Enables "属性選択" while the active document has a selection.
  void UpdateSelectByAttributeButton();
};
