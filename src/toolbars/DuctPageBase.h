#pragma once
/// What the duct page and the duct-fitting page share: the detail and
/// work-form lists, the kind list (the pen-number table's names in a range
/// of numbers), the W and H fields, the swatches, and the duct record, the
/// duct line template and the pen-number table they write.

#include <cstdint>
#include <optional>
#include <string>

#include "toolbars/ComboList.h"
#include "toolbars/SubItemLists.h"
#include "toolbars/ToolPage.h"

class CSunpouZokusei;

class DuctPageBase : public ToolPage {
 public:
  SubItemLists Lists;
  /// The kinds, each with its pen number as the item's number.
  ComboList Kind;
  ComboList Width{true};
  ComboList Height{true};
  /// The kind's colour number.
  int KindSwatch = 0;

  /// Selects the detail and work form of a sub-item colour number.
  void SelectWorkForm(int colorNo);
  /// A detail or work form was chosen: the duct record takes its colours.
  void OnCbnSelchangeWorkForm();
  /// Shows a picked dimension's detail and work form (the pen number is
  /// not used).
  void SelectByCode(int colorNo, std::uint32_t penNumber);
  /// A kind or size changed: the record and the line template take the
  /// size code the fields give.
  virtual void OnCbnSelchangeWidth() = 0;
  /// Sets the page from the duct record and the duct templates; false
  /// without a document.
  virtual bool SetFromSunpou() = 0;
  /// "配管図形の値を更新": the ducts and fittings are measured again.
  void OnReapply();

 protected:
  DuctPageBase(ToolHost& host, std::uint32_t firstKind, std::uint32_t lastKind);
  CSunpouZokusei& Record() const;
  /// Fills the kind list from the pen-number table.
  void FillKinds();
  /// The 39 sizes of a W, H or D field, "100" chosen.
  static void FillSizes(ComboList& list);
  /// The common start of `SetFromSunpou`: the detail and work-form lists
  /// filled again and selected from the record; false without a document.
  bool RefreshSubItems();
  /// The record, the pen-number table and the line template take a size
  /// code: the record's line code and text colours (of `colorNo`), an entry
  /// of the table under the code unless it has one.
  void RegisterSize(std::uint32_t code, const std::string& name, std::uint32_t widthTenths, int colorNo);
  /// Before a paste button's paste, with the fields' size code: registered
  /// (`RegisterSize`) when a kind is chosen; without a kind the page says
  /// "寸法を指定してください！".  The paste goes on either way.
  void ComposeSize(std::uint32_t code, const std::string& name, std::uint32_t widthTenths, int colorNo);
  /// The selection handlers' writes: a size code (when the fields give
  /// one) into the record and the line template with the kind; the kind's
  /// colour number into `colorField` and the kind swatch.
  void TakeSizeAndKind(std::optional<std::uint32_t> code, std::uint32_t kind, std::int32_t& colorField);

 private:
  std::uint32_t firstKind_;
  std::uint32_t lastKind_;
};
