#pragma once
/// What the count, length-quantity and area pages share: the equipment
/// name list (only records whose unit is one of the page's units), the
/// specs of the chosen name, the multiplier field, the name browser and the
/// paste of name, spec and multiplier onto the selected quantity texts.
/// Name and spec items carry the equipment record's id.

#include <string>
#include <vector>

#include "toolbars/ComboList.h"
#include "toolbars/ToolPage.h"

class QuantityPageBase : public ToolPage {
 public:
  ComboList Name{true};
  ComboList Spec{true};
  /// The multiplier ("×" field of the area page).
  ComboList Multiplier{true};

  /// A name was chosen: the size list takes the size texts of every record of
  /// that name (blanks around both ignored), in catalogue order, and the
  /// first is chosen.
  void OnSelChangeName();
  /// The name field lost the focus.
  void OnKillFocusName();
  /// Enter in the name field: the item of the typed name is chosen (none
  /// when there is none), then its specs.
  void OnNameEnter();
  /// The name browser's name: shown, and its item chosen when listed.
  void SetName(const std::string& name);
  /// The name browser's spec.
  virtual void SetSpec(const std::string& spec) = 0;
  /// The specs of a name (nothing for an empty name).
  virtual void FillSpecs(const std::string& name);
  /// Opens the name browser for this page.
  void OnNameReference();
  /// Gives the selected quantity texts this page's name, spec and
  /// multiplier (one undo step when any text changed).
  void OnPasteAttributes();
  /// The curve number of the page's pasted texts: the id of the chosen
  /// spec's record, else of the chosen name's, else 65535.
  std::uint32_t EquipmentId() const;

 protected:
  QuantityPageBase(ToolHost& host, std::vector<std::string> units, int browserTarget, bool reportProgress);
  /// Fills the name list from the equipment records of the page's units.
  void LoadEquipmentNames();
  /// The size list filled for a name; false when it stayed empty.
  bool SpecsOf(const std::string& name);

 private:
  std::vector<std::string> units_;
  int browserTarget_;
  bool reportProgress_;
};
