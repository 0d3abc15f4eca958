#pragma once
/// The duct page: the detail, work form, duct kind and rectangular size
/// W × H of the ducts about to be measured.  It keeps the duct record and
/// the duct line template in step with the choice; the duct takeoff reads
/// the kind and the sizes from the page's fields when it builds.

#include <optional>

#include "toolbars/DuctPageBase.h"

class CToolDlgSunpou_d : public DuctPageBase {
 public:
  explicit CToolDlgSunpou_d(ToolHost& host);

  /// The kind's pen number and the size code (with W and H in tenths) of
  /// the fields; nothing when a size is not 10 to 9999 millimetres.
  struct Size {
    std::uint32_t w10 = 0;
    std::uint32_t h10 = 0;
    std::uint32_t code = 0;
  };
  std::optional<Size> FieldSize() const;
  /// W or H lies off the 10 mm grid (`OffTheSizeGrid`).
  bool SizeOffTheGrid() const;
  /// The pen-number table's name of the fields' size: "W×H".
  std::string SizeName() const;

  void OnCbnSelchangeWidth() override;
  bool SetFromSunpou() override;
  /// Before a paste: when the fields give a size code and a kind is
  /// chosen, the code goes into the record, the table and the line
  /// template.  A size without a kind shows "寸法を指定してください！";
  /// no size says nothing.  The paste then goes on with the record as it
  /// stands.
  void ComposeAttributes();
  /// The pastes of all attributes (10), detail and work form (11), size
  /// (12) and kind (13) onto the selected ducts, after `ComposeAttributes`.
  void OnPaste(int mode);
};
